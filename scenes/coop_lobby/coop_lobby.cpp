/*
 * Lets a player host or join a co-op session and shows what is known about it. The session belongs
 * to the window when there is one, so it can outlast this screen; the lobby keeps only its
 * message, a preview flag and the last revision it has shown. Actions check their input, call the
 * session and report through _say(). State-dependent widgets are then rewritten in one place,
 * _refresh(), which runs after actions, on a language change and when process() meets a new
 * revision. Host pictures are read defensively, as they come over the network.
 */
#include "scenes/coop_lobby/coop_lobby.h"

#include <algorithm>
#include <cmath>

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTimer>

#include "app/coop_session.h"
#include "app/host_picture.h"
#include "app/shot_states.h"
#include "coop/coop.h"
#include "menu/dish_data.h"
#include "net/net_host.h"
#include "net/net_protocol.h"
#include "net/net_server.h"
#include "save/game_state.h"
#include "service/bistro.h"
#include "services/i18n.h"
#include "ui/audio.h"
#include "ui/screen_text.h"
#include "ui/theme.h"
#include "ui/ui_kit.h"

namespace isle {

namespace {

using HostPicture::bounded;
using HostPicture::bounded_count;

constexpr int PANEL_MAX_WIDTH = 1100;
constexpr int FIELD_MAX_LENGTH = 40;
// The port a new session offers; the data may name another.
constexpr int FALLBACK_PORT = 27460;

// A configured port outside 1 to 65535 is ignored, so 0 or 70000 both give the fallback. The value
// is range-checked as 64 bits before it is narrowed to int.
int default_port() {
    const int64_t port = int_of(NetProtocol::config(), "default_port", FALLBACK_PORT);
    return port >= 1 && port <= 65535 ? static_cast<int>(port) : FALLBACK_PORT;
}

// A port as typed: a whole number in [lowest, 65535], or -1.
int port_of(const QString& text, int lowest) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok && port >= lowest && port <= 65535 ? port : -1;
}

// Only ids made of [a-z0-9_] name a dish; anything else from the wire is shown as nothing.
bool plain_id(const std::string& id) {
    // The length is checked first, so an overlong id is turned down without scanning it.
    if (id.empty() || id.size() > NetServer::MAX_ID_LENGTH) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The binary search holds only while DishData::all_ids() returns its ids in ascending order. The
// cheap shape check goes first and spares the lookup for ids that cannot match.
bool known_dish(const std::string& id) {
    if (!plain_id(id)) return false;
    const std::vector<std::string> ids = DishData::all_ids();
    return std::binary_search(ids.begin(), ids.end(), id);
}

// Joins the role's translated name with its translated effect in brackets, for use inside the
// claimed and unclaimed texts.
std::string role_label(const std::string& role) {
    const I18n& i18n = I18n::global();
    return i18n.t("coop.role." + role) + " (" + i18n.t("coop.effect." + role) + ")";
}

// Wrapping is turned off so that a caption keeps to one line beside its field in the grid.
QLabel* field_label(QWidget* parent, const char* name) {
    QLabel* label = Theme::label(parent, name, "subtitle");
    label->setWordWrap(false);
    return label;
}

QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(FIELD_MAX_LENGTH);
    edit->setMinimumHeight(UiKit::global().compact_button_size().height());
    return edit;
}

QFrame* panel(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    Theme::set_role(frame, "panel");
    return frame;
}

// A sample of what a host broadcasts, for the tour.
Json sample_picture() {
    // Holds the members _refresh() reads from a snapshot. Two guests have an empty dish and so
    // take the line without one, and guests_total equals the length of the list, so no line about
    // further guests is added.
    Json snapshot = {
        {"day", 7},
        {"money", 842.5},
        {"stars", 3.6},
        {"served", 14},
        {"left", 1},
        {"seats", 6},
        {"coop", {"cook"}},
        {"guests",
         {{{"phase", "cooking"}, {"dish", "salad"}, {"patience", 0.8}},
          {{"phase", "seated"}, {"dish", ""}, {"patience", 0.95}},
          {{"phase", "queued"}, {"dish", ""}, {"patience", 0.6}}}},
        {"guests_total", 3},
    };
    return {{"snapshot", snapshot}, {"allocation", Json::object()}};
}

}  // namespace

