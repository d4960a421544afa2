/*
 * Shows one resource's icon and quantity and plays its animations. Initialize sets the type and
 * icon and plays the appearance; later quantity updates and the count animation are separate calls
 * that the owner makes. A missing image, text or animator helper just drops its own part.
 */
#include "game/resources/ResourceCounter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/ResourceIcons.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(ResourceCounter);

void ResourceCounter::Fields(engine::FieldSet& f) {
    f.Field("m_icon", m_icon);
    f.Field("m_text", m_text);
    f.Field("m_animator", m_animator);
}

void ResourceCounter::Awake() {
    if (!m_animator) {
        m_animator = GetComponent<TQCore::AnimatorHelper>();
    }
}

void ResourceCounter::Initialize(const std::string& icon, GameEnums::ResourceType resourceType) {
    m_resourceType = resourceType;
    // An unknown sprite name leaves the image as it was; the counter still appears.
    ResourceIcons::Apply(m_icon.Get(), icon);
    PlayAppear();
}

void ResourceCounter::PlayAppear() {
    Play(ANIM_APPEAR);
}

void ResourceCounter::SetQuantityText(int quantity) {
    if (engine::ui::Text* text = m_text.Get()) {
        text->SetText(std::to_string(quantity));
    }
}

std::string ResourceCounter::GetQuantityText() const {
    const engine::ui::Text* text = m_text.Get();
    return text ? text->GetText() : std::string();
}

void ResourceCounter::PlayCountChange() {
    Play(ANIM_COUNTCHANGE);
}

void ResourceCounter::Play(const char* state) {
    if (TQCore::AnimatorHelper* animator = m_animator.Get()) {
        // The cross-fade time is 0, so the state cuts in at once, and no callback is passed
        // because nothing waits for the end.
        animator->Play(state, nullptr, 0, false, 0, 0);
    }
}
