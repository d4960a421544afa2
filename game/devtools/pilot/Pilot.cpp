/*
 * Plays the game unattended: each frame it reads which screen is up, steers the worker by injected
 * input while in play, and presses the button that leads on where a screen needs one. At every
 * look the stage is read anew and the planner's choice goes through the tutorial guide into
 * m_task, which Drive then follows frame by frame until the next look. Screen, level, stage and
 * view are mixed into a fingerprint for the watchdog, and when that sees no progress for too long
 * the pilot stops and keeps the reason.
 */
#include "game/devtools/pilot/Pilot.h"
#include "game/devtools/pilot/PilotTutorial.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "game/characters/IPlayerInteractionInterface.h"
#include "game/characters/player/Player.h"
#include "game/core/events/GameplayEvents.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/screens/GameOverScreen.h"
#include "game/core/screens/GameScreen.h"
#include "game/core/screens/LevelCompleteScreen.h"
#include "game/core/screens/ScreenManager.h"
#include "game/core/screens/StageCompleteScreen.h"
#include "game/core/screens/StartScreen.h"
#include "game/devtools/DevCommands.h"
#include "game/meta/mysterybox/PopUpMysteryBox.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/services/PopUpBase.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

WC_REGISTER_COMPONENT(Pilot);

namespace {
using engine::Vec3;

constexpr float STEP_OUT_MARGIN = 1.0f;
constexpr float MIN_ZONE_HALF_SIZE = 1.5f;

const char* PhaseName(int phase) {
    static const char* const NAMES[] = {
        "waiting for the game to load", "waiting on the start screen",  "playing",
        "on the stage-complete screen", "on the level-complete screen", "on the game-over screen",
        "on an unknown screen"};
    // Looked up by number, so the names must stand in the order of the Phase values and the 7 must
    // match their count.
    return phase >= 0 && phase < 7 ? NAMES[phase] : "?";
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}
} // namespace

// Replaces a pilot already in the world, so two never steer at once, and clears the static outcome
// first, so an earlier run's reason is not taken for this one's. The new object is kept across
// scene loads, because a run spans many stages.
Pilot* Pilot::Install(const Settings& settings) {
    s_gaveUp = false;
    s_reason.clear();
    engine::World& world = engine::World::Current();
    if (Pilot* old = world.FindObjectOfType<Pilot>(true)) {
        engine::Destroy(old->GetGameObject());
    }
    engine::GameObject* go = engine::GameObject::Create("Pilot");
    world.GetScenes().DontDestroyOnLoad(go);
    Pilot* pilot = go->AddComponent<Pilot>();
    Settings chosen = settings;
    // The environment can only switch logging on. Unset, empty or starting with 0, it leaves the
    // setting as it was passed in.
    if (const char* log = std::getenv("WILDCATTER_PILOT_LOG"); log && *log && *log != '0') {
        chosen.logTasks = true;
    }
    pilot->Configure(chosen);
    return pilot;
}

// Made from the default settings, so there is a watchdog to call even before Configure puts in its
// own.
Pilot::Pilot() : m_watchdog(std::make_unique<PilotWatchdog>(m_settings.stuckSeconds)) {}
Pilot::~Pilot() = default;

void Pilot::Configure(const Settings& settings) {
    m_settings = settings;
    // The time limit is given at construction, so new settings take a new watchdog, which starts
    // its count afresh.
    m_watchdog = std::make_unique<PilotWatchdog>(settings.stuckSeconds);
    if (settings.showCaption && !m_caption) {
        m_caption = std::make_unique<PilotCaption>();
        m_caption->Create(GetTransform());
    }
}

void Pilot::Awake() {
    GameplayEvents::SubscribeLevelGeneratedEvent(
        GameplayEvents::BasicDelegate::Bind(this, &Pilot::GameplayEvents_LevelGeneratedEvent));
    GameplayEvents::SubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &Pilot::GameplayEvents_StageComplete));
    GameplayEvents::SubscribeExtensionGrabbedEvent(
        GameplayEvents::ExtensionGrabbed::Bind(this, &Pilot::GameplayEvents_ExtensionGrabbedEvent));
}

