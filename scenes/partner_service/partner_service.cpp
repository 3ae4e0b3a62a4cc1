/*
 * Shows a joined partner the host's venue and turns button presses into requests to that host. The
 * data comes from the co-op session's picture, or from a payload given to preview(), and
 * _refresh() rewrites the whole screen from it. process() calls _refresh() when the session's
 * revision has changed. A press sends a message and changes nothing of the venue here: the screen
 * waits for the host's next picture. Only the order quantity is kept locally. The widgets are
 * built once in the constructor and afterwards only shown, hidden and given new contents.
 */
#include "scenes/partner_service/partner_service.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "app/coop_session.h"
#include "app/host_picture.h"
#include "app/shot_states.h"
#include "coop/coop.h"
#include "guests/guest_art.h"
#include "menu/dish_data.h"
#include "net/net_server.h"
#include "save/game_state.h"
#include "scenes/service/guest_card.h"
#include "services/i18n.h"
#include "services/resources.h"
#include "ui/audio.h"
#include "ui/column_flow.h"
#include "ui/screen_text.h"
#include "ui/svg_pixmap.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"
#include "ui/wrap_button.h"
#include "world/formats.h"
#include "world/marketing.h"
#include "world/suppliers.h"

namespace isle {

namespace {

using HostPicture::bounded;
using HostPicture::bounded_count;

constexpr int PANEL_MAX_WIDTH = 1400;  // one column
constexpr int SPLIT_MAX_WIDTH = 1800;  // two columns
constexpr int SPLIT_MIN_WIDTH = 1100;  // the narrowest room for two columns
constexpr int CARD_COLUMN = 240;
constexpr int ACTION_COLUMN = 400;
constexpr int AVATAR_HEIGHT = 56;
constexpr int GUEST_NAME_CHARS = 40;  // characters of a guest's name from the wire

// An id from the wire that names one of `ids`, or "".
std::string known_id(const Json& obj, const char* key, const std::vector<std::string>& ids) {
    // Callers build translation keys from the result, so an id outside the local tables must not
    // get through. They take the empty string as "nothing chosen".
    const std::string id(text_of(obj, key, ""));
    return std::find(ids.begin(), ids.end(), id) != ids.end() ? id : std::string();
}

// Keeps the order of the list, which becomes the order of the buttons. Entries without an id are
// skipped, and anything but an array gives no ids.
std::vector<std::string> ids_of(const Json& list) {
    std::vector<std::string> ids;
    if (!list.is_array()) return ids;
    for (const Json& entry : list) {
        const std::string id = str_of(entry, "id", "");
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

// The phase's text: the service screen's own for a guest in the room, a leaving text else.
std::string phase_key(std::string_view phase) {
    // Only "paid" selects the paid text; any other phase, an empty or unknown one included, passes
    // the left text as the fallback.
    return HostPicture::phase_key(
        phase, phase == "paid" ? "partner_service.phase_paid" : "partner_service.phase_left");
}

// Qt reads a single ampersand in a button's text as the mark of a shortcut key, so "A & B" must be
// passed as "A && B" to show one. Labels here take their texts unchanged.
QString escaped(QString text) { return text.replace('&', QStringLiteral("&&")); }

// A busy day as a host broadcasts it, for the tour.
Json sample_picture() {
    Json snapshot = {
        {"day", 12},
        {"money", 1284.4},
        {"stars", 3.8},
        {"served", 17},
        {"left", 2},
        {"seats", 8},
        {"coop", {"cook", "waiter"}},
        {"format", "bistro"},
        {"day_open", true},
        {"pending_supplier", "standard"},
        {"pending_units", 30},
        {"marketing_boost", 0.1},
        {"marketing_days_left", 3},
        {"guests",
         {{{"phase", "queued"},
           {"dish", ""},
           {"patience", 0.7},
           {"name", "Mara"},
           {"type", "couple"}},
          {{"phase", "seated"},
           {"dish", ""},
           {"patience", 0.9},
           {"name", "Jonas"},
           {"type", "single"}},
          {{"phase", "ordered"},
           {"dish", "salad"},
           {"patience", 0.6},
           {"name", "Ilse"},
           {"type", "family"}},
          {{"phase", "cooking"},
           {"dish", "pasta_pomodoro"},
           {"patience", 0.45},
           {"name", "Theo"},
           {"type", "regular"}},
          {{"phase", "ready"},
           {"dish", "cheeseburger"},
           {"patience", 0.2},
           {"name", "Greta"},
           {"type", "critic"}}}},
        {"guests_total", 5},
    };
    // Wrapped like a session's picture, because _refresh() looks for the venue under "snapshot".
    return {{"snapshot", snapshot}, {"allocation", Json::object()}};
}

}  // namespace

// The session may be null, so each use of it is guarded. The default quantity is clamped because
// it comes from data and could lie outside the order range. No text is set here: labels and
// buttons stay blank until retranslate() or _refresh() runs.
PartnerService::PartnerService(QWidget* parent)
    : Screen(parent),
      _session(CoopSession::of(parent)),
      _quantity(Suppliers::clamp_order(Suppliers::default_order())) {
    setObjectName("PartnerService");
    _build();
}

PartnerService::~PartnerService() = default;

// Makes a panel with its title label, but leaves placing it to the caller. The panel is a child of
// _body, so _body must exist first. The title's object name is derived, for example
// "RolesPanelTitle" for "RolesPanel". The layout is a QVBoxLayout, which the static casts in
// _build() rely on.
QFrame* PartnerService::_panel(const char* name, QLabel*& title) {
    auto* frame = new QFrame(_body);
    frame->setObjectName(name);
    Theme::set_role(frame, "panel");
    auto* layout = new QVBoxLayout(frame);
    const int pad = UiKit::PANEL_PADDING;
    layout->setContentsMargins(pad, pad / 2, pad, pad / 2);
    layout->setSpacing(UiKit::GRID_GUTTER / 2);
    title = Theme::label(frame, (std::string(name) + "Title").c_str(), "subtitle");
    layout->addWidget(title);
    return frame;
}

// The order matters: the safe area, the scroll area and _body come first, since the panels are
// parented to _body. The final _fit() needs _scroll, _split and _column.
void PartnerService::_build() {
    _safe = make_safe_area("Safe");
    auto* safe_layout = new QVBoxLayout(_safe);
    safe_layout->setSpacing(UiKit::GRID_GUTTER);

    // Title, connection and the way back stay in view; the rest scrolls.
    auto* header = new QHBoxLayout;
    header->setSpacing(UiKit::GRID_GUTTER);
    auto* texts = new QVBoxLayout;
    _title = Theme::label(_safe, "Title", "title");
    _hint = Theme::label(_safe, "Hint", "hint");
    _status = Theme::label(_safe, "Status", "subtitle");
    texts->addWidget(_title);
    texts->addWidget(_hint);
    texts->addWidget(_status);
    header->addLayout(texts, 1);
    _back = Theme::button(_safe, "Back");
    header->addWidget(_back, 0, Qt::AlignTop);
    safe_layout->addLayout(header);

    _scroll = Theme::page_scroll(_safe, "PartnerScroll", "PartnerContent");
    QWidget* content = _scroll->widget();
    safe_layout->addWidget(_scroll, 1);
    _column = new QVBoxLayout(content);
    // _fit() later replaces the side margins to centre the body on a wide window.
    _column->setContentsMargins(0, 0, 0, 0);
    _body = new QWidget(content);
    _body->setObjectName("PartnerBody");
    _column->addWidget(_body);
    _column->addStretch(1);
    auto* body_layout = new QVBoxLayout(_body);
    body_layout->setContentsMargins(0, 0, 0, 0);
    body_layout->setSpacing(UiKit::GRID_GUTTER);

    // The session is over: why, and the way back.
    _lost_panel = _panel("LostPanel", _lost_message);
    // The title label made by _panel() serves as the message itself, hence the new name;
    // _refresh() writes the reason into it.
    _lost_message->setObjectName("LostMessage");
    _lost_hint = Theme::label(_lost_panel, "LostHint", "hint");
    _to_lobby = Theme::button(_lost_panel, "BtnToLobby");
    _lost_panel->layout()->addWidget(_lost_hint);
    _lost_panel->layout()->addWidget(_to_lobby);
    _lost_panel->layout()->setAlignment(_to_lobby, Qt::AlignHCenter);
    body_layout->addWidget(_lost_panel);

    // The host's venue in numbers.
    _hud_panel = _panel("HudPanel", _venue_line);
    _venue_line->setObjectName("VenueLine");
    // Each pair holds the address of a member and its object name, so one loop creates the labels
    // and stores them. The order of the list is the order on screen. The std::string in the
    // comparison makes it compare the characters, not the pointers.
    for (auto [label, name] : {std::pair{&_counts, "Counts"},
                               {&_format_line, "FormatLine"},
                               {&_pending, "Pending"},
                               {&_campaign, "Campaign"},
                               {&_roles, "Roles"},
                               {&_answer, "Answer"}}) {
        *label = Theme::label(_hud_panel, name, name == std::string("Answer") ? "hint" : "value");
        _hud_panel->layout()->addWidget(*label);
    }
    // The direction is only a start: _fit() switches it between stacked and side by side. The
    // numbers and the actions share the first half, the guests take the second.
    _split = new QBoxLayout(QBoxLayout::TopToBottom);
    _split->setSpacing(UiKit::GRID_GUTTER);
    auto* venue = new QVBoxLayout;
    venue->setSpacing(UiKit::GRID_GUTTER);
    venue->addWidget(_hud_panel);
    _split->addLayout(venue, 1);
    body_layout->addLayout(_split);
    body_layout->addStretch(1);  // room left over goes below, never into the panels above

    // The guests, one card each, in the host's order.
    _guests_panel = _panel("GuestsPanel", _guests_title);
    _guests_title->setObjectName("GuestsTitle");
    _guest_area = new QWidget(_guests_panel);
    _guest_area->setObjectName("GuestArea");
    auto* flow = new ColumnFlow(_guest_area, UiKit::GRID_GUTTER / 2);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->set_min_column(CARD_COLUMN);
    // A fixed pool of cards, all hidden at first. _refresh_guests() fills them from the front and
    // hides the rest, so no widget is created or deleted while the venue is busy. Guests beyond
    // the pool appear only in the count.
    for (int i = 0; i < GUEST_CARDS; ++i) {
        Card card;
        card.frame = new QFrame(_guest_area);
        card.frame->setObjectName("PartnerGuest");
        Theme::set_role(card.frame, "panel");
        auto* layout = new QVBoxLayout(card.frame);
        layout->setContentsMargins(8, 8, 8, 8);
        layout->setSpacing(4);
        auto* pictures = new QHBoxLayout;
        card.avatar = new QLabel(card.frame);
        card.avatar->setObjectName("Avatar");
        // The fixed height matches the height the avatar is drawn at, so the row does not change
        // when a card passes to another guest.
        card.avatar->setFixedHeight(AVATAR_HEIGHT);
        card.avatar->setAlignment(Qt::AlignCenter);
        pictures->addWidget(card.avatar, 1);
        layout->addLayout(pictures);
        card.name = Theme::label(card.frame, "GuestName", "value");
        card.dish = Theme::label(card.frame, "GuestDish", "hint");
        card.phase = Theme::label(card.frame, "GuestPhase", "hint");
        // A name comes from the host as it is: shown as text, never as markup.
        card.name->setTextFormat(Qt::PlainText);
        for (QLabel* label : {card.name, card.dish, card.phase}) {
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label);
        }
        card.patience = new TintBar(card.frame);
        card.patience->setObjectName("PatienceBar");
        // Patience arrives as 0 to 1 and is set here as a whole percentage.
        card.patience->setRange(0, 100);
        card.patience->setFixedHeight(GuestCard::PATIENCE_HEIGHT);
        layout->addWidget(card.patience);
        card.frame->hide();
        flow->addWidget(card.frame);
        _cards.push_back(card);
    }
    _guests_more = Theme::label(_guests_panel, "GuestsMore", "hint");
    _guests_panel->layout()->addWidget(_guest_area);
    _guests_panel->layout()->addWidget(_guests_more);

    // What the partner may do: side by side as the width allows.
    _actions = new QWidget(_body);
    _actions->setObjectName("Actions");
    auto* action_flow = new ColumnFlow(_actions, UiKit::GRID_GUTTER);
    action_flow->setContentsMargins(0, 0, 0, 0);
    action_flow->set_min_column(ACTION_COLUMN);
    // Above the guests (or beside them), whose cards come and go, so no button moves under
    // the pointer.
    venue->addWidget(_actions);
    venue->addStretch(1);
    auto* guests = new QVBoxLayout;
    guests->addWidget(_guests_panel);
    guests->addStretch(1);
    _split->addLayout(guests, 1);

    QList<QWidget*> buttons;
    _roles_panel = _panel("RolesPanel", _roles_title);
    for (const std::string& role : Coop::roles()) {
        QPushButton* button =
            WrapButton::make(_roles_panel, QStringLiteral("Role_") + QString::fromStdString(role));
        // Qt flips a checkable button before it emits clicked(), so the handler has to end in
        // _refresh(), which puts the mark back to what the host last reported.
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, [this, role] { toggle_role(role); });
        _roles_panel->layout()->addWidget(button);
        // Role and button are stored together, so _refresh() can match each button to the host's
        // list.
        _role_buttons.emplace_back(role, button);
        buttons.push_back(button);
    }
    action_flow->addWidget(_roles_panel);

