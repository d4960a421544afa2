/*
 * Gives purchasing tests the actors of a purchase and the means to drive it: a test makes an
 * owner, builds an area for it from a prefab, fills a carrier's bag, then steps frames with the
 * carrier inside. Results come back as calls recorded on the owner, as experience events and log
 * lines gathered in the fixture, and through small static readers. The readers for bubble text and
 * remaining need turn a missing row or need into a plain value, so a test can compare it directly.
 * Objects are handed out as raw pointers, which must not be used after a relaunch.
 */
#pragma once
// Purchase areas from their templates, an owner that records its calls, a character with a bag, and
// the experience events, in a world with physics and animation over a running service layer.
#include "game/resources/CarryFixture.h"
#include "game/resources/ResourceTestSupport.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/bag/CharacterBagWorker.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/purchasing/IPurchaseAreaInterface.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/purchasing/PurchaseAreaVehicle.h"
#include "game/purchasing/SpeechBubble.h"
#include "game/purchasing/SpeechBubbleRow.h"

#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace purchasetest {

using RT = GameEnums::ResourceType;

// Records every OnPurchased; the hook runs inside the call, as an owner's reaction would.
class FakeOwner : public engine::Component, public IPurchaseAreaInterface {
public:
    static constexpr const char* TYPE_NAME = "FakePurchaseOwner";
    const char* GetTypeName() const override { return TYPE_NAME; }

    struct Call {
        int level;
        CharacterBase* buyer;
        bool fromSave;
        // Lets a test compare whole call lists; the buyer is compared by address.
        bool operator==(const Call&) const = default;
    };

    void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSavedData) override {
        // Recorded before the hook runs, so a hook that reads calls already finds its own purchase
        // last in the list.
        calls.push_back({purchaseLevel, buyer, purchasedFromSavedData});
        if (onPurchased) {
            onPurchased(purchaseLevel);
        }
    }
    std::string GetConnectedClientID() override { return id; }
    int GetLevelOverrideIndex() override { return levelOverride; }

    std::string id = "machine_a";
    int levelOverride = -1;
    std::vector<Call> calls;
    std::function<void(int)> onPurchased;
};

// A character that only carries.
class Carrier : public CharacterBase {
public:
    static constexpr const char* TYPE_NAME = "PurchaseTestCarrier";
    const char* GetTypeName() const override { return TYPE_NAME; }
    void IdleOnUpdate() override {}
    void MovementOnUpdate() override {}
    void MovementOnFixedUpdate() override {}
    void SetBag(CharacterBag* bag) { m_bag = bag; }
};

struct Need {
    RT type;
    int count;
};

// One purchase level from a list of needs, in the order given. A type listed twice stays two
// entries: {A, 2}, {A, 3} is not merged into 5.
inline PurchaseArea::PurchaseAreaDataMultiple Level(std::vector<Need> needs) {
    std::vector<PurchaseAreaData> data;
    for (const Need& n : needs) {
        data.emplace_back(carrytest::DataOf(n.type), n.count);
    }
    return PurchaseArea::PurchaseAreaDataMultiple(std::move(data));
}

class PurchaseFixture : public CarryFixture {
protected:
    // Every area made here lands on this one spot, so a test with two areas must move one to keep
    // them apart.
    static constexpr engine::Vec3 AREA_POS{5, 0, 2};

    struct Xp {
        float amount;
        engine::Vec3 pos;
    };

    void SetUp() override {
        // The base goes first because AddAnimation registers with m_world.
        CarryFixture::SetUp();
        AddAnimation();
        GameplayEvents::SubscribeIncreaseLevelProgressBarEvent(
            GameplayEvents::IncreaseLevelProgressBar::Bind(this, [this](float amount, engine::Vec3 pos) {
                m_xp.push_back({amount, pos});
            }));
        engine::SetLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The sink and the event handler both capture this, so they are detached before the
        // fixture goes away.
        engine::SetLogSink(nullptr);
        // This lambda is not the one from SetUp; the bound this is what the two bindings have in
        // common.
        GameplayEvents::UnsubscribeIncreaseLevelProgressBarEvent(
            GameplayEvents::IncreaseLevelProgressBar::Bind(this, [](float, engine::Vec3) {}));
        CarryFixture::TearDown();
    }
    // Quit and launch again; every object is gone.
    void Relaunch() {
        // The event records and log lines gathered so far are kept, so a test that counts them
        // after a relaunch should clear them first.
        Restart();
        AddAnimation();
    }

