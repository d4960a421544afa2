/*
 * Hands whole snapshots from the calling thread to one writer thread through a single pending slot
 * guarded by m_mutex. Submit fills the slot and wakes Run, which empties it, writes with the mutex
 * released, then records the outcome and wakes the waiters. Tickets rise by one per Submit, so
 * comparing against m_finished or m_written answers for older snapshots as well.
 */
#include "engine/platform/BackgroundFileWriter.h"

#include "engine/platform/AtomicFile.h"

#include <chrono>

namespace engine {

BackgroundFileWriter::BackgroundFileWriter(std::string path, WriteFn write)
    : m_path(std::move(path)), m_write(write ? std::move(write) : WriteFn(&AtomicFile::Write)) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so the writer cannot miss it between testing its condition and going
        // to sleep. Run looks at the slot before it honours the stop, so a waiting snapshot is
        // still written before join returns.
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

BackgroundFileWriter::Ticket BackgroundFileWriter::Submit(std::string bytes) {
    Ticket ticket = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ticket = ++m_lastSubmitted;
        ++m_stats.submitted;
        // With ticket 5 in flight and 6 waiting, submitting 7 drops 6. A waiter on 6 wakes when 7
        // finishes, because 7 >= 6.
        if (m_pendingTicket != 0) {
            ++m_stats.replaced;
        }
        m_pending = std::move(bytes);
        m_pendingTicket = ticket;
        if (!m_thread.joinable()) {
            m_thread = std::thread(&BackgroundFileWriter::Run, this);
        }
    }
    m_wake.notify_one();
    return ticket;
}

bool BackgroundFileWriter::WaitUntilWritten(Ticket ticket) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (ticket > m_lastSubmitted) {
        return false; // never handed over: nothing will ever answer it
    }
    if (m_finished < ticket) {
        const auto start = std::chrono::steady_clock::now();
        m_done.wait(lock, [&] { return m_finished >= ticket; });
        ++m_stats.blockingWaits;
        m_stats.waitedSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A failed write advances m_finished but not m_written: if 3 was written and 4 failed, waiting
    // for 4 gives false and for 3 true.
    return m_written >= ticket;
}

bool BackgroundFileWriter::IsWritten(Ticket ticket) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written >= ticket;
}

bool BackgroundFileWriter::LastWriteFailed() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastFailed;
}

BackgroundFileWriter::Stats BackgroundFileWriter::GetStats() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stats;
}

std::optional<std::string> BackgroundFileWriter::TakeFailure() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::optional<std::string> failure = std::move(m_failure);
    // Moving out of an optional leaves it engaged, so without the reset the same failure would be
    // handed out again.
    m_failure.reset();
    return failure;
}

void BackgroundFileWriter::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_pendingTicket != 0 || m_stop; });
        if (m_pendingTicket == 0) {
            return; // stopping with nothing left to write
        }
        std::string bytes = std::move(m_pending);
        const Ticket ticket = m_pendingTicket;
        m_pending.clear();
        m_pendingTicket = 0;
        m_stats.busy = true;
        // The disk is only touched with the lock released, so Submit never waits on it.
        lock.unlock();
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        const bool ok = m_write(m_path, bytes, &error);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        lock.lock();
        m_stats.busy = false;
        m_stats.lastWriteSeconds = seconds;
        ++(ok ? m_stats.written : m_stats.failed);
        m_finished = ticket;
        m_lastFailed = !ok;
        if (ok) {
            m_written = ticket;
        } else {
            m_failure = error;
        }
        m_done.notify_all();
    }
}

} // namespace engine
