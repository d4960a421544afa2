/*
 * Polls the tutorial every frame but touches the interface only when the line changes. CurrentHint
 * goes from the level's controller to its next step's item and asks that item for a line suited to
 * the worker's bag. Update replaces the line with an empty one while m_stageOver is set or
 * m_showFrom lies ahead, two gates that the gameplay events move.
 */
#include "game/tutorial/guide/FTUEHintText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/characters/player/Player.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/tutorial/FTUEController.h"
#include "game/tutorial/FTUEItemBase.h"

WC_REGISTER_COMPONENT(FTUEHintText);

using GE = GameplayEvents;

void FTUEHintText::Fields(engine::FieldSet& f) {
    f.Field("m_text", m_text);
    f.Field("m_panel", m_panel);
    f.Field("m_startDelay", m_startDelay);
}

void FTUEHintText::GameplayEvents_GameStarted() {
    // Reopens the line after an earlier stage's full vehicle closed it.
    m_stageOver = false;
    m_showFrom = engine::Time::TimeAsDouble() + m_startDelay;
}

void FTUEHintText::Awake() {
    GE::SubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &FTUEHintText::GameplayEvents_VehicleFullEvent));
    GE::SubscribeGameStarted(GE::BasicDelegate::Bind(this, &FTUEHintText::GameplayEvents_GameStarted));
    m_subscribed = true;
    // The screen comes up as play starts.
    m_showFrom = engine::Time::TimeAsDouble() + m_startDelay;
    // Matches the empty m_shown. Update acts only on a change, so a panel authored visible would
    // otherwise stay up, without a hint, until the first one came and went.
    if (engine::GameObject* panel = m_panel.Get()) {
        panel->SetActive(false);
    }
}

void FTUEHintText::OnDestroy() {
    if (!m_subscribed) {
        return;
    }
    GE::UnsubscribeVehicleFullEvent(
        GE::BasicDelegate::Bind(this, &FTUEHintText::GameplayEvents_VehicleFullEvent));
    GE::UnsubscribeGameStarted(GE::BasicDelegate::Bind(this, &FTUEHintText::GameplayEvents_GameStarted));
    m_subscribed = false;
}

std::string FTUEHintText::CurrentHint() {
    const auto* tutorial =
        GameManager::Exist() ? GameManager::Instance()->GetLevelFTUEController<FTUEController>() : nullptr;
    const FTUEStep* next = tutorial && !tutorial->IsLevelComplete() ? tutorial->GetNextFTUEStep() : nullptr;
    const FTUEItemBase* item = next ? next->ftueItem.Get() : nullptr;
    if (!item) {
        return {};
    }
    // The search runs only while the handle is empty, not on each frame once a worker is found.
    if (!m_worker.Get()) {
        m_worker = engine::World::Current().FindObjectOfType<Player>();
    }
    const Player* worker = m_worker.Get();
    // With no worker the item is still asked, with a null bag.
    return item->HintFor(worker ? worker->GetBag() : nullptr);
}

void FTUEHintText::Update() {
    // With a start delay of 3 and play starting at time 10, the line stays empty until time 13.
    const bool quiet = m_stageOver || engine::Time::TimeAsDouble() < m_showFrom;
    const std::string hint = quiet ? std::string() : CurrentHint();
    if (hint == m_shown) {
        return;
    }
    m_shown = hint;
    // An empty hint leaves the old words in place; hiding the panel is what removes them from
    // view.
    if (engine::ui::Text* text = m_text.Get(); text && !hint.empty()) {
        text->SetText(hint);
    }
    if (engine::GameObject* panel = m_panel.Get()) {
        panel->SetActive(!hint.empty());
    }
}
