#pragma once
// How much the renderer spends on a frame: multisampling of the game surface and the largest shadow
// map it uses. Chosen once per computer from measured frame times (QualityProbe), or set by hand.
#include <optional>
#include <string_view>

namespace engine {

enum class GraphicsQuality { LOW = 0, MEDIUM = 1, HIGH = 2 };

struct GraphicsQualityLevel {
    int samples;          // multisampling of the game surface (0: none)
    int maxShadowMapSize; // the lighting's shadow map is capped to this many texels a side
};

GraphicsQualityLevel LevelOf(GraphicsQuality quality);
const char* QualityName(GraphicsQuality quality);
// "low", "medium" or "high"; nothing for anything else.
std::optional<GraphicsQuality> ParseQuality(std::string_view name);
// A stored level number (0 low, 1 medium, 2 high); nothing out of range.
std::optional<GraphicsQuality> QualityFromIndex(int index);

// Finds the best quality that holds the frame budget: from the quality it starts at, it skips the
// first frames (shaders compiling, the first scene loading), takes the median of the next ones, and
// steps down a level while the median is over the budget. Feed it each frame's time until Done().
class QualityProbe {
public:
    static constexpr int WARMUP_FRAMES = 30;
    static constexpr int MEASURED_FRAMES = 60;
    // A frame must fit in this share of 1/60 s, so a weak computer keeps 60 frames a second with room.
    static constexpr double BUDGET_SECONDS = 0.9 / 60.0;

    explicit QualityProbe(GraphicsQuality start = GraphicsQuality::HIGH) : m_current(start) {}

    // One frame's work in seconds, at Current(). True when Current() changed: apply it.
    bool AddFrame(double seconds);
    bool Done() const { return m_done; }
    GraphicsQuality Current() const { return m_current; }
    // The median of the last measured run, in seconds.
    double LastMedian() const { return m_lastMedian; }

private:
    GraphicsQuality m_current;
    int m_seen = 0;
    double m_times[MEASURED_FRAMES] = {};
    double m_lastMedian = 0;
    bool m_done = false;
};

} // namespace engine
