#pragma once
// What a layout group should know about one child: leave it alone, or use these sizes in place
// of its own (negative: its own).
#include "engine/core/Math.h"
#include "engine/ui/UiComponent.h"

namespace engine::ui {

class LayoutElement final : public UiComponent {
    WC_TYPE_NAME(LayoutElement)
public:
    UiPart Part() const override { return UiPart::LayoutElement; }
    void Fields(FieldSet& f) override;

    bool GetIgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool on) {
        m_ignoreLayout = on;
        MarkLayoutChanged();
    }
    float GetPreferredWidth() const { return m_preferredWidth; }
    float GetPreferredHeight() const { return m_preferredHeight; }
    void SetPreferredSize(float w, float h) {
        m_preferredWidth = w;
        m_preferredHeight = h;
        MarkLayoutChanged();
    }

private:
    bool m_ignoreLayout = false;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
};

} // namespace engine::ui
