#pragma once
// The stage's goal on the game screen: what the vehicle still needs, one row per kind of goods it asks
// for (the goods' icon and how many are still to come), ticked off as each kind is complete, and a
// "full" line once it has all it asked for. Seen from anywhere on the site, not only beside the vehicle.
//
// Authored: "m_title" (a Text: "<VEHICLE> NEEDS", then "<VEHICLE> FULL!"), "m_rows" (one per row:
// "m_root", "m_icon" (an Image), "m_count" (a Text), "m_tick" (shown once the kind is complete)).
// Rows beyond the kinds asked for stay hidden; the card shows once the vehicle's needs are known. The vehicle
// is the stage's; the panel finds it when the stage has been generated and keeps a weak handle, so a new
// stage is followed without being told.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"

#include <array>
#include <string>
#include <vector>

class Vehicle;
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class VehicleGoalPanel : public engine::Component {
    WC_TYPE_NAME(VehicleGoalPanel)
public:
    static constexpr int TYPES = static_cast<int>(GameEnums::ResourceType::COUNT);
    // Seconds between two looks for the stage's vehicle while there is none.
    static constexpr float FIND_INTERVAL = 0.5f;

    struct Row {
        engine::Handle<engine::GameObject> m_root;
        engine::Handle<engine::ui::Image> m_icon;
        engine::Handle<engine::ui::Text> m_count;
        engine::Handle<engine::GameObject> m_tick;
        void Fields(engine::FieldSet& f);
    };
    // One kind of goods the vehicle asks for.
    struct Need {
        GameEnums::ResourceType type = GameEnums::ResourceType::OIL_BARREL;
        int required = 0;
        int remaining = 0;
        bool operator==(const Need&) const = default;
    };

    void Fields(engine::FieldSet& f) override;
    void Start() override;
    void Update() override;

    // What the vehicle asks for, kind by kind in resource order; empty until its area is filled in.
    static std::vector<Need> ReadNeeds(const Vehicle& vehicle);
    // "TRUCK" for a Truck.
    static std::string VehicleName(const Vehicle& vehicle);

    const std::vector<Need>& GetShownNeeds() const { return m_shown; }
    bool IsShowingFull() const { return m_showingFull; }

private:
    void Show(const Vehicle* vehicle, const std::vector<Need>& needs, bool full);

    engine::Handle<engine::ui::Text> m_title;
    std::vector<Row> m_rows;
    engine::Handle<Vehicle> m_vehicle;
    float m_sinceFind = FIND_INTERVAL;
    std::vector<Need> m_shown;
    bool m_showingFull = false;
    bool m_shownOnce = false;
};
