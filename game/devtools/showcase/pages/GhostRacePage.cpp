/*
 * Runs one timed lap at a time, recording it while the best saved lap replays beside it. StartLap
 * resets the racer, loads and starts the ghost, then opens the recording; Update drives and
 * records a sample per frame; FinishLap saves the result and gives the verdict. m_racing gates the
 * driving and boosting, and a negative m_ghostTime stands for a lap with no ghost. GhostManager
 * does the file work and the recording, so most steps give up quietly when there is no instance.
 */
#include "game/devtools/showcase/pages/GhostRacePage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameLog.h"
#include "game/devtools/showcase/pieces/ShowcaseGhostRival.h"
#include "game/devtools/showcase/pieces/ShowcaseRacer.h"
#include "game/meta/competition/ghosts/GhostManager.h"
#include "game/meta/competition/ghosts/GhostPlayer.h"

#include <cstdio>

WC_REGISTER_COMPONENT(GhostRacePage);

using TQGameplay::GhostManager;
using TQGameplay::GhostPlayer;

namespace {
// Two decimals are always shown, so 12.5 reads "12.50 s".
std::string Seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f s", static_cast<double>(s));
    return text;
}
} // namespace

void GhostRacePage::Fields(engine::FieldSet& f) {
    f.Field("m_trackId", m_trackId);
    f.Field("m_racer", m_racer);
    f.Field("m_ghost", m_ghost);
    f.Field("m_ghostPlayer", m_ghostPlayer);
    f.Field("m_startButton", m_startButton);
    f.Field("m_boostButton", m_boostButton);
    f.Field("m_statusText", m_statusText);
    f.Field("m_lapText", m_lapText);
    f.Field("m_ghostText", m_ghostText);
    f.Field("m_boostEvent", m_boostEvent);
    f.Field("m_progressKey", m_progressKey);
}

void GhostRacePage::Awake() {
    m_startClick.Listen(m_startButton.Get(), this, &GhostRacePage::StartLap);
    m_boostClick.Listen(m_boostButton.Get(), this, &GhostRacePage::Boost);
    // Ties the rival to the player once, so that StartLap need only start the playback.
    if (GhostPlayer* player = m_ghostPlayer.Get()) {
        player->RegisterAIController(m_ghost.Get());
    }
    if (ShowcaseRacer* racer = m_racer.Get()) {
        racer->ResetLap();
    }
    // Hidden until StartLap finds a recorded lap for it to run.
    if (ShowcaseGhostRival* ghost = m_ghost.Get()) {
        ghost->GetGameObject()->SetActive(false);
    }
    // A missing manager counts as no files. Otherwise 1 reads "1 ghost lap saved for this track"
    // and 3 reads "3 ghost laps saved for this track".
    const int recorded = GhostManager::Instance() ? GhostManager::Instance()->FileCount(m_trackId) : 0;
    SetStatus(recorded == 0 ? "No ghost yet: the first lap makes one"
                            : std::to_string(recorded) + " ghost lap" + (recorded == 1 ? "" : "s") +
                                  " saved for this track");
}

void GhostRacePage::SetStatus(std::string status) {
    // Kept even when there is no text to show it on, as GetStatus returns this copy.
    m_status = std::move(status);
    if (engine::ui::Text* text = m_statusText.Get()) {
        text->SetText(m_status);
    }
    ShowTimes();
}

void GhostRacePage::ShowTimes() {
    if (engine::ui::Text* lap = m_lapText.Get()) {
        lap->SetText("YOU " + Seconds(m_lapTime));
    }
    if (engine::ui::Text* ghost = m_ghostText.Get()) {
        ghost->SetText(m_ghostTime < 0 ? std::string("GHOST --") : "GHOST " + Seconds(m_ghostTime));
    }
}

