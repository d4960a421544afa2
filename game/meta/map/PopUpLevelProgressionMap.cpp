/*
 * Builds a column of four islands around a newly reached level and runs the timed sequence that
 * unlocks the new one and moves the player's icon to it. Config does the set-up once and starts
 * two routines: one seats the icon on the completed island, the other plays the intro, runs
 * UnlockFlow and calls Finish. Both work on the island handles that GenerateMap stored, so the
 * islands must be made first. Finish hands control back to the opener and closes the pop-up.
 */
#include "game/meta/map/PopUpLevelProgressionMap.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameLog.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/core/levels/LevelManager.h"
#include "game/core/levels/LevelOrderManager.h"
#include "game/core/ui/TextTarget.h"
#include "game/meta/map/MapPathGraphic.h"
#include "game/meta/map/ProgressMapIsland.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/haptics/HapticHook.h"
#include "game/util/tweens/TQEase.h"

#include <algorithm>
#include <memory>

WC_REGISTER_COMPONENT(PopUpLevelProgressionMap);

namespace {
// Indices into m_spawnedIslands, in level order from the bottom of the map up; IslandLevel relies
// on the same order.
enum Island { OLD = 0, CURRENT = 1, NEW = 2, FUTURE = 3 };

// Depth is kept, so moving an object across the map does not change its z.
void SetLocalXY(engine::Transform* t, engine::Vec3 p) {
    const engine::Vec3 cur = t->GetLocalPosition();
    t->SetLocalPosition({p.x, p.y, cur.z});
}
} // namespace

void PopUpLevelProgressionMap::Fields(engine::FieldSet& f) {
    f.Field("m_scrollTime", m_scrollTime);
    f.Field("m_animatorHelper", m_animatorHelper);
    f.StructList("m_mapSpriteDatas", m_mapSpriteDatas);
    f.Field("m_scrollRect", m_scrollRect);
    f.Field("m_scrollTargetOffset", m_scrollTargetOffset);
    f.Field("m_playerIconParent", m_playerIconParent);
    f.Field("m_islandParent", m_islandParent);
    f.Field("m_xOffsetPos", m_xOffsetPos);
    f.Field("m_islandSpacing", m_islandSpacing);
    f.Field("m_islandTemplate", m_islandTemplate);
    f.Field("m_playerIconObject", m_playerIconObject);
    f.Field("m_splineParent", m_splineParent);
    f.Field("m_splinePoints", m_splinePoints);
    f.Field("m_buildRasterizedPath", m_buildRasterizedPath);
}

void PopUpLevelProgressionMap::Awake() {
    if (!m_animatorHelper) {
        m_animatorHelper = GetComponent<TQCore::AnimatorHelper>();
    }
}

void PopUpLevelProgressionMap::Start() {
    // Opened by something that never configured it: show the level now current, so it still closes.
    if (!m_configured) {
        Config(LevelManager::CurrentLevel(), {});
    }
}

// An index outside 0..3 gives null just as an empty slot does, so callers need one check for both.
ProgressMapIsland* PopUpLevelProgressionMap::GetIsland(int index) const {
    return index >= 0 && index < ISLAND_COUNT ? m_spawnedIslands[static_cast<size_t>(index)].Get() : nullptr;
}

int PopUpLevelProgressionMap::IslandLevel(int newLevelNum, int island) {
    // Levels count from 0: for new level 5 the islands show 3, 4, 5 and 6; for new level 0 the
    // first two are -2 and -1.
    return newLevelNum - 2 + island;
}

std::string PopUpLevelProgressionMap::LevelName(int level) {
    TQGameplay::LevelOrderManager* order =
        TQGameplay::LevelOrderManager::Exist() ? TQGameplay::LevelOrderManager::Instance() : nullptr;
    const ClientLevelData* data =
        order && level >= 0 ? order->GetLevelCustomData<ClientLevelData>(level) : nullptr;
    if (!data) {
        return std::string();
    }
    // The name its first stage will show when it is entered.
    const std::vector<std::string> scenes = order->GetScenes(level, 0);
    return TQUserInterface::TextTarget::ToUpper(
        data->GetLevelName(scenes.empty() ? std::string() : scenes.front()));
}

