#pragma once
// The coin upgrades' page: registers its upgrades with the upgrade manager when it is built; its
// upgrade buttons (in a shaking group) do the rest.
//
// Authored: "m_upgrades" ([{"m_key": registered name, "m_data": UpgradeData path, "m_defaultLevel": 0}]).
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace TQGameplay {
class UpgradeData;
}

class UpgradesPage : public engine::Component {
    WC_TYPE_NAME(UpgradesPage)
public:
    struct Entry {
        std::string m_key;
        TQGameplay::UpgradeData* m_data = nullptr;
        int m_defaultLevel = 0;
        void Fields(engine::FieldSet& f);
    };

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

private:
    std::vector<Entry> m_upgrades;
};
