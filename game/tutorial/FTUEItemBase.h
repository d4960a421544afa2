#pragma once
// A tutorial item: the thing one or more steps of the stage's tutorial show (a marker by a machine,
// a crack in the ground, the first barrels). Shown, it reveals its hint object after the step's delay
// and usually opens the purchase area it guards; when the player does what it asks, the owner of the
// guarded object hides it and the item records its completion in the save store, per level, so it
// never shows again there. An item used by several steps serves them in turn: each completion moves
// it on to its next step, whose key is its own.
//
// The item places itself at its anchor when it starts (by default the thing it guards), so the guide
// arrow and the screen-edge marker point there. Its hint text is the short line the game screen shows
// while its step is the next one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/IFTUEItem.h"

#include <functional>
#include <string>
#include <vector>

namespace TQCore {
class AnimatorHelper;
}
class CharacterBag;
class PurchaseArea;

class FTUEItemBase : public engine::Component, public IFTUEItem {
public:
    using Callback = std::function<void()>;
    static constexpr const char* ANIM_APPEAR = "Appear";
    static constexpr const char* ANIM_DISAPPEAR = "Disappear";

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;

    // Appends the index of a controller step that uses this item (in step order).
    void Config(int index);
    // Marks the item as showing; after `delay` seconds of scaled time reveals the hint and calls
    // delayCallback. Nothing when already showing.
    virtual void ShowFTUE(float delay, Callback delayCallback);
    // Hides the item and records its current step as complete. With unlockedDuringGameplay (an owner
    // reporting that the player did what it asks) nothing happens unless the item is showing; without
    // it (a step found complete again) the hint goes at once. A reveal still waiting is cancelled.
    void HideFTUE(bool unlockedDuringGameplay = true) override;
    bool IsShowingFTUE() const { return m_isShowing; }
    // The current step's completion, as saved.
    virtual bool HasCompleteFTUE() const;
    // The completion of the step with that controller index, as saved.
    bool HasCompleteStep(int stepIndex) const;
    // Keeps whatever the item guards closed while its step may not show yet.
    virtual void DisableObject() = 0;
    // The key of the current step (see GetFTUEKeyFor).
    std::string GetFTUEKey() const { return GetFTUEKeyFor(GetFTUEID()); }
    // The controller index of the step this item serves now; 0 without steps.
    int GetFTUEID() const;
    const std::vector<int>& GetStepIndices() const { return m_ids; }

    engine::GameObject* GetFTUEObject() const;
    const std::string& GetHintText() const { return m_hintText; }
    // The line the game screen shows while this item's step is next, for a worker carrying `bag`
    // (null: no worker on the stage).
    virtual const std::string& HintFor(const CharacterBag* /*bag*/) const { return m_hintText; }
    // Where the item stands: the anchor if authored, else what the kind guards (null: stay put).
    virtual engine::Transform* GetAnchor() const;

    // For items built in code (tests), before the item wakes; authored items set these in the scene.
    void SetFTUEObject(engine::GameObject* hint);
    void SetHintText(std::string text) { m_hintText = std::move(text); }

    // For the content check: the key of a step before the level part, whether the level part follows
    // the level played, and whether every reference the kind needs is authored.
    std::string KeyFor(int stepIndex) const { return GetFTUEKeyFor(stepIndex); }
    virtual bool KeyFollowsLevel() const { return true; }
    virtual bool HasWhatItNeeds() const { return true; }

    // The bool sub key of a step's completion: "_ftue_complete" + key + level adjustment.
    std::string CompletionSubKey(int stepIndex) const;

protected:
    // The item's key for a step: what each kind saves its completion under, before the level.
    virtual std::string GetFTUEKeyFor(int stepIndex) const = 0;
    // The level part of the completion key: the level the stage was loaded at, so completion is per
    // level (and stays the stage's own after the last stage of a level moves the counters on).
    virtual std::string GetLevelAdjustment() const;
    // Creation hook, run before the item's first DisableObject (kinds tell their owner of the item).
    virtual void OnCreated() {}
    // Records the current step as complete and moves on to the next step index.
    void CompleteFTUE();
    // Opens or closes a guarded purchase area with its speech bubble.
    static void SetAreaOpen(PurchaseArea* area, bool open);

    TQCore::AnimatorHelper* GetFTUEAnimator() const;

private:
    engine::Routine Reveal(float delay, Callback delayCallback);

    engine::Handle<engine::GameObject> m_ftueObject;
    engine::Handle<engine::Transform> m_anchor;
    std::string m_hintText;
    engine::Handle<TQCore::AnimatorHelper> m_ftueAnimator;
    bool m_isShowing = false;
    std::vector<int> m_ids;
    int m_ftueStage = 0;
    int m_level = 0;
    engine::RoutineHandle m_reveal;
};
