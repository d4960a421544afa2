#pragma once
// Where the shared helpers draw their random numbers from, so a run's seed can drive them.
#include <cstdint>

namespace TQCore {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in [0, 1).
    virtual float NextFloat() = 0;
    float Range(float min, float max) { return min + (max - min) * NextFloat(); }
    // Uniform among the whole numbers min .. maxExclusive - 1; min when that range is empty.
    int RangeInt(int min, int maxExclusive) {
        if (maxExclusive <= min) {
            return min;
        }
        const int offset = static_cast<int>(NextFloat() * static_cast<float>(maxExclusive - min));
        return offset < maxExclusive - min ? min + offset : maxExclusive - 1;
    }
};

// Small seeded generator (xorshift64*), enough for gameplay variety.
class SeededRandom final : public IRandomSource {
public:
    explicit SeededRandom(uint64_t seed = 1) : m_state(seed == 0 ? 0x9E3779B97F4A7C15ull : seed) {}
    float NextFloat() override {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        uint64_t r = m_state * 0x2545F4914F6CDD1Dull;
        return static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
    }

private:
    uint64_t m_state;
};

// The run's seed (`--seed`): a process-wide value the host sets once at start-up, from which the
// random users of a run take their own generators, each with a salt of its own, so the same seed
// repeats everything they draw. Before the host sets it (tests) it is 1.
class RunSeed {
public:
    static void Set(uint64_t seed) { Value() = seed; }
    static uint64_t Get() { return Value(); }
    // A generator for one user; different salts give unrelated sequences from the same seed.
    static SeededRandom Make(uint64_t salt) { return SeededRandom(Mix(Get() ^ Mix(salt))); }

private:
    static uint64_t& Value() {
        static uint64_t seed = 1;
        return seed;
    }
    // splitmix64's finaliser: neighbouring seeds and salts land far apart.
    static uint64_t Mix(uint64_t x) {
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }
};

} // namespace TQCore
