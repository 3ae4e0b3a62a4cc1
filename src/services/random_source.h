#pragma once
// The one source of randomness every rule draws from; tests subclass it to script draws.

#include <bit>
#include <cstdint>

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
        return _scripted ? scripted_next_u32() : static_cast<uint32_t>(_next() >> 32);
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
    virtual uint32_t scripted_next_u32() { return static_cast<uint32_t>(_next() >> 32); }

private:
    // A small, fast generator of 256 bits of state (xoshiro256++): a day draws a thousand
    // numbers, and a bigger generator's refills were a tenth of the headless day.
    uint64_t _next() {
        const uint64_t result = std::rotl(_s[0] + _s[3], 23) + _s[0];
        const uint64_t t = _s[1] << 17;
        _s[2] ^= _s[0];
        _s[3] ^= _s[1];
        _s[1] ^= _s[2];
        _s[0] ^= _s[3];
        _s[2] ^= t;
        _s[3] = std::rotl(_s[3], 45);
        return result;
    }

    // 53 random bits give every double in [0, 1) on an even grid.
    double _unit() { return static_cast<double>(_next() >> 11) * 0x1.0p-53; }
    // a < b. Multiplying a draw by the span's length maps it onto the span; the few draws that
    // would favour some values are drawn again, so every value is equally likely.
    int64_t _int_between(int64_t a, int64_t b) {
        const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a) + 1;
        if (span == 0) return static_cast<int64_t>(_next());  // the whole 64-bit range
        unsigned __int128 m = static_cast<unsigned __int128>(_next()) * span;
        auto low = static_cast<uint64_t>(m);
        if (low < span) {
            const uint64_t threshold = (0 - span) % span;
            while (low < threshold) {
                m = static_cast<unsigned __int128>(_next()) * span;
                low = static_cast<uint64_t>(m);
            }
        }
        return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(m >> 64));
    }

    void _seed(uint64_t seed);

    uint64_t _s[4] = {};
    bool _scripted = false;
};

}  // namespace isle
