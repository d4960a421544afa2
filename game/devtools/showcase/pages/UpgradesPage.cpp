/*
 * On waking, hands the authored upgrades one by one to the shared upgrade manager, each under its
 * key and with its default level. With no manager present nothing is registered.
 */
#include "game/devtools/showcase/pages/UpgradesPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/economy/upgrades/UpgradeData.h"
#include "game/economy/upgrades/UpgradeManager.h"

WC_REGISTER_COMPONENT(UpgradesPage);

void UpgradesPage::Entry::Fields(engine::FieldSet& f) {
    f.Field("m_key", m_key);
    f.Field("m_data", m_data);
    f.Field("m_defaultLevel", m_defaultLevel);
}

void UpgradesPage::Fields(engine::FieldSet& f) {
    f.StructList("m_upgrades", m_upgrades);
}

void UpgradesPage::Awake() {
    TQGameplay::UpgradeManager* manager = TQGameplay::UpgradeManager::Instance();
    if (!manager) {
        return;
    }
    for (const Entry& e : m_upgrades) {
        // An entry with no data or an empty key is skipped; the rest still register.
        if (e.m_data && !e.m_key.empty()) {
            manager->Register(e.m_key, e.m_data, e.m_defaultLevel);
        }
    }
}
