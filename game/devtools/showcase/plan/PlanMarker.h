#pragma once
// How an object on a plan view's ground looks from above: an icon of a colour and size, turned with
// the object's heading (an arrow points along its forward) when asked.
//
// Authored: "m_icon" (an icon shape name, "Circle" by default), "m_color", "m_size" (canvas units),
// "m_turn", "m_order" (higher draws on top).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

class PlanMarker : public engine::Component {
    WC_TYPE_NAME(PlanMarker)
public:
    void Fields(engine::FieldSet& f) override;

    const std::string& GetIcon() const { return m_icon; }
    const engine::Color& GetColor() const { return m_color; }
    void SetColor(const engine::Color& color) { m_color = color; }
    float GetSize() const { return m_size; }
    void SetSize(float size) { m_size = size; }
    bool GetTurn() const { return m_turn; }
    int GetOrder() const { return m_order; }

private:
    std::string m_icon = "Circle";
    engine::Color m_color{1, 1, 1, 1};
    float m_size = 40;
    bool m_turn = false;
    int m_order = 0;
};