    _supply_panel = _panel("SupplyPanel", _supply_title);
    auto* quantity = new QHBoxLayout;
    _down = WrapButton::make(_supply_panel, "BtnQtyDown");
    _qty = Theme::label(_supply_panel, "Qty", "subtitle");
    _qty->setAlignment(Qt::AlignCenter);
    _up = WrapButton::make(_supply_panel, "BtnQtyUp");
    quantity->addWidget(_down);
    quantity->addWidget(_qty, 1);
    quantity->addWidget(_up);
    static_cast<QVBoxLayout*>(_supply_panel->layout())->addLayout(quantity);
    // The argument counts steps, not units; step_quantity() multiplies it by the supplier step.
    connect(_down, &QPushButton::clicked, this, [this] { step_quantity(-1); });
    connect(_up, &QPushButton::clicked, this, [this] { step_quantity(1); });
    for (const std::string& id : ids_of(Suppliers::all())) {
        QPushButton* button = WrapButton::make(
            _supply_panel, QStringLiteral("BtnOrder_") + QString::fromStdString(id));
        // The id is captured by value, since the handler outlives the loop.
        connect(button, &QPushButton::clicked, this, [this, id] { order(id); });
        _supply_panel->layout()->addWidget(button);
        _order_buttons.emplace_back(id, button);
        buttons.push_back(button);
    }
    action_flow->addWidget(_supply_panel);

