/*
 * Wraps a message in a versioned JSON envelope and takes a received one apart. Both directions use
 * the version from the same dataset, so two ends whose datasets disagree on it refuse each other's
 * messages. A failed decode comes back as a result object with an error name.
 */
#include "net/net_protocol.h"

#include <climits>

#include "services/game_data.h"

namespace isle {

const Json& NetProtocol::config() { return dataset_object("net"); }

int NetProtocol::protocol_version() {
    const int64_t version = int_of(config(), "protocol_version", VERSION);
    // A version the wire cannot carry as an int is no version at all.
    if (version < INT_MIN || version > INT_MAX) return VERSION;
    return static_cast<int>(version);
}

std::string NetProtocol::encode(const std::string& msg_type, const Json& payload) {
    Json envelope = Json::object();
    envelope["v"] = protocol_version();
    envelope["t"] = msg_type;
    envelope["d"] = payload;
    // Invalid UTF-8 in a string is replaced rather than thrown on.
    return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json NetProtocol::decode(std::string_view text) {
    const Json envelope = parse_json(text);
    if (envelope.is_discarded() || !envelope.is_object())
        return {{"ok", false}, {"error", "malformed"}};
    // A missing "v" reads as -1, so it counts as a mismatch unless the dataset itself sets -1.
    if (int_of(envelope, "v", -1) != protocol_version())
        return {{"ok", false}, {"error", "version_mismatch"}};
    const Json* type = member(envelope, "t");
    if (type == nullptr) return {{"ok", false}, {"error", "no_type"}};
    const Json* payload = member(envelope, "d");
    // The type is passed on as whatever JSON value arrived, so the caller has to check that it is
    // a string.
    return {{"ok", true}, {"type", *type}, {"payload", payload ? *payload : Json::object()}};
}

std::string NetProtocol::state_message(const Json& snapshot, const Json& allocation) {
    return encode("state", {{"snapshot", snapshot}, {"allocation", allocation}});
}

std::string NetProtocol::command(const std::string& cmd_type, const Json& args) {
    return encode("cmd", {{"cmd", cmd_type}, {"args", args}});
}

}  // namespace isle
