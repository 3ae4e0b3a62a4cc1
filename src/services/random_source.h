#pragma once
// The one source of randomness every rule draws from; tests subclass it to script draws.

#include <cstdint>
#include <random>

namespace isle {

class RandomSource {
public:
    RandomSource();                       // seeded from entropy
    explicit RandomSource(uint64_t seed);
    virtual ~RandomSource() = default;

    // A real in [0, 1).
    virtual double uniform();
    // A real in [a, b].
    virtual double uniform_range(double a, double b);
    // An integer in [a, b], both ends included; a when b < a.
    virtual int64_t int_range(int64_t a, int64_t b);
    virtual uint32_t next_u32();

    virtual void reseed();
    virtual void reseed(uint64_t seed);

private:
    std::mt19937_64 _engine;
};

}  // namespace isle