void Pilot::OnDestroy() {
    // Bound from the same object and methods as in Awake, so the two lists must be changed
    // together. A handler left subscribed could be called on a pilot that is gone.
    GameplayEvents::UnsubscribeLevelGeneratedEvent(
        GameplayEvents::BasicDelegate::Bind(this, &Pilot::GameplayEvents_LevelGeneratedEvent));
    GameplayEvents::UnsubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &Pilot::GameplayEvents_StageComplete));
    GameplayEvents::UnsubscribeExtensionGrabbedEvent(
        GameplayEvents::ExtensionGrabbed::Bind(this, &Pilot::GameplayEvents_ExtensionGrabbedEvent));
    // The injected steering is held by Input and not by the pilot, so it has to be cleared here or
    // it could outlast its sender.
    engine::Input::SetInjectedSteering({});
}

// Drops what belongs to the stage before: path, task, step-out and held extension. A task kept
// over would steer for a place of the old stage.
void Pilot::GameplayEvents_LevelGeneratedEvent() {
    m_navigator.Reset();
    m_task = {};
    m_steppingOut = false;
    m_heldType = GameEnums::ExtensionType::NONE;
    // A full interval makes the next frame of play look at once, instead of idling without a task
    // until the interval has passed.
    m_sinceLook = LOOK_INTERVAL;
    m_stageStart = engine::Time::TimeAsDouble();
    m_tutorialStep.clear();
}

// Only notes the time and the tutorial summary; the log line is written by the next Update.
void Pilot::GameplayEvents_StageComplete() {
    m_completedStageSeconds = engine::Time::TimeAsDouble() - m_stageStart;
    m_completedStageTutorial = pilot::TutorialGuide::Summary();
}

void Pilot::ReportCompletedStage() {
    // A negative time means no finished stage is waiting. The reset at the end restores that, so
    // each completion is logged once.
    if (m_completedStageSeconds < 0) {
        return;
    }
    engine::Log("pilot: stage complete after " + Seconds(m_completedStageSeconds) +
                " s of game time (now level " + std::to_string(LevelManager::CurrentLevel()) + ", stage " +
                std::to_string(LevelManager::CurrentStage()) + ")" +
                (m_completedStageTutorial.empty() ? "" : " (" + m_completedStageTutorial + ")"));
    m_completedStageSeconds = -1;
}

void Pilot::GameplayEvents_ExtensionGrabbedEvent(GameEnums::ExtensionType type) {
    m_heldType = type;
}

// Screens are told apart by their type. A missing manager and a missing screen both count as
// loading, so the pilot may be installed before the interface exists.
Pilot::Phase Pilot::ReadPhase() const {
    if (!TQUserInterface::ScreenManager::Exist()) {
        return Phase::BOOT;
    }
    TQUserInterface::Screen* screen = TQUserInterface::ScreenManager::Instance()->GetCurrentScreen();
    if (!screen) {
        return Phase::BOOT;
    }
    if (dynamic_cast<StartScreen*>(screen)) {
        return Phase::START_SCREEN;
    }
    if (dynamic_cast<GameScreen*>(screen)) {
        return Phase::PLAYING;
    }
    if (dynamic_cast<StageCompleteScreen*>(screen)) {
        return Phase::STAGE_COMPLETE;
    }
    if (dynamic_cast<LevelCompleteScreen*>(screen)) {
        return Phase::LEVEL_COMPLETE;
    }
    if (dynamic_cast<GameOverScreen*>(screen)) {
        return Phase::GAME_OVER;
    }
    return Phase::OTHER;
}

