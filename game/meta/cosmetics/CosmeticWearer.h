#pragma once
// Dresses a model in the look worn: each authored part (a name and its renderers) takes the worn
// cosmetic's colour for that part, or its own authored colour when the look leaves it alone. Looks
// again whenever the cosmetics' inventory puts a look on or takes one off.
//
// Authored: "m_parts" ([{"m_part": "shirt", "m_color": "#2F80ED", "m_renderers": [refs]}]).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace TQGameplay {

class CosmeticWearer : public engine::Component {
    WC_TYPE_NAME(CosmeticWearer)
public:
    struct Part {
        std::string m_part;
        engine::Color m_color = engine::Color::White();
        std::vector<engine::Handle<engine::MeshRenderer>> m_renderers;
        void Fields(engine::FieldSet& f);
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Colours the parts for the look worn now.
    void Dress();
    // The colour a part wears now.
    engine::Color ColourOf(const std::string& part) const;

private:
    void ItemInventory_Changed(const std::string& clientID, const std::string& inventoryID);

    std::vector<Part> m_parts;
    bool m_subscribed = false;
};

} // namespace TQGameplay