    _campaign_panel = _panel("CampaignPanel", _campaign_title);
    for (const std::string& id : ids_of(Marketing::campaigns())) {
        QPushButton* button = WrapButton::make(
            _campaign_panel, QStringLiteral("BtnCampaign_") + QString::fromStdString(id));
        connect(button, &QPushButton::clicked, this, [this, id] { run_campaign(id); });
        _campaign_panel->layout()->addWidget(button);
        _campaign_buttons.emplace_back(id, button);
        buttons.push_back(button);
    }
    action_flow->addWidget(_campaign_panel);

    _format_panel = _panel("FormatPanel", _format_title);
    for (const std::string& id : Formats::all_ids()) {
        QPushButton* button = WrapButton::make(
            _format_panel, QStringLiteral("BtnFormat_") + QString::fromStdString(id));
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, [this, id] { choose_format(id); });
        _format_panel->layout()->addWidget(button);
        _format_buttons.emplace_back(id, button);
        buttons.push_back(button);
    }
    action_flow->addWidget(_format_panel);
    // The stretch takes up spare height in a panel, so its buttons stay together under the title.
    for (QFrame* panel : {_roles_panel, _supply_panel, _campaign_panel, _format_panel})
        static_cast<QVBoxLayout*>(panel->layout())->addStretch(1);

