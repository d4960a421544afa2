#pragma once
// Records a moving object's runs as ghosts and loads the recorded runs of a level for rivals to
// replay (GhostPlayer). A recording takes the pose at m_frameRate frames per second, at most one frame
// per Record call (call it every frame or step), with the events (0–31) and tagged values recorded
// since the previous frame; FinishRecording writes it as the level's next ghost file (GhostFiles).
// Loading reads a level's files in number order, passes over missing or damaged ones with one log
// line each, and orders the rest by time, by length or at random.
//
// Recordings are written into the data folder and can be read back at once, so a second recording of
// a level gets the next number (it never replaces the first). A level keeps at most
// GhostFiles::MAX_RECORDINGS_PER_LEVEL recordings: past that a new one replaces a damaged one, else the
// slowest, so play cannot fill the folder.
//
// Authored: "m_frameRate" (30), "m_useRubberBandingOnPlay".
#include "engine/core/Math.h"
#include "game/core/SceneSingleton.h"
#include "game/meta/competition/ghosts/GhostData.h"

#include <optional>
#include <string>
#include <vector>

namespace TQGameplay {

class GhostManager : public SceneSingleton<GhostManager> {
    WC_TYPE_NAME(GhostManager)
public:
    enum class CompareType { TIME = 0, FRAMES = 1, RANDOM = 2 };
    static constexpr const char* FILE_EXTENSION = ".bytes";
    static constexpr const char* STORE_PATH = "GhostData/";

    void Fields(engine::FieldSet& f) override;

    void StartRecording(const engine::Vec3& pos, const engine::Quat& rot);
    void Record(const engine::Vec3& pos, const engine::Quat& targetRotation);
    void PauseRecording() { m_paused = true; }
    void ResumeRecording() { m_paused = false; }
    void RecordEvent(int recordedEvent);
    void AddMetadata(int key, const engine::Vec3& value);
    void AddMetadata(int key, float value);
    void AddMetadata(int key, int value);
    // Ends the recording and writes it as the level's next ghost file.
    void FinishRecording(const std::string& id);

    // Loads the level's recordings in place of the ones loaded before; how many there are now.
    int BuildFileNamesForLevel(const std::string& levelID, CompareType compareType);
    int GetNumLoadedRecordings() const { return static_cast<int>(m_loadedGhostFiles.size()); }
    // Null for an index outside the loaded list.
    const GhostData* GetGhostData(int index) const;
    std::optional<GhostData> GetAndRemoveGhostData(int index);
    // One recording by file name (without extension); none when missing, damaged or not a plain name.
    std::optional<GhostData> LoadGhostData(const std::string& fileName);
    int FileCount(const std::string& id) const;
    static std::string GhostFileName(const std::string& id, int ghostNum);
    static bool GhostFileExists(const std::string& id, int ghostNum);

    static bool RubberBandingOnPlay();
    bool IsRecording() const { return m_record; }
    bool IsPaused() const { return m_paused; }
    float FinishingTime() const { return m_finishingTime; }
    float FrameRate() const { return m_frameRate; }
    const std::vector<GhostFrame>& RecordedFrames() const { return m_ghostDataList; }
    // The file name the last finished recording was written under; empty before any or on failure.
    const std::string& LastSavedFileName() const { return m_lastSaved; }

protected:
    void Init() override {}

private:
    float Elapsed() const;
    std::uint32_t EncodeEvents();
    void WriteFrame(const engine::Vec3& pos, const engine::Quat& rot, std::uint32_t events);
    void SaveGhostData(const std::string& id);
    // The number the next recording of a level is written under.
    int NextFileNumber(const std::string& id) const;

    float m_frameRate = 30;
    bool m_useRubberBandingOnPlay = false;
    bool m_record = false;
    bool m_paused = false;
    std::vector<int> m_pendingEvents;
    std::vector<GhostMetadata> m_pendingMetadata;
    std::vector<GhostFrame> m_ghostDataList;
    float m_nextFrameTime = 0;
    float m_frameDuration = 1.0f / 30.0f;
    float m_finishingTime = -1;
    float m_recordingStartTime = 0;
    std::vector<GhostData> m_loadedGhostFiles;
    std::string m_lastSaved;
};

} // namespace TQGameplay
