#pragma once
// A partner's view of the host's service day: the day, the cash, the guests in their phases,
// who was served and who left, and the roles taken, all as the host's latest picture shows
// them; and the partner's share of the work (a role, supplies, a campaign, the format), sent
// to the host as commands. Nothing here changes a venue: the next picture shows the result.

#include <string>
#include <vector>

#include "app/screen.h"
#include "services/json.h"

class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace isle {

class CoopSession;
class ShotStates;
class TintBar;

class PartnerService : public Screen {
    Q_OBJECT

public:
    static constexpr int GUEST_CARDS = 24;  // cards shown; the rest are counted

    explicit PartnerService(QWidget* parent = nullptr);
    ~PartnerService() override;

    void process(double dt) override;
    // While the session runs, so each new picture is shown.
    bool wants_frames() const override;
    void retranslate() override;
    QString escape_screen() const override { return QStringLiteral("CoopLobby"); }

    // The partner's actions, as a press runs them
    void toggle_role(const std::string& role);
    void step_quantity(int steps);
    void order(const std::string& supplier);
    void run_campaign(const std::string& campaign);
    void choose_format(const std::string& format);
    void back();

    int quantity() const { return _quantity; }
    // The picture shown: the session's, or the one a preview set.
    const Json& picture() const;
    // Shows a host's picture without a connection (the tour, tests of odd pictures); a preview
    // with `lost` set shows the connection as lost.
    void preview(const Json& payload, bool lost = false);

    // The tour's states: "guests" (a busy day) and "lost" (the host has gone).
    static void add_shot_states(ShotStates& states);

protected:
    void arrange() override { _fit(); }

private:
    struct Card {
        QFrame* frame = nullptr;
        QLabel* avatar = nullptr;
        QLabel* name = nullptr;
        QLabel* dish = nullptr;
        QLabel* phase = nullptr;
        TintBar* patience = nullptr;
    };

    void _build();
    QFrame* _panel(const char* name, QLabel*& title);
    bool _connected() const;
    void _sent();
    void _refresh();
    void _refresh_guests(const Json& snapshot);
    void _fit();

    CoopSession* _session = nullptr;
    Json _preview = Json::object();
    bool _previewing = false;
    bool _preview_lost = false;
    bool _waiting_answer = false;  // a command went out and no picture came since
    int _seen_revision = -1;
    int _quantity = 0;

    QWidget* _safe = nullptr;
    QScrollArea* _scroll = nullptr;
    QWidget* _body = nullptr;
    QWidget* _actions = nullptr;  // the panels of what the partner may do
    QBoxLayout* _column = nullptr;
    // The venue and the actions, and the guests: side by side where the window is wide enough,
    // so the guests are in view without scrolling; one above the other where it is not.
    QBoxLayout* _split = nullptr;
    QLabel* _title = nullptr;
    QLabel* _hint = nullptr;
    QLabel* _status = nullptr;
    QPushButton* _back = nullptr;

    QFrame* _lost_panel = nullptr;
    QLabel* _lost_message = nullptr;
    QLabel* _lost_hint = nullptr;
    QPushButton* _to_lobby = nullptr;

    QFrame* _hud_panel = nullptr;
    QLabel* _venue_line = nullptr;
    QLabel* _counts = nullptr;
    QLabel* _format_line = nullptr;
    QLabel* _pending = nullptr;
    QLabel* _campaign = nullptr;
    QLabel* _roles = nullptr;
    QLabel* _answer = nullptr;

    QFrame* _guests_panel = nullptr;
    QLabel* _guests_title = nullptr;
    QWidget* _guest_area = nullptr;
    QLabel* _guests_more = nullptr;
    std::vector<Card> _cards;

    QFrame* _roles_panel = nullptr;
    QLabel* _roles_title = nullptr;
    std::vector<std::pair<std::string, QPushButton*>> _role_buttons;

    QFrame* _supply_panel = nullptr;
    QLabel* _supply_title = nullptr;
    QLabel* _qty = nullptr;
    QPushButton* _down = nullptr;
    QPushButton* _up = nullptr;
    std::vector<std::pair<std::string, QPushButton*>> _order_buttons;

    QFrame* _campaign_panel = nullptr;
    QLabel* _campaign_title = nullptr;
    std::vector<std::pair<std::string, QPushButton*>> _campaign_buttons;

    QFrame* _format_panel = nullptr;
    QLabel* _format_title = nullptr;
    std::vector<std::pair<std::string, QPushButton*>> _format_buttons;
};

}  // namespace isle