    // The list has to be complete at this point, as it covers the buttons of all four action
    // panels. The header and quantity buttons form a group of their own.
    UiKit::global().unify_compact(buttons);
    UiKit::global().unify_compact({_back, _down, _up});
    UiKit::global().unify_buttons({_to_lobby});
    connect(_back, &QPushButton::clicked, this, [this] { back(); });
    connect(_to_lobby, &QPushButton::clicked, this, [this] { back(); });
    // Focus given to the screen lands on the first role button; without roles the screen has no
    // proxy.
    if (!_role_buttons.empty()) setFocusProxy(_role_buttons.front().second);
    _fit();
}

// ---- The session

bool PartnerService::_connected() const {
    // A preview answers for itself and ignores the session, so the connected look can be shown
    // without one. Otherwise only a joined session counts, not one in another mode.
    if (_previewing) return !_preview_lost;
    return _session != nullptr && _session->mode() == CoopSession::Mode::JOINED;
}

bool PartnerService::wants_frames() const {
    // A preview has nothing to poll, so it asks for no frames.
    return !_previewing && _session != nullptr && _session->active();
}

void PartnerService::process(double) {
    // The window services the session; this screen shows what it brought.
    if (_previewing || _session == nullptr || _session->revision() == _seen_revision) return;
    // Any new revision ends the wait. The flag is cleared before _refresh(), which uses it to
    // decide whether the "sent" line shows.
    _waiting_answer = false;
    _refresh();
}

