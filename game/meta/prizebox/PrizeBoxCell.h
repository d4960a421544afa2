#pragma once
// One chest of the prize box: pressed, it asks the pop-up to open it; opened, it shows its coins
// ("PrizeChestCell-ChestOpen") or the cosmetic's picture ("PrizeChestCell-TopPrizeOpen") and tells
// the pop-up when the opening has played. Closed chests shake now and then.
//
// Authored: "m_animator" (the AnimatorHelper; defaults to the one on this object), "m_amountText",
// "m_prizeImage", "m_button" (defaults to the one on this object).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/util/widgets/ClickListener.h"

#include <functional>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

namespace TQGameplay {

struct ItemPicture;
class PopUpPrizeBox;

class PrizeBoxCell : public engine::Component {
    WC_TYPE_NAME(PrizeBoxCell)
public:
    static constexpr const char* ANIM_IDLE_SHAKE = "PrizeChestCell-IdleShake";
    static constexpr const char* ANIM_CHEST_OPEN = "PrizeChestCell-ChestOpen";
    static constexpr const char* ANIM_CHEST_OPEN_LOOP = "PrizeChestCell-ChestOpenLoop";
    static constexpr const char* ANIM_DEFAULT = "PrizeChestCell-Default";
    static constexpr const char* ANIM_TOP_PRIZE_OPEN = "PrizeChestCell-TopPrizeOpen";
    static constexpr const char* ANIM_TOP_PRIZE_LOOP = "PrizeChestCell-TopPrizeLoop";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    void Config(PopUpPrizeBox* parent);
    void OnPress();
    bool IsOpen() const { return m_isOpen; }
    void MarkOpen() { m_isOpen = true; }
    int GetPrizeValue() const { return m_prizeValue; }
    engine::ui::Button* GetButton() const;

    // The opening; onOpened runs once it has played (at once without an animator).
    void OpenWithCoins(int amount, std::function<void()> onOpened);
    void OpenWithTopPrize(const ItemPicture& picture, std::function<void()> onOpened);
    // A closed chest shakes once, then settles.
    void Wiggle();

private:
    engine::Routine PlayThen(const char* state, std::function<void()> onOpened);
    engine::Routine ShakeThenSettle();

    engine::Handle<TQCore::AnimatorHelper> m_animator;
    engine::Handle<engine::ui::Text> m_amountText;
    engine::Handle<engine::ui::Image> m_prizeImage;
    engine::Handle<engine::ui::Button> m_button;
    bool m_isOpen = false;
    int m_prizeValue = 0;
    engine::Handle<PopUpPrizeBox> m_parent;
    ClickListener m_press;
};

} // namespace TQGameplay
