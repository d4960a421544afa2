#pragma once
// Interface markers for world objects: while a tracked object is off screen its marker sits at the
// screen edge in the object's direction (a margin kept from the edges), optionally turned to point
// at it and scaled by how far off it is; on screen the marker hides unless told to stay. Markers are
// placed after every other per-frame update, in the rectangle of this object's parent, from the
// centre. Each target's enter and exit notifications fire at most once.
//
// Instance() is the latest created (one on the game screen); null when there is none.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/tutorial/guide/OnScreenIndicatorTargetData.h"

#include <vector>

namespace engine {
class CameraComponent;
}

class OnScreenIndicators : public engine::Component {
    WC_TYPE_NAME(OnScreenIndicators)
public:
    using Callback = OnScreenIndicatorTargetData::Callback;

    static constexpr int MAX_ITERATIONS = 1000;
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 0.005f;
    static constexpr float DOUBLE_SCREEN_SIZE = 2.0f;

    static OnScreenIndicators* Instance();

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Registers `indicatorTemplate` as a marker template if it is not one yet, then tracks `target`
    // with a marker made from it. Returns the entry's id.
    int AddTarget(engine::GameObject* target, const engine::TemplateRef& indicatorTemplate,
                  bool forceShowOnScreen = false, Callback enterScreenCallback = {},
                  Callback exitScreenCallback = {});
    // Tracks `target` with a marker made from template `indicatorModelIndex` (the default one when
    // the index is past the end). A target already tracked gets a second entry. Returns the id.
    int AddTarget(engine::GameObject* target, bool forceShowOnScreen = false, int indicatorModelIndex = 0,
                  Callback enterScreenCallback = {}, Callback exitScreenCallback = {});
    // The first entry for the target loses its marker and leaves the list; nothing when none.
    void RemoveTarget(engine::GameObject* target);
    void ClearAllTargets();
    void RegisterIndicatorObject(const engine::TemplateRef& indicator);
    // Switches the marker of the entry at that list position; out of range is ignored.
    void ToggleIndicator(int indicatorIndex, bool isActive = false);
    // The list position of the entry with that id, or -1.
    int GetIndicatorIndex(int uniqueID) const;
    void SetTargetCamera(engine::CameraComponent* camera);
    void Show() { m_showing = true; }
    void Hide() { m_showing = false; }

    const std::vector<OnScreenIndicatorTargetData>& GetTargets() const { return m_targetData; }
    bool IsShowing() const { return m_showing; }
    void SetOptions(bool rotate, bool clearOnScreenExit, bool projectDirection, bool scaleWithDistance);

private:
    engine::CameraComponent* Camera() const;
    // Places one entry's marker for this frame (or hides it).
    void Place(OnScreenIndicatorTargetData& data, const engine::CameraComponent& camera, engine::Vec2 screen,
               engine::Vec2 rect, float deltaTime);
    engine::Vec3 ProjectAlongForward(OnScreenIndicatorTargetData& data,
                                     const engine::CameraComponent& camera) const;
    static bool InView(const engine::Vec3& viewport);
    static void Notify(OnScreenIndicatorTargetData& data, bool entered);

    engine::TemplateRef m_indicatorModel;
    bool m_rotate = false;
    bool m_clearOnScreenExit = false;
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    bool m_framerateIndependent = false;
    float m_edgeBuffer = 50;
    float m_projectionStep = 1;
    float m_maxScale = 2;
    float m_minScale = 1;
    float m_moveSpeedScaled = 0;
    bool m_showing = true;
    std::vector<OnScreenIndicatorTargetData> m_targetData;
    std::vector<engine::TemplateRef> m_indicators;
    engine::Handle<engine::CameraComponent> m_targetCamera;
    // Ids only grow, so an id never names two entries.
    int m_nextId = 0;
};
