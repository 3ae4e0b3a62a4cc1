// A co-op packet as a partner could send it: decoded, checked and applied to a venue, then the
// venue's state encoded for the broadcast. Nothing a peer sends may crash the host or leave a
// number in the venue that is not finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_support.h"
#include "net/net_protocol.h"
#include "net/net_server.h"
#include "service/bistro.h"

using namespace isle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const bool ready = [] {
        fuzz::install_shipped();
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    // As the host takes a packet: decoded, a command, its arguments checked, then applied.
    const Json result = NetProtocol::decode(text);
    if (!flag_of(result, "ok", false) || text_of(result, "type", "") != "cmd") return 0;
    const Json& payload = result["payload"];
    Bistro venue;
    venue.money = 500.0;
    if (NetServer::check_command(payload) == NetServer::Verdict::OK)
        NetServer::apply_command(venue, payload);
    if (!std::isfinite(venue.money) || !std::isfinite(venue.marketing_boost)) std::abort();
    const Json state = NetServer::live_snapshot(venue);
    if (auto at = test::non_finite_at(state); !at.empty()) std::abort();
    (void)NetProtocol::state_message(state, Json::object());
    return 0;
}
