#pragma once
// A tutorial built in code over purchase areas with recording owners: items that guard the areas,
// a controller with its steps in the game manager's tutorial slot, and the hub's tutorial events
// counted. Owners hide their item when they are bought, as machines and spawners do.
#include "game/purchasing/PurchaseFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/tutorial/FTUEController.h"
#include "game/tutorial/items/GuardedAreaFTUEItem.h"

#include <string>
#include <vector>

namespace tutorialtest {

using purchasetest::FakeOwner;
using purchasetest::Level;
using RT = GameEnums::ResourceType;

// Guards one purchase area; its key is its name and the step index.
class AreaItem : public GuardedAreaFTUEItem {
    WC_TYPE_NAME(AreaItem)
public:
    PurchaseArea* GetGuardedArea() const override { return area.Get(); }
    engine::Handle<PurchaseArea> area;
    std::string key;

protected:
    std::string GetFTUEKeyFor(int stepIndex) const override { return key + std::to_string(stepIndex); }
};

struct Guarded {
    FakeOwner* owner = nullptr;
    PurchaseArea* area = nullptr;
    AreaItem* item = nullptr;
};

class TutorialFixture : public purchasetest::PurchaseFixture {
protected:
    void SetUp() override {
        PurchaseFixture::SetUp();
        GameplayEvents::ResetRaiseCounts();
    }
    void Relaunch() {
        PurchaseFixture::Relaunch();
        GameplayEvents::ResetRaiseCounts();
    }

    // An area of `levels` one-barrel levels for an owner called `id`, and an item guarding it with a
    // hint object. The owner hides the item on every purchase.
    Guarded MakeGuarded(const std::string& id, int levels = 1) {
        Guarded g;
        g.owner = MakeOwner(id);
        std::vector<PurchaseArea::PurchaseAreaDataMultiple> table;
        for (int i = 0; i < levels; ++i) {
            table.push_back(Level({{RT::OIL_BARREL, 1}}));
        }
        g.area = MakeArea(g.owner, std::move(table));
        engine::GameObject* go = engine::GameObject::Create("Item_" + id);
        go->SetActive(false);
        g.item = go->AddComponent<AreaItem>();
        g.item->area = g.area;
        g.item->key = id;
        g.item->SetFTUEObject(engine::GameObject::Create("Hint_" + id, go->GetTransform()));
        go->SetActive(true);
        engine::Handle<AreaItem> item(g.item);
        g.owner->onPurchased = [item](int) {
            if (AreaItem* shown = item.Get()) {
                shown->HideFTUE(true);
            }
        };
        return g;
    }

    static FTUEStep Step(FTUEItemBase* item, std::vector<PurchaseArea*> required = {}, int connections = 0) {
        FTUEStep step;
        step.ftueItem = item;
        for (PurchaseArea* area : required) {
            PurchaseAreaStep need;
            need.m_purchaseArea = area;
            need.m_purchaseLevel = 1;
            step.requiredPurchasesBeforeShow.push_back(need);
        }
        step.minNumPipeConnectionsBeforeShow = connections;
        step.showArrow = true;
        return step;
    }

    // The controller with these steps, in the tutorial slot.
    FTUEController* MakeController(std::vector<FTUEStep> steps) {
        engine::GameObject* go = engine::GameObject::Create("Tutorial");
        go->SetActive(false);
        auto* controller = go->AddComponent<FTUEController>();
        controller->EditSteps() = std::move(steps);
        GameManager::Instance();
        go->SetActive(true);
        return controller;
    }

    // Play starts; the first evaluation follows a frame later.
    void StartPlay() {
        GameplayEvents::SendGameStartedEvent();
        PurchaseFixture::Step(2);
    }
    // Bought as the player would, at once; the tutorial hears of it a frame later.
    void Buy(PurchaseArea* area) {
        area->ForcePurchase();
        PurchaseFixture::Step(2);
    }
    static bool Open(const PurchaseArea* area) { return area->GetArea()->IsActiveSelf(); }
    static bool HintShown(const FTUEItemBase* item) { return item->GetFTUEObject()->IsActiveSelf(); }
    static bool Saved(const std::string& key) {
        return Corvane::GetBool(SaveKeys::BOOL_VALUE, false, std::string(SaveKeys::SUB_FTUE_COMPLETE) + key);
    }
    static std::uint64_t Count(const std::string& event) { return GameplayEvents::RaiseCounts()[event]; }
    // The index of the controller's next step, -1 for none.
    static int Next(const FTUEController* controller) {
        const FTUEStep* next = controller->GetNextFTUEStep();
        return next ? static_cast<int>(next - controller->GetSteps().data()) : -1;
    }
};

} // namespace tutorialtest
