#pragma once
// Loopback helpers for the co-op tests: a bare ENet peer that sends whatever bytes a test
// wants, and a loop that polls every endpoint until something has happened.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "net/net_host.h"

namespace isle::test {

// A peer on 127.0.0.1 that speaks raw ENet, to send what the game's own endpoint never would.
class RawPeer {
public:
    // Call after a NetHost has started, which initialises ENet.
    RawPeer(int port, uint32_t connect_data) {
        _host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        if (_host != nullptr) _peer = enet_host_connect(_host, &address, 1, connect_data);
    }
    ~RawPeer() {
        if (_host == nullptr) return;
        if (_peer != nullptr) enet_peer_disconnect_now(_peer, 0);
        enet_host_destroy(_host);
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void poll() {
        if (_host == nullptr) return;
        ENetEvent event;
        while (enet_host_service(_host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                ++received;
                enet_packet_destroy(event.packet);
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                disconnected = true;
                reason = event.data;
                _peer = nullptr;
            }
        }
    }
    void send(const std::string& bytes) {
        if (_peer == nullptr) return;
        ENetPacket* packet =
            enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        enet_peer_send(_peer, 0, packet);
        enet_host_flush(_host);
    }
    // Gone without a word, as a crashed game or a pulled cable leaves.
    void vanish() {
        if (_host != nullptr) enet_host_destroy(_host);
        _host = nullptr;
        _peer = nullptr;
    }

    int received = 0;
    bool disconnected = false;
    uint32_t reason = 0;

private:
    ENetHost* _host = nullptr;
    ENetPeer* _peer = nullptr;
};

inline uint32_t code_bits(const std::string& code) {
    uint32_t bits = 0;
    NetHost::code_value(code, bits);
    return bits;
}

// Runs `step` (which polls) until `done`, at most `limit_ms`; true when done.
inline bool spin(const std::function<void()>& step, const std::function<bool()>& done,
                 int limit_ms = 3000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    while (std::chrono::steady_clock::now() < deadline) {
        step();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

}  // namespace isle::test