void GhostRacePage::StartLap() {
    GhostManager* ghosts = GhostManager::Instance();
    ShowcaseRacer* racer = m_racer.Get();
    ShowcaseGhostRival* ghost = m_ghost.Get();
    GhostPlayer* player = m_ghostPlayer.Get();
    // All four are needed, and the test comes before any change, so a page that lacks one stays as
    // it was.
    if (!ghosts || !racer || !ghost || !player) {
        return;
    }
    // Comes before the ghost is placed and the recording is opened, as both read the racer's
    // position and need it at the start line. m_racing isn't tested, so a press during a lap
    // starts over.
    racer->ResetLap();
    m_lapTime = 0;
    m_racing = true;
    // The fastest lap recorded so far runs in the other lane, from the same start line.
    m_ghostName.clear();
    // Clears the last race's ghost first, so a track without files leaves the time at -1, the name
    // empty and the rival hidden.
    m_ghostTime = -1;
    ghost->Restart();
    ghost->GetGameObject()->SetActive(false);
    // This call builds the list that GetGhostData reads, so it has to come first. Sorting by TIME
    // puts the fastest lap at index 0, and a count above zero means that entry exists.
    if (ghosts->BuildFileNamesForLevel(m_trackId, GhostManager::CompareType::TIME) > 0) {
        const TQGameplay::GhostData* best = ghosts->GetGhostData(0);
        m_ghostName = best->m_fileName;
        m_ghostTime = best->m_recordingTime;
        ghost->GetGameObject()->SetActive(true);
        ghost->GetTransform()->SetLocalPosition(racer->CentrePosition());
        ghost->GetTransform()->SetLocalRotation(racer->CentreRotation());
        // The reset event goes out before StartPlayback, so listeners are reset before the new
        // replay begins.
        GhostPlayer::SendGhostResetEvent();
        player->StartPlayback(*best);
        ghost->SetMoving(true);
        GameLog("ghost race: replaying " + m_ghostName + " (" + Seconds(m_ghostTime) + ", " +
                std::to_string(best->m_frames.size()) + " frames)");
    }
    ghosts->StartRecording(racer->CentrePosition(), racer->CentreRotation());
    SetStatus(m_ghostName.empty() ? "Lap started: no ghost to race yet"
                                  : "Racing the ghost of " + m_ghostName);
}

void GhostRacePage::Boost() {
    ShowcaseRacer* racer = m_racer.Get();
    GhostManager* ghosts = GhostManager::Instance();
    // A boost outside a lap is ignored, so neither the racer nor the recording gets one.
    if (!m_racing || !racer || !ghosts) {
        return;
    }
    racer->Boost();
    ghosts->RecordEvent(m_boostEvent);
    // Stores how far round the lap the boost came, under m_progressKey, next to the event itself.
    ghosts->AddMetadata(m_progressKey, racer->LapFraction());
}

void GhostRacePage::Update() {
    ShowcaseRacer* racer = m_racer.Get();
    GhostManager* ghosts = GhostManager::Instance();
    ShowcaseGhostRival* ghost = m_ghost.Get();
    // Stands ahead of the m_racing test so that a ghost slower than the player is still stopped
    // and logged after the live lap has ended.
    if (ghost && ghost->IsFinished() && ghost->IsMoving()) {
        ghost->SetMoving(false);
        GameLog("ghost race: the ghost of " + m_ghostName + " finished after " +
                std::to_string(ghost->BoostsSeen()) + " recorded boosts");
    }
    if (!m_racing || !racer || !ghosts) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    m_lapTime += dt;
    // The car moves before the sample is taken, and the sample is taken before FinishLap, so the
    // recording includes the position at the finish.
    const bool done = racer->Drive(dt);
    ghosts->Record(racer->CentrePosition(), racer->CentreRotation());
    ShowTimes();
    if (done) {
        FinishLap();
    }
}

void GhostRacePage::FinishLap() {
    GhostManager* ghosts = GhostManager::Instance();
    // The manager isn't tested for null here: Update, the caller, has already done so in the same
    // frame. Clearing m_racing keeps the next Update from driving on.
    m_racing = false;
    ghosts->FinishRecording(m_trackId);
    // Read after FinishRecording, which does the saving. An empty name is taken to mean that no
    // file was written.
    const std::string saved = ghosts->LastSavedFileName();
    std::string verdict;
    // With no ghost the time is still -1 and the verdict stays empty. Otherwise the lap must be
    // strictly shorter to win: 11.80 against 12.50 beats the ghost.
    if (m_ghostTime >= 0) {
        verdict = m_lapTime < m_ghostTime ? "You beat the ghost! " : "The ghost was faster. ";
    }
    SetStatus(saved.empty() ? verdict + "The lap could not be saved" : verdict + "Lap saved as " + saved);
    if (!saved.empty()) {
        GameLog("ghost race: lap of " + Seconds(ghosts->FinishingTime()) + " saved as " + saved);
    }
}
