/*
 * One recording at a time is gathered in memory, and a separate list holds the recordings loaded
 * for a level. StartRecording clears the gathered state and writes frame 0, Record adds frames as
 * they fall due, and FinishRecording stamps the time and saves through GhostFiles. Events and
 * tagged values wait in pending lists until the next frame takes them. BuildFileNamesForLevel
 * fills the loaded list, from which callers look at recordings or take them out.
 */
#include "game/meta/competition/ghosts/GhostManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "game/core/GameLog.h"
#include "game/meta/competition/ghosts/GhostFiles.h"
#include "game/util/math/GameRandom.h"

#include <algorithm>

namespace TQGameplay {

WC_REGISTER_COMPONENT(GhostManager);

void GhostManager::Fields(engine::FieldSet& f) {
    f.Field("m_frameRate", m_frameRate);
    f.Field("m_useRubberBandingOnPlay", m_useRubberBandingOnPlay);
}

bool GhostManager::RubberBandingOnPlay() {
    // Exist() comes first so that Instance() is not used without a manager in the scene; the
    // answer is then false.
    return Exist() && Instance()->m_useRubberBandingOnPlay;
}

// Pausing does not move the start time, so paused time counts here and in the finishing time.
float GhostManager::Elapsed() const {
    return engine::Time::GetTime() - m_recordingStartTime;
}

void GhostManager::StartRecording(const engine::Vec3& pos, const engine::Quat& rot) {
    m_ghostDataList.clear();
    m_pendingEvents.clear();
    m_pendingMetadata.clear();
    // Written as a negated test so that NaN is replaced too, along with zero and negative rates,
    // before the division below.
    if (!(m_frameRate > 0)) {
        m_frameRate = 30;
    }
    m_frameDuration = 1.0f / m_frameRate;
    // Frame 0 holds the starting pose at time 0 with no events, so frame n belongs to time n /
    // m_frameRate. The pending lists are cleared first, or leftovers of an earlier run would end
    // up in it.
    WriteFrame(pos, rot, 0);
    m_record = true;
    m_paused = false;
    m_nextFrameTime = m_frameDuration;
    m_recordingStartTime = engine::Time::GetTime();
}

void GhostManager::Record(const engine::Vec3& pos, const engine::Quat& targetRotation) {
    if (!m_record || m_paused) {
        return;
    }
    if (m_nextFrameTime < Elapsed()) {
        WriteFrame(pos, targetRotation, EncodeEvents());
        // The due time moves on by one frame length, not from the current time, so late calls do
        // not make the schedule drift. At 30 frames per second, a call at 0.05 s writes the frame
        // due at 0.033 s, and the next is due at 0.067 s.
        m_nextFrameTime += m_frameDuration;
    }
}

std::uint32_t GhostManager::EncodeEvents() {
    std::uint32_t set = 0;
    for (int e : m_pendingEvents) {
        // Each event is one bit, so events 0 and 3 give 1 + 8 = 9 and a repeated event counts once
        // per frame. The mask keeps the shift below 32, where it is defined; 33 would land on bit
        // 1.
        set |= 1u << (static_cast<unsigned>(e) & 31u);
    }
    m_pendingEvents.clear();
    return set;
}

void GhostManager::WriteFrame(const engine::Vec3& pos, const engine::Quat& rot, std::uint32_t events) {
    GhostFrame frame;
    frame.position = pos;
    frame.rotation = rot;
    frame.events = events;
    frame.metadata = std::move(m_pendingMetadata);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // frame's values come in.
    m_pendingMetadata.clear();
    m_ghostDataList.push_back(std::move(frame));
}

void GhostManager::RecordEvent(int recordedEvent) {
    // Only m_record is tested, so an event given during a pause waits for the first frame written
    // after it.
    if (m_record) {
        m_pendingEvents.push_back(recordedEvent);
    }
}

void GhostManager::AddMetadata(int key, const engine::Vec3& value) {
    if (m_record) {
        m_pendingMetadata.push_back({key, value, 0, 0.0f});
    }
}

void GhostManager::AddMetadata(int key, float value) {
    if (m_record) {
        m_pendingMetadata.push_back({key, {}, 0, value});
    }
}

void GhostManager::AddMetadata(int key, int value) {
    if (m_record) {
        m_pendingMetadata.push_back({key, {}, value, 0.0f});
    }
}

void GhostManager::FinishRecording(const std::string& id) {
    if (!m_record) {
        return;
    }
    // Set before saving, because SaveGhostData and the file take their time from it. Recording
    // ends even when the save fails.
    m_finishingTime = Elapsed();
    SaveGhostData(id);
    m_record = false;
}

void GhostManager::SaveGhostData(const std::string& id) {
    // Cleared first, so that a failed save leaves an empty name and not the one of an earlier
    // recording.
    m_lastSaved.clear();
    GhostData data;
    data.m_fileName = GhostFiles::FileName(id, NextFileNumber(id));
    data.m_recordingTime = m_finishingTime;
    data.m_frameRate = m_frameRate;
    // A copy, so RecordedFrames() still gives the run after it is saved, until the next
    // StartRecording.
    data.m_frames = m_ghostDataList;
    std::string error;
    bool creating = true;
    if (!GhostFiles::Write(data.m_fileName, data, &error, &creating)) {
        GameLog(error + (creating ? "\n Cannot create file." : "\n Cannot write to file."));
        return;
    }
    m_lastSaved = data.m_fileName;
}

int GhostManager::NextFileNumber(const std::string& id) const {
    const int count = GhostFiles::Count(id);
    if (count < GhostFiles::MAX_RECORDINGS_PER_LEVEL) {
        return count;
    }
    // A full level: the new run takes the place of a damaged recording, else of the slowest one, so
    // the fastest runs stay to race against and the folder stops growing.
    int slowest = 0;
    // Starting below zero lets a recording with time 0 be chosen. The strict comparison keeps the
    // lowest number on a tie: times 40, 55, 55 give 1. The new run's own time plays no part.
    float slowestTime = -1;
    for (int n = 0; n < count; ++n) {
        GhostData held;
        if (GhostFiles::Read(GhostFiles::FileName(id, n), held) != GhostFiles::ReadStatus::OK) {
            return n;
        }
        if (held.m_recordingTime > slowestTime) {
            slowest = n;
            slowestTime = held.m_recordingTime;
        }
    }
    return slowest;
}

int GhostManager::BuildFileNamesForLevel(const std::string& levelID, CompareType compareType) {
    m_loadedGhostFiles.clear();
    std::string why;
    // Count gives 0 for a refused name as well as for an empty level, so number 0 is tried first
    // to log the reason.
    if (GhostFiles::PathOf(GhostFiles::FileName(levelID, 0), &why).empty()) {
        GameLog(std::string(STORE_PATH) + GhostFiles::FileName(levelID, 0) + " is not read: " + why);
        return 0;
    }
    const int count = GhostFiles::Count(levelID);
    for (int n = 0; n < count; ++n) {
        // Files that fail to load leave no hole, so an index in the loaded list need not be the
        // file's number.
        if (std::optional<GhostData> data = LoadGhostData(GhostFiles::FileName(levelID, n))) {
            m_loadedGhostFiles.push_back(std::move(*data));
        }
    }
    switch (compareType) {
    case CompareType::TIME:
        // Fastest first; the stable sort leaves equal times in file number order.
        std::stable_sort(
            m_loadedGhostFiles.begin(), m_loadedGhostFiles.end(),
            [](const GhostData& a, const GhostData& b) { return a.m_recordingTime < b.m_recordingTime; });
        break;
    case CompareType::FRAMES:
        // Most frames first, again with ties in file number order.
        std::stable_sort(
            m_loadedGhostFiles.begin(), m_loadedGhostFiles.end(),
            [](const GhostData& a, const GhostData& b) { return a.m_frames.size() > b.m_frames.size(); });
        break;
    case CompareType::RANDOM:
        // Shuffles from the back: once slot k has been swapped, later draws stay below it. The
        // cast to int makes an empty list start at -1, so the loop does not run.
        for (int k = static_cast<int>(m_loadedGhostFiles.size()) - 1; k >= 1; --k) {
            std::swap(m_loadedGhostFiles[k],
                      m_loadedGhostFiles[TQCore::GameRandom::RangeInt(TQCore::GameRandom::Shared(), 0, k)]);
        }
        break;
    }
    return GetNumLoadedRecordings();
}

// The pointer goes into the loaded list, so loading a level or removing a recording can leave it
// dangling or on another recording.
const GhostData* GhostManager::GetGhostData(int index) const {
    return index >= 0 && index < GetNumLoadedRecordings() ? &m_loadedGhostFiles[index] : nullptr;
}

std::optional<GhostData> GhostManager::GetAndRemoveGhostData(int index) {
    if (index < 0 || index >= GetNumLoadedRecordings()) {
        return std::nullopt;
    }
    GhostData data = std::move(m_loadedGhostFiles[index]);
    // Later recordings move down one place: after removing index 0, the former index 1 is the new
    // 0.
    m_loadedGhostFiles.erase(m_loadedGhostFiles.begin() + index);
    return data;
}

std::optional<GhostData> GhostManager::LoadGhostData(const std::string& fileName) {
    GhostData data;
    std::string why;
    switch (GhostFiles::Read(fileName, data, &why)) {
    case GhostFiles::ReadStatus::OK:
        return data;
    case GhostFiles::ReadStatus::MISSING:
        GameLog(std::string(STORE_PATH) + fileName + "\n Cannot open file.");
        break;
    case GhostFiles::ReadStatus::DAMAGED:
        GameLog(std::string(STORE_PATH) + fileName + FILE_EXTENSION + " is damaged (" + why +
                "); passed over");
        break;
    case GhostFiles::ReadStatus::REFUSED:
        GameLog(std::string(STORE_PATH) + fileName + " is not read: " + why);
        break;
    }
    return std::nullopt;
}

int GhostManager::FileCount(const std::string& id) const {
    return GhostFiles::Count(id);
}

std::string GhostManager::GhostFileName(const std::string& id, int ghostNum) {
    return GhostFiles::FileName(id, ghostNum);
}

bool GhostManager::GhostFileExists(const std::string& id, int ghostNum) {
    return GhostFiles::Exists(GhostFiles::FileName(id, ghostNum));
}

} // namespace TQGameplay
