/*
 * Takes one chest from press to finished opening. A press is passed to the pop-up given in Config,
 * and nothing here opens the chest on its own. The two opening methods store the prize value, fill
 * in the text or picture, and start a routine that calls back after the animation. Neither sets
 * m_isOpen, so MarkOpen must be called as well, before a running shake ends, or the shake would
 * put the chest back to its default state.
 */
#include "game/meta/prizebox/PrizeBoxCell.h"

// Button.h holds a handle to Graphic and does not include it.
#include "engine/ui/Graphic.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/prizebox/PopUpPrizeBox.h"
#include "game/meta/rewards/ItemPicture.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/text/NumberFormat.h"

namespace TQGameplay {

WC_REGISTER_COMPONENT(PrizeBoxCell);
WC_REQUIRE_ANIMATION_STATES(PrizeBoxCell, PrizeBoxCell::ANIM_IDLE_SHAKE, PrizeBoxCell::ANIM_CHEST_OPEN,
                            PrizeBoxCell::ANIM_DEFAULT, PrizeBoxCell::ANIM_TOP_PRIZE_OPEN);

void PrizeBoxCell::Fields(engine::FieldSet& f) {
    f.Field("m_animator", m_animator);
    f.Field("m_amountText", m_amountText);
    f.Field("m_prizeImage", m_prizeImage);
    f.Field("m_button", m_button);
}

void PrizeBoxCell::Awake() {
    if (!m_animator) {
        m_animator = GetComponent<TQCore::AnimatorHelper>();
    }
    if (!m_button) {
        m_button = GetComponent<engine::ui::Button>();
    }
    // Needs the button found above, so it comes after the fallback lookup.
    m_press.Listen(m_button.Get(), this, &PrizeBoxCell::OnPress);
}

// Until this has run, m_parent is empty and OnPress does nothing.
void PrizeBoxCell::Config(PopUpPrizeBox* parent) {
    m_parent = engine::Handle<PopUpPrizeBox>(parent);
    m_isOpen = false;
    if (TQCore::AnimatorHelper* helper = m_animator.Get()) {
        helper->Play(ANIM_DEFAULT);
    }
}

engine::ui::Button* PrizeBoxCell::GetButton() const {
    return m_button.Get();
}

void PrizeBoxCell::OnPress() {
    if (PopUpPrizeBox* parent = m_parent.Get()) {
        parent->OnCellPressed(this);
    }
}

void PrizeBoxCell::OpenWithCoins(int amount, std::function<void()> onOpened) {
    m_prizeValue = amount;
    if (engine::ui::Text* text = m_amountText.Get()) {
        // The pattern groups thousands and keeps at least one digit: 12500 shows as "12,500" and 0
        // as "0".
        text->SetText(TQCore::NumberFormat::Format(amount, "#,##0"));
    }
    StartRoutine(PlayThen(ANIM_CHEST_OPEN, std::move(onOpened)));
}

void PrizeBoxCell::OpenWithTopPrize(const ItemPicture& picture, std::function<void()> onOpened) {
    m_prizeValue = PopUpPrizeBox::COSMETIC_VALUE;
    picture.ApplyTo(m_prizeImage.Get());
    StartRoutine(PlayThen(ANIM_TOP_PRIZE_OPEN, std::move(onOpened)));
}

// The callback is taken by value so that the coroutine owns it across the wait; a reference would
// dangle once the opening method returned. The state pointer is not copied, so pass a string that
// outlives the animation, as the ANIM_ constants do.
engine::Routine PrizeBoxCell::PlayThen(const char* state, std::function<void()> onOpened) {
    co_await AnimationDeadline::PlayAndWait(m_animator, state, 0);
    if (onOpened) {
        onOpened();
    }
}

void PrizeBoxCell::Wiggle() {
    if (!m_isOpen) {
        StartRoutine(ShakeThenSettle());
    }
}

engine::Routine PrizeBoxCell::ShakeThenSettle() {
    co_await AnimationDeadline::PlayAndWait(m_animator, ANIM_IDLE_SHAKE, 0);
    // Opened while it shook: the opening plays on.
    if (!m_isOpen) {
        if (TQCore::AnimatorHelper* helper = m_animator.Get()) {
            helper->Play(ANIM_DEFAULT);
        }
    }
}

} // namespace TQGameplay