const Json& PartnerService::picture() const {
    // Static, so that the returned reference stays valid after the call when there is no session.
    static const Json none = Json::object();
    if (_previewing) return _preview;
    return _session != nullptr ? _session->picture() : none;
}

// Switches the screen to the given payload: from here on process() does nothing and presses send
// nothing. A lost preview, or a payload that is not an object, leaves an empty picture.
void PartnerService::preview(const Json& payload, bool lost) {
    _previewing = true;
    _preview_lost = lost;
    _preview = payload.is_object() && !lost ? payload : Json::object();
    _refresh();
}

// ---- Actions

void PartnerService::toggle_role(const std::string& role) {
    if (!_connected() || _previewing) {
        _refresh();  // a toggle pressed without a session springs back
        return;
    }
    // Past the guard the session is known to exist and to be joined, so it needs no null check of
    // its own.
    _session->toggle_role(role);
    _sent();
}

void PartnerService::step_quantity(int steps) {
    // Widened first, so a huge step from data cannot overflow the sum.
    const int64_t wanted =
        static_cast<int64_t>(_quantity) + static_cast<int64_t>(steps) * Suppliers::order_step();
    // There are two clamps: the first brings the 64-bit sum back into the range of int before the
    // narrowing cast, the second applies the suppliers' limits. With a step of 10, one step down
    // from 30 gives 20. Nothing is sent until order() runs, so this works without a connection
    // too.
    _quantity =
        Suppliers::clamp_order(static_cast<int>(std::clamp<int64_t>(wanted, INT_MIN, INT_MAX)));
    _refresh();
}

void PartnerService::order(const std::string& supplier) {
    // Order buttons are not checkable, so an ignored press leaves no mark to undo.
    if (!_connected() || _previewing) return;
    _session->send("place_order", {{"supplier", supplier}, {"units", std::max(0, _quantity)}});
    _sent();
}

void PartnerService::run_campaign(const std::string& campaign) {
    if (!_connected() || _previewing) return;
    // The message carries the campaign's boost and length, not its id, so both numbers come from
    // the tables on this side.
    _session->send("run_campaign", {{"boost", Marketing::boost(campaign)},
                                    {"days", Marketing::duration(campaign)}});
    _sent();
}

void PartnerService::choose_format(const std::string& format) {
    if (!_connected() || _previewing) {
        // Format buttons are checkable, so an ignored press must be repainted from the picture, as
        // with the roles.
        _refresh();
        return;
    }
    _session->send("set_format", {{"format", format}});
    _sent();
}

// The common end of each request. The flag is set before _refresh() so that the "sent" line
// appears at once; process() clears it when the session's revision moves on.
void PartnerService::_sent() {
    Audio::global().play("confirm");
    _waiting_answer = true;
    // Toggles show the host's picture, not the press, until the host answers.
    _refresh();
}