// Uses the session found through the parent and makes a private one only when there is none.
// _session is the pointer used everywhere else; _own merely keeps the private session alive, and
// leaving the screen ends nothing that the window holds.
CoopLobby::CoopLobby(QWidget* parent) : Screen(parent), _session(CoopSession::of(parent)) {
    setObjectName("CoopLobby");
    if (_session == nullptr) {
        _own = std::make_unique<CoopSession>();
        _session = _own.get();
    }
    _build();
}

CoopLobby::~CoopLobby() = default;

// Builds every widget once, for all modes; _refresh() later shows and hides them instead of
// creating any. Most texts are left empty here and filled by retranslate(). _fit() comes last
// because it needs the scroll area, the column, the body and the forms.
void CoopLobby::_build() {
    _safe = make_safe_area("Safe");
    auto* safe_layout = new QVBoxLayout(_safe);
    safe_layout->setSpacing(UiKit::GRID_GUTTER);
    const int pad = UiKit::PANEL_PADDING;

    // Title and the way back stay in view; everything else scrolls when the window is short.
    auto* header = new QHBoxLayout;
    header->setSpacing(UiKit::GRID_GUTTER);
    auto* texts = new QVBoxLayout;
    _title = Theme::label(_safe, "Title", "title");
    _hint = Theme::label(_safe, "Hint", "hint");
    texts->addWidget(_title);
    texts->addWidget(_hint);
    header->addLayout(texts, 1);
    _back = Theme::button(_safe, "Back");
    header->addWidget(_back, 0, Qt::AlignTop);
    safe_layout->addLayout(header);

    _scroll = Theme::page_scroll(_safe, "LobbyScroll", "LobbyContent");
    QWidget* content = _scroll->widget();
    safe_layout->addWidget(_scroll, 1);

    // Centred by margins set in _fit rather than by a maximum width, which would upset the
    // heights the scroll area reads for wrapped texts.
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(UiKit::GRID_GUTTER);
    auto* body = new QWidget(content);
    _body = body;
    body->setObjectName("LobbyBody");
    _column->addWidget(body);
    // Takes up the spare height, so a short body stays at the top instead of being stretched.
    _column->addStretch(1);
    auto* body_layout = new QVBoxLayout(body);
    body_layout->setContentsMargins(0, 0, 0, 0);
    body_layout->setSpacing(UiKit::GRID_GUTTER);

    // The connection's state and the last thing that went wrong.
    auto* status_panel = panel(body, "StatusPanel");
    auto* status_layout = new QVBoxLayout(status_panel);
    status_layout->setContentsMargins(pad, pad / 2, pad, pad / 2);
    _status = Theme::label(status_panel, "Status", "subtitle");
    _message = Theme::label(status_panel, "Message", "hint");
    status_layout->addWidget(_status);
    status_layout->addWidget(_message);
    body_layout->addWidget(status_panel);

    // Host or join, side by side on a wide window, one above the other on a narrow one.
    _forms = new QBoxLayout(QBoxLayout::LeftToRight);
    _forms->setSpacing(UiKit::GRID_GUTTER);
    body_layout->addLayout(_forms);

    _host_panel = panel(body, "HostPanel");
    auto* host_layout = new QVBoxLayout(_host_panel);
    host_layout->setContentsMargins(pad, pad, pad, pad);
    host_layout->setSpacing(UiKit::GRID_GUTTER / 2);
    _host_title = Theme::label(_host_panel, "HostTitle", "subtitle");
    _host_hint = Theme::label(_host_panel, "HostHint", "hint");
    auto* host_grid = new QGridLayout;
    host_grid->setHorizontalSpacing(UiKit::GRID_GUTTER);
    _host_port_label = field_label(_host_panel, "HostPortLabel");
    _host_port = field(_host_panel, "HostPort");
    // Both port fields start with the same default, so host and partner agree unless one of them
    // edits it.
    _host_port->setText(QString::number(default_port()));
    host_grid->addWidget(_host_port_label, 0, 0);
    host_grid->addWidget(_host_port, 0, 1);
    host_grid->setColumnStretch(1, 1);
    _host = Theme::button(_host_panel, "BtnHost");
    host_layout->addWidget(_host_title);
    host_layout->addWidget(_host_hint);
    host_layout->addLayout(host_grid);
    host_layout->addStretch(1);
    host_layout->addWidget(_host, 0, Qt::AlignHCenter);
    _forms->addWidget(_host_panel, 1);

    _join_panel = panel(body, "JoinPanel");
    auto* join_layout = new QVBoxLayout(_join_panel);
    join_layout->setContentsMargins(pad, pad, pad, pad);
    join_layout->setSpacing(UiKit::GRID_GUTTER / 2);
    _join_title = Theme::label(_join_panel, "JoinTitle", "subtitle");
    _join_hint = Theme::label(_join_panel, "JoinHint", "hint");
    auto* join_grid = new QGridLayout;
    join_grid->setHorizontalSpacing(UiKit::GRID_GUTTER);
    join_grid->setVerticalSpacing(UiKit::GRID_GUTTER / 2);
    _address_label = field_label(_join_panel, "AddressLabel");
    _address = field(_join_panel, "JoinAddress");
    _join_port_label = field_label(_join_panel, "JoinPortLabel");
    _join_port = field(_join_panel, "JoinPort");
    _join_port->setText(QString::number(default_port()));
    _code_label = field_label(_join_panel, "CodeLabel");
    _code = field(_join_panel, "JoinCode");
    join_grid->addWidget(_address_label, 0, 0);
    join_grid->addWidget(_address, 0, 1);
    join_grid->addWidget(_join_port_label, 1, 0);
    join_grid->addWidget(_join_port, 1, 1);
    join_grid->addWidget(_code_label, 2, 0);
    join_grid->addWidget(_code, 2, 1);
    join_grid->setColumnStretch(1, 1);
    _join = Theme::button(_join_panel, "BtnJoin");
    join_layout->addWidget(_join_title);
    join_layout->addWidget(_join_hint);
    join_layout->addLayout(join_grid);
    join_layout->addStretch(1);
    join_layout->addWidget(_join, 0, Qt::AlignHCenter);
    _forms->addWidget(_join_panel, 1);

    // The running session: the code to share, the partners, the roles and the venue.
    _session_panel = panel(body, "SessionPanel");
    auto* session_layout = new QVBoxLayout(_session_panel);
    session_layout->setContentsMargins(pad, pad, pad, pad);
    session_layout->setSpacing(UiKit::GRID_GUTTER / 2);
    _code_title = Theme::label(_session_panel, "CodeTitle", "subtitle");
    _code_value = Theme::label(_session_panel, "JoinCodeValue", "title");
    // Lets the host select the code with the mouse and copy it.
    _code_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _addresses = Theme::label(_session_panel, "Addresses", "value");
    _partners = Theme::label(_session_panel, "Partners", "value");
    _roles = Theme::label(_session_panel, "Roles", "value");
    _role_row = new QWidget(_session_panel);
    _role_row->setObjectName("RoleRow");
    auto* role_layout = new QVBoxLayout(_role_row);
    role_layout->setContentsMargins(0, 0, 0, 0);
    role_layout->setSpacing(UiKit::GRID_GUTTER / 2);
    QList<QWidget*> role_controls;
    // Buttons are made in the order of Coop::roles(), and _refresh() pairs them with that list
    // again by index, so the order must be the same in both places. The handler captures the role
    // by value because the loop variable is gone when it runs.
    for (const std::string& role : Coop::roles()) {
        QString name = QStringLiteral("Role_") + QString::fromStdString(role);
        auto* button = new QPushButton(_role_row);
        button->setObjectName(name);
        // A checkable button flips itself on a click, before the handler runs; _refresh() then
        // sets it to what the host's picture says.
        button->setCheckable(true);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, role] { toggle_role(role); });
        role_layout->addWidget(button, 0, Qt::AlignLeft);
        _role_buttons.push_back(button);
        role_controls.push_back(button);
    }
    _venue_line = Theme::label(_session_panel, "VenueLine", "value");
    _guests_title = Theme::label(_session_panel, "GuestsTitle", "subtitle");
    _guest_lines = Theme::label(_session_panel, "GuestLines", "hint");
    _keeps_running = Theme::label(_session_panel, "KeepsRunning", "hint");
    _partner_service = Theme::button(_session_panel, "BtnPartnerService");
    _leave = Theme::button(_session_panel, "BtnLeave");
    // The order in this list is the order on screen. The casts give the braced list a single
    // element type, which it needs because labels and plain widgets are mixed.
    for (QWidget* widget :
         {static_cast<QWidget*>(_code_title), static_cast<QWidget*>(_code_value),
          static_cast<QWidget*>(_addresses), static_cast<QWidget*>(_partners),
          static_cast<QWidget*>(_roles), _role_row, static_cast<QWidget*>(_keeps_running)})
        session_layout->addWidget(widget);
    // The buttons stand above the host's guests, whose list grows and shrinks as they come
    // and go, so neither moves under the pointer.
    session_layout->addWidget(_partner_service, 0, Qt::AlignHCenter);
    session_layout->addWidget(_leave, 0, Qt::AlignHCenter);
    for (QWidget* widget :
         {static_cast<QWidget*>(_venue_line), static_cast<QWidget*>(_guests_title),
          static_cast<QWidget*>(_guest_lines)})
        session_layout->addWidget(widget);
    body_layout->addWidget(_session_panel);

    UiKit::global().unify_buttons({_host, _join, _partner_service, _leave});
    UiKit::global().unify_buttons(role_controls);
    UiKit::global().unify_compact({_back});
    connect(_host, &QPushButton::clicked, this, [this] { host_game(); });
    connect(_join, &QPushButton::clicked, this, [this] { join_game(); });
    connect(_leave, &QPushButton::clicked, this, [this] { leave(); });
    connect(_partner_service, &QPushButton::clicked, this, [this] { open_partner_service(); });
    connect(_back, &QPushButton::clicked, this, [this] { back(); });
    // Enter in a field presses the button of its own form, so the keyboard takes the same path,
    // with the same checks, as the mouse.
    connect(_host_port, &QLineEdit::returnPressed, _host, &QPushButton::click);
    for (QLineEdit* edit : {_address, _join_port, _code})
        connect(edit, &QLineEdit::returnPressed, _join, &QPushButton::click);

    // Focus given to the screen as a whole lands on the Host button.
    setFocusProxy(_host);
    _fit();
}

