#pragma once
// The shared game of one window: the co-op endpoint, kept while the player moves between
// screens, serviced every frame by the window while it runs. On the host, the venue that takes
// the partners' commands is the service day the host has open, or else a copy of the saved
// game's venue; on a partner, the latest picture of the host's venue.

#include <memory>
#include <string>
#include <vector>

#include "services/json.h"

class QWidget;

namespace isle {

class Bistro;
class NetHost;

class CoopSession {
public:
    enum class Mode { IDLE, HOSTING, CONNECTING, JOINED };

    static constexpr double HEARTBEAT_SECONDS = 2.0;  // the host repeats its picture this often
    static constexpr double LIVE_SECONDS = 0.25;      // ... and this often while a day is open

    CoopSession();
    ~CoopSession();
    CoopSession(const CoopSession&) = delete;
    CoopSession& operator=(const CoopSession&) = delete;

    // The session of the window `widget` is shown in; nullptr outside a game window.
    static CoopSession* of(const QWidget* widget);

    // ---- Starting and ending
    // 0 on success; the hosted venue is staged from the saved game and shown to partners.
    int host(int port);
    // 0 once connecting; `address` is "ip:port" as the screens show it.
    int join(const std::string& ip, int port, const std::string& code);
    // Ends the session at once; the partners learn it.
    void leave();

    // ---- Every frame
    // Lets the transport run; on the host applies the partners' commands to the venue and
    // broadcasts; on a partner takes the newest picture. `real_dt` in real seconds.
    void service(double real_dt);

    // ---- Queries
    Mode mode() const;
    bool active() const { return mode() != Mode::IDLE; }
    NetHost& net() { return *_net; }
    const NetHost& net() const { return *_net; }
    // On a partner, "address:port" of the host.
    const std::string& joined_address() const { return _joined_address; }
    // The latest picture of the host's venue: on the host its own last broadcast, on a partner
    // the last one received; an empty object before the first.
    const Json& picture() const { return _picture; }
    // Counts every change worth showing (a new picture, the mode), so screens redraw on change.
    int revision() const { return _revision; }
    // Why the last session ended, as a string-table key; "" while none ended or once read.
    const std::string& ended_key() const { return _ended_key; }
    void clear_ended() { _ended_key.clear(); }

    // ---- On the host
    // The venue the partners' commands change; nullptr without hosting.
    Bistro* venue() const;
    // A service day the host opened takes over from the staged venue until it is released; it
    // takes the roles, orders, campaigns and format the partners chose since the last day, so
    // nothing they did between days is lost. The staged venue is then staged again from the
    // saved game, keeping the partners' roles.
    void attach_day(Bistro* day);
    void release_day(const Bistro* day);
    bool day_attached() const { return _day != nullptr; }
    // Applied commands since hosting started, for screens that show the partners' work.
    int applied() const { return _applied; }

    // ---- On a partner
    // Sends one command to the host; nothing is changed here: the next picture shows it.
    void send(const std::string& cmd, const Json& args);
    // Claims the role if the host's picture shows it free, releases it otherwise; the whole
    // claim is sent, built on that picture, so partners do not undo each other's roles.
    void toggle_role(const std::string& role);

private:
    void _broadcast();
    void _on_ended();
    void _bump() { ++_revision; }

    std::unique_ptr<NetHost> _net;
    Bistro* _day = nullptr;
    Json _picture = Json::object();
    std::string _joined_address;
    std::string _ended_key;
    std::string _format;              // the hosted venue's format, as set last
    std::vector<Json> _between_days;  // commands applied to the staged venue, the last of each kind
    Mode _last_mode = Mode::IDLE;
    int _revision = 0;
    int _last_partners = 0;
    int _applied = 0;
    double _since_broadcast = 0.0;
};

// The roles a picture's "coop" member claims, those this game knows, in the order of the roles.
std::vector<std::string> claimed_roles_of(const Json& snapshot);

}  // namespace isle
