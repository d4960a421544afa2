#pragma once
// The pop-up that shows a cosmetic just won: its picture and name. Closed by its button, or by itself
// after two seconds (game time) when asked, calling the opener back on that path only; when asked to
// award on close, closing puts the cosmetic on (once). The back button does not close it.
//
// Authored: "m_displayImage", "m_displayName" (optional), "m_closeButton" (object holding a button).
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/services/PopUpBase.h"
#include "game/util/widgets/ClickListener.h"

#include <functional>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace TQGameplay {

class CosmeticData;

class PopUpCosmeticUnlock : public TQCore::UI::PopUpBase {
    WC_TYPE_NAME(PopUpCosmeticUnlock)
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpCosmeticUnlock";
    static constexpr float CLOSED_DELAY = 2.0f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    bool AllowHardBackButtonPress() const override { return false; }

    void Config(const CosmeticData* unlockData, std::function<void()> closeCallback, bool autoClose,
                bool awardOnClose);
    void OnCloseButtonPressed();

    const CosmeticData* GetUnlockData() const { return m_unlockData; }

private:
    engine::Routine AutoClose();
    void TryAwardPrize();

    engine::Handle<engine::ui::Image> m_displayImage;
    engine::Handle<engine::ui::Text> m_displayName;
    engine::Handle<engine::GameObject> m_closeButton;
    const CosmeticData* m_unlockData = nullptr;
    std::function<void()> m_closeCallback;
    bool m_autoAwardUnlock = false;
    bool m_awarded = false;
    ClickListener m_close;
};

} // namespace TQGameplay
