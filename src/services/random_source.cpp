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

void RandomSource::reseed() { _engine.seed(entropy_seed()); }

void RandomSource::reseed(uint64_t seed) { _engine.seed(seed); }

}  // namespace isle
