#pragma once

#include <cstdint>

namespace engine {

// What a BackgroundFileWriter has done so far; for traces and tests.
struct FileWriterStats {
    std::uint64_t submitted = 0;
    std::uint64_t replaced = 0; // handed over while an older one still waited, which was dropped
    std::uint64_t written = 0;
    std::uint64_t failed = 0;
    bool busy = false; // a write is in flight
    double lastWriteSeconds = 0;
    std::uint64_t blockingWaits = 0; // WaitUntilWritten calls that had to wait for the disk
    double waitedSeconds = 0;        // how long they waited, all together
};

} // namespace engine
