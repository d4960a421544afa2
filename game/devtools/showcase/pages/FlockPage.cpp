/*
 * Runs a flock demo by button and drag: agents are spawned and removed around a leader, told to
 * hold back or follow, and the spline is reshaped or slid. The flock itself holds the list of
 * agents, so counts and loops go through it, while the page keeps the hold state, the next reshape
 * step and the spline points saved at the start of a drag. A drag must run ControlStart,
 * ControlChanged, ControlStop, as the saved points exist only between the first and the last.
 * Button actions redraw the status line at once, and Update redraws it on a timer in between.
 */
#include "game/devtools/showcase/pages/FlockPage.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/util/flocking/FlockAgent.h"
#include "game/util/flocking/FlockLead.h"
#include "game/util/math/GameRandom.h"
#include "game/util/splines/OffsetControl.h"
#include "game/util/splines/Spline.h"

#include <cstdio>

WC_REGISTER_COMPONENT(FlockPage);

using TQCore::FlockAgent;

namespace {
// How far from the leader a new agent turns up, and how often the numbers are redrawn.
constexpr float SPAWN_SPREAD = 3.0f;
constexpr float STATUS_SECONDS = 0.25f;
} // namespace

void FlockPage::Fields(engine::FieldSet& f) {
    f.Field("m_flock", m_flock);
    f.Field("m_path", m_path);
    f.Field("m_agentTemplate", m_agentTemplate);
    f.Field("m_agentParent", m_agentParent);
    f.Field("m_startAgents", m_startAgents);
    f.Field("m_maxAgents", m_maxAgents);
    f.Field("m_reshapeAnchor", m_reshapeAnchor);
    f.Field("m_reshapePositions", m_reshapePositions);
    f.Field("m_dragMetres", m_dragMetres);
    f.Field("m_offsetControl", m_offsetControl);
    f.Field("m_addButton", m_addButton);
    f.Field("m_removeButton", m_removeButton);
    f.Field("m_holdButton", m_holdButton);
    f.Field("m_reshapeButton", m_reshapeButton);
    f.Field("m_holdLabel", m_holdLabel);
    f.Field("m_statusText", m_statusText);
}

void FlockPage::Awake() {
    m_addClick.Listen(m_addButton.Get(), this, &FlockPage::AddAgent);
    m_removeClick.Listen(m_removeButton.Get(), this, &FlockPage::RemoveAgent);
    m_holdClick.Listen(m_holdButton.Get(), this, &FlockPage::ToggleHold);
    m_reshapeClick.Listen(m_reshapeButton.Get(), this, &FlockPage::ReshapePath);
    // Makes this page the receiver of the drag, which reaches it through ControlStart,
    // ControlChanged and ControlStop.
    if (TQCore::OffsetControl* control = m_offsetControl.Get()) {
        control->RegisterControllable(this);
    }
}

void FlockPage::Start() {
    for (int i = 0; i < m_startAgents; ++i) {
        // AddAgent applies the m_maxAgents limit itself, so a larger m_startAgents just makes the
        // last calls do nothing.
        AddAgent();
    }
}

int FlockPage::AgentCount() const {
    const TQCore::FlockLead* flock = m_flock.Get();
    return flock ? flock->SizeOfFlock() : 0;
}

void FlockPage::AddAgent() {
    TQCore::FlockLead* flock = m_flock.Get();
    const engine::Transform* leader = flock ? flock->GetLeadTransform() : nullptr;
    // The limit is tested before anything is instantiated. With m_maxAgents at 12, a press with 12
    // agents in the flock returns here.
    if (!flock || AgentCount() >= m_maxAgents) {
        return;
    }
    engine::GameObject* go =
        engine::Instantiate(m_agentTemplate, m_agentParent ? m_agentParent.Get() : nullptr);
    FlockAgent* agent = go ? go->GetComponent<FlockAgent>() : nullptr;
    if (!agent) {
        // A template without a FlockAgent can't join the flock, so the fresh object is destroyed
        // rather than left in the scene.
        if (go) {
            engine::Destroy(go);
        }
        return;
    }
    TQCore::IRandomSource& random = TQCore::GameRandom::Shared();
    // With no leader to gather around, the flock object's own position is the centre.
    const engine::Vec3 around = leader ? leader->GetPosition() : flock->GetTransform()->GetPosition();
    // The offset is up to 3 either way in x and z and nothing in y, so agents appear in a square
    // at the centre's height.
    go->GetTransform()->SetPosition(around + engine::Vec3{random.Range(-SPAWN_SPREAD, SPAWN_SPREAD), 0,
                                                          random.Range(-SPAWN_SPREAD, SPAWN_SPREAD)});
    agent->SetFlockLead(flock);
    // A newcomer takes on the current hold state; without this, an agent added during a hold would
    // not match the button's label.
    agent->SetFollowMode(m_holding ? FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER
                                   : FlockAgent::FollowMode::NORMAL);
    ShowStatus();
}

