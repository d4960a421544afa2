#pragma once

#include "game/services/GenericAnalyticsEvent.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace TQCore {

// Analytics kept on the device: each event is one JSON line in a file of the data folder. When the file
// would pass `maxBytes` it is rotated to "<file>.1" (replacing an older one), so at most twice the cap
// is ever kept.
class AnalyticsService {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{4} << 20;
    static constexpr const char* REWARD_AD_OFFERED_EVENT = "rv_offered";

    explicit AnalyticsService(std::string filePath, std::size_t maxBytes = DEFAULT_MAX_BYTES);
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    void Send(const GenericAnalyticsEvent& event);

    // Keyed events stay open while callers fill them and are written when closed.
    int AddKeyedEvent(GenericAnalyticsEvent event);
    // Null when no open event has this key.
    GenericAnalyticsEvent* GetKeyedEvent(int key);
    void CloseKeyedEvent(int key);

    // Counts a rewarded offer in the open "rv_offered" event, opening it on first use.
    void IncreaseRewardAdOfferedCount();

    // Writes what is still open (the offer count) and closes the file.
    void Shutdown();
    // The data folder cannot be written (already said): events are dropped without another word.
    void SetUnavailable() { m_failed = true; }

    static std::string ToJsonLine(const GenericAnalyticsEvent& event, std::int64_t timeMs);

private:
    void Append(const std::string& line);
    bool Open();

    std::string m_filePath;
    std::size_t m_maxBytes;
    std::FILE* m_file = nullptr;
    std::size_t m_size = 0;
    bool m_failed = false;
    int m_nextKey = 1;
    int m_rewardOfferedKey = 0;
    std::map<int, GenericAnalyticsEvent> m_open;
};

} // namespace TQCore