const engine::Color* PopUpLevelProgressionMap::PictureForLevel(int level) const {
    TQGameplay::LevelOrderManager* order = TQGameplay::LevelOrderManager::Exist() && level >= 0
                                               ? TQGameplay::LevelOrderManager::Instance()
                                               : nullptr;
    // The order loops past its last level, so levels ahead of the authored list still have a theme.
    const ClientLevelData* data = order ? order->GetLevelCustomData<ClientLevelData>(level) : nullptr;
    // A null picture is passed on to ProgressMapIsland::Configure, which then switches the
    // island's image off.
    if (!data) {
        return nullptr;
    }
    const MapSpriteData* sprites = MapSpriteData::FindForTheme(m_mapSpriteDatas, data->GetTheme());
    if (!sprites || sprites->mapSprites.empty()) {
        GameLog("level map: no island pictures for theme " +
                std::to_string(static_cast<int>(data->GetTheme())));
        return nullptr;
    }
    return sprites->PictureForLevel(level);
}

void PopUpLevelProgressionMap::Config(int newLevelNum, std::function<void()> mapCompleteCallback) {
    if (m_configured) {
        return;
    }
    // Set before any work, so that Start leaves a map its opener has already configured alone.
    m_configured = true;
    m_mapCompelteCallback = std::move(mapCompleteCallback);
    // The icon stands on the level just completed and travels to the new one: the islands are the level
    // before the completed one, the completed one, the new one and the one after.
    std::array<const engine::Color*, ISLAND_COUNT> pictures{};
    for (int i = 0; i < ISLAND_COUNT; ++i) {
        pictures[static_cast<size_t>(i)] = PictureForLevel(IslandLevel(newLevelNum, i));
    }
    // Islands alternate sides; odd and even levels start on opposite ones.
    const float x = newLevelNum % 2 != 0 ? m_xOffsetPos : -m_xOffsetPos;
    GenerateMap(pictures, x);
    for (int i = 0; i < ISLAND_COUNT; ++i) {
        // Before the first level there is nothing to show.
        if (ProgressMapIsland* island = GetIsland(i); island && IslandLevel(newLevelNum, i) < 0) {
            // Hidden rather than destroyed, so its handle stays set and later steps still find it.
            // For new level 1 this is island 0; for new level 0 it is islands 0 and 1.
            island->GetGameObject()->SetActive(false);
        }
    }
    if (ProgressMapIsland* done = GetIsland(CURRENT)) {
        // The completed level is newLevelNum - 1 counted from 0, so newLevelNum is already its
        // number counted from 1.
        done->SetLabel("LEVEL " + std::to_string(newLevelNum) + " CLEARED");
    }
    if (ProgressMapIsland* next = GetIsland(NEW)) {
        std::string name = LevelName(newLevelNum);
        // Here the number does need one added: new level 5 without a name reads "LEVEL 6".
        next->SetLabel((name.empty() ? "LEVEL " + std::to_string(newLevelNum + 1) : name) + "\nUNLOCKED!");
    }
    // The icon is seated after one frame, while the flow waits at least FLOW_START_DELAY before it
    // takes the icon away, so the two do not compete for it.
    StartRoutine(SeatIconOnActiveIsland());
    StartRoutine(Flow());
}

engine::Transform* PopUpLevelProgressionMap::Content() const {
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    engine::ui::RectTransform* content = scroll ? scroll->GetContent() : nullptr;
    return content ? content->GetTransform() : nullptr;
}

