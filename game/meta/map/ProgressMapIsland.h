#pragma once
// One island of the level progression map: a picture moved sideways off the centre line, its
// animation states (old, active, locked, unlocking) and the seat of the player's icon.
//
// Authored: "m_positionalChild" (the element holding the picture), "m_islandImage" (its image),
// "m_animatorHelper" (defaults to the one on this object), "m_playerIconParent" (where the icon sits
// on this island), "m_label" (the text shown and hidden on the text layer).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>

#include <string>

namespace engine::ui {
class Image;
class RectTransform;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

class ProgressMapIsland : public engine::Component {
    WC_TYPE_NAME(ProgressMapIsland)
public:
    using Callback = std::function<void()>;

    static constexpr const char* ANIM_ISLAND_LOCKED = "Island_Locked";
    static constexpr const char* ANIM_ISLAND_OLD = "Island_Old";
    static constexpr const char* ANIM_ISLAND_UNLOCK = "Island_Unlock";
    static constexpr const char* ANIM_ISLAND_UNLOCKED_LOOP = "Island_Unlocked_Loop";
    static constexpr const char* ANIM_ISLAND_TEXT_HIDE = "Island_Text_Hide";
    static constexpr const char* ANIM_ISLAND_TEXT_SHOW = "Island_Text_Show";
    static constexpr int TEXT_LAYER = 1;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // Moves the picture to anchored x = xPos (keeping its y) and shows islandSprite; without a
    // picture the image is hidden.
    void Configure(float xPos, const engine::Color* islandSprite);
    void SetAsOldIsland();
    void SetAsActiveIsland();
    void SetAsFutureUnlock();
    // Plays "Island_Unlock"; unlockComplete runs once when it has played (at once when it cannot).
    void Unlock(Callback unlockComplete);
    void ShowUnlockText();
    void HideUnlockText();
    void SetLabel(const std::string& text);
    std::string GetLabel() const;

    // Where the picture is in the map: the island's local position less its picture's (the island
    // is turned half a turn).
    engine::Vec3 GetIslandPos() const;
    engine::Transform* GetPlayerIconParent() const;
    engine::ui::Image* GetIslandImage() const;

private:
    void Play(const char* state, int layer = 0);
    engine::Routine UnlockRoutine(Callback unlockComplete);

    engine::Handle<engine::ui::RectTransform> m_positionalChild;
    engine::Handle<engine::ui::Image> m_islandImage;
    engine::Handle<TQCore::AnimatorHelper> m_animatorHelper;
    engine::Handle<engine::Transform> m_playerIconParent;
    engine::Handle<engine::ui::Text> m_label;
};