void Pilot::Update() {
    // Stands before the early return, so a stage completed around the moment the pilot gave up is
    // still logged.
    ReportCompletedStage();
    if (s_gaveUp) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const Phase phase = ReadPhase();
    // A new screen starts its own clock and may be pressed once. Without the reset, the press on
    // one screen would keep the next from being answered.
    if (phase != m_phase) {
        m_phase = phase;
        m_phaseTime = 0;
        m_buttonPressed = false;
    }
    m_phaseTime += dt;
    std::uint64_t fingerprint = PilotWatchdog::Mix(0, static_cast<int>(phase));
    fingerprint = PilotWatchdog::Mix(fingerprint, LevelManager::CurrentLevel());
    fingerprint = PilotWatchdog::Mix(fingerprint, LevelManager::CurrentStage());
    if (phase == Phase::PLAYING) {
        Play(dt);
        // Taken after Play, which may just have read a new view. Between looks the view stays the
        // same, so this part can change only when a look finds something different.
        fingerprint =
            PilotWatchdog::Mix(fingerprint, static_cast<std::int64_t>(PilotWatchdog::Fingerprint(m_view)));
    } else {
        engine::Input::SetInjectedSteering({});
        HandleScreen(phase, dt);
    }
    // Fed on every screen and under pop-ups too, so a screen that never gives way ends the run
    // just as a stuck worker does.
    if (m_watchdog->Observe(fingerprint, dt)) {
        GiveUp();
    }
    if (m_caption) {
        const bool playing = phase == Phase::PLAYING && m_task.kind != pilot::TaskKind::NONE;
        m_caption->Show("Pilot: " +
                        (playing ? m_task.description : std::string(PhaseName(static_cast<int>(phase)))));
    }
}

void Pilot::HandleScreen(Phase phase, float /*deltaTime*/) {
    // One press per screen, and not before it has been up for BUTTON_DELAY.
    if (m_buttonPressed || m_phaseTime < BUTTON_DELAY) {
        return;
    }
    if (phase == Phase::STAGE_COMPLETE) {
        // The command's own answer is kept, so a press that did not take is tried again on the
        // next frame.
        m_buttonPressed = DevCommands::PressStageCompleteButton();
    } else if (phase == Phase::GAME_OVER && TQUserInterface::ScreenManager::Exist()) {
        if (auto* screen = dynamic_cast<GameOverScreen*>(
                TQUserInterface::ScreenManager::Instance()->GetCurrentScreen())) {
            screen->ResetGame();
            m_buttonPressed = true;
        }
    }
    // The start screen hands over by itself after its intro; the level-complete screen's map closes
    // by itself into the next level.
}

// True means a pop-up holds play this frame, whether or not anything was pressed, and the caller
// must not drive then. The reading time starts over after each answer, so pop-ups lying over one
// another are dealt with one at a time.
bool Pilot::ClosePopUp(float deltaTime) {
    if (!TQCore::UI::PopUpBase::IsTherePopupActive()) {
        m_popUpTime = 0;
        return false;
    }
    // A rank-up is answered with a purchase, never closed.
    if (m_levelUpChoice.Update(deltaTime, m_settings.logTasks)) {
        m_popUpTime = 0;
        return true;
    }
    // Read it first, then press its close button.
    m_popUpTime += deltaTime;
    if (m_popUpTime >= BUTTON_DELAY) {
        std::vector<TQCore::UI::PopUpBase*> popUps;
        engine::World::Current().FindObjectsOfType(popUps);
        // Goes from the back of the list and stops at the first that is counted and not yet
        // closing; the others wait for another delay.
        for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) {
            if ((*it)->IsCounted() && !(*it)->IsClosing()) {
                // A mystery box is claimed or passed on once the reel has stopped.
                if (auto* box = dynamic_cast<PopUpMysteryBox*>(*it)) {
                    m_offers.AnswerMysteryBox(*box, m_settings.logTasks);
                    m_popUpTime = 0;
                    break;
                }
                if (m_settings.logTasks) {
                    engine::Log("pilot: closing the pop-up " + (*it)->GetGameObject()->GetName());
                }
                (*it)->OnClosedPopUpPressed();
                m_popUpTime = 0;
                break;
            }
        }
    }
    return true;
}

