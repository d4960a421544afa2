#pragma once
// The customisation shop: a tab per category and a button per item of the open tab, with the random
// unlock of the open category (its current price, shown when more than m_minButtonsAvailable of its
// random items are still locked, pressable when affordable). The random unlock sweeps a highlight
// over those buttons, slowing loop by loop, lands on one drawn from the run's shared random source
// (seeded by --seed), pays the price,
// unlocks and puts the item on, and raises the category's price. A shop button's press blocks input
// for a moment.
//
// The first visit opens on the forced tab, else on the category of the most expensive item the
// player can afford, else on the first. Back tells ObjectCustomisationScreenShown(false) and calls
// the completion set with SetOnComplete.
//
// Authored: "m_upgradeTabsRoot", "m_upgradePanelsRoot", "m_tabTemplate", "m_buttonTemplate",
// "m_blockInputForXAfterPressed" (0.75), "m_inputBlocker", "m_unlockRandomText",
// "m_unlockRandomButton", "m_minButtonsAvailable", "m_numberLoops" (3), "m_delayTime" (0.06),
// "m_unlockRandomAnimatorHelper".
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/screens/Screen.h"
#include "game/util/math/RandomSource.h"
#include "game/util/widgets/ClickListener.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

namespace TQGameplay {

class ObjectCustomisationCategoryData;
class ObjectCustomisationCategoryUIItem;
class ObjectCustomisationUIItem;

class ObjectCustomisationScreen : public TQUserInterface::Screen {
    WC_TYPE_NAME(ObjectCustomisationScreen)
public:
    static constexpr const char* ANIM_RANDOM_BUTTON_IDLE = "RandomButton-Idle";
    static constexpr const char* ANIM_RANDOM_BUTTON_DEACTIVATED = "RandomButton-Deactivated";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBackPressed() override;

    void SetOnComplete(std::function<void()> onComplete) { m_onComplete = std::move(onComplete); }
    void OpenCategory(ObjectCustomisationCategoryUIItem* tab);
    void OnTabPressed(ObjectCustomisationCategoryUIItem* tab);
    void OnRandomUnlockPressed();
    // The random unlock's price and button for the open category.
    void RefreshRandomValues();

    const std::vector<engine::Handle<ObjectCustomisationUIItem>>& SpawnedButtons() const {
        return m_spawnedButtons;
    }
    ObjectCustomisationCategoryUIItem* GetTab(const ObjectCustomisationCategoryData* category) const;
    const ObjectCustomisationCategoryData* GetOpenCategory() const;
    int AvailableRandomUnlocks() const { return static_cast<int>(m_availableRandomUnlockButtons.size()); }
    bool IsRandomUnlockRunning() const { return m_randomRunning; }
    bool IsInputBlocked() const;
    // A generator of its own instead of the run's shared one (tests).
    void SetRandomSeed(std::uint64_t seed) { m_ownRandom.emplace(seed); }

private:
    void CreateTabs();
    void CollectRandomUnlockButtons();
    void BaseBank_MoneyValueChanged(std::int64_t value, const std::string& currency);
    void ObjectCustomisationEvents_ButtonPressed();
    engine::Routine BlockInputForAWhile();
    engine::Routine RandomUnlock();
    void ShowBlocker(bool shown);

    engine::Handle<engine::Transform> m_upgradeTabsRoot;
    engine::Handle<engine::Transform> m_upgradePanelsRoot;
    engine::TemplateRef m_tabTemplate;
    engine::TemplateRef m_buttonTemplate;
    float m_blockInputForXAfterPressed = 0.75f;
    engine::Handle<engine::GameObject> m_inputBlocker;
    engine::Handle<engine::ui::Text> m_unlockRandomText;
    engine::Handle<engine::ui::Button> m_unlockRandomButton;
    int m_minButtonsAvailable = 0;
    int m_numberLoops = 3;
    float m_delayTime = 0.06f;
    engine::Handle<TQCore::AnimatorHelper> m_unlockRandomAnimatorHelper;

    engine::Handle<ObjectCustomisationCategoryUIItem> m_currentSelectedTab;
    std::vector<engine::Handle<ObjectCustomisationCategoryUIItem>> m_spawnedTabs;
    std::vector<engine::Handle<ObjectCustomisationUIItem>> m_spawnedButtons;
    std::vector<engine::Handle<ObjectCustomisationUIItem>> m_availableRandomUnlockButtons;
    std::function<void()> m_onComplete;
    engine::RoutineHandle m_blockRoutine;
    bool m_randomRunning = false;
    bool m_listening = false;
    std::optional<TQCore::SeededRandom> m_ownRandom;
    ClickListener m_randomClick;
};

} // namespace TQGameplay
