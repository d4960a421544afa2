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

} // namespace TQCore