void FlockPage::RemoveAgent() {
    TQCore::FlockLead* flock = m_flock.Get();
    if (!flock) {
        return;
    }
    const auto& agents = flock->Agents();
    // Goes from the back of the list and skips handles whose agent is gone, so one press removes
    // one live agent if there is one. The break comes right after the removal, so the iterator
    // isn't used again once RemoveFlockLead has run.
    for (auto it = agents.rbegin(); it != agents.rend(); ++it) {
        if (FlockAgent* agent = it->Get()) {
            agent->RemoveFlockLead();
            engine::Destroy(agent->GetGameObject());
            break;
        }
    }
    ShowStatus();
}

void FlockPage::ToggleHold() {
    m_holding = !m_holding;
    if (TQCore::FlockLead* flock = m_flock.Get()) {
        for (const auto& handle : flock->Agents()) {
            if (FlockAgent* agent = handle.Get()) {
                agent->SetFollowMode(m_holding ? FlockAgent::FollowMode::DONT_MOVE_TOWARDS_LEADER
                                               : FlockAgent::FollowMode::NORMAL);
            }
        }
    }
    if (engine::ui::Text* label = m_holdLabel.Get()) {
        // The label names what the next press will do, not the present state: "FOLLOW" shows while
        // the flock is held.
        label->SetText(m_holding ? "FOLLOW" : "HOLD BACK");
    }
    ShowStatus();
}

void FlockPage::ReshapePath() {
    TQCore::Spline* path = m_path.Get();
    if (!path || m_reshapePositions.empty()) {
        return;
    }
    // The remainder wraps the counter round the list: with three positions the presses use 0, 1,
    // 2, then 0 again. The empty list was turned away above, so the division is never by zero.
    const engine::Vec3 to = m_reshapePositions[m_nextShape % m_reshapePositions.size()];
    // Raised before the mode is picked, so the first press sees 1 and gets Aligned, and the second
    // sees 2 and gets Mirrored.
    ++m_nextShape;
    // Alternate the anchor's handles between mirrored and merely aligned as it moves.
    path->SetControlPointMode(m_reshapeAnchor, m_nextShape % 2 == 0
                                                   ? TQCore::BezierControlPointMode::Mirrored
                                                   : TQCore::BezierControlPointMode::Aligned);
    // The mode is already set by now, so the anchor moves under its new mode.
    path->SetControlPoint(m_reshapeAnchor, to);
    ShowStatus();
}

void FlockPage::ControlStart() {
    if (const TQCore::Spline* path = m_path.Get()) {
        m_pointsAtPress = path->Points();
    }
}

void FlockPage::ControlChanged(engine::Vec2 offset) {
    TQCore::Spline* path = m_path.Get();
    // Empty saved points mean no drag is under way, or that the path had none when it began.
    if (!path || m_pointsAtPress.empty()) {
        return;
    }
    // Each change starts again from the points saved at the press, so offsets replace one another
    // instead of adding up. With m_dragMetres at 40, an offset of (0.25, -0.1) shifts every point
    // by 10 in x and -4 in z, however many changes came before.
    std::vector<engine::Vec3> moved = m_pointsAtPress;
    const engine::Vec3 shift{offset.x * m_dragMetres, 0, offset.y * m_dragMetres};
    for (engine::Vec3& p : moved) {
        p += shift;
    }
    path->SetPoints(std::move(moved));
}

void FlockPage::ControlStop() {
    m_pointsAtPress.clear();
}

void FlockPage::Update() {
    m_statusTimer -= engine::Time::DeltaTime();
    if (m_statusTimer <= 0) {
        ShowStatus();
    }
}

void FlockPage::ShowStatus() {
    // Reset before the checks below, so a missing flock or text is tried again after a quarter of
    // a second rather than each frame. A redraw by a button also puts off the timed one.
    m_statusTimer = STATUS_SECONDS;
    const TQCore::FlockLead* flock = m_flock.Get();
    engine::ui::Text* text = m_statusText.Get();
    if (!flock || !text) {
        return;
    }
    const engine::Transform* leader = flock->GetLeadTransform();
    const engine::Vec3 centre = flock->GetCentrePosition();
    // Without a leader the distance reads as 0.
    const float behind = leader ? TQCore::FlockLead::Flat(centre, leader->GetPosition()).Length() : 0;
    char line[160];
    std::snprintf(line, sizeof(line), "%d agents %s · the flock's centre is %.1f m from the leader",
                  flock->SizeOfFlock(), m_holding ? "held back" : "following", static_cast<double>(behind));
    text->SetText(line);
}