void PopUpLevelProgressionMap::GenerateMap(const std::array<const engine::Color*, ISLAND_COUNT>& pictures,
                                           float x) {
    // Without an authored parent the islands go straight into the scroll content.
    engine::Transform* parent = m_islandParent ? m_islandParent.Get() : Content();
    const bool haveTemplate =
        m_islandTemplate.IsSet() && engine::Resources::TemplateExists(m_islandTemplate.path);
    if (!haveTemplate) {
        GameLog("level map: no island template \"" + m_islandTemplate.path + "\"; the map shows no islands");
    }
    for (int i = 0; i < ISLAND_COUNT && haveTemplate; ++i) {
        engine::GameObject* go = engine::Instantiate(m_islandTemplate, parent);
        ProgressMapIsland* island = go ? go->GetComponent<ProgressMapIsland>() : nullptr;
        if (!island) {
            GameLog("level map: island template \"" + m_islandTemplate.path + "\" has no island");
            if (go) {
                engine::Destroy(go);
            }
            continue;
        }
        m_spawnedIslands[static_cast<size_t>(i)] = island;
        engine::Transform* t = go->GetTransform();
        // Turned half a turn about the screen normal; the template's content is authored for it.
        t->SetLocalRotation(engine::Quat::AngleAxis(180, engine::Vec3::Forward()));
        // Centres the column on the parent's origin: a spacing of 420 puts the islands at y =
        // -630, -210, 210 and 630.
        SetLocalXY(t, {0, (static_cast<float>(i) - 1.5f) * m_islandSpacing, 0});
        island->Configure(i % 2 == 0 ? x : -x, pictures[static_cast<size_t>(i)]);
        switch (i) {
        case OLD:
            island->SetAsOldIsland();
            break;
        case CURRENT:
            island->SetAsActiveIsland();
            break;
        // The new island starts out locked like the one after it; UnlockFlow unlocks it later.
        default:
            island->SetAsFutureUnlock();
            break;
        }
    }
    if (engine::ui::ScrollRect* scroll = m_scrollRect.Get()) {
        scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Clamped);
    }
    // The map opens with the new island at the target offset and ends with the one after it there, so
    // the view moves by one island and the islands in view are whole at both ends.
    engine::Transform* content = Content();
    if (ProgressMapIsland* next = GetIsland(NEW); next && content) {
        // Moving the content by the negative of the island's position brings that island to the
        // offset. With a zero offset and spacing 420 the content starts at y = -210 and ends the
        // flow at -630.
        SetLocalXY(content, engine::Vec3(m_scrollTargetOffset.x, m_scrollTargetOffset.y, 0) -
                                next->GetTransform()->GetLocalPosition());
    }
    if (engine::GameObject* path = m_splineParent.Get()) {
        // Kept hidden until UnlockFlow has placed its ends.
        path->SetActive(false);
    }
}

engine::Routine PopUpLevelProgressionMap::SeatIconOnActiveIsland() {
    co_await engine::NextFrame{};
    ProgressMapIsland* current = GetIsland(CURRENT);
    if (engine::GameObject* icon = m_playerIconObject.Get(); icon && current) {
        engine::Transform* t = icon->GetTransform();
        // Position and scale are set afresh after the change of parent, so the icon sits exactly
        // on the island's anchor at normal size.
        t->SetParent(current->GetPlayerIconParent(), false);
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalScale({1, 1, 1});
    }
}

// Runs the stages strictly in turn; Finish is reached only after UnlockFlow's closing delay.
engine::Routine PopUpLevelProgressionMap::Flow() {
    co_await AnimationDeadline::PlayAndWait(m_animatorHelper, ANIM_LEVELPROGRESSPOPUP_INTRO, 0);
    co_await UnlockFlow();
    Finish();
}

