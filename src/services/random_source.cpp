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

RandomSource::RandomSource(Scripted) : _engine(0), _scripted(true) {}

int64_t RandomSource::_int_between(int64_t a, int64_t b) {
    std::uniform_int_distribution<int64_t> dist(a, b);
    return dist(_engine);
}

void RandomSource::reseed() { _engine.seed(entropy_seed()); }

void RandomSource::reseed(uint64_t seed) { _engine.seed(seed); }

}  // namespace isle
