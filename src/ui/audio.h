#pragma once
// Short sound cues synthesised from the "sound" dataset, played through a small pool of voices,
// with the player's mute choice kept in "audio.json".

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/json.h"

namespace isle {

class Audio {
public:
    static constexpr const char* SETTINGS_PATH = "audio.json";
    static constexpr int POOL = 6;
    static constexpr int MIX_RATE = 22050;
    // A cue is a short effect; longer lengths in the data are cut here so a typo cannot
    // allocate without bound.
    static constexpr double MAX_CUE_SECONDS = 10.0;

    // What a voice of the pool last did, for inspection.
    struct VoiceState {
        std::string cue;         // last cue given to the voice, "" before the first
        double volume_db = 0.0;  // its volume in decibels
        int plays = 0;           // cues started on this voice
    };

    static Audio& global();

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Sound on, the cue table from the "sound" dataset, fresh voices, then the mute file of
    // `user_dir`. Starting again starts over.
    void start(const std::filesystem::path& user_dir);

    bool is_enabled() const { return _enabled; }
    // Writes "audio.json" every time (once started); a file that cannot be written is skipped
    // silently.
    void set_enabled(bool enabled);
    bool toggle();

    bool has_sfx(const std::string& name) const;
    // True when the cue was started; false (nothing sounds) when muted, unknown or voiceless.
    bool play(const std::string& name);

    double master_volume_db() const { return _master_db; }
    int next_voice() const { return _next_voice; }
    int voice_count() const { return static_cast<int>(_voices.size()); }
    const VoiceState& voice(int index) const;
    // The synthesised samples of a cue once it has been played, nullptr before.
    const std::vector<int16_t>* stream(const std::string& name) const;
    // True when the voices reach a sound device; without one they play silently.
    bool has_output() const { return _has_output; }

    // A mono sine at half amplitude fading linearly to silence, 16-bit at MIX_RATE.
    static std::vector<int16_t> synthesize(double freq, double dur);

private:
    struct Voice;

    void _read_settings();
    const std::vector<int16_t>& _stream_for(const std::string& name);

    bool _enabled = true;
    double _master_db = -6.0;
    Json _cues = Json::object();
    std::map<std::string, std::vector<int16_t>> _streams;
    std::vector<std::unique_ptr<Voice>> _voices;
    int _next_voice = 0;
    bool _has_output = false;
    std::filesystem::path _settings_file;  // empty until start: nowhere to write
};

}  // namespace isle
