/*
 * Turns the file writer's running totals into per-frame figures: Record subtracts the totals it
 * kept from the call before, so calls must come in frame order. When the file could not be opened,
 * Record does nothing.
 */
#include "FrameTrace.h"

FrameTrace::FrameTrace(const std::string& path) : m_file(std::fopen(path.c_str(), "w")) {
    if (m_file) {
        std::fputs(
            "frame,frame_ms,objects,flushes_handed_over,writes_finished,write_in_flight,write_ms,waited_ms\n",
            m_file);
    }
}

FrameTrace::~FrameTrace() {
    if (m_file) {
        std::fclose(m_file);
    }
}

void FrameTrace::Record(long long frame, double wallSeconds, long long objects,
                        const engine::FileWriterStats& writer) {
    if (!m_file) {
        return;
    }
    // Failed writes count as finished too: written going from 10 to 12 and failed from 0 to 1
    // gives 3.
    const auto finished = (writer.written + writer.failed) - (m_last.written + m_last.failed);
    std::fprintf(m_file, "%lld,%.4f,%lld,%llu,%llu,%d,%.4f,%.4f\n", frame, wallSeconds * 1000.0, objects,
                 static_cast<unsigned long long>(writer.submitted - m_last.submitted),
                 static_cast<unsigned long long>(finished), writer.busy ? 1 : 0,
                 finished > 0 ? writer.lastWriteSeconds * 1000.0 : 0.0,
                 (writer.waitedSeconds - m_last.waitedSeconds) * 1000.0);
    m_last = writer;
}