    FakeOwner* MakeOwner(const std::string& id = "machine_a") {
        auto* owner = engine::GameObject::Create("Owner_" + id)->AddComponent<FakeOwner>();
        owner->id = id;
        return owner;
    }

    // The authored area with these levels, initialised for the owner.
    template <class T = PurchaseArea>
    T* MakeArea(FakeOwner* owner, std::vector<PurchaseArea::PurchaseAreaDataMultiple> levels,
                bool cap = true) {
        // Only the exact type PurchaseAreaVehicle picks the vehicle prefab; a class derived from
        // it would get the plain one.
        const char* path = std::is_same_v<T, PurchaseAreaVehicle> ? "Prefabs/Purchasing/PurchaseAreaVehicle"
                                                                  : "Prefabs/Purchasing/PurchaseArea";
        engine::GameObject* go = engine::Instantiate(path);
        EXPECT_NE(go, nullptr);
        go->GetTransform()->SetPosition(AREA_POS);
        T* area = go->GetComponent<T>();
        // Levels go in before Initialize, so that it starts from the test's needs and not the
        // prefab's.
        area->SetPurchaseLevels(std::move(levels));
        area->Initialize(owner, cap);
        return area;
    }

    Carrier* MakeCarrier(int extraSlots = 10) {
        engine::GameObject* go = engine::GameObject::Create("Carrier");
        auto* carrier = go->AddComponent<Carrier>();
        auto* bag = engine::GameObject::Create("Bag", go->GetTransform())->AddComponent<CharacterBagWorker>();
        bag->Config("carrier_");
        bag->SetTempBagSlotSize(extraSlots);
        carrier->SetBag(bag);
        return carrier;
    }

    void Carry(Carrier* carrier, const std::vector<RT>& types) {
        CharacterBag* bag = carrier->GetBag();
        for (RT type : types) {
            // A failed assertion returns from this helper only: the remaining items and the frames
            // below are skipped, but the calling test runs on.
            ASSERT_FALSE(bag->IsBagFull());
            bag->AddItem(carrytest::MakeItem(type));
        }
        Step(15);
    }

    // The character stands in the area and keeps trying, as the player does every frame when still.
    void StandIn(PurchaseArea* area, Carrier* carrier, int frames = 240) {
        // Entry is signalled once by a direct call, so the carrier's position plays no part in it.
        // The default 240 frames are four seconds at 60 a second, and nothing signals the exit:
        // call Leave for that.
        area->OnPlayerEnter(carrier);
        for (int i = 0; i < frames; ++i) {
            area->TryInteract(carrier);
            Step();
        }
    }
    void Leave(PurchaseArea* area) { area->OnPlayerExit(); }

    static std::string RowText(PurchaseArea* area, RT type) {
        SpeechBubbleRow* row = area->GetSpeechBubble() ? area->GetSpeechBubble()->GetRow(type) : nullptr;
        return row && row->GetQuantityText() ? row->GetQuantityText()->GetText() : std::string("<none>");
    }
    static int Remaining(PurchaseArea* area, RT type) {
        const PurchaseAreaData* data = area->TryGetPurchaseAreaData(type);
        // -1 means the area has no data for this type, while 0 means the need is there and met.
        return data ? data->GetNumRemaining() : -1;
    }
    static std::optional<PurchaseAreaSaveData> Record(const std::string& id, int level = 0) {
        return HybridSaveManager::GetSavedDataFromKey<PurchaseAreaSaveData>(id, level);
    }
    static int BagCount(CharacterBase* character, RT type) {
        return character->GetBag()->GetTotalBagCount(type);
    }

    void AddAnimation() {
        m_animation = std::make_unique<engine::AnimationSystem>();
        // The world gets a raw pointer and the fixture keeps ownership, so a replacement is made
        // only after Restart.
        m_world->AddSystem(m_animation.get());
    }

    std::unique_ptr<engine::AnimationSystem> m_animation;
    std::vector<Xp> m_xp;
    std::vector<std::string> m_log;
};

} // namespace purchasetest