engine::Routine PopUpLevelProgressionMap::UnlockFlow() {
    co_await engine::WaitSeconds{FLOW_START_DELAY};
    if (engine::ui::ScrollRect* scroll = m_scrollRect.Get()) {
        // The flow sets the content's position itself from here on, and clamping could pull it
        // back from the scroll's end position.
        scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
    }
    engine::Handle<ProgressMapIsland> unlocking = m_spawnedIslands[NEW];
    if (ProgressMapIsland* island = unlocking.Get()) {
        // Shared with the callback, so the flag outlives whichever of the island's routine and
        // this one ends first. The wait also ends if the island is destroyed and the callback
        // never comes.
        auto unlocked = std::make_shared<bool>(false);
        island->Unlock([unlocked] { *unlocked = true; });
        // Named, not a temporary: g++ 12 destroys a temporary awaiter holding a lambda twice.
        engine::WaitUntil unlockEnded{[unlocked, unlocking] { return *unlocked || !unlocking; }};
        co_await unlockEnded;
    }
    HapticHook::Trigger(HapticPulse::LIGHT);
    if (ProgressMapIsland* current = GetIsland(CURRENT)) {
        current->HideUnlockText();
        current->SetAsOldIsland();
    }
    co_await engine::WaitSeconds{FLOW_UNLOCK_DELAY};

    ProgressMapIsland* from = GetIsland(CURRENT);
    ProgressMapIsland* to = GetIsland(NEW);
    const engine::Vec3 start = from ? from->GetIslandPos() : engine::Vec3();
    // Without a new island the journey has no length and the icon stays where it is.
    const engine::Vec3 end = to ? to->GetIslandPos() : start;
    if (engine::GameObject* path = m_splineParent.Get()) {
        // Raised before the icon's layer is, so where the two share a parent the icon stays in
        // front of the dots.
        path->GetTransform()->SetAsLastSibling();
        path->SetActive(true);
        // Island positions are used unchanged as local ones for the path and the icon, so their
        // parents must share the origin and axes of the islands' parent.
        SetLocalXY(path->GetTransform(), start);
    }
    if (engine::GameObject* icon = m_playerIconObject.Get(); icon && m_playerIconParent) {
        icon->GetTransform()->SetParent(m_playerIconParent.Get(), true);
        icon->GetTransform()->SetAsLastSibling();
        // In front of the islands too, which were made after the icon's layer.
        m_playerIconParent->SetAsLastSibling();
        SetLocalXY(icon->GetTransform(), start);
    }
    // The points are relative to the path's parent, which now stands at the start. From (200,-210)
    // to (-200,210) the second point becomes (-400,420). Further points are left as authored.
    if (m_splinePoints.size() >= 2) {
        if (engine::GameObject* p0 = m_splinePoints[0].Get()) {
            SetLocalXY(p0->GetTransform(), {0, 0, 0});
        }
        if (engine::GameObject* p1 = m_splinePoints[1].Get()) {
            SetLocalXY(p1->GetTransform(), end - start);
        }
    }
    engine::Transform* content = Content();
    const engine::Vec3 scrollStart = content ? content->GetLocalPosition() : engine::Vec3();
    // Stays equal to the start when the last island is missing, so the view does not scroll.
    engine::Vec3 scrollEnd = scrollStart;
    if (ProgressMapIsland* last = GetIsland(FUTURE)) {
        // Ends with the island after the new one at the target offset in the view.
        scrollEnd = engine::Vec3(m_scrollTargetOffset.x, m_scrollTargetOffset.y, 0) -
                    last->GetTransform()->GetLocalPosition();
    }

    float elapsed = 0;
    // A scroll time of zero skips the loop, and with it the division below.
    while (elapsed < m_scrollTime) {
        elapsed += engine::Time::DeltaTime();
        // Capped so that a long last frame cannot overshoot: 1.6 seconds of a 1.5 second scroll
        // still gives 1, and the loop ends exactly on the end positions.
        const float t = std::min(1.0f, elapsed / m_scrollTime);
        if (engine::GameObject* icon = m_playerIconObject.Get()) {
            SetLocalXY(icon->GetTransform(), start + (end - start) * TQCore::TQEase::EaseInOutSine(t));
        }
        if (content) {
            SetLocalXY(content, scrollStart + (scrollEnd - scrollStart) * TQCore::TQEase::EaseInOutCirc(t));
        }
        if (MapPathGraphic* path = m_buildRasterizedPath.Get()) {
            // The path grows linearly while the icon and the view are eased, so the last dot and
            // the icon need not be level midway.
            path->SetFraction(t);
        }
        co_await engine::NextFrame{};
    }

    if (engine::GameObject* icon = m_playerIconObject.Get(); icon && to) {
        engine::Transform* t = icon->GetTransform();
        // From here the icon belongs to the new island and moves with it; zeroing its position
        // removes any offset left from the journey.
        t->SetParent(to->GetPlayerIconParent(), true);
        t->SetLocalPosition({0, 0, 0});
    }
    if (to) {
        to->ShowUnlockText();
    }
    HapticHook::Trigger(HapticPulse::MEDIUM);
    co_await engine::WaitSeconds{FLOW_END_DELAY};
}

void PopUpLevelProgressionMap::Finish() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    // Taken out of the member and cleared before the call, so the callback runs at most once even
    // if it leads back into Finish. It runs ahead of Close, while the pop-up is still open.
    std::function<void()> callback = std::move(m_mapCompelteCallback);
    m_mapCompelteCallback = nullptr;
    if (callback) {
        callback();
    }
    Close();
}
