#pragma once
// One co-op endpoint over ENet: the host, which owns the authoritative venue and applies the
// partners' commands, or a partner, which sends commands and receives the host's state.
//
// A partner is let in only with the join code the host made when it started hosting; every
// packet is checked for size, envelope, version, type and argument types before it is used,
// and a partner's commands are held to a rate. What breaks a rule is dropped and counted.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/json.h"

struct _ENetHost;
struct _ENetPeer;

namespace isle {

class Bistro;

class NetHost {
public:
    enum class Status { DISCONNECTED, CONNECTING, CONNECTED };

    // ---- Limits on what a peer may send
    static constexpr std::size_t MAX_PACKET_BYTES = 64 * 1024;
    static constexpr int MAX_CLIENTS = 32;            // the most partners one host takes
    static constexpr int STRIKES_TO_DISCONNECT = 10;  // malformed packets before a partner goes
    static constexpr int WRONG_CODE_TRIES = 3;        // from one address before it is refused
    static constexpr int REFUSAL_SECONDS = 60;
    static constexpr std::size_t MAX_WAITING = 2048;       // commands held between pumps
    static constexpr std::size_t MAX_WAITING_STATES = 64;  // on a partner, only the latest matter
    // Transport events one poll handles; the rest wait in the transport for the next frame,
    // so a flood never makes one frame long.
    static constexpr int MAX_EVENTS_PER_POLL = 128;

    // ---- The join code: 30 bits from std::random_device, as letters without look-alikes
    static constexpr int CODE_LENGTH = 6;
    static constexpr std::string_view CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

    // ---- Why a peer was disconnected, carried in ENet's disconnect data
    static constexpr uint32_t REASON_NONE = 0;
    static constexpr uint32_t REASON_WRONG_CODE = 1;
    static constexpr uint32_t REASON_REFUSED = 2;  // too many wrong codes from the address
    static constexpr uint32_t REASON_STRIKES = 3;  // kept sending malformed packets
    static constexpr uint32_t REASON_CLOSED = 4;   // the other end left

    // What was dropped or refused, by reason.
    struct Counters {
        int oversized = 0;
        int malformed = 0;
        int version_mismatch = 0;
        int no_type = 0;
        int wrong_type = 0;  // a message of a kind this end does not take
        int unknown_command = 0;
        int bad_args = 0;
        int over_rate = 0;
        int overflow = 0;      // more waiting than MAX_WAITING
        int not_admitted = 0;  // a packet from a peer that was not let in
        int wrong_code = 0;
        int refused_address = 0;
        int struck_off = 0;  // partners disconnected for malformed packets
        int dropped() const {
            return oversized + malformed + version_mismatch + no_type + wrong_type +
                   unknown_command + bad_args + over_rate + overflow + not_admitted;
        }
    };

    // ---- State
    bool is_server = false;          // true once hosting has started
    std::unique_ptr<Bistro> bistro;  // the authoritative venue, made fresh when hosting starts
    int commands_per_second = 60;    // per partner; a second's worth may come at once
    int peer_timeout_ms = 10000;     // a silent peer is dropped after this
    // Called for every command the host applied, with the partner's number (1 for the first
    // partner admitted since hosting started).
    std::function<void(int partner, const Json& payload)> on_applied;

    NetHost();
    ~NetHost();
    NetHost(const NetHost&) = delete;
    NetHost& operator=(const NetHost&) = delete;

    // ---- Endpoint
    // 0 on success; a port the system cannot bind, or one outside 0..65535, gives a non-zero
    // code and leaves no endpoint. Port 0 takes any free port (see port()).
    int host(int port, int max_clients = 8);
    // 0 once connecting; non-zero for an address that is no IPv4 number, a port out of range,
    // a code that is not CODE_LENGTH letters of the alphabet, or a transport failure.
    int join(const std::string& ip, int port, const std::string& code);
    void poll();   // lets the transport send and receive; callers call it every frame
    void close();  // says goodbye to every peer, drops the endpoint; the venue stays

    // ---- Queries
    Status connection_status() const;
    bool is_connected_to_host() const { return connection_status() == Status::CONNECTED; }
    const std::string& join_code() const { return _code; }  // "" unless hosting
    int port() const;           // the bound port of the host, 0 without one
    int partner_count() const;  // partners let in and still connected
    const Counters& counters() const { return _counters; }
    // On a partner: why the host ended the connection, REASON_NONE while none did.
    uint32_t disconnect_reason() const { return _disconnect_reason; }
    // The machine's IPv4 addresses a partner could reach, loopback last.
    static std::vector<std::string> local_addresses();
    // A code as typed (any case, spaces and dashes allowed) as its 30 bits with a marker bit
    // above, so "no code" (0) never matches; false when it is no code.
    static bool code_value(std::string_view code, uint32_t& value);

    // ---- Messages
    void send_command(const std::string& cmd_type, const Json& args);    // partner to host
    void broadcast_state(const Json& snapshot, const Json& allocation);  // host to partners
    int pump_server();  // the number of commands applied, to the host's own venue
    // The same into `venue`: a service day the host runs takes the commands while it is open.
    int pump_server(Bistro& venue);
    Json receive_state();  // the payload of a waiting "state" message, or an empty object

private:
    struct Waiting {
        int slot = -1;        // the sender's place among the host's peers
        uint32_t serial = 0;  // which admission of that place sent it
        std::string bytes;
    };
    struct Partner {
        bool admitted = false;
        uint32_t serial = 0;  // counts admissions, so a reused place is not mistaken
        int number = 0;       // 1, 2, ... in order of admission
        int strikes = 0;
        double tokens = -1.0;  // below zero: a full second's worth at the first command
        std::chrono::steady_clock::time_point refilled;
    };
    struct Refusal {
        int wrong = 0;
        std::chrono::steady_clock::time_point until;
    };

    void _on_connect(_ENetPeer* peer, uint32_t data);
    void _on_receive(_ENetPeer* peer, const uint8_t* data, std::size_t length);
    void _on_disconnect(_ENetPeer* peer, uint32_t data);
    bool _take_token(Partner& partner);
    void _strike(const Waiting& packet);
    void _send(_ENetPeer* peer, const std::string& text);
    int _slot_of(const _ENetPeer* peer) const;
    // Counts a failed decode by its reason.
    void _count_error(const Json& result);

    _ENetHost* _host = nullptr;
    _ENetPeer* _server = nullptr;  // on a partner: the host, while connected
    bool _welcomed = false;        // on a partner: the host let us in and spoke first
    uint32_t _disconnect_reason = REASON_NONE;
    std::string _code;
    uint32_t _code_bits = 0;
    std::vector<Partner> _partners;  // by peer slot
    int _admitted_total = 0;
    std::unordered_map<uint32_t, Refusal> _refusals;  // by IPv4 address
    std::deque<Waiting> _waiting;
    std::string _last_state;  // the latest broadcast, sent to each partner let in later
    Counters _counters;
};

}  // namespace isle
