#pragma once

#include "engine/platform/FileWriterStats.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// Replaces one file from a thread of its own, so the caller never waits on the disk. Each write is an
// AtomicFile::Write of a whole snapshot: a crash at any moment leaves the previous or the new contents.
//
// Snapshots are numbered in the order they are handed over. At most one write is in flight; a snapshot
// handed over while another still waits replaces it (it holds everything the older one held), so the
// newest always wins and a waiter on the older one is answered by the newer one's write.
//
// Thread use: Submit, WaitUntilWritten and TakeFailure are called from one thread (the frame); only the
// writer thread touches the file.
class BackgroundFileWriter {
public:
    using Ticket = std::uint64_t;
    // How a snapshot reaches the disk; AtomicFile::Write unless a test stands in for the disk.
    using WriteFn = std::function<bool(const std::string& path, std::string_view bytes, std::string* error)>;

    using Stats = FileWriterStats;

    explicit BackgroundFileWriter(std::string path, WriteFn write = {});
    // Writes what was handed over and not yet written, then stops.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Hands a snapshot over and returns at once; the thread starts on first use.
    Ticket Submit(std::string bytes);
    // Blocks until the snapshot `ticket` (or a newer one) has been written or has failed; true when its
    // contents are on disk. A ticket of 0 is answered at once with true.
    bool WaitUntilWritten(Ticket ticket);
    // Does not block: whether the contents of `ticket` are known to be on disk.
    bool IsWritten(Ticket ticket) const;
    // Whether the newest finished write failed and nothing newer has finished since.
    bool LastWriteFailed() const;
    // The reason of a failure not taken yet (once per failed write), for the frame thread to report.
    std::optional<std::string> TakeFailure();

    Stats GetStats() const;
    const std::string& Path() const { return m_path; }

private:
    void Run();

    std::string m_path;
    WriteFn m_write;
    Stats m_stats;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake; // the writer: a snapshot is waiting, or stop
    std::condition_variable m_done; // waiters: a write finished
    std::string m_pending;
    Ticket m_pendingTicket = 0; // 0: nothing waiting
    Ticket m_lastSubmitted = 0;
    Ticket m_finished = 0; // newest ticket whose write finished, well or not
    Ticket m_written = 0;  // newest ticket whose contents are on disk
    bool m_lastFailed = false;
    std::optional<std::string> m_failure;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace engine
