/*
 * Ties the life of a model in the scene to this component being enabled, and fits it to a
 * rectangle of the interface. OnEnable creates the instance, OnDisable destroys it, and Place, run
 * on enabling and again in each LateUpdate, turns the window's screen rectangle into a world
 * position, rotation and scale for the main camera.
 */
#include "game/devtools/showcase/ShowcaseModelView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/components/CameraComponent.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

WC_REGISTER_COMPONENT(ShowcaseModelView);

void ShowcaseModelView::Fields(engine::FieldSet& f) {
    f.Field("m_model", m_model);
    f.Field("m_window", m_window);
    f.Field("m_distance", m_distance);
    f.Field("m_modelHeight", m_modelHeight);
    f.Field("m_fill", m_fill);
    f.Field("m_yaw", m_yaw);
}

void ShowcaseModelView::OnEnable() {
    if (!m_window) {
        m_window = GetComponent<engine::ui::RectTransform>();
    }
    if (!m_instance && m_model.IsSet()) {
        // In the scene, not under the page: the page is interface, the model is drawn by the camera.
        m_instance = engine::Instantiate(m_model);
    }
    Place();
}

void ShowcaseModelView::OnDisable() {
    if (engine::GameObject* model = m_instance.Get()) {
        engine::Destroy(model);
    }
    // Cleared so that the next OnEnable creates a new model.
    m_instance = {};
}

void ShowcaseModelView::LateUpdate() {
    Place();
}

void ShowcaseModelView::Place() {
    engine::GameObject* model = m_instance.Get();
    const engine::ui::RectTransform* window = m_window.Get();
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    if (!model || !window || !camera) {
        return;
    }
    engine::Vec2 corners[4];
    window->GetScreenCorners(corners);
    // Taking minimum and maximum makes the result independent of the order in which the corners
    // arrive.
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    const float height = top - bottom;
    const engine::Camera view = camera->GetCamera();
    // Screen height and model height are divisors below, and a window without height would give a
    // scale of zero or less.
    if (height <= 0 || view.screenSize.y <= 0 || m_modelHeight <= 0) {
        return;
    }
    // World units per screen pixel at the model's distance.
    const float perPixel =
        2.0f * m_distance * std::tan(view.fieldOfView * 0.5f * 3.14159265f / 180.0f) / view.screenSize.y;
    // Continuing with a 500 pixel window, fill 0.85 and model height 2: 425 pixels are about 5.89
    // units, so the scale is about 2.94.
    const float scale = height * m_fill * perPixel / m_modelHeight;
    // Splits the unfilled share evenly above and below: 37.5 pixels each for that window. The
    // model's origin is put at this point, so it has to lie at the feet.
    const float feetY = bottom + height * (1.0f - m_fill) * 0.5f;
    engine::Transform* t = model->GetTransform();
    t->SetPosition(view.ScreenToWorldPoint({(left + right) * 0.5f, feetY, m_distance}));
    // Upright on the screen: the model's up is the camera's up.
    t->SetRotation(view.rotation * engine::Quat::Euler(0, m_yaw, 0));
    t->SetLocalScale({scale, scale, scale});
}
