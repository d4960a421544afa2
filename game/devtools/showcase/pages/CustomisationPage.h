#pragma once
// The customisation shop's page: the shop itself (tabs, item buttons, the random unlock), the worker
// wearing what is on through its window, and a button that adds coins to spend.
//
// Authored: "m_coinsButton", "m_coins" (how many it adds), "m_statusText".
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/util/widgets/ClickListener.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
namespace TQGameplay {
class ObjectCustomisationItemData;
}

class CustomisationPage : public engine::Component {
    WC_TYPE_NAME(CustomisationPage)
public:
    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    void AddCoins();

private:
    void ObjectCustomisationEvents_ItemEquipped(const TQGameplay::ObjectCustomisationItemData* item);

    engine::Handle<engine::ui::Button> m_coinsButton;
    std::int64_t m_coins = 2000;
    engine::Handle<engine::ui::Text> m_statusText;
    bool m_subscribed = false;
    ClickListener m_addCoins;
};