void PartnerService::back() { go_to(QStringLiteral("CoopLobby")); }

// ---- Texts

void PartnerService::retranslate() {
    _title->setText(ui_text("partner_service.title"));
    _hint->setText(ui_text("partner_service.hint"));
    _back->setText(escaped(ui_text("common.back")));
    _lost_hint->setText(ui_text("partner_service.lost_hint"));
    _to_lobby->setText(escaped(ui_text("partner_service.to_lobby")));
    _roles_title->setText(ui_text("partner_service.roles_title"));
    _supply_title->setText(ui_text("partner_service.supply_title"));
    _campaign_title->setText(ui_text("partner_service.campaign_title"));
    _format_title->setText(ui_text("partner_service.format_title"));
    for (QLabel* label : {_roles_title, _supply_title, _campaign_title, _format_title})
        label->setWordWrap(true);
    for (const Card& card : _cards) card.patience->setToolTip(ui_text("bistro.patience_tip"));
    // Texts that contain numbers, names or states are written in _refresh(), so a change of
    // language has to pass through it as well.
    _refresh();
}

// Rewrites everything that depends on the session, the picture or the chosen quantity. It keeps no
// record of what changed, so it can be called after any event. Storing the revision first stops
// process() from repeating the work for the same state.
void PartnerService::_refresh() {
    if (_session != nullptr) _seen_revision = _session->revision();
    const bool connected = _connected();
    const Json& snapshot = object_of(picture(), "snapshot");
    // Joined without a snapshot is a state of its own: the panels show, but the venue's numbers
    // are hidden and the buttons that send a request are disabled.
    const bool has_picture = connected && !snapshot.empty();

    // The connection, or why it ended.
    const std::string address = _previewing           ? "192.168.1.20"
                                : _session != nullptr ? _session->joined_address()
                                                      : "";
    if (connected) {
        _status->setText(ui_text("coop_lobby.status_connected", {{"address", address}}));
    } else {
        _status->setText(ui_text("coop_lobby.status_idle"));
    }
    _lost_panel->setVisible(!connected);
    // The session's own reason comes first. If it gives none, a general text stands in, which
    // differs between a preview and a real session. The text is set even while connected, when the
    // panel around it is hidden.
    std::string why = _session != nullptr && !_previewing ? _session->ended_key() : "";
    if (why.empty()) why = _previewing ? "coop_lobby.host_left" : "coop_lobby.lost";
    _lost_message->setText(ui_text(why));
    for (QFrame* panel :
         {_hud_panel, _guests_panel, _roles_panel, _supply_panel, _campaign_panel, _format_panel})
        panel->setVisible(connected);
    _actions->setVisible(connected);

    // The venue in numbers.
    if (!has_picture) {
        _venue_line->setText(ui_text("coop_lobby.waiting_state"));
    } else {
        _venue_line->setText(HostPicture::venue_line(snapshot));
    }
    // The hidden lines are still filled below, where an empty snapshot simply yields the default
    // values, so the code needs no second path.
    for (QLabel* label : {_counts, _format_line, _pending, _campaign, _roles})
        label->setVisible(has_picture);
    _counts->setText(ui_text(
        flag_of(snapshot, "day_open", false) ? "partner_service.counts_open"
                                             : "partner_service.counts_closed",
        {{"seats", bounded_count(snapshot, "seats")}, {"left", bounded_count(snapshot, "left")}}));
    const std::string format = known_id(snapshot, "format", Formats::all_ids());
    _format_line->setText(
        ui_text("partner_service.format",
                {{"name", format.empty() ? std::string("–")
                                         : I18n::global().t(Formats::name_key(format))}}));
    const std::string supplier = known_id(snapshot, "pending_supplier", ids_of(Suppliers::all()));
    const int64_t units = bounded_count(snapshot, "pending_units");
    // Both parts are needed: 30 units from an unknown supplier read as no order pending.
    if (units > 0 && !supplier.empty()) {
        _pending->setText(
            ui_text("supply.pending",
                    {{"n", units}, {"name", I18n::global().t(Suppliers::name_key(supplier))}}));
    } else {
        _pending->setText(ui_text("supply.none"));
    }
    const int64_t days = bounded_count(snapshot, "marketing_days_left");
    if (days > 0) {
        // The boost comes from the wire, so it is bounded to 0 to 1 before it is shown as a
        // percentage.
        _campaign->setText(ui_text(
            "mkt.active", {{"boost", percent_text(bounded(snapshot, "marketing_boost", 0.0, 1.0))},
                           {"days", std::to_string(days)}}));
    } else {
        _campaign->setText(ui_text("partner_service.no_campaign"));
    }
    // The same list feeds the line of role names and the check marks further down, so the two
    // agree.
    const std::vector<std::string> claimed = claimed_roles_of(snapshot);
    QStringList names;
    for (const std::string& role : claimed) names << ui_text("coop.role." + role);
    _roles->setText(claimed.empty()
                        ? ui_text("coop_lobby.roles_none")
                        : ui_text("coop_lobby.roles",
                                  {{"list", names.join(QStringLiteral(", ")).toStdString()}}));
    _answer->setText(ui_text("partner_service.sent"));
    // Losing the connection hides the line even if no answer came.
    _answer->setVisible(_waiting_answer && connected);

    // The partner's buttons show the host's picture.
    for (const auto& [role, button] : _role_buttons) {
        const bool taken = std::find(claimed.begin(), claimed.end(), role) != claimed.end();
        // setChecked() does not emit clicked(), so updating the mark cannot send another request.
        button->setChecked(taken);
        button->setText(
            escaped(ui_text(taken ? "coop.claimed" : "coop.unclaimed",
                            {{"role", I18n::global().t("coop.role." + role) + " (" +
                                          I18n::global().t("coop.effect." + role) + ")"}})));
        button->setEnabled(has_picture);
    }
    const int step = Suppliers::order_step();
    _qty->setText(ui_text("partner_service.qty", {{"n", _quantity}}));
    _down->setText(escaped(ui_text("supply.qty_down", {{"step", step}})));
    _up->setText(escaped(ui_text("supply.qty_up", {{"step", step}})));
    // These two depend only on the range, not on the host's picture, so a quantity can be prepared
    // while the first snapshot is awaited. At the minimum "down" is disabled, at the maximum "up".
    _down->setEnabled(_quantity > Suppliers::order_min());
    _up->setEnabled(_quantity < Suppliers::order_max());
    for (const auto& [id, button] : _order_buttons) {
        // The text contains the quantity, which is why step_quantity() refreshes the screen after
        // each step.
        button->setText(escaped(
            ui_text("partner_service.order",
                    {{"n", _quantity}, {"name", I18n::global().t(Suppliers::name_key(id))}})));
        button->setEnabled(has_picture);
    }
    for (const auto& [id, button] : _campaign_buttons) {
        button->setText(escaped(
            ui_text("partner_service.run", {{"name", I18n::global().t(Marketing::name_key(id))},
                                            {"boost", percent_text(Marketing::boost(id))},
                                            {"days", std::to_string(Marketing::duration(id))}})));
        button->setEnabled(has_picture);
    }
    for (const auto& [id, button] : _format_buttons) {
        button->setText(escaped(ui_text(Formats::name_key(id))));
        // Compared with the checked id from above, so a format unknown here marks no button.
        button->setChecked(id == format);
        button->setEnabled(has_picture);
    }

    // An empty object clears the guests left from an earlier picture. _fit() follows last, because
    // panels and cards shown or hidden above change the height it measures.
    _refresh_guests(has_picture ? snapshot : Json::object());
    _fit();
}

