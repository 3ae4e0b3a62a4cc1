// The shipped catalogue with one dataset replaced by the input, then a fresh game's headless
// day. The input's first byte names the dataset (by its place in the sorted names), the rest is
// the file's text. Fails on a crash, a sanitizer report or a non-finite number in the day.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"

using namespace isle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const bool ready = (fuzz::install_shipped(), true);
    (void)ready;
    if (size < 1) return 0;
    const auto& sets = fuzz::shipped();
    auto it = sets.begin();
    std::advance(it, bytes[0] % sets.size());

    const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);
    Json value = parse_json(text);
    if (value.is_discarded() || value.is_null()) return 0;  // the loader leaves such files out
    GameData::global().put(it->first, std::move(value));

    GameState state;
    state.reset();
    fuzz::play_days(state, 1, 11);
    fuzz::expect_finite(state.to_dict(), "game state");

    GameData::global().put(it->first, it->second);
    return 0;
}