void Pilot::Play(float deltaTime) {
    // A pop-up over play holds the worker; it is dealt with first.
    if (ClosePopUp(deltaTime)) {
        engine::Input::SetInjectedSteering({});
        return;
    }
    m_offers.WatchWorkerOffer(deltaTime, m_settings.logTasks);
    m_sinceLook += deltaTime;
    if (m_sinceLook >= LOOK_INTERVAL) {
        m_sinceLook = 0;
        // Has to come before the planner and the guide, which both choose from this view. Drive
        // goes on using it until the next look.
        m_view = pilot::StageView::Read();
        // Each step the tutorial puts next goes in the log, so a run shows which steps came up.
        if (std::string step = pilot::TutorialGuide::NextStep(); step != m_tutorialStep) {
            if (!step.empty()) {
                engine::Log("pilot: [" + Seconds(engine::Time::TimeAsDouble() - m_stageStart) +
                            " s] tutorial step: " + step);
            }
            m_tutorialStep = std::move(step);
        }
        // On a stage with a tutorial, what the guide arrow points at comes first.
        engine::Vec3 arrow;
        // The position counts only when this returns true; otherwise the guide is given null in
        // its place.
        const bool arrowShown = pilot::TutorialGuide::ReadArrow(arrow);
        SetTask(pilot::TutorialGuide::Follow(m_view, m_planner.Choose(m_view, m_heldType),
                                             arrowShown ? &arrow : nullptr));
    }
    Drive(m_view, deltaTime);
}

void Pilot::SetTask(pilot::Task task) {
    // The same task may be chosen again at the next look. It then keeps its standing time and any
    // step-out under way, which a reset at every look could cut short.
    const bool changed = !(task == m_task);
    if (changed) {
        m_steppingOut = false;
        m_standingTime = 0;
        if (m_settings.logTasks && task.kind != pilot::TaskKind::NONE) {
            engine::Log("pilot: [" + Seconds(engine::Time::TimeAsDouble() - m_stageStart) + " s] " +
                        task.description);
        }
    }
    m_task = std::move(task);
}

// Compares the area the player reports with the task's subject through the interface both share. A
// missing player, a missing subject or one that is no interaction area gives false.
bool Pilot::InsideSubject(const pilot::StageView& view) const {
    const Player* player = view.worker.player.Get();
    const auto* subject = dynamic_cast<const IPlayerInteractionInterface*>(m_task.subject.GetObject());
    return player && subject && player->GetInteractionArea() == subject;
}

// Gives the point to steer for and, through arriveRadius, how near counts as there. The call may
// itself start a step-out, which then replaces the task's target until Drive sees it reached or
// the task changes.
Vec3 Pilot::CurrentGoal(const pilot::StageView& view, float& arriveRadius) {
    arriveRadius = m_task.arriveRadius;
    // A purchase area that has just been bought takes nothing more until it is entered again.
    if (!m_steppingOut && m_task.kind == pilot::TaskKind::DELIVER_AREA) {
        const auto* area = dynamic_cast<const PurchaseArea*>(m_task.subject.GetObject());
        if (area && area->DidPurchase() && InsideSubject(view)) {
            StepOut(view.worker.player->GetTransform()->GetPosition());
        }
    }
    if (m_steppingOut) {
        arriveRadius = 0.3f;
        return m_stepOutPoint;
    }
    return m_task.target;
}

