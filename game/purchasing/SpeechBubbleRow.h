#pragma once
// One line of a speech bubble: a resource icon and a count.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class SpeechBubbleRow : public engine::Component {
    WC_TYPE_NAME(SpeechBubbleRow)
public:
    // Authored: "m_icon" (Image) and "m_quantity" (Text).
    void Fields(engine::FieldSet& f) override;

    // Shows the number as a plain decimal.
    virtual void SetQuantity(int quantity);
    // A sprite name, drawn as its shape (ResourceIcons).
    void SetIcon(const std::string& icon);

    engine::ui::Text* GetQuantityText() const;
    engine::ui::Image* GetIconImage() const;
    const std::string& GetIcon() const { return m_iconName; }

protected:
    void ShowText(std::string text);

private:
    engine::Handle<engine::ui::Image> m_icon;
    engine::Handle<engine::ui::Text> m_quantity;
    std::string m_iconName;
};

// The row of a rewarded offer's bubble: "+12".
class SpeechBubbleRowRV : public SpeechBubbleRow {
    WC_TYPE_NAME(SpeechBubbleRowRV)
public:
    void SetQuantity(int quantity) override;
};
