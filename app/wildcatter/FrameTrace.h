#pragma once
#include "engine/platform/FileWriterStats.h"

#include <cstdio>
#include <string>

// --frame-trace FILE (development): one CSV line per frame with its wall time and what the save
// store's writer thread did meanwhile, to show that frames do not wait on the disk (only stage
// completion and quit do, by design: their waits are in the "waited_ms" column).
class FrameTrace {
public:
    explicit FrameTrace(const std::string& path);
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // After frame `frame`, which took `wallSeconds` and left `objects` game objects alive (a big
    // change marks a stage being loaded or unloaded).
    void Record(long long frame, double wallSeconds, long long objects,
                const engine::FileWriterStats& writer);

private:
    std::FILE* m_file = nullptr;
    engine::FileWriterStats m_last;
};
