/*
 * Keeps one networked game in step between a host and its partners. service() drives it: after
 * polling the transport, a host applies commands to the venue that venue() picks and broadcasts
 * the result, while a partner takes in received pictures. Between days, a callback set in the
 * constructor records applied commands, which attach_day() replays on the new day. Both sides keep
 * their latest picture in _picture, and _revision tells screens when to redraw.
 */
#include "app/coop_session.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

#include "app/screen_host.h"
#include "coop/coop.h"
#include "net/net_host.h"
#include "net/net_server.h"
#include "save/game_state.h"
#include "service/bistro.h"
#include "service/venue_state.h"

namespace isle {

namespace {

std::vector<std::string> roles_of(const Bistro& venue) {
    std::vector<std::string> roles;
    if (venue.coop_cook) roles.emplace_back("cook");
    if (venue.coop_waiter) roles.emplace_back("waiter");
    if (venue.coop_bar) roles.emplace_back("bar");
    return roles;
}

}  // namespace

// Walks the game's own roles rather than the picture's entries, so unknown names and duplicates
// drop out and the order is fixed. A missing or non-array "coop" gives an empty list. The
// is_string test must precede get_ref, which throws on another type.
std::vector<std::string> claimed_roles_of(const Json& snapshot) {
    std::vector<std::string> claimed;
    const Json* coop = member(snapshot, "coop");
    if (coop == nullptr || !coop->is_array()) return claimed;
    for (const std::string& role : Coop::roles()) {
        const bool present = std::any_of(coop->begin(), coop->end(), [&](const Json& item) {
            return item.is_string() && item.get_ref<const std::string&>() == role;
        });
        if (present) claimed.push_back(role);
    }
    return claimed;
}

// The callback captures this, which is sound because the session owns _net and cannot be copied.
CoopSession::CoopSession() : _net(std::make_unique<NetHost>()) {
    _net->on_applied = [this](int, const Json& payload) {
        ++_applied;
        const std::string cmd = str_of(payload, "cmd", "");
        if (cmd == "set_format") _format = str_of(object_of(payload, "args"), "format", "bistro");
        if (_day != nullptr) return;
        // Kept for the next day; a later command of the same kind replaces an earlier one.
        std::erase_if(_between_days,
                      [&](const Json& kept) { return str_of(kept, "cmd", "") == cmd; });
        _between_days.push_back(payload);
    };
}

// Defined here, where NetHost is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CoopSession::~CoopSession() = default;

CoopSession* CoopSession::of(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (auto* host = qobject_cast<const ScreenHost*>(at)) return host->coop();
    }
    return nullptr;
}

// ---- Starting and ending

int CoopSession::host(int port) {
    if (active()) return -1;
    const int result = _net->host(port);
    _ended_key.clear();
    if (result != 0) return result;
    copy_in(GameState::global(), *_net->bistro);
    _format = GameState::global().format_id;
    _between_days.clear();
    _last_partners = 0;
    _applied = 0;
    _broadcast();
    _last_mode = mode();
    _bump();
    return 0;
}

int CoopSession::join(const std::string& ip, int port, const std::string& code) {
    if (active()) return -1;
    _ended_key.clear();
    const int result = _net->join(ip, port, code);
    if (result != 0) return result;
    _joined_address = ip + ":" + std::to_string(port);
    _picture = Json::object();
    // Recording the mode at once lets service() notice a connection that fails before its first
    // call; with IDLE still here, its early return would skip the ending.
    _last_mode = mode();
    _bump();
    return 0;
}

void CoopSession::leave() {
    _net->close();
    _day = nullptr;
    _between_days.clear();
    _picture = Json::object();
    _ended_key.clear();
    // Setting IDLE here keeps the next service() from running _on_ended(), so a player who leaves
    // by choice is given no reason for the ending.
    _last_mode = Mode::IDLE;
    _bump();
}

// Reached from service() when the mode falls to IDLE without leave(). Only a partner gets a reason
// key; a host's is left unchanged.
void CoopSession::_on_ended() {
    if (!_net->is_server) {
        switch (_net->disconnect_reason()) {
            case NetHost::REASON_WRONG_CODE:
                _ended_key = "coop_lobby.wrong_code";
                break;
            case NetHost::REASON_REFUSED:
                _ended_key = "coop_lobby.refused";
                break;
            case NetHost::REASON_CLOSED:
                _ended_key = "coop_lobby.host_left";
                break;
            default:
                _ended_key = "coop_lobby.lost";
                break;
        }
    }
    _net->close();
    _day = nullptr;
    _picture = Json::object();
}

// ---- Every frame

