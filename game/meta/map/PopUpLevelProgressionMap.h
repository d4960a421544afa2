#pragma once
// The level progression map shown when a level is complete: four islands (the level before the one
// just completed, the completed one, the new one and the one after), the new island unlocking with its
// name, the player's icon travelling to it along a drawn path while the map scrolls on, then the pop-up
// closes and its opener carries on.
//
// The flow always ends: missing islands, animations or parts are skipped, and each wait on an
// animation gives up after the state's length.
//
// Authored: "m_scrollTime", "m_animatorHelper" (defaults to the one on this object), "m_mapSpriteDatas"
// ([{"mapSprites": [colours], "theme": n}]), "m_scrollRect", "m_scrollTargetOffset" (where island 3 ends in
// the view), "m_playerIconParent", "m_islandParent" (the scroll content), "m_xOffsetPos", "m_islandSpacing"
// (vertical distance between islands), "m_islandTemplate", "m_playerIconObject", "m_splineParent",
// "m_splinePoints", "m_buildRasterizedPath".
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/screens/LevelCompleteScreen.h"
#include "game/meta/map/MapSpriteData.h"
#include "game/services/PopUpBase.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class ProgressMapIsland;
class MapPathGraphic;
namespace engine::ui {
class ScrollRect;
}
namespace TQCore {
class AnimatorHelper;
}

class PopUpLevelProgressionMap : public TQCore::UI::PopUpBase, public ILevelProgressMap {
    WC_TYPE_NAME(PopUpLevelProgressionMap)
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpLevelProgressionMap";
    static constexpr const char* ANIM_LEVELPROGRESSPOPUP_INTRO = "LevelProgressPopup_Intro";
    static constexpr float FLOW_START_DELAY = 0.75f;
    static constexpr float FLOW_UNLOCK_DELAY = 1.0f;
    static constexpr float FLOW_END_DELAY = 2.0f;
    static constexpr int ISLAND_COUNT = 4;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;

    // Builds the map for level newLevelNum (the level just reached) and runs the flow; the callback
    // runs once when it ends, before the pop-up closes. Only the first call counts.
    void Config(int newLevelNum, std::function<void()> mapCompleteCallback);
    // The level-complete screen's way in: Config without a callback (it closes into Restart).
    void SetLevelIndex(int levelIndex) override { Config(levelIndex, {}); }

    // Null when that island could not be made.
    ProgressMapIsland* GetIsland(int index) const;
    bool IsConfigured() const { return m_configured; }

private:
    // x: the sideways offset of islands 0 and 2; islands 1 and 3 take -x.
    void GenerateMap(const std::array<const engine::Color*, ISLAND_COUNT>& pictures, float x);
    const engine::Color* PictureForLevel(int level) const;
    // The level shown by island 0..3 for a new level; negative before the first level.
    static int IslandLevel(int newLevelNum, int island);
    // The level's display name in capitals; empty when it has none.
    static std::string LevelName(int level);
    engine::Transform* Content() const;
    engine::Routine SeatIconOnActiveIsland();
    engine::Routine Flow();
    engine::Routine UnlockFlow();
    void Finish();

    float m_scrollTime = 1.5f;
    engine::Handle<TQCore::AnimatorHelper> m_animatorHelper;
    std::vector<MapSpriteData> m_mapSpriteDatas;
    engine::Handle<engine::ui::ScrollRect> m_scrollRect;
    engine::Vec2 m_scrollTargetOffset;
    engine::Handle<engine::Transform> m_playerIconParent;
    engine::Handle<engine::Transform> m_islandParent;
    float m_xOffsetPos = 200;
    float m_islandSpacing = 420;
    engine::TemplateRef m_islandTemplate;
    std::array<engine::Handle<ProgressMapIsland>, ISLAND_COUNT> m_spawnedIslands;
    engine::Handle<engine::GameObject> m_playerIconObject;
    engine::Handle<engine::GameObject> m_splineParent;
    std::vector<engine::Handle<engine::GameObject>> m_splinePoints;
    engine::Handle<MapPathGraphic> m_buildRasterizedPath;
    std::function<void()> m_mapCompelteCallback;

    bool m_configured = false;
    bool m_finished = false;
};
