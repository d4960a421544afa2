#pragma once
// The base of every pop-up: created from a template by resource path on top of the service canvas,
// counted while open, closed with its "Outro" animation (when it has one) and its closed callback, and
// closed by the back button when it is the only one open.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace TQCore {
class GenericAnalyticsEvent;
}

namespace TQCore::UI {

class PopUpBase : public engine::Component {
    WC_TYPE_NAME(PopUpBase)
public:
    using Callback = std::function<void()>;
    static constexpr const char* ANIM_INTRO = "Intro";
    static constexpr const char* ANIM_OUTRO = "Outro";
    static constexpr const char* ANALYTICS_EVENT = "player_popup";
    // String parameters of the pop-up's analytics record.
    static constexpr int SCHEMA_POPUP_TYPE = 0;
    static constexpr int SCHEMA_CLOSE_TYPE = 1;

    // None when the template is missing, there is no service canvas, or the template carries no T; the
    // copy is then removed again. The caller must treat none as the end of its flow.
    template <class T> static T* ShowPopup(const std::string& templateName, Callback closedCallback = {}) {
        return dynamic_cast<T*>(Show(templateName, std::move(closedCallback), &Pick<T>));
    }
    // Places an object already created from a template and initialises its T.
    template <class T> static T* InitialisePopup(engine::GameObject* model, Callback closedCallback = {}) {
        return dynamic_cast<T*>(Initialise(model, std::move(closedCallback), &Pick<T>));
    }

    static bool IsTherePopupActive() { return s_popupsActive > 0; }
    static int NumPopupsActive() { return s_popupsActive; }

    // Counts the pop-up as open and listens to the back button.
    void InitialiseBase(Callback closedCallback);
    // Plays "Outro" when the animator has it and then runs the closed callback and destroys the object;
    // otherwise does both at once. Later calls do nothing.
    void Close();
    // The close button: records "Close" as the close type unless one was set, then closes.
    void OnClosedPopUpPressed();
    bool IsClosing() const { return m_closing; }
    bool IsCounted() const { return m_counted; }

    virtual bool AllowHardBackButtonPress() const { return true; }

    void CreateSchema();
    // Null when the pop-up has no open record.
    GenericAnalyticsEvent* GetSchema();

    void OnDestroy() override;

private:
    using PickFn = PopUpBase* (*)(engine::GameObject*);
    template <class T> static PopUpBase* Pick(engine::GameObject* go);
    static PopUpBase* Show(const std::string& templateName, Callback closedCallback, PickFn pick);
    static PopUpBase* Initialise(engine::GameObject* model, Callback closedCallback, PickFn pick);
    void HandleBackPressed();
    void FinishClose();

    inline static int s_popupsActive = 0;
    Callback m_closedcallback;
    engine::Handle<engine::Component> m_uiAnimator;
    int m_analyticSchemaKey = -1;
    bool m_counted = false;
    bool m_closing = false;
};

} // namespace TQCore::UI

#include "engine/core/GameObject.h"

template <class T> TQCore::UI::PopUpBase* TQCore::UI::PopUpBase::Pick(engine::GameObject* go) {
    return go->GetComponent<T>();
}