void PartnerService::_refresh_guests(const Json& snapshot) {
    static const Json no_guests = Json::array();
    const Json* guests = member(snapshot, "guests");
    // Binds a reference without copying the list. The static empty array stands in when the entry
    // is missing or is not an array.
    const Json& list = guests != nullptr && guests->is_array() ? *guests : no_guests;
    const Json& dishes = DishData::config();  // a dish from the wire is shown only if known
    size_t shown = 0;
    for (const Json& guest : list) {
        if (shown >= _cards.size()) break;
        // Skipped before a card is taken, so bad entries leave no gaps: of three entries with a
        // bad one in the middle, the first and third fill cards 0 and 1.
        if (!guest.is_object()) continue;
        const Card& card = _cards[shown++];
        const std::string type(text_of(guest, "type", ""));
        // The type becomes part of a picture lookup, so one that is not in the table is drawn as
        // "single".
        const bool known_type = std::find(GuestArt::TYPES.begin(), GuestArt::TYPES.end(), type) !=
                                GuestArt::TYPES.end();
        card.avatar->setPixmap(
            svg_pixmap(GuestArt::texture(known_type ? type : "single"), AVATAR_HEIGHT));
        const QString name =
            QString::fromStdString(std::string(text_of(guest, "name", ""))).left(GUEST_NAME_CHARS);
        card.name->setText(name);
        const std::string dish(text_of(guest, "dish", ""));
        if (dishes.contains(dish)) {
            card.dish->setText(
                ui_text("bistro.order_line", {{"dish", I18n::global().t(DishData::name_key(dish))},
                                              {"price", money_text(DishData::price(dish))}}));
        } else {
            // Cards are reused, so without this the previous guest's order would remain.
            card.dish->setText(QString());
        }
        card.phase->setText(ui_text(phase_key(text_of(guest, "phase", ""))));
        const double patience = bounded(guest, "patience", 0.0, 1.0);
        // Rounded, not truncated: 0.29 * 100 is slightly below 29 in floating point and a plain
        // cast would give 28.
        card.patience->setValue(static_cast<int>(std::lround(patience * 100.0)));
        card.patience->set_tint(GuestCard::patience_tint(patience));
        card.frame->show();
    }
    // Hides cards that an earlier, longer list had filled.
    for (size_t i = shown; i < _cards.size(); ++i) _cards[i].frame->hide();

    // The host's total may exceed the guests it lists, but a missing or smaller one must not fall
    // below the cards in view. With 8 cards shown, a total of 12 leaves 4 for the "more" line, and
    // a missing total counts as 8.
    const int64_t total =
        std::max<int64_t>(bounded_count(snapshot, "guests_total"), static_cast<int64_t>(shown));
    _guests_title->setText(ui_text("coop_lobby.guests", {{"n", total}}));
    _guest_area->setVisible(shown > 0);
    if (shown == 0) {
        _guests_more->setText(ui_text("coop_lobby.guests_none"));
    } else if (total > static_cast<int64_t>(shown)) {
        _guests_more->setText(
            ui_text("coop_lobby.more_guests", {{"n", total - static_cast<int64_t>(shown)}}));
    }
    // One label serves two cases, an empty venue and guests beyond the cards; it is hidden when
    // each guest counted has a card.
    _guests_more->setVisible(shown == 0 || total > static_cast<int64_t>(shown));
}

