/*
 * Holds four file-local events and forwards each static subscribe, unsubscribe and send call to
 * the matching one. They are shared by the whole process rather than owned by an object, so
 * PopUpBase pairs its subscription with an unsubscribe in OnDestroy.
 */
#include "game/services/CoreEvents.h"

#include "game/core/events/GameplayEvent.h"

namespace TQCore {

namespace {
// constinit rules out dynamic initialisation, so the events are ready before static constructors
// in other files could subscribe.
constinit GameplayEvent<UI::PopUpBase*> g_popupShown{"PopupShown"};
constinit GameplayEvent<UI::PopUpBase*> g_popupClosed{"PopupClosed"};
constinit GameplayEvent<> g_systemBackPressed{"SystemBackPressed"};
constinit GameplayEvent<int> g_popUpCount{"PopUpShown"};
} // namespace

void CoreEvents::SubscribePopupShown(const PopUpDelegate& callback) {
    g_popupShown.Subscribe(callback);
}
void CoreEvents::UnsubscribePopupShown(const PopUpDelegate& callback) {
    g_popupShown.Unsubscribe(callback);
}
// PopUpBase raises this before it counts the pop-up, so listeners still read the earlier total.
void CoreEvents::SendPopupShown(UI::PopUpBase* popUp) {
    g_popupShown.Raise(popUp);
}

void CoreEvents::SubscribePopupClosed(const PopUpDelegate& callback) {
    g_popupClosed.Subscribe(callback);
}
void CoreEvents::UnsubscribePopupClosed(const PopUpDelegate& callback) {
    g_popupClosed.Unsubscribe(callback);
}
// Raised from the pop-up's OnDestroy, so the pointer should not be kept after the call.
void CoreEvents::SendPopupClosed(UI::PopUpBase* popUp) {
    g_popupClosed.Raise(popUp);
}

void CoreEvents::SubscribeSystemBackPressed(const BasicDelegate& callback) {
    g_systemBackPressed.Subscribe(callback);
}
void CoreEvents::UnsubscribeSystemBackPressed(const BasicDelegate& callback) {
    g_systemBackPressed.Unsubscribe(callback);
}
void CoreEvents::SendSystemBackPressed() {
    g_systemBackPressed.Raise();
}

void UIEvents::SubscribePopUpShown(const CountDelegate& callback) {
    g_popUpCount.Subscribe(callback);
}
void UIEvents::UnsubscribePopUpShown(const CountDelegate& callback) {
    g_popUpCount.Unsubscribe(callback);
}
void UIEvents::SendPopUpShown(int totalActivePopUps) {
    g_popUpCount.Raise(totalActivePopUps);
}

} // namespace TQCore
