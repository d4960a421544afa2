/*
 * Turns quality levels into render costs and names, turns names and numbers back into levels, and
 * picks a level from measured frame times. The probe cycles through warm-up, measurement and
 * verdict, and each step down restarts its frame count until it settles.
 */
#include "engine/render/GraphicsQuality.h"

#include <algorithm>
#include <iterator>

namespace engine {

GraphicsQualityLevel LevelOf(GraphicsQuality quality) {
    switch (quality) {
    case GraphicsQuality::LOW:
        return {0, 512};
    case GraphicsQuality::MEDIUM:
        return {2, 1024};
    case GraphicsQuality::HIGH:
        break;
    }
    return {4, 4096};
}

const char* QualityName(GraphicsQuality quality) {
    switch (quality) {
    case GraphicsQuality::LOW:
        return "low";
    case GraphicsQuality::MEDIUM:
        return "medium";
    case GraphicsQuality::HIGH:
        break;
    }
    return "high";
}

std::optional<GraphicsQuality> ParseQuality(std::string_view name) {
    for (GraphicsQuality q : {GraphicsQuality::LOW, GraphicsQuality::MEDIUM, GraphicsQuality::HIGH}) {
        if (name == QualityName(q)) {
            return q;
        }
    }
    return std::nullopt;
}

std::optional<GraphicsQuality> QualityFromIndex(int index) {
    if (index < static_cast<int>(GraphicsQuality::LOW) || index > static_cast<int>(GraphicsQuality::HIGH)) {
        return std::nullopt;
    }
    return static_cast<GraphicsQuality>(index);
}

bool QualityProbe::AddFrame(double seconds) {
    if (m_done) {
        return false;
    }
    // Negative during the 30 warm-up frames; the 31st frame gives 30 - 30 = 0 and the 90th fills
    // slot 59.
    const int slot = m_seen++ - WARMUP_FRAMES;
    if (slot < 0) {
        return false;
    }
    m_times[slot] = seconds;
    if (slot + 1 < MEASURED_FRAMES) {
        return false;
    }
    double* middle = m_times + MEASURED_FRAMES / 2;
    std::nth_element(std::begin(m_times), middle, std::end(m_times));
    m_lastMedian = *middle;
    // Counting from zero gives a lower level its own warm-up, and the next run overwrites the
    // reordered times.
    m_seen = 0;
    // LOW settles even over budget, which also keeps the decrement below from leaving the enum.
    if (m_lastMedian <= BUDGET_SECONDS || m_current == GraphicsQuality::LOW) {
        m_done = true;
        return false;
    }
    m_current = static_cast<GraphicsQuality>(static_cast<int>(m_current) - 1);
    return true;
}

} // namespace engine