void Pilot::StepOut(const Vec3& from) {
    Vec3 away = from - m_task.target;
    away.y = 0;
    // Standing almost on the target leaves no direction to normalize, so a fixed one is taken.
    away = away.SqrLength() > 1e-6f ? away.Normalized() : Vec3(0, 0, -1);
    // Measured from the target, not from the worker. A half size of 1 is raised to 1.5 and gives
    // 2.5, while one of 3 gives 4, so the point lies past the zone's edge.
    const float distance = std::max(m_task.zoneHalfSize, MIN_ZONE_HALF_SIZE) + STEP_OUT_MARGIN;
    // Out the way it came in, or else to a side with room: a point inside a machine is never reached.
    m_steppingOut = true;
    m_stepOutPoint = m_task.target + away * distance;
    float bestRoom = -1;
    // Away first, then both sides, then straight across. For an away of (0, 0, -1) the sides are
    // (1, 0, 0) and (-1, 0, 0).
    for (const Vec3 way : {away, Vec3(-away.z, 0, away.x), Vec3(away.z, 0, -away.x), away * -1.0f}) {
        const Vec3 point = m_task.target + way * distance;
        engine::NavMeshHit hit;
        // A way that meets no edge of the mesh counts as endless room and ends the search, so the
        // way in wins whenever it is clear. Blocked ways compete by distance, and the goal becomes
        // the spot where the ray stopped, which can be walked to.
        const float room = engine::NavMesh::Raycast(from, point, hit, engine::NavMesh::ALL_AREAS)
                               ? hit.distance
                               : std::numeric_limits<float>::max();
        if (room > bestRoom) {
            bestRoom = room;
            m_stepOutPoint = room == std::numeric_limits<float>::max() ? point : hit.position;
        }
        if (room == std::numeric_limits<float>::max()) {
            break;
        }
    }
}

void Pilot::Drive(const pilot::StageView& view, float deltaTime) {
    Player* player = view.worker.player.Get();
    // During a cutscene-like hold, or without worker or task, steering is cleared; the standing
    // time stays as it was.
    if (!player || !player->CanMove() || m_task.kind == pilot::TaskKind::NONE) {
        engine::Input::SetInjectedSteering({});
        return;
    }
    const Vec3 position = player->GetTransform()->GetPosition();
    float radius = 0;
    const Vec3 goal = CurrentGoal(view, radius);
    bool arrived = false;
    engine::Input::SetInjectedSteering(m_navigator.Steer(position, goal, radius, deltaTime, arrived));
    if (!arrived) {
        return;
    }
    // Reaching the outside point ends the detour. The next frame steers for the task's target
    // again, and so enters the zone anew.
    if (m_steppingOut) {
        m_steppingOut = false;
        m_standingTime = 0;
        return;
    }
    // There, but the zone has not noticed: walk out and in again, as a person would.
    const bool waiting = m_task.kind == pilot::TaskKind::WAIT;
    // Only a task marked standStill counts as taken while the worker is in its zone. Others gather
    // standing time even inside it and are left and entered again after REENTER_AFTER.
    const bool taken = m_task.standStill && InsideSubject(view);
    m_standingTime = (waiting || taken) ? 0 : m_standingTime + deltaTime;
    if (m_standingTime > REENTER_AFTER) {
        m_standingTime = 0;
        StepOut(position);
    }
}

void Pilot::GiveUp() {
    // From here on Update returns early, until Install clears the flag.
    s_gaveUp = true;
    std::string trying = m_phase == Phase::PLAYING && m_task.kind != pilot::TaskKind::NONE
                             ? m_task.description
                             : std::string(PhaseName(static_cast<int>(m_phase)));
    s_reason = "no progress for " + Seconds(m_watchdog->IdleSeconds()) + " s of game time while " + trying +
               " (level " + std::to_string(LevelManager::CurrentLevel()) + ", stage " +
               std::to_string(LevelManager::CurrentStage()) + ")";
    // Where the worker stood, to find what held it.
    if (const Player* player =
            engine::World::HasCurrent() ? engine::World::Current().FindObjectOfType<Player>() : nullptr) {
        const engine::Vec3 p = player->GetTransform()->GetPosition();
        char at[96];
        // The heading is the task's target even during a step-out, when the worker is really
        // making for the point outside.
        std::snprintf(at, sizeof at, " with the worker at (%.1f, %.1f) heading for (%.1f, %.1f)", p.x, p.z,
                      m_task.target.x, m_task.target.z);
        s_reason += at;
    }
    engine::Log("pilot: gave up: " + s_reason);
    // Must be done now, as later updates return before they would reach the steering.
    engine::Input::SetInjectedSteering({});
}