// ---- Actions

void CoopLobby::host_game() {
    // Hosting starts only from idle, so a press that arrives while a session runs or connects
    // changes nothing.
    if (_mode() != Mode::IDLE) return;
    // Port 0 is accepted here, which by socket convention asks the system for a free port. The
    // status line therefore reads the port from the network host and not from this field.
    const int port = port_of(_host_port->text(), 0);
    if (port < 0) {
        _say("coop_lobby.error_port");
        return;
    }
    // Any result but 0 is a failure. The message names the port, and the mode is left to the
    // session.
    if (_session->host(port) != 0) {
        _say("coop_lobby.error_host", {{"port", port}});
        return;
    }
    // Clears an earlier error and, through _refresh(), switches the panels to the new mode. No
    // separate refresh is needed after a successful action.
    _say("");
    Audio::global().play("confirm");
    // wants_frames() was false while idle; with an active session frames are needed again for
    // process() to notice new revisions.
    wake_frames();
}

// The fields are checked in the order address, port, code, and the first one that fails decides
// the message. Nothing reaches the session until all three have passed.
void CoopLobby::join_game() {
    if (_mode() != Mode::IDLE) return;
    const std::string address = _address->text().trimmed().toStdString();
    // The lowest port is 1 here, since 0 is no port one can connect to.
    const int port = port_of(_join_port->text(), 1);
    uint32_t code_bits = 0;
    // Takes only digits and dots, at most 15 characters, the length of the longest dotted IPv4
    // address. Host names are refused. This checks the characters, not the form: something like
    // 1.2 passes and is left for join() to judge.
    if (address.empty() || address.size() > 15 ||
        address.find_first_not_of("0123456789.") != std::string::npos) {
        _say("coop_lobby.error_address");
        return;
    }
    if (port < 0) {
        _say("coop_lobby.error_port");
        return;
    }
    const std::string code = _code->text().toStdString();
    // Only the verdict is used: code_bits is filled to satisfy the call, and join() gets the code
    // as typed.
    if (!NetHost::code_value(code, code_bits)) {
        _say("coop_lobby.error_code");
        return;
    }
    // A failure at this point is shown as an address error, since port and code have already been
    // checked.
    if (_session->join(address, port, code) != 0) {
        _say("coop_lobby.error_address");
        return;
    }
    _say("");
    wake_frames();
}

