#pragma once
// The one source of randomness every rule draws from; tests subclass it to script draws.

#include <bit>
#include <cstdint>

namespace isle {

// The generator itself, 256 bits of state and the draws made from them (xoshiro256++): a day
// draws a thousand numbers, and a bigger generator's refills were a tenth of the headless day.
struct RandomState {
    uint64_t s[4] = {};

    uint64_t next() {
        const uint64_t result = std::rotl(s[0] + s[3], 23) + s[0];
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = std::rotl(s[3], 45);
        return result;
    }

    // 53 random bits give every double in [0, 1) on an even grid.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform_range(double a, double b) { return a + (b - a) * uniform(); }
    // Nothing is drawn when b <= a.
    int64_t int_range(int64_t a, int64_t b) { return b <= a ? a : int_between(a, b); }

    // a < b. Multiplying a draw by the span's length maps it onto the span; the few draws that
    // would favour some values are drawn again, so every value is equally likely.
    int64_t int_between(int64_t a, int64_t b) {
        const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a) + 1;
        if (span == 0) return static_cast<int64_t>(next());  // the whole 64-bit range
        return static_cast<int64_t>(static_cast<uint64_t>(a) + offset_in(span));
    }
    // The place in a list of `count` > 0 entries that int_range(0, count - 1) draws, without
    // the ends' arithmetic: a guest draws four.
    uint64_t index_below(uint64_t count) { return count <= 1 ? 0 : offset_in(count); }

private:
    // A uniform offset in [0, span), span > 0.
    uint64_t offset_in(uint64_t span) {
        unsigned __int128 m = static_cast<unsigned __int128>(next()) * span;
        auto low = static_cast<uint64_t>(m);
        if (low < span) {
            const uint64_t threshold = (0 - span) % span;
            while (low < threshold) {
                m = static_cast<unsigned __int128>(next()) * span;
                low = static_cast<uint64_t>(m);
            }
        }
        return static_cast<uint64_t>(m >> 64);
    }
};

class RandomSource {
public:
    RandomSource();  // seeded from entropy
    explicit RandomSource(uint64_t seed);
    virtual ~RandomSource() = default;

    // The draws are plain inline calls on the generator; only a scripted source (a subclass
    // made with the Scripted tag) pays for the virtual answer. A day makes thousands of draws.

    // A real in [0, 1).
    double uniform() { return _scripted ? scripted_uniform() : _state.uniform(); }
    // A real in [a, b].
    double uniform_range(double a, double b) {
        return _scripted ? scripted_uniform_range(a, b) : _state.uniform_range(a, b);
    }
    // An integer in [a, b], both ends included; a when b < a.
    int64_t int_range(int64_t a, int64_t b) {
        return _scripted ? scripted_int_range(a, b) : _state.int_range(a, b);
    }
    // An index in [0, count), count > 0: the draw int_range(0, count - 1) makes.
    uint64_t index_below(uint64_t count) {
        return _scripted
                   ? static_cast<uint64_t>(scripted_int_range(0, static_cast<int64_t>(count) - 1))
                   : _state.index_below(count);
    }
    uint32_t next_u32() {
        return _scripted ? scripted_next_u32() : static_cast<uint32_t>(_state.next() >> 32);
    }

    void reseed();
    void reseed(uint64_t seed);

    // Whether a subclass answers the draws; such a source takes no burst.
    bool scripted() const { return _scripted; }

    // A run of draws from a copy of an unscripted source's state, held in registers and written
    // back when the burst ends: the source's own numbers without a load and a store of its state
    // around every draw, for a rule that draws many at once. The source is not drawn from
    // directly while a burst of it lives.
    class Burst : public RandomState {
    public:
        explicit Burst(RandomSource& source) : RandomState(source._state), _source(source) {}
        ~Burst() { _source._state = *this; }
        Burst(const Burst&) = delete;
        Burst& operator=(const Burst&) = delete;

    private:
        RandomSource& _source;
    };

protected:
    struct Scripted {};
    // A source whose every draw the subclass answers through the scripted_ functions below.
    explicit RandomSource(Scripted);

    // What a scripted source answers; by default the generator's own draw.
    virtual double scripted_uniform() { return _state.uniform(); }
    virtual double scripted_uniform_range(double a, double b) { return _state.uniform_range(a, b); }
    virtual int64_t scripted_int_range(int64_t a, int64_t b) { return _state.int_range(a, b); }
    virtual uint32_t scripted_next_u32() { return static_cast<uint32_t>(_state.next() >> 32); }

private:
    void _seed(uint64_t seed);

    RandomState _state;
    bool _scripted = false;
};

}  // namespace isle
