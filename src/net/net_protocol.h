#pragma once
// The co-op wire format: one JSON envelope {"v": version, "t": type, "d": payload} per packet,
// its decoding, and the two message kinds the game sends, "state" and "cmd".

#include <string>
#include <string_view>

#include "services/json.h"

namespace isle {

class NetProtocol {
public:
    static constexpr int VERSION = 1;

    // The "net" dataset, or an empty object.
    static const Json& config();
    // The dataset's "protocol_version", or VERSION.
    static int protocol_version();

    static std::string encode(const std::string& msg_type, const Json& payload);
    // {"ok": true, "type", "payload"} or {"ok": false, "error": "malformed", "version_mismatch"
    // or "no_type"}.
    static Json decode(std::string_view text);

    static std::string state_message(const Json& snapshot, const Json& allocation);
    static std::string command(const std::string& cmd_type, const Json& args);
};

}  // namespace isle