// Ends a real session and a preview alike. The preview flag must be cleared before _say(), whose
// refresh would otherwise still find the mode joined and keep the session panel open.
void CoopLobby::leave() {
    _session->leave();
    _preview = false;
    _preview_venue = Json::object();
    _say("");
}

void CoopLobby::toggle_role(const std::string& role) {
    if (_mode() != Mode::JOINED) {
        _refresh();  // a toggle pressed without a session springs back
        return;
    }
    _session->toggle_role(role);
    Audio::global().play("confirm");
    // The button shows the claim the host's next picture confirms.
    _refresh();
}

void CoopLobby::open_partner_service() {
    // A preview counts as joined for display but has no host behind it, so it must not lead on to
    // the partner's screen.
    if (_mode() == Mode::JOINED && !_preview) go_to("PartnerService");
}

void CoopLobby::back() {
    // A game in progress returns to its hub; otherwise the way led here from the menu. The
    // session stays with the window.
    go_to(GameState::global().venue_name.empty() ? "MainMenu" : "Kitchen");
}

NetHost& CoopLobby::net() { return _session->net(); }

// Returns a reference, not a copy, to the preview's picture or the session's. Readers such as
// _refresh() go through this and need not know which of the two is shown.
const Json& CoopLobby::venue() const { return _preview ? _preview_venue : _session->picture(); }

