#pragma once
// Shared play over the network: host the bistro and show the join code and this machine's
// addresses, or join a host with its address, port and code; then the connection, the roles the
// partners took and the host's venue as the broadcasts show it. Leaving the screen ends the
// session.

#include <memory>
#include <string>
#include <vector>

#include "app/screen.h"
#include "services/json.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace isle {

class Bistro;
class NetHost;
class ShotStates;

class CoopLobby : public Screen {
    Q_OBJECT

public:
    static constexpr double HEARTBEAT_SECONDS = 2.0;  // the host repeats its picture this often
    static constexpr int GUEST_LINES = 12;            // guests listed; the rest are counted

    explicit CoopLobby(QWidget* parent = nullptr);
    ~CoopLobby() override;

    void process(double dt) override;
    // While hosting or joined, so the connection is serviced every frame.
    bool wants_frames() const override;
    void retranslate() override;

    // The buttons' actions, as a press runs them
    void host_game();
    void join_game();
    void leave();
    void toggle_role(const std::string& role);
    void back();

    NetHost& net() { return *_net; }
    // The latest picture of the host's venue this screen shows; empty before the first.
    const Json& venue() const { return _venue; }

    // Shows a host's picture as a joined partner sees it, without a connection (the tour).
    void preview_partner(const Json& payload);

    // The tour's states: "hosting" (the code and addresses shown) and "partner" (a host's venue).
    static void add_shot_states(ShotStates& states);

    // Fills the venue a new session hosts from the running game.
    static void stage_hosted_venue(Bistro& venue);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Mode { IDLE, HOSTING, CONNECTING, JOINED };

    void _build();
    Mode _mode() const;
    void _on_session_ended();
    void _broadcast();
    void _take_state(const Json& payload);
    void _refresh();
    void _fit();
    // Says why the last attempt failed or the session ended; "" for no message.
    void _say(const std::string& key, const Json& args = Json::object());

    std::unique_ptr<NetHost> _net;
    Json _venue = Json::object();
    std::string _joined_address;  // "address:port" of the host a partner joined
    std::string _message_key;
    Json _message_args = Json::object();
    Mode _last_mode = Mode::IDLE;
    int _last_partners = 0;
    double _since_broadcast = 0.0;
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
    QPushButton* _leave = nullptr;
};

}  // namespace isle
