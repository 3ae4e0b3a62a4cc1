#include "services/random_source.h"

namespace isle {

namespace {
uint64_t entropy_seed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}
}  // namespace

RandomSource::RandomSource() : _engine(entropy_seed()) {}

RandomSource::RandomSource(uint64_t seed) : _engine(seed) {}

double RandomSource::uniform() {
    // 53 random bits give every double in [0, 1) on an even grid.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

double RandomSource::uniform_range(double a, double b) {
    return a + (b - a) * uniform();
}

int64_t RandomSource::int_range(int64_t a, int64_t b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int64_t> dist(a, b);
    return dist(_engine);
}

uint32_t RandomSource::next_u32() {
    return static_cast<uint32_t>(_engine() >> 32);
}

void RandomSource::reseed() {
    _engine.seed(entropy_seed());
}

void RandomSource::reseed(uint64_t seed) {
    _engine.seed(seed);
}

}  // namespace isle
