/*
 * Shows on screen what the stage's vehicle still needs. Update searches for a vehicle while it has
 * none, then reads a fresh list of needs each frame and compares it with the list last shown. Show
 * redraws the title, card and rows, and also stores the values that the comparison uses, so
 * drawing has to go through it. The vehicle is only read, not changed.
 */
#include "game/vehicles/VehicleGoalPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/data/BarrelColourSelection.h"
#include "game/core/data/ResourceItemData.h"
#include "game/core/ui/TextTarget.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/purchasing/PurchaseAreaVehicle.h"
#include "game/resources/LevelPalette.h"
#include "game/resources/ResourceIcons.h"
#include "game/vehicles/Vehicle.h"

WC_REGISTER_COMPONENT(VehicleGoalPanel);

void VehicleGoalPanel::Row::Fields(engine::FieldSet& f) {
    f.Field("m_root", m_root);
    f.Field("m_icon", m_icon);
    f.Field("m_count", m_count);
    f.Field("m_tick", m_tick);
}

void VehicleGoalPanel::Fields(engine::FieldSet& f) {
    f.Field("m_title", m_title);
    f.StructList("m_rows", m_rows);
}

std::vector<VehicleGoalPanel::Need> VehicleGoalPanel::ReadNeeds(const Vehicle& vehicle) {
    std::vector<Need> needs;
    // Any other kind of purchase area gives an empty list, which keeps the card hidden.
    const auto* area = dynamic_cast<const PurchaseAreaVehicle*>(vehicle.GetPurchaseArea());
    if (!area) {
        return needs;
    }
    // The open requirements are filled in a frame after the area is set up; before that nothing shows.
    const auto& open = area->GetOpenRequirements();
    // An empty list can mean not filled in yet or everything bought; IsFullyPurchased tells the
    // two apart.
    if (open.empty() && !area->IsFullyPurchased()) {
        return needs;
    }
    for (int t = 0; t < TYPES; ++t) {
        const auto type = static_cast<GameEnums::ResourceType>(t);
        const int required = area->GetRequiredCount(type);
        // Rows are chosen by the required count, not the remaining one, so a completed kind keeps
        // its row and can show its tick.
        if (required <= 0) {
            continue;
        }
        // A kind with no open entry counts as complete. With 5 required, an entry with 2 left
        // gives a remaining of 2, and no entry gives 0.
        auto it = open.find(type);
        const int remaining = area->IsFullyPurchased() || it == open.end() ? 0 : it->second.GetNumRemaining();
        needs.push_back({type, required, std::max(0, remaining)});
    }
    return needs;
}

std::string VehicleGoalPanel::VehicleName(const Vehicle& vehicle) {
    return TQUserInterface::TextTarget::ToUpper(vehicle.GetTypeName());
}

void VehicleGoalPanel::Start() {
    // Nothing shows until the stage's vehicle is known.
    Show(nullptr, {}, false);
}

void VehicleGoalPanel::Update() {
    if (!m_vehicle) {
        // The timer starts at a full interval, so the first update may search at once. It counts
        // unscaled time, so the search goes on even when game time is stopped.
        m_sinceFind += engine::Time::UnscaledDeltaTime();
        if (m_sinceFind < FIND_INTERVAL || !engine::World::HasCurrent()) {
            return;
        }
        // Reset before the search, so a failed one waits another interval. Without a current world
        // the timer is left to run, and the search happens as soon as there is one.
        m_sinceFind = 0;
        m_vehicle = engine::World::Current().FindObjectOfType<Vehicle>();
        if (!m_vehicle) {
            return;
        }
        // Start's blank Show has already set this flag; clearing it forces a draw for the new
        // vehicle even if its needs equal the ones last stored.
        m_shownOnce = false;
    }
    const Vehicle& vehicle = *m_vehicle;
    const std::vector<Need> needs = ReadNeeds(vehicle);
    // Purchased counts too, because the vehicle's own full state is held back while the level-up
    // pop-up is open.
    const bool full = vehicle.IsFull() || vehicle.IsPurchased();
    if (!m_shownOnce || needs != m_shown || full != m_showingFull) {
        Show(&vehicle, needs, full);
    }
}

void VehicleGoalPanel::Show(const Vehicle* vehicle, const std::vector<Need>& needs, bool full) {
    m_shown = needs;
    m_showingFull = full;
    m_shownOnce = true;
    if (engine::ui::Text* title = m_title.Get()) {
        const std::string name = needs.empty() || !vehicle ? std::string() : VehicleName(*vehicle);
        title->SetText(name.empty() ? std::string() : name + (full ? " FULL!" : " NEEDS"));
    }
    // The card itself shows only once there is something to say.
    if (auto* card = GetComponent<engine::ui::Image>()) {
        card->SetEnabled(!needs.empty());
    }
    const GameManager* manager = GameManager::Exist() ? GameManager::Instance() : nullptr;
    // Runs over the authored rows, so needs beyond the last row are not displayed; author a row
    // for each kind a vehicle can ask for.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        const bool used = i < needs.size();
        if (engine::GameObject* root = row.m_root.Get()) {
            root->SetActive(used);
        }
        if (!used) {
            continue;
        }
        const Need& need = needs[i];
        const bool done = need.remaining <= 0;
        if (engine::ui::Text* count = row.m_count.Get()) {
            count->SetText(done ? std::string() : std::to_string(need.remaining));
        }
        if (engine::GameObject* tick = row.m_tick.Get()) {
            tick->SetActive(done);
        }
        // With no manager or no data for the kind, the icon keeps the image it had.
        const ResourceItemData* data = manager ? manager->GetResourceItemDataFromType(need.type) : nullptr;
        if (data && row.m_icon) {
            ResourceIcons::Apply(row.m_icon.Get(), SelectResourceIcon(*data, LevelPalette::BarrelMaterials(),
                                                                      LevelPalette::EnvironmentColours()));
        }
    }
}