// ---- Layout

void PartnerService::_fit() {
    const int room = _scroll->viewport()->width();
    const bool split = room >= SPLIT_MIN_WIDTH;
    _split->setDirection(split ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const int side = std::max(0, (room - (split ? SPLIT_MAX_WIDTH : PANEL_MAX_WIDTH)) / 2);
    _column->setContentsMargins(side, 0, side, 0);
    // The scroll area keeps a cached height that misses panels shown since; once laid out,
    // the body's own height for its width holds.
    QTimer::singleShot(0, this, [this, side] {
        _body->updateGeometry();
        const int body_height = _body->heightForWidth(_scroll->viewport()->width() - 2 * side);
        _scroll->widget()->setMinimumHeight(std::max(0, body_height));
    });
}

// ---- The tour

void PartnerService::add_shot_states(ShotStates& states) {
    states.add("PartnerService", "guests", [](Screen& screen) {
        // The cast gives null for any other kind of screen, and the state then does nothing.
        if (auto* view = qobject_cast<PartnerService*>(&screen)) view->preview(sample_picture());
    });
    states.add("PartnerService", "lost", [](Screen& screen) {
        if (auto* view = qobject_cast<PartnerService*>(&screen))
            view->preview(Json::object(), true);
    });
}

}  // namespace isle
