#pragma once
// The flocking and splines page: a leader walks a looped path (a pattern: once round the spline,
// then a pause) and a flock of agents follows it, matching its speed, drawn towards it and keeping
// apart. Buttons add and remove agents, hold the flock back (agents stop closing in but keep the
// leader's pace), and reshape the path by moving one anchor (its handles follow its mode); a drag
// on the plan slides the whole path.
//
// Authored: "m_flock", "m_path", "m_agentTemplate", "m_agentParent", "m_startAgents" (4),
// "m_maxAgents" (12), "m_reshapeAnchor" (a control point index), "m_reshapePositions" (where it goes,
// in turn), "m_dragMetres" (metres a drag across the whole screen moves the path), "m_offsetControl",
// "m_addButton", "m_removeButton", "m_holdButton", "m_reshapeButton", "m_holdLabel", "m_statusText".
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/util/splines/IOffsetControllable.h"
#include "game/util/widgets/ClickListener.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQCore {
class FlockLead;
class OffsetControl;
class Spline;
} // namespace TQCore

class FlockPage : public engine::Component, public TQCore::IOffsetControllable {
    WC_TYPE_NAME(FlockPage)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void AddAgent();
    void RemoveAgent();
    void ToggleHold();
    void ReshapePath();
    bool IsHolding() const { return m_holding; }
    int AgentCount() const;

    void ControlStart() override;
    void ControlChanged(engine::Vec2 offset) override;
    void ControlStop() override;

private:
    void ShowStatus();

    engine::Handle<TQCore::FlockLead> m_flock;
    engine::Handle<TQCore::Spline> m_path;
    engine::TemplateRef m_agentTemplate;
    engine::Handle<engine::Transform> m_agentParent;
    int m_startAgents = 4;
    int m_maxAgents = 12;
    int m_reshapeAnchor = 3;
    std::vector<engine::Vec3> m_reshapePositions;
    float m_dragMetres = 40;
    engine::Handle<TQCore::OffsetControl> m_offsetControl;
    engine::Handle<engine::ui::Button> m_addButton;
    engine::Handle<engine::ui::Button> m_removeButton;
    engine::Handle<engine::ui::Button> m_holdButton;
    engine::Handle<engine::ui::Button> m_reshapeButton;
    engine::Handle<engine::ui::Text> m_holdLabel;
    engine::Handle<engine::ui::Text> m_statusText;

    bool m_holding = false;
    int m_nextShape = 0;
    std::vector<engine::Vec3> m_pointsAtPress;
    float m_statusTimer = 0;
    ClickListener m_addClick;
    ClickListener m_removeClick;
    ClickListener m_holdClick;
    ClickListener m_reshapeClick;
};
