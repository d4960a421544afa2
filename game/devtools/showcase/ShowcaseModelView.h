#pragma once
// A 3-D model shown through a window of a showcase page: while the page is shown, the model (a
// template) stands in the scene behind the window's rectangle, facing the camera, sized so it fills
// the window's height, its feet near the window's bottom. The page's card leaves the window open and
// the sky is the camera's clear colour, so the scene shows through it. The model goes with the page.
//
// Authored: "m_model" (template), "m_window" (the RectTransform to fill; defaults to this object's),
// "m_distance" (from the camera), "m_modelHeight" (the model's own height), "m_fill" (share of the
// window's height), "m_yaw" (degrees the model turns from facing the camera).
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

class ShowcaseModelView : public engine::Component {
    WC_TYPE_NAME(ShowcaseModelView)
public:
    void Fields(engine::FieldSet& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    engine::GameObject* GetModel() const { return m_instance.Get(); }

private:
    void Place();

    engine::TemplateRef m_model;
    engine::Handle<engine::ui::RectTransform> m_window;
    float m_distance = 12.0f;
    float m_modelHeight = 2.0f;
    float m_fill = 0.85f;
    float m_yaw = 200.0f;
    engine::Handle<engine::GameObject> m_instance;
};
