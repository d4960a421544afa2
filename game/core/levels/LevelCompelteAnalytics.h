#pragma once
// The "level_end" analytics record: opened when the vehicle fills, closed when the stage completes.

namespace TQCore {
class GenericAnalyticsEvent;
}

class LevelCompelteAnalytics {
public:
    static constexpr const char* EVENT_NAME = "level_end";

    static void OpenLevelEndEvent();
    // The open record; a new one when none is open (the stage ended without the usual opening).
    // Null when analytics is not running.
    static TQCore::GenericAnalyticsEvent* GetGenericEvent();
    // Level, stage scene name and play time, then closes the record.
    static void SendLevelEndEvent();

    inline static int s_key = -1;
};
