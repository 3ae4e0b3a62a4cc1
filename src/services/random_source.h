#pragma once
// The one source of randomness every rule draws from; tests subclass it to script draws.

#include <cstdint>
#include <random>

namespace isle {

class RandomSource {
public:
    RandomSource();  // seeded from entropy
    explicit RandomSource(uint64_t seed);
    virtual ~RandomSource() = default;

    // The draws are plain inline calls on the generator; only a scripted source (a subclass
    // made with the Scripted tag) pays for the virtual answer. A day makes thousands of draws.

    // A real in [0, 1).
    double uniform() { return _scripted ? scripted_uniform() : _unit(); }
    // A real in [a, b].
    double uniform_range(double a, double b) {
        return _scripted ? scripted_uniform_range(a, b) : a + (b - a) * _unit();
    }
    // An integer in [a, b], both ends included; a when b < a.
    int64_t int_range(int64_t a, int64_t b) {
        if (_scripted) return scripted_int_range(a, b);
        return b <= a ? a : _int_between(a, b);
    }
    uint32_t next_u32() {
        return _scripted ? scripted_next_u32() : static_cast<uint32_t>(_engine() >> 32);
    }

    void reseed();
    void reseed(uint64_t seed);

protected:
    struct Scripted {};
    // A source whose every draw the subclass answers through the scripted_ functions below.
    explicit RandomSource(Scripted);

    // What a scripted source answers; by default the generator's own draw.
    virtual double scripted_uniform() { return _unit(); }
    virtual double scripted_uniform_range(double a, double b) { return a + (b - a) * _unit(); }
    virtual int64_t scripted_int_range(int64_t a, int64_t b) {
        return b <= a ? a : _int_between(a, b);
    }
    virtual uint32_t scripted_next_u32() { return static_cast<uint32_t>(_engine() >> 32); }

private:
    // 53 random bits give every double in [0, 1) on an even grid.
    double _unit() { return static_cast<double>(_engine() >> 11) * 0x1.0p-53; }
    // a < b; inline, as every guest draws a few of these.
    int64_t _int_between(int64_t a, int64_t b) {
        std::uniform_int_distribution<int64_t> dist(a, b);
        return dist(_engine);
    }

    std::mt19937_64 _engine;
    bool _scripted = false;
};

}  // namespace isle