void CoopLobby::preview_partner(const Json& payload) {
    // Set before the payload is taken, because _take_state() refreshes at once and both _mode()
    // and venue() depend on this flag.
    _preview = true;
    _take_state(payload);
}

// ---- The connection

CoopLobby::Mode CoopLobby::_mode() const { return _preview ? Mode::JOINED : _session->mode(); }

// A preview is a still picture and an idle lobby has nothing arriving, so neither asks for frames.
bool CoopLobby::wants_frames() const { return !_preview && _session->active(); }

// _refresh() stores the revision it has shown, so frames without news cost one comparison. A
// preview is skipped, as the session's changes do not concern it.
void CoopLobby::process(double) {
    // The window services the session; this screen shows what changed.
    if (_preview || _session->revision() == _seen_revision) return;
    _refresh();
}

void CoopLobby::_take_state(const Json& payload) {
    // A payload that is not an object becomes an empty one, which _refresh() shows as still
    // waiting for the host's state.
    _preview_venue = payload.is_object() ? payload : Json::object();
    _refresh();
}

// ---- Texts

void CoopLobby::_say(const std::string& key, const Json& args) {
    // Keeps the key and its arguments rather than the finished text, so a language change can
    // translate the message again. An empty key clears it.
    _message_key = key;
    _message_args = args;
    _refresh();
}

void CoopLobby::retranslate() {
    _title->setText(ui_text("coop_lobby.title"));
    _hint->setText(ui_text("coop_lobby.hint"));
    _back->setText(ui_text("common.back"));
    _host_title->setText(ui_text("coop_lobby.host_title"));
    _host_hint->setText(ui_text("coop_lobby.host_hint"));
    _host_port_label->setText(ui_text("coop_lobby.port"));
    _host->setText(ui_text("coop_lobby.host"));
    _join_title->setText(ui_text("coop_lobby.join_title"));
    _join_hint->setText(ui_text("coop_lobby.join_hint"));
    _address_label->setText(ui_text("coop_lobby.address"));
    _address->setPlaceholderText(ui_text("coop_lobby.address_example"));
    _join_port_label->setText(ui_text("coop_lobby.port"));
    _code_label->setText(ui_text("coop_lobby.code"));
    _join->setText(ui_text("coop_lobby.join"));
    _code_title->setText(ui_text("coop_lobby.your_code"));
    _leave->setText(ui_text("coop_lobby.leave"));
    _keeps_running->setText(ui_text("coop_lobby.keeps_running"));
    _partner_service->setText(ui_text("coop_lobby.open_partner"));
    // The texts set above are fixed; those that depend on mode, message or picture are translated
    // again by this call.
    _refresh();
}

