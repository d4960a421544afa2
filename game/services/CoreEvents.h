#pragma once
// The service layer's notices: pop-ups shown and closed, the device's back button, and the count of
// open pop-ups. Listeners subscribe and unsubscribe with equal delegates, as on the gameplay hub.
#include "game/core/events/GameplayDelegate.h"

namespace TQCore::UI {
class PopUpBase;
}

namespace TQCore {

class CoreEvents {
public:
    using PopUpDelegate = GameplayDelegate<UI::PopUpBase*>;
    using BasicDelegate = GameplayDelegate<>;

    static void SubscribePopupShown(const PopUpDelegate& callback);
    static void UnsubscribePopupShown(const PopUpDelegate& callback);
    static void SendPopupShown(UI::PopUpBase* popUp);

    static void SubscribePopupClosed(const PopUpDelegate& callback);
    static void UnsubscribePopupClosed(const PopUpDelegate& callback);
    static void SendPopupClosed(UI::PopUpBase* popUp);

    static void SubscribeSystemBackPressed(const BasicDelegate& callback);
    static void UnsubscribeSystemBackPressed(const BasicDelegate& callback);
    static void SendSystemBackPressed();
};

class UIEvents {
public:
    using CountDelegate = GameplayDelegate<int>;

    static void SubscribePopUpShown(const CountDelegate& callback);
    static void UnsubscribePopUpShown(const CountDelegate& callback);
    // Raised with the number of open pop-ups whenever it changes.
    static void SendPopUpShown(int totalActivePopUps);
};

} // namespace TQCore
