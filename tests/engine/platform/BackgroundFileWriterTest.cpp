/*
 * Runs the background file writer against a fake disk whose writes can be held open or made to
 * fail, so the overlap between the calling thread and the write is set by the test and not by
 * timing. The fake is passed in as a write function, and the test and the write then meet on one
 * mutex and condition variable. A held write announces itself and sleeps until released, which
 * gives the test a fixed point at which to submit more. The last test writes real files in a
 * temporary folder instead.
 */
#include "engine/platform/BackgroundFileWriter.h"
#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using engine::BackgroundFileWriter;

namespace {

// Stands in for the disk: records what reaches it, and can hold a write until released.
class FakeDisk {
public:
    // The returned function captures this object, so the disk must outlive the writer; the tests
    // declare it first, which destroys it last.
    BackgroundFileWriter::WriteFn Fn() {
        return [this](const std::string&, std::string_view bytes, std::string* error) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_started = true;
            m_changed.notify_all();
            // Waiting gives up the mutex, so the test thread can still get in to call Release
            // while a write is held.
            m_changed.wait(lock, [&] { return !m_held; });
            if (m_failing) {
                *error = "disk full";
                return false;
            }
            m_written.emplace_back(bytes);
            return true;
        };
    }
    void Hold() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = true;
        // Cleared so that WaitUntilWriting waits for a write begun after this call, not for an
        // earlier one.
        m_started = false;
    }
    void WaitUntilWriting() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started; });
    }
    void Release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = false;
        m_changed.notify_all();
    }
    void SetFailing(bool failing) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failing = failing;
    }
    std::vector<std::string> Written() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_started = false;
    bool m_failing = false;
    std::vector<std::string> m_written;
};

// While one write is on the disk the caller goes on handing snapshots over without waiting; only the
// newest of those is written next, and it answers the waiters of the ones it replaced.
TEST(BackgroundFileWriterTest, OneWriteInFlightAndTheNewestWins) {
    FakeDisk disk;
    BackgroundFileWriter writer("unused", disk.Fn());
    disk.Hold();
    const auto first = writer.Submit("first");
    // Without this wait "first" might still be queued when "second" arrives and be replaced
    // itself, which would change the counts below.
    disk.WaitUntilWriting();
    const auto second = writer.Submit("second");
    const auto third = writer.Submit("third");
    EXPECT_TRUE(writer.GetStats().busy);
    EXPECT_FALSE(writer.IsWritten(first)) << "the disk still holds the first write";
    disk.Release();

    EXPECT_TRUE(writer.WaitUntilWritten(second));
    EXPECT_TRUE(writer.IsWritten(third));
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{"first", "third"}));
    const BackgroundFileWriter::Stats stats = writer.GetStats();
    EXPECT_EQ(stats.submitted, 3u);
    // Three snapshots came in and "third" took the place of "second", so 3 - 1 = 2 reach the disk.
    EXPECT_EQ(stats.replaced, 1u);
    EXPECT_EQ(stats.written, 2u);
    EXPECT_FALSE(stats.busy);
}

TEST(BackgroundFileWriterTest, AFailedWriteIsReportedOnceAndANewerOneClearsIt) {
    FakeDisk disk;
    BackgroundFileWriter writer("unused", disk.Fn());
    disk.SetFailing(true);
    const auto failed = writer.Submit("lost");
    EXPECT_FALSE(writer.WaitUntilWritten(failed));
    EXPECT_TRUE(writer.LastWriteFailed());
    EXPECT_EQ(writer.TakeFailure(), std::optional<std::string>("disk full"));
    EXPECT_EQ(writer.TakeFailure(), std::nullopt);

    disk.SetFailing(false);
    const auto retried = writer.Submit("kept");
    EXPECT_TRUE(writer.WaitUntilWritten(retried));
    EXPECT_TRUE(writer.IsWritten(failed)) << "the newer snapshot holds what the failed one held";
    EXPECT_FALSE(writer.LastWriteFailed());
    EXPECT_FALSE(writer.WaitUntilWritten(retried + 1)) << "a ticket never handed over is not waited for";
}

TEST(BackgroundFileWriterTest, StoppingWritesWhatWasHandedOver) {
    testsupport::TempDir dir;
    const std::string path = dir.File("store.json");
    {
        // The inner scope destroys the writer before the file is read. Whether "one" was written
        // in between is left open; the check looks at the newest text.
        BackgroundFileWriter writer(path);
        writer.Submit("one");
        writer.Submit("two");
    }
    EXPECT_EQ(testsupport::ReadText(path), "two");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

} // namespace