// Rewrites everything that depends on state, from the session or preview, without relying on what
// was shown before. It can therefore be called at any time and more than once. First come mode and
// message, then the panels, then what the host's picture holds; both ways out end in _fit(), since
// visibility has changed by then.
void CoopLobby::_refresh() {
    const Mode mode = _mode();
    _seen_revision = _session->revision();
    // A preview has joined no host, so it shows a fixed sample address with the default port.
    const std::string address =
        _preview ? "192.168.1.20:" + std::to_string(default_port()) : _session->joined_address();
    const bool idle = mode == Mode::IDLE;
    const bool hosting = mode == Mode::HOSTING;
    const bool joined = mode == Mode::JOINED;

    switch (mode) {
        case Mode::IDLE:
            _status->setText(ui_text("coop_lobby.status_idle"));
            break;
        case Mode::HOSTING:
            _status->setText(
                ui_text("coop_lobby.status_hosting", {{"port", _session->net().port()}}));
            break;
        case Mode::CONNECTING:
            _status->setText(ui_text("coop_lobby.status_connecting", {{"address", address}}));
            break;
        case Mode::JOINED:
            _status->setText(ui_text("coop_lobby.status_connected", {{"address", address}}));
            break;
    }
    // The screen's own message first; else why the last session ended, wherever that was.
    const std::string& message = _message_key.empty() ? _session->ended_key() : _message_key;
    // With neither a message nor an ending to report, the label is hidden, so it leaves no blank
    // line in the status panel.
    _message->setText(message.empty() ? QString() : ui_text(message, _message_args));
    _message->setVisible(!message.empty());

    _host_panel->setVisible(idle);
    _join_panel->setVisible(idle);
    _session_panel->setVisible(!idle);

    // The code is shown in two halves, as it is easiest to read out.
    const QString code = QString::fromStdString(_session->net().join_code());
    // A code ABCDEF is shown as ABC-DEF. Without a code this would be a lone dash, but the label
    // is visible only while hosting.
    _code_value->setText(code.left(3) + QStringLiteral("-") + code.mid(3));
    QStringList addresses;
    // Local addresses are looked up only while hosting, the one mode in which they are shown.
    if (hosting) {
        for (const std::string& address : NetHost::local_addresses())
            addresses << QString::fromStdString(address);
    }
    _addresses->setText(ui_text("coop_lobby.addresses",
                                {{"list", addresses.join(QStringLiteral(", ")).toStdString()}}));
    _partners->setText(ui_text("coop_lobby.partners", {{"n", _session->net().partner_count()}}));
    for (QWidget* widget : {static_cast<QWidget*>(_code_title), static_cast<QWidget*>(_code_value),
                            static_cast<QWidget*>(_addresses), static_cast<QWidget*>(_partners)})
        widget->setVisible(hosting);

    // An empty snapshot means no picture has arrived yet. That is a normal state just after
    // hosting or joining, and it is handled by the early return further down.
    const Json& snapshot = object_of(venue(), "snapshot");
    const bool has_picture = !snapshot.empty();
    const std::vector<std::string> claimed = claimed_roles_of(snapshot);
    QStringList names;
    for (const std::string& role : claimed) names << ui_text("coop.role." + role);
    _roles->setText(claimed.empty()
                        ? ui_text("coop_lobby.roles_none")
                        : ui_text("coop_lobby.roles",
                                  {{"list", names.join(QStringLiteral(", ")).toStdString()}}));
    _roles->setVisible(!idle);

    // Only a joined partner gets the role buttons. A host sees which roles are claimed in the line
    // above but cannot toggle them here.
    _role_row->setVisible(joined);
    _keeps_running->setVisible(!idle);
    _partner_service->setVisible(joined);
    const std::vector<std::string> roles = Coop::roles();
    // Stops at the shorter of the two lists, so a difference in length cannot read past either
    // end.
    for (size_t i = 0; i < _role_buttons.size() && i < roles.size(); ++i) {
        const bool taken = std::find(claimed.begin(), claimed.end(), roles[i]) != claimed.end();
        // setChecked() does not emit clicked, so bringing the button in line with the picture does
        // not send another toggle to the host.
        _role_buttons[i]->setChecked(taken);
        _role_buttons[i]->setText(
            ui_text(taken ? "coop.claimed" : "coop.unclaimed", {{"role", role_label(roles[i])}}));
    }

    _venue_line->setVisible(!idle);
    _guests_title->setVisible(has_picture);
    _guest_lines->setVisible(has_picture);
    // Without a picture there are no guests to list, so the venue line says that it is waiting.
    // The layout is still fitted, because panels have been shown or hidden above.
    if (!has_picture) {
        _venue_line->setText(ui_text("coop_lobby.waiting_state"));
        _fit();
        return;
    }
    _venue_line->setText(HostPicture::venue_line(snapshot));

    // Static, so that the reference taken below stays valid. A guests member that is missing or
    // not an array reads as an empty list.
    static const Json no_guests = Json::array();
    const Json* guests = member(snapshot, "guests");
    const Json& list = guests != nullptr && guests->is_array() ? *guests : no_guests;
    // The host may list fewer guests than it has, so its own total counts; should that total be
    // smaller than the list, the list's length wins. A total of 9 with 6 listed gives 9, a total
    // of 2 with 6 listed gives 6.
    const int64_t total = std::max<int64_t>(bounded_count(snapshot, "guests_total"),
                                            static_cast<int64_t>(list.size()));
    _guests_title->setText(ui_text("coop_lobby.guests", {{"n", total}}));
    QStringList lines;
    for (const Json& guest : list) {
        // The limit counts lines written, not entries read, so malformed guests that are skipped
        // do not use up room.
        if (lines.size() >= GUEST_LINES) break;
        if (!guest.is_object()) continue;
        const std::string phase = I18n::global().t(
            HostPicture::phase_key(text_of(guest, "phase", ""), "coop_lobby.phase_other"));
        const std::string patience = percent_text(bounded(guest, "patience", 0.0, 1.0));
        const std::string dish = str_of(guest, "dish", "");
        // The dish is named only when its id is one this game knows. An empty or unknown id falls
        // back to the line with phase and patience alone, so text from the network is not shown as
        // a dish name.
        if (known_dish(dish)) {
            lines << ui_text("coop_lobby.guest_dish",
                             {{"phase", phase},
                              {"dish", I18n::global().t(DishData::name_key(dish))},
                              {"p", patience}});
        } else {
            lines << ui_text("coop_lobby.guest_line", {{"phase", phase}, {"p", patience}});
        }
    }
    if (lines.isEmpty()) lines << ui_text("coop_lobby.guests_none");
    // The rest is counted before this line is added: a total of 9 with 6 guests written gives 3
    // more. With an empty list the one line is the notice that there are none, which must not be
    // counted as a guest.
    if (total > lines.size() && total > 0 && !list.empty())
        lines << ui_text("coop_lobby.more_guests", {{"n", total - lines.size()}});
    _guest_lines->setText(lines.join(QStringLiteral("\n")));
    _fit();
}

