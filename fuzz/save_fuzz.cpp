// A save file as the game meets it: loaded, carried into a venue, played two days, saved and
// loaded again. Fails on a crash, a sanitizer report, a non-finite number or a save that does
// not load back as written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unistd.h>

#include "fuzz_support.h"
#include "save/save_manager.h"
#include "services/text_file.h"

using namespace isle;

namespace {

const std::filesystem::path& work_dir() {
    static const std::filesystem::path dir = [] {
        auto d =
            std::filesystem::temp_directory_path() / ("isle-fuzz-save-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const bool ready = (fuzz::install_shipped(), true);
    (void)ready;

    SaveManager saves(work_dir());
    {
        std::FILE* f = std::fopen(saves.path().c_str(), "wb");
        if (f == nullptr) return 0;
        std::fwrite(bytes, 1, size, f);
        std::fclose(f);
    }
    (void)saves.summary();  // the main menu reads it first
    const Json record = saves.load_data();

    GameState state;
    state.reset();
    state.from_dict(record);
    fuzz::play_days(state, 2, 7);

    const Json written = state.to_dict();
    fuzz::expect_finite(written, "saved game");
    if (!saves.save(written)) fuzz::fail("the save could not be written");
    GameState back;
    back.reset();
    back.from_dict(saves.load_data());
    if (back.to_dict() != written) fuzz::fail("the save does not load back as written");
    return 0;
}
