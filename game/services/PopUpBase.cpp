/*
 * Runs a pop-up from template to destruction. Show instantiates, Initialise picks the component
 * and places it on the canvas, InitialiseBase counts it and subscribes to the back button, Close
 * plays the outro, and FinishClose runs the callback and destroys the object. OnDestroy undoes the
 * counting and the subscription. The static count is shared by all pop-ups and decides whether the
 * back button acts, while an optional analytics record is reached by key through GetSchema.
 */
#include "game/services/PopUpBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "game/core/GameLog.h"
#include "game/persistence/Corvane.h"
#include "game/services/AnalyticsService.h"
#include "game/services/CoreEvents.h"
#include "game/services/IUIAnimator.h"
#include "game/services/ServiceCanvas.h"
#include "game/services/Trellis.h"
#include "game/util/audio/AudioSoundList.h"

namespace TQCore::UI {

WC_REGISTER_COMPONENT(PopUpBase);

PopUpBase* PopUpBase::Show(const std::string& templateName, Callback closedCallback, PickFn pick) {
    engine::GameObject* created = engine::Instantiate(templateName);
    if (!created) {
        GameLog("pop-up template \"" + templateName + "\" not found");
        return nullptr;
    }
    return Initialise(created, std::move(closedCallback), pick);
}

PopUpBase* PopUpBase::Initialise(engine::GameObject* model, Callback closedCallback, PickFn pick) {
    if (!model) {
        return nullptr;
    }
    engine::Transform* canvas = ServiceCanvas::GetCanvas();
    // pick is the Pick<T> of the requested type, so an object without that component gives null
    // and is destroyed below.
    PopUpBase* popUp = canvas ? pick(model) : nullptr;
    if (!popUp) {
        // An uninitialised copy would sit on the canvas uncounted, covering the interface.
        GameLog(canvas ? "pop-up \"" + model->GetName() + "\" has no pop-up of the requested kind"
                       : "no service canvas; pop-up \"" + model->GetName() + "\" not shown");
        engine::Destroy(model);
        return nullptr;
    }
    model->GetTransform()->SetParent(canvas, false);
    // Last sibling, so the newest pop-up draws above the earlier ones.
    model->GetTransform()->SetAsLastSibling();
    CoreEvents::SendPopupShown(popUp);
    popUp->InitialiseBase(std::move(closedCallback));
    return popUp;
}

void PopUpBase::InitialiseBase(Callback closedCallback) {
    m_closedcallback = std::move(closedCallback);
    // A repeated call only swaps the callback; counting or subscribing twice would not be undone
    // by the single OnDestroy.
    if (m_counted) {
        return;
    }
    m_counted = true;
    ++s_popupsActive;
    // The handle holds a Component, so the interface pointer is cast here and cast back in Close.
    m_uiAnimator = dynamic_cast<engine::Component*>(GetComponent<IUIAnimator>());
    UIEvents::SendPopUpShown(s_popupsActive);
    CoreEvents::SubscribeSystemBackPressed(
        CoreEvents::BasicDelegate::Bind(this, &PopUpBase::HandleBackPressed));
}

void PopUpBase::Close() {
    if (m_closing) {
        return;
    }
    m_closing = true;
    Corvane::PlaySFX(Corvane::GetAudioSoundList().ButtonNegative);
    auto* animator = dynamic_cast<IUIAnimator*>(m_uiAnimator.Get());
    if (animator && animator->HasState(ANIM_OUTRO)) {
        // The outro may outlast the pop-up, so the callback holds a handle and does nothing once
        // it is gone.
        engine::Handle<PopUpBase> self(this);
        animator->Play(ANIM_OUTRO, [self] {
            if (PopUpBase* p = self.Get()) {
                p->FinishClose();
            }
        });
    } else {
        FinishClose();
    }
    // The record is written now, without waiting for the outro.
    if (GetSchema()) {
        if (AnalyticsService* analytics = Trellis::Analytics()) {
            analytics->CloseKeyedEvent(m_analyticSchemaKey);
        }
        m_analyticSchemaKey = -1;
    }
}

void PopUpBase::FinishClose() {
    // Moved out and cleared first, so the callback runs at most once even if it re-enters.
    Callback callback = std::move(m_closedcallback);
    m_closedcallback = nullptr;
    if (callback) {
        callback();
    }
    engine::Destroy(GetGameObject());
}

void PopUpBase::OnClosedPopUpPressed() {
    if (GenericAnalyticsEvent* schema = GetSchema();
        schema && !schema->GetStrings().count(SCHEMA_CLOSE_TYPE)) {
        schema->SetString(SCHEMA_CLOSE_TYPE, "Close");
    }
    Close();
}

void PopUpBase::HandleBackPressed() {
    // With two open, back closes neither; a pop-up playing its outro still counts until OnDestroy.
    if (s_popupsActive == 1 && AllowHardBackButtonPress()) {
        Close();
    }
}

void PopUpBase::CreateSchema() {
    AnalyticsService* analytics = Trellis::Analytics();
    if (m_analyticSchemaKey >= 0 || !analytics) {
        return;
    }
    GenericAnalyticsEvent record(ANALYTICS_EVENT);
    record.SetString(SCHEMA_POPUP_TYPE, GetTypeName());
    m_analyticSchemaKey = analytics->AddKeyedEvent(std::move(record));
}

GenericAnalyticsEvent* PopUpBase::GetSchema() {
    AnalyticsService* analytics = Trellis::Analytics();
    if (m_analyticSchemaKey < 0 || !analytics) {
        return nullptr;
    }
    GenericAnalyticsEvent* record = analytics->GetKeyedEvent(m_analyticSchemaKey);
    if (!record) {
        // The service layer lost it (restarted): join a fresh one under a new key.
        m_analyticSchemaKey = analytics->AddKeyedEvent(GenericAnalyticsEvent(ANALYTICS_EVENT));
        record = analytics->GetKeyedEvent(m_analyticSchemaKey);
    }
    if (record) {
        // Set again on each access, since a rejoined record starts without its type.
        record->SetString(SCHEMA_POPUP_TYPE, GetTypeName());
    }
    return record;
}

void PopUpBase::OnDestroy() {
    // Only pop-ups that were counted are uncounted, so the count cannot drift.
    if (!m_counted) {
        return;
    }
    m_counted = false;
    // Listeners are told before the count drops: when one of two closes they still read 2, and the
    // count notice then sends 1.
    CoreEvents::SendPopupClosed(this);
    --s_popupsActive;
    UIEvents::SendPopUpShown(s_popupsActive);
    CoreEvents::UnsubscribeSystemBackPressed(
        CoreEvents::BasicDelegate::Bind(this, &PopUpBase::HandleBackPressed));
}

} // namespace TQCore::UI