// ---- Layout and keys

void CoopLobby::_fit() {
    // Splits the room beyond 1100 pixels evenly: a viewport of 1500 gives margins of 200 on each
    // side, and one of 1100 or less gives none.
    const int side = std::max(0, (_scroll->viewport()->width() - PANEL_MAX_WIDTH) / 2);
    _column->setContentsMargins(side, 0, side, 0);
    // The scroll area and the column keep cached heights that miss panels and texts shown
    // since; once the panels have laid out, the body's own height for its width holds.
    QTimer::singleShot(0, this, [this, side] {
        _body->updateGeometry();
        // The width is the viewport less both margins, which is what the body really gets; wrapped
        // texts need the right width to give the right height. heightForWidth() may answer -1, so
        // the minimum height is kept from going below 0.
        const int body_height = _body->heightForWidth(_scroll->viewport()->width() - 2 * side);
        _scroll->widget()->setMinimumHeight(std::max(0, body_height));
    });
    // Narrow windows stack the two forms.
    _forms->setDirection(width() < 1000 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void CoopLobby::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Clicks the Back button instead of calling back() directly, so key and mouse share one
        // path. Other keys go on to the base class.
        _back->click();
        return;
    }
    Screen::keyPressEvent(event);
}

// ---- The tour

void CoopLobby::add_shot_states(ShotStates& states) {
    // Hosts for real, and on port 0, so the picture does not depend on one particular port being
    // free. The field must be set first, because host_game() reads the port from it.
    states.add("CoopLobby", "hosting", [](Screen& screen) {
        auto* lobby = qobject_cast<CoopLobby*>(&screen);
        if (lobby == nullptr) return;
        if (auto* port = lobby->findChild<QLineEdit*>("HostPort")) port->setText("0");
        lobby->host_game();
    });
    // Shows the joined view from sample data alone, without opening a connection.
    states.add("CoopLobby", "partner", [](Screen& screen) {
        if (auto* lobby = qobject_cast<CoopLobby*>(&screen))
            lobby->preview_partner(sample_picture());
    });
}

}  // namespace isle
