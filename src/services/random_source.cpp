#include "services/random_source.h"

#include <random>

namespace isle {

namespace {
uint64_t entropy_seed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}
}  // namespace

RandomSource::RandomSource() { _seed(entropy_seed()); }

RandomSource::RandomSource(uint64_t seed) { _seed(seed); }

RandomSource::RandomSource(Scripted) : _scripted(true) { _seed(0); }

void RandomSource::reseed() { _seed(entropy_seed()); }

void RandomSource::reseed(uint64_t seed) { _seed(seed); }

// The state is spread from the seed by a splitting mix, so nearby seeds (1, 2, 3...) start far
// apart and no seed gives the all-zero state the generator cannot leave.
void RandomSource::_seed(uint64_t seed) {
    for (uint64_t& word : _state.s) {
        seed += 0x9e3779b97f4a7c15ULL;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
    }
}

}  // namespace isle
