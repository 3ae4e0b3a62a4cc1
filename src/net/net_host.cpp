/*
 * Runs either end of a shared game over ENet: a host that admits partners by a join code and
 * applies their commands to a venue, or a partner that sends commands and receives pictures of the
 * state. poll() drives the transport and queues incoming messages; pump_server() on the host and
 * receive_state() on the partner decode them later. The host's partner table runs parallel to
 * ENet's peer array, and a serial tells successive users of one slot apart. host() and join() both
 * begin with close(), so one object plays one role at a time.
 */
#include "net/net_host.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>

#include <arpa/inet.h>
#include <enet/enet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "net/net_protocol.h"
#include "net/net_server.h"
#include "service/bistro.h"

namespace isle {

namespace {

using Clock = std::chrono::steady_clock;

// ENet wants one initialisation per process before its first host.
bool enet_ready() {
    // The static is initialised once, on the first call. A failure is remembered as well, so later
    // calls answer false without another attempt, and the clean-up is registered only after a
    // success.
    static const bool ready = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

// Set in each valid code's value, so a connection request that carries plain 0 cannot match a
// code, whatever its letters are.
constexpr uint32_t CODE_MARKER = 1u << 30;
// ENet itself refuses anything beyond this; what lies between it and MAX_PACKET_BYTES reaches
// the checks and is counted.
constexpr std::size_t TRANSPORT_PACKET_LIMIT = 4 * NetHost::MAX_PACKET_BYTES;

std::string make_code() {
    std::random_device device;
    std::string code;
    for (int i = 0; i < NetHost::CODE_LENGTH; ++i)
        code.push_back(NetHost::CODE_ALPHABET[device() % NetHost::CODE_ALPHABET.size()]);
    return code;
}

}  // namespace

NetHost::NetHost() = default;

NetHost::~NetHost() { close(); }

// ---- Endpoint

int NetHost::host(int port, int max_clients) {
    // Closing comes before the checks, so even a call with a bad port ends the running session.
    close();
    // Port 0 is allowed here: the system then picks a free port, which port() reads back.
    if (port < 0 || port > 65535) return -1;
    if (!enet_ready()) return -1;
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = static_cast<enet_uint16>(port);
    const int clients = std::clamp(max_clients, 1, MAX_CLIENTS);
    _host = enet_host_create(&address, static_cast<size_t>(clients), 1, 0, 0);
    if (_host == nullptr) return -1;
    _host->maximumPacketSize = TRANSPORT_PACKET_LIMIT;
    // One record per ENet peer with the same index; _slot_of() and the broadcast loop rely on that
    // match.
    _partners.assign(_host->peerCount, Partner{});
    _admitted_total = 0;
    _refusals.clear();
    _disconnect_reason = REASON_NONE;
    _code = make_code();
    // Goes through the same conversion a partner's typed code does, so the two values can be
    // compared directly.
    code_value(_code, _code_bits);
    // close() leaves this flag as it is, which is why the methods that depend on the role look at
    // _host as well.
    is_server = true;
    bistro = std::make_unique<Bistro>();
    return 0;
}

int NetHost::join(const std::string& ip, int port, const std::string& code) {
    close();
    is_server = false;
    _disconnect_reason = REASON_NONE;
    uint32_t bits = 0;
    // Unlike in host(), port 0 is refused: it cannot be connected to.
    if (port < 1 || port > 65535 || !code_value(code, bits)) return -1;
    ENetAddress address{};
    // Numbers only: a name would block the game on a lookup.
    if (enet_address_set_host_ip(&address, ip.c_str()) != 0) return -1;
    address.port = static_cast<enet_uint16>(port);
    if (!enet_ready()) return -1;
    _host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (_host == nullptr) return -1;
    _host->maximumPacketSize = TRANSPORT_PACKET_LIMIT;
    // This only begins the handshake, with the code's bits as the connect data. A result of 0 from
    // join() therefore means "trying"; poll() has to run for the connection to come about.
    _server = enet_host_connect(_host, &address, 1, bits);
    if (_server == nullptr) {
        close();
        return -1;
    }
    const auto timeout = static_cast<enet_uint32>(std::max(1000, peer_timeout_ms));
    // Minimum and maximum are equal, so the host is given up once a reliable message has gone
    // unacknowledged for that long; the 0 keeps ENet's default limit. A setting of 200 ms acts as
    // 1000.
    enet_peer_timeout(_server, 0, timeout, timeout);
    return 0;
}

void NetHost::poll() {
    if (_host == nullptr) return;
    ENetEvent event;
    // The cap keeps a busy connection from holding the caller; what is left is handled at the next
    // poll.
    for (int i = 0; i < MAX_EVENTS_PER_POLL; ++i) {
        // Commands not yet pumped hold the rest in the transport, rather than being dropped.
        if (is_server && _waiting.size() >= MAX_WAITING) break;
        // A wait of 0 returns at once. Both "no event" and an error end the loop.
        if (enet_host_service(_host, &event, 0) <= 0) break;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                _on_connect(event.peer, event.data);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                _on_receive(event.peer, event.packet->data, event.packet->dataLength);
                // A received packet belongs to the caller. _on_receive() copies the bytes it
                // keeps, so the packet can go now.
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                _on_disconnect(event.peer, event.data);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        if (_host == nullptr) return;
    }
}

void NetHost::close() {
    if (_host != nullptr) {
        // An unreliable goodbye, sent at once: the peers learn it now rather than by timeout.
        for (size_t i = 0; i < _host->peerCount; ++i) {
            ENetPeer* peer = &_host->peers[i];
            if (peer->state != ENET_PEER_STATE_DISCONNECTED)
                enet_peer_disconnect_now(peer, REASON_CLOSED);
        }
        enet_host_flush(_host);
        enet_host_destroy(_host);
    }
    // The venue, the counters, the role and the disconnect reason are not reset here and can still
    // be read after the session.
    _host = nullptr;
    _server = nullptr;
    _welcomed = false;
    _code.clear();
    _code_bits = 0;
    _partners.clear();
    _waiting.clear();
    _last_state.clear();
}

// ---- Queries

NetHost::Status NetHost::connection_status() const {
    if (_host == nullptr) return Status::DISCONNECTED;
    if (is_server) return Status::CONNECTED;
    if (_server == nullptr) return Status::DISCONNECTED;
    // ENet's handshake alone is not enough: the host judges the code after it, and its first
    // message is the sign of admission. Until then the partner is still connecting.
    if (_server->state == ENET_PEER_STATE_CONNECTED && _welcomed) return Status::CONNECTED;
    return Status::CONNECTING;
}

int NetHost::port() const {
    if (_host == nullptr || !is_server) return 0;
    ENetAddress bound{};
    // Asks the socket rather than remembering the argument of host(), which may have been 0.
    if (enet_socket_get_address(_host->socket, &bound) != 0) return 0;
    return bound.port;
}

int NetHost::partner_count() const {
    return static_cast<int>(std::count_if(_partners.begin(), _partners.end(),
                                          [](const Partner& p) { return p.admitted; }));
}

std::vector<std::string> NetHost::local_addresses() {
    std::vector<std::string> found;
    std::vector<std::string> loopback;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {"127.0.0.1"};
    for (const ifaddrs* item = list; item != nullptr; item = item->ifa_next) {
        // Interfaces without an address are skipped, and the IPv4 check is what makes the cast to
        // sockaddr_in below valid.
        if (item->ifa_addr == nullptr || item->ifa_addr->sa_family != AF_INET) continue;
        if ((item->ifa_flags & IFF_UP) == 0) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(item->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) == nullptr) continue;
        // Loopback addresses are held apart and appended last, so an address other machines can
        // reach comes first when there is one.
        auto& into = (item->ifa_flags & IFF_LOOPBACK) != 0 ? loopback : found;
        if (std::find(into.begin(), into.end(), text) == into.end()) into.emplace_back(text);
    }
    freeifaddrs(list);
    found.insert(found.end(), loopback.begin(), loopback.end());
    if (found.empty()) found.emplace_back("127.0.0.1");
    return found;
}

// Packs five bits per letter, the first letter highest: alphabet positions 1 and 2 at the end
// contribute (1 << 5) | 2 = 34. This needs an alphabet of at most 32 letters. Spaces, dashes and
// letter case make no difference, and value is written only on success.
bool NetHost::code_value(std::string_view code, uint32_t& value) {
    uint32_t bits = 0;
    int letters = 0;
    for (const char c : code) {
        if (c == ' ' || c == '-') continue;
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF.
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const size_t at = CODE_ALPHABET.find(upper);
        if (at == std::string_view::npos || ++letters > CODE_LENGTH) return false;
        bits = (bits << 5) | static_cast<uint32_t>(at);
    }
    if (letters != CODE_LENGTH) return false;
    value = CODE_MARKER | bits;
    return true;
}

// ---- Messages

void NetHost::send_command(const std::string& cmd_type, const Json& args) {
    // Not before the host has let us in: it would count the command as a stranger's.
    if (_host == nullptr || is_server || !is_connected_to_host()) return;
    _send(_server, NetProtocol::command(cmd_type, args));
    // Sends the command now instead of at the next poll.
    enet_host_flush(_host);
}

void NetHost::broadcast_state(const Json& snapshot, const Json& allocation) {
    if (_host == nullptr || !is_server) return;
    // Encoded once, and the same text goes to each admitted partner.
    std::string text = NetProtocol::state_message(snapshot, allocation);
    // A partner could not take it; better no picture than one the partners drop.
    if (text.size() > MAX_PACKET_BYTES) return;
    for (size_t i = 0; i < _host->peerCount; ++i) {
        if (_partners[i].admitted) _send(&_host->peers[i], text);
    }
    enet_host_flush(_host);
    // Kept even when nobody is connected, because _on_connect() greets a newcomer with it. A
    // picture that was too large does not get here, so the previous one stays.
    _last_state = std::move(text);
}

int NetHost::pump_server() {
    if (!bistro) return 0;
    return pump_server(*bistro);
}

int NetHost::pump_server(Bistro& venue) {
    if (_host == nullptr || !is_server) return 0;
    int applied = 0;
    while (!_waiting.empty()) {
        Waiting packet = std::move(_waiting.front());
        _waiting.pop_front();
        // Checks run from the outside in: the encoding, then the message type, then the command
        // and its arguments. A failure at any of them is counted and costs the sender a strike.
        const Json result = NetProtocol::decode(packet.bytes);
        if (!flag_of(result, "ok", false)) {
            _count_error(result);
            _strike(packet);
            continue;
        }
        if (text_of(result, "type", "") != "cmd") {
            ++_counters.wrong_type;
            _strike(packet);
            continue;
        }
        const Json& payload = result["payload"];
        const NetServer::Verdict verdict = NetServer::check_command(payload);
        if (verdict != NetServer::Verdict::OK) {
            ++(verdict == NetServer::Verdict::UNKNOWN ? _counters.unknown_command
                                                      : _counters.bad_args);
            _strike(packet);
            continue;
        }
        // A well-formed command that the venue does not carry out costs no strike and is not
        // reported to on_applied.
        if (!NetServer::apply_command(venue, payload)) continue;
        ++applied;
        if (on_applied) {
            const Partner& from = _partners[static_cast<size_t>(packet.slot)];
            // A command is applied even if its sender has left meanwhile. The sender's number is
            // still reported until the slot goes to someone else; then the serials differ and 0 is
            // passed. Real numbers start at 1.
            on_applied(from.serial == packet.serial ? from.number : 0, payload);
        }
    }
    return applied;
}

Json NetHost::receive_state() {
    if (_host == nullptr || is_server) return Json::object();
    // Answers the oldest usable picture, one per call, so a caller that wants the newest calls
    // until the object comes back empty. Bad messages are counted and skipped; strikes exist only
    // on the host.
    while (!_waiting.empty()) {
        Waiting packet = std::move(_waiting.front());
        _waiting.pop_front();
        Json result = NetProtocol::decode(packet.bytes);
        if (!flag_of(result, "ok", false)) {
            _count_error(result);
            continue;
        }
        if (text_of(result, "type", "") != "state" || !result["payload"].is_object()) {
            ++_counters.wrong_type;
            continue;
        }
        return std::move(result["payload"]);
    }
    return Json::object();
}

// ---- Events

void NetHost::_on_connect(ENetPeer* peer, uint32_t data) {
    if (!is_server) {
        // The host has answered; it lets us in by speaking first (see below).
        return;
    }
    const int slot = _slot_of(peer);
    if (slot < 0) {
        enet_peer_disconnect_now(peer, REASON_REFUSED);
        return;
    }
    const auto now = Clock::now();
    // Addresses whose refusal ran out are forgotten once many have been seen.
    if (_refusals.size() > MAX_WAITING) {
        std::erase_if(_refusals, [now](const auto& item) { return item.second.until <= now; });
    }
    // Creates the record on first sight. The key is the address without the port, so tries from
    // different ports of one machine add up.
    Refusal& refusal = _refusals[peer->address.host];
    // Tested before the code, so during a refusal even the right code is turned away.
    if (refusal.wrong >= WRONG_CODE_TRIES && now < refusal.until) {
        ++_counters.refused_address;
        enet_peer_disconnect_now(peer, REASON_REFUSED);
        return;
    }
    if (data != _code_bits) {
        ++_counters.wrong_code;
        // A new round of tries once a refusal has run out.
        if (refusal.wrong >= WRONG_CODE_TRIES) refusal.wrong = 0;
        // The try that reaches the limit starts the refusal time. Later attempts within it do not
        // extend it, as they return above.
        if (++refusal.wrong >= WRONG_CODE_TRIES)
            refusal.until = now + std::chrono::seconds(REFUSAL_SECONDS);
        // This form of disconnect raises no local event, so _on_disconnect() does not run for it;
        // the slot was not marked admitted yet.
        enet_peer_disconnect_now(peer, REASON_WRONG_CODE);
        return;
    }
    _refusals.erase(peer->address.host);

    Partner& partner = _partners[static_cast<size_t>(slot)];
    // The serial is the one value carried over when the slot is cleared. If the last user had 3,
    // the new one gets 4, and packets still queued under 3 are not held against the newcomer.
    const uint32_t serial = partner.serial + 1;
    partner = Partner{};
    partner.admitted = true;
    partner.serial = serial;
    // Counts admissions over the session, so someone who reconnects gets a new number even in the
    // same slot.
    partner.number = ++_admitted_total;
    partner.refilled = now;
    const auto timeout = static_cast<enet_uint32>(std::max(1000, peer_timeout_ms));
    enet_peer_timeout(peer, 0, timeout, timeout);
    // The first message tells the partner it is in, and brings it the latest picture.
    _send(peer, _last_state.empty() ? NetProtocol::state_message(Json::object(), Json::object())
                                    : _last_state);
    enet_host_flush(_host);
}

void NetHost::_on_receive(ENetPeer* peer, const uint8_t* data, std::size_t length) {
    if (!is_server) {
        if (peer != _server) return;
        // Set before the size check: any message from the host proves admission, even one too
        // large to keep.
        _welcomed = true;
        if (length > MAX_PACKET_BYTES) {
            ++_counters.oversized;
            return;
        }
        // Only the latest pictures matter; the oldest make room.
        if (_waiting.size() >= MAX_WAITING_STATES) {
            _waiting.pop_front();
            ++_counters.overflow;
        }
        _waiting.push_back({0, 0, std::string(reinterpret_cast<const char*>(data), length)});
        return;
    }
    const int slot = _slot_of(peer);
    // Also catches what a struck-off partner sends before its disconnect is complete.
    if (slot < 0 || !_partners[static_cast<size_t>(slot)].admitted) {
        ++_counters.not_admitted;
        return;
    }
    Partner& partner = _partners[static_cast<size_t>(slot)];
    if (length > MAX_PACKET_BYTES) {
        ++_counters.oversized;
        _strike({slot, partner.serial, {}});
        return;
    }
    // The token is taken before the queue is checked, so a message lost to a full queue still uses
    // up allowance. Neither case costs a strike, unlike an oversized message.
    if (!_take_token(partner)) {
        ++_counters.over_rate;
        return;
    }
    if (_waiting.size() >= MAX_WAITING) {
        ++_counters.overflow;
        return;
    }
    _waiting.push_back(
        {slot, partner.serial, std::string(reinterpret_cast<const char*>(data), length)});
}

void NetHost::_on_disconnect(ENetPeer* peer, uint32_t data) {
    if (!is_server) {
        if (peer == _server) {
            // _host stays in place, so connection_status() answers DISCONNECTED through the
            // missing server until close() or the next join() frees it.
            _server = nullptr;
            _welcomed = false;
            _disconnect_reason = data;
        }
        return;
    }
    const int slot = _slot_of(peer);
    // Serial and number stay, so commands already queued can still be reported under the partner's
    // number.
    if (slot >= 0) _partners[static_cast<size_t>(slot)].admitted = false;
}

bool NetHost::_take_token(Partner& partner) {
    const auto now = Clock::now();
    const double rate = std::max(1, commands_per_second);
    const double elapsed = std::chrono::duration<double>(now - partner.refilled).count();
    // Tokens grow with time and stop at one second's worth. At a rate of 10, an empty allowance
    // holds 2.5 after 0.25 s, and 1.5 once a message has taken one. A negative count stands for a
    // partner not yet measured, who starts with the full amount.
    partner.tokens = partner.tokens < 0.0 ? rate : std::min(rate, partner.tokens + elapsed * rate);
    // Updated even when the message is refused; the fraction gained is already in tokens, so no
    // time is lost or counted twice.
    partner.refilled = now;
    if (partner.tokens < 1.0) return false;
    partner.tokens -= 1.0;
    return true;
}

void NetHost::_strike(const Waiting& packet) {
    if (packet.slot < 0 || static_cast<size_t>(packet.slot) >= _partners.size()) return;
    Partner& partner = _partners[static_cast<size_t>(packet.slot)];
    // A place taken by someone else since is not theirs to answer for.
    if (!partner.admitted || partner.serial != packet.serial) return;
    if (++partner.strikes < STRIKES_TO_DISCONNECT) return;
    // Cleared at once, since the disconnect completes only during later polls: broadcasts skip the
    // partner from now on, and its further messages are turned away.
    partner.admitted = false;
    ++_counters.struck_off;
    enet_peer_disconnect(&_host->peers[packet.slot], REASON_STRIKES);
}

void NetHost::_send(ENetPeer* peer, const std::string& text) {
    ENetPacket* packet = enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet == nullptr) return;
    // After a successful send ENet owns the packet and frees it; after a failed one it is still
    // ours to destroy.
    if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
}

int NetHost::_slot_of(const ENetPeer* peer) const {
    // The subtraction below is valid only for a pointer into the peer array, so others are sorted
    // out first.
    if (_host == nullptr || peer < _host->peers || peer >= _host->peers + _host->peerCount)
        return -1;
    const auto slot = static_cast<int>(peer - _host->peers);
    // The partner's side has an empty table, so there the answer is -1 for any peer.
    return static_cast<size_t>(slot) < _partners.size() ? slot : -1;
}

void NetHost::_count_error(const Json& result) {
    // A result without an error text counts as malformed, and so does an error not named below.
    const std::string_view error = text_of(result, "error", "malformed");
    if (error == "version_mismatch") {
        ++_counters.version_mismatch;
    } else if (error == "no_type") {
        ++_counters.no_type;
    } else {
        ++_counters.malformed;
    }
}

}  // namespace isle
