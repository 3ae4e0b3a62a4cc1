#include "ui/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>

#include "services/atomic_file.h"
#include "services/game_data.h"
#include "services/text_file.h"

namespace isle {

// One player of the pool. Without a sound device it has no sink and plays silently, so the
// game behaves the same on a machine without speakers.
struct Audio::Voice {
    VoiceState state;
    // Declared before the sink so the sink stops before its buffer goes away.
    QByteArray pcm;
    QBuffer buffer;
    std::unique_ptr<QAudioSink> sink;

    void play(const std::vector<int16_t>& samples, double volume_db, const std::string& cue) {
        state.cue = cue;
        state.volume_db = volume_db;
        ++state.plays;
        if (!sink) return;
        sink->stop();
        buffer.close();
        pcm = QByteArray(reinterpret_cast<const char*>(samples.data()),
                         static_cast<qsizetype>(samples.size() * sizeof(int16_t)));
        buffer.setData(pcm);
        buffer.open(QIODevice::ReadOnly);
        // Bounded before the narrowing to float: a dataset's 1e308 dB is no float at all.
        const double db = std::isfinite(volume_db) ? std::clamp(volume_db, -120.0, 24.0) : 0.0;
        const double linear = QAudio::convertVolume(
            static_cast<float>(db), QAudio::DecibelVolumeScale, QAudio::LinearVolumeScale);
        sink->setVolume(std::clamp(linear, 0.0, 1.0));
        sink->start(&buffer);
    }
};

Audio& Audio::global() {
    // Never destroyed: the voices must not outlive the QApplication in an exit-order accident.
    static Audio* instance = new Audio;
    return *instance;
}

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::start(const std::filesystem::path& user_dir) {
    _enabled = true;
    const Json& config = dataset_object("sound");
    _master_db = real_of(config, "master_volume_db", -6.0);
    _cues = object_of(config, "sfx");
    _streams.clear();

    _voices.clear();
    _next_voice = 0;
    QAudioFormat format;
    format.setSampleRate(MIX_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    _has_output = !device.isNull();
    for (int i = 0; i < POOL; ++i) {
        auto voice = std::make_unique<Voice>();
        if (_has_output) voice->sink = std::make_unique<QAudioSink>(device, format);
        _voices.push_back(std::move(voice));
    }

    _settings_file = user_dir / SETTINGS_PATH;
    _read_settings();
}

void Audio::_read_settings() {
    const Json value = parse_json(read_text(_settings_file));
    if (!value.is_object()) return;
    if (const Json* enabled = member(value, "enabled")) _enabled = to_flag(*enabled, true);
}

void Audio::set_enabled(bool enabled) {
    _enabled = enabled;
    if (_settings_file.empty()) return;
    Json record = Json::object();
    record["enabled"] = enabled;
    write_file_atomically(_settings_file, record.dump());
}

bool Audio::toggle() {
    set_enabled(!_enabled);
    return _enabled;
}

bool Audio::has_sfx(const std::string& name) const { return member(_cues, name) != nullptr; }

bool Audio::play(const std::string& name) {
    if (!_enabled || !has_sfx(name) || _voices.empty()) return false;
    Voice& voice = *_voices[static_cast<size_t>(_next_voice)];
    _next_voice = (_next_voice + 1) % static_cast<int>(_voices.size());
    const Json& cue = as_object(member(_cues, name));
    voice.play(_stream_for(name), _master_db + real_of(cue, "volume_db", 0.0), name);
    return true;
}

const Audio::VoiceState& Audio::voice(int index) const {
    static const VoiceState none;
    if (index < 0 || index >= voice_count()) return none;
    return _voices[static_cast<size_t>(index)]->state;
}

const std::vector<int16_t>* Audio::stream(const std::string& name) const {
    auto it = _streams.find(name);
    return it == _streams.end() ? nullptr : &it->second;
}

const std::vector<int16_t>& Audio::_stream_for(const std::string& name) {
    auto it = _streams.find(name);
    if (it != _streams.end()) return it->second;
    const Json& cue = as_object(member(_cues, name));
    auto samples = synthesize(real_of(cue, "freq", 880.0), real_of(cue, "dur", 0.06));
    return _streams.emplace(name, std::move(samples)).first->second;
}

std::vector<int16_t> Audio::synthesize(double freq, double dur) {
    // Clamped while still a double: a huge "dur" cast first would be undefined and then ask
    // for a buffer of exabytes. A length that is no number at all plays as a click.
    const double seconds = std::isfinite(dur) ? std::clamp(dur, 0.0, MAX_CUE_SECONDS) : 0.0;
    const double wanted = seconds * MIX_RATE;
    const int64_t n = wanted >= 1.0 ? static_cast<int64_t>(wanted) : 1;

    std::vector<int16_t> samples(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / MIX_RATE;
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(n);
        double value = std::sin(2.0 * std::numbers::pi * freq * t) * fade * 0.5;
        if (!std::isfinite(value)) value = 0.0;
        value = std::clamp(value, -1.0, 1.0);
        samples[static_cast<size_t>(i)] = static_cast<int16_t>(value * 32767.0);
    }
    return samples;
}

}  // namespace isle