void CoopSession::service(double real_dt) {
    // Both tests are needed: a session that has just dropped is inactive while _last_mode still
    // holds the old mode, and must pass through once more to be wound up.
    if (!active() && _last_mode == Mode::IDLE) return;
    _net->poll();
    if (_net->is_server && mode() == Mode::HOSTING) {
        Bistro* target = venue();
        const int applied = target != nullptr ? _net->pump_server(*target) : 0;
        const int partners = _net->partner_count();
        // Negative or non-finite times add nothing; a single NaN would otherwise stick in the sum
        // and stop the timed broadcasts.
        _since_broadcast += std::isfinite(real_dt) ? std::max(0.0, real_dt) : 0.0;
        const double every = _day != nullptr ? LIVE_SECONDS : HEARTBEAT_SECONDS;
        // New commands or a change in partners go out at once, other pictures wait for the
        // interval. With a day open and frames of 0.1 s, the sum passes 0.25 on the third frame,
        // and _broadcast() sets it back to zero.
        if (applied > 0 || partners != _last_partners || _since_broadcast >= every) {
            _broadcast();
            _bump();
        }
        _last_partners = partners;
    } else {
        // Only the newest picture matters; older ones waiting behind it are passed over.
        for (Json payload = _net->receive_state(); !payload.empty();
             payload = _net->receive_state()) {
            _picture = std::move(payload);
            _bump();
        }
    }
    const Mode now = mode();
    if (now == Mode::IDLE && _last_mode != Mode::IDLE) _on_ended();
    if (now != _last_mode) _bump();
    _last_mode = now;
}

void CoopSession::_broadcast() {
    const Bistro* target = venue();
    if (target == nullptr) return;
    Json snapshot = NetServer::live_snapshot(*target);
    snapshot["format"] = _format;
    snapshot["day_open"] = _day != nullptr;
    _net->broadcast_state(snapshot, Json::object());
    // The snapshot is moved only after broadcast_state() has read it.
    _picture = {{"snapshot", std::move(snapshot)}, {"allocation", Json::object()}};
    _since_broadcast = 0.0;
}

// ---- Queries

CoopSession::Mode CoopSession::mode() const {
    switch (_net->connection_status()) {
        case NetHost::Status::DISCONNECTED:
            return Mode::IDLE;
        case NetHost::Status::CONNECTING:
            return Mode::CONNECTING;
        case NetHost::Status::CONNECTED:
            return _net->is_server ? Mode::HOSTING : Mode::JOINED;
    }
    return Mode::IDLE;
}

// ---- On the host

Bistro* CoopSession::venue() const {
    if (!_net->is_server || mode() != Mode::HOSTING) return nullptr;
    return _day != nullptr ? _day : _net->bistro.get();
}

// The order matters: the staged venue's roles go in first, then the kept commands, so a later
// set_format overrides the saved game's format. Only then does _day switch the target and the
// first picture of the day go out. The day is not owned, so release_day() must be called before it
// is destroyed.
void CoopSession::attach_day(Bistro* day) {
    if (day == nullptr || mode() != Mode::HOSTING) return;
    // What the partners claimed before the day holds in it.
    _format = GameState::global().format_id;
    if (_net->bistro) day->set_coop(roles_of(*_net->bistro));
    for (const Json& payload : _between_days) {
        NetServer::apply_command(*day, payload);
        if (str_of(payload, "cmd", "") == "set_format")
            _format = str_of(object_of(payload, "args"), "format", "bistro");
    }
    _between_days.clear();
    _day = day;
    _broadcast();
    _bump();
}

void CoopSession::release_day(const Bistro* day) {
    if (day == nullptr || day != _day) return;
    // Roles are read while the day is still attached, because the staged venue is rebuilt from the
    // saved game and gets them back through set_coop().
    const std::vector<std::string> roles = roles_of(*_day);
    _day = nullptr;
    if (mode() != Mode::HOSTING) return;
    // The day is over: the staged venue shows the saved game as the day left it.
    _net->bistro = std::make_unique<Bistro>();
    copy_in(GameState::global(), *_net->bistro);
    _net->bistro->set_coop(roles);
    _format = GameState::global().format_id;
    _broadcast();
    _bump();
}

// ---- On a partner

void CoopSession::send(const std::string& cmd, const Json& args) {
    if (mode() != Mode::JOINED) return;
    _net->send_command(cmd, args);
}

// Works from the last picture received, not from a local claim. If it shows cook, toggling waiter
// sends cook and waiter, and toggling cook sends an empty list.
void CoopSession::toggle_role(const std::string& role) {
    std::vector<std::string> roles = claimed_roles_of(object_of(_picture, "snapshot"));
    const auto at = std::find(roles.begin(), roles.end(), role);
    if (at != roles.end()) {
        roles.erase(at);
    } else {
        roles.push_back(role);
    }
    send("set_coop", {{"roles", roles}});
}

}  // namespace isle
