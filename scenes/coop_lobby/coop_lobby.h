#pragma once
// Shared play over the network: host the bistro and show the join code and this machine's
// addresses, or join a host with its address, port and code; then the connection, the roles the
// partners took and the host's venue as the broadcasts show it. The session belongs to the
// window: going back keeps it running, Leave ends it.

#include <memory>
#include <string>
#include <vector>

#include "app/coop_session.h"
#include "app/screen.h"
#include "services/json.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace isle {

class NetHost;
class ShotStates;

class CoopLobby : public Screen {
    Q_OBJECT

public:
    static constexpr int GUEST_LINES = 12;  // guests listed; the rest are counted

    explicit CoopLobby(QWidget* parent = nullptr);
    ~CoopLobby() override;

    void process(double dt) override;
    // While hosting or joined, so what the connection brings is shown.
    bool wants_frames() const override;
    void retranslate() override;

    // The buttons' actions, as a press runs them
    void host_game();
    void join_game();
    void leave();
    void toggle_role(const std::string& role);
    void open_partner_service();
    // To the hub or the menu; the session keeps running.
    void back();

    CoopSession& session() { return *_session; }
    NetHost& net();
    // The latest picture of the host's venue this screen shows; empty before the first.
    const Json& venue() const;

    // Shows a host's picture as a joined partner sees it, without a connection (the tour).
    void preview_partner(const Json& payload);

    // The tour's states: "hosting" (the code and addresses shown) and "partner" (a host's venue).
    static void add_shot_states(ShotStates& states);

protected:
    void arrange() override { _fit(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Mode = CoopSession::Mode;

    void _build();
    // The session's state, or JOINED while the tour shows a partner's picture.
    Mode _mode() const;
    void _take_state(const Json& payload);
    void _refresh();
    void _fit();
    // Says why the last attempt failed or the session ended; "" for no message.
    void _say(const std::string& key, const Json& args = Json::object());

    std::unique_ptr<CoopSession> _own;  // only for a lobby shown outside a game window
    CoopSession* _session = nullptr;
    Json _preview_venue = Json::object();
    std::string _message_key;
    Json _message_args = Json::object();
    int _seen_revision = -1;
    bool _preview = false;

    QWidget* _safe = nullptr;
    QBoxLayout* _forms = nullptr;
    QBoxLayout* _column = nullptr;  // the scrolled column, centred by its margins
    QScrollArea* _scroll = nullptr;
    QWidget* _body = nullptr;  // what scrolls
    QLabel* _title = nullptr;
    QLabel* _hint = nullptr;
    QLabel* _status = nullptr;
    QLabel* _message = nullptr;
    QPushButton* _back = nullptr;

    QWidget* _host_panel = nullptr;
    QLabel* _host_title = nullptr;
    QLabel* _host_hint = nullptr;
    QLabel* _host_port_label = nullptr;
    QLineEdit* _host_port = nullptr;
    QPushButton* _host = nullptr;

    QWidget* _join_panel = nullptr;
    QLabel* _join_title = nullptr;
    QLabel* _join_hint = nullptr;
    QLabel* _address_label = nullptr;
    QLineEdit* _address = nullptr;
    QLabel* _join_port_label = nullptr;
    QLineEdit* _join_port = nullptr;
    QLabel* _code_label = nullptr;
    QLineEdit* _code = nullptr;
    QPushButton* _join = nullptr;

    QWidget* _session_panel = nullptr;
    QLabel* _code_title = nullptr;
    QLabel* _code_value = nullptr;
    QLabel* _addresses = nullptr;
    QLabel* _partners = nullptr;
    QLabel* _roles = nullptr;
    QWidget* _role_row = nullptr;
    std::vector<QPushButton*> _role_buttons;  // in the order of the co-op roles
    QLabel* _venue_line = nullptr;
    QLabel* _guests_title = nullptr;
    QLabel* _guest_lines = nullptr;
    QLabel* _keeps_running = nullptr;
    QPushButton* _partner_service = nullptr;
    QPushButton* _leave = nullptr;
};

}  // namespace isle
