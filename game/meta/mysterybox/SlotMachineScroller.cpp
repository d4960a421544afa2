/*
 * Runs a vertical reel of pictures and brings it to rest on a chosen one. SetupScrollSpin fills
 * the content with shuffled tiles and keeps the unshuffled list; SpinScrollRect then starts a
 * routine that drives the scroll velocity from the curve while Recycle moves tiles from the
 * leaving end to the other. When the time is up, the routine inserts an extra tile with the chosen
 * picture and eases the content onto it. The spawned tiles and their picture paths are kept in two
 * vectors that must grow together. Scene objects are looked up again through handles in each frame
 * of the routine, as they may vanish between frames.
 */
#include "game/meta/mysterybox/SlotMachineScroller.h"

#include "engine/core/AnimationStateRequirements.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameLog.h"
#include "game/resources/ParticlePlayback.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/util/tweens/TQEase.h"

#include <algorithm>
#include <cmath>

WC_REGISTER_COMPONENT(SlotMachineScroller);
WC_REQUIRE_ANIMATION_STATES(SlotMachineScroller, SlotMachineScroller::ANIM_SELECT,
                            SlotMachineScroller::ANIM_SPIN, SlotMachineScroller::ANIM_IDLE);

void SlotMachineScroller::Fields(engine::FieldSet& f) {
    f.Field("m_scrollRect", m_scrollRect);
    f.Field("m_scrollElement", m_scrollElement);
    f.Field("m_repeatOffset", m_repeatOffset);
    f.Field("m_scrollLoopPos", m_scrollLoopPos);
    f.Field("m_animatorHelper", m_animatorHelper);
    f.Field("m_startParticles", m_startParticles);
    f.Field("m_spinTimeMS", m_spinTimeMS);
    f.Field("m_spinSpeed", m_spinSpeed);
    f.Field("m_speedAnimCurve", m_speedCurveKeys);
}

void SlotMachineScroller::Awake() {
    if (!m_animatorHelper) {
        m_animatorHelper = GetComponent<TQCore::AnimatorHelper>();
    }
    std::vector<engine::Keyframe> keys;
    // Reads the flat list two numbers at a time: {0, 1, 1, 0.2} becomes a key of value 1 at time 0
    // and one of 0.2 at time 1. An unpaired last number is ignored.
    for (size_t i = 0; i + 1 < m_speedCurveKeys.size(); i += 2) {
        engine::Keyframe k;
        k.time = m_speedCurveKeys[i];
        k.value = m_speedCurveKeys[i + 1];
        k.interpolation = engine::CurveInterpolation::Smooth;
        keys.push_back(k);
    }
    // Without a curve the reel runs at full speed throughout.
    if (keys.empty()) {
        keys.push_back({0, 1});
    }
    m_speedAnimCurve = engine::AnimationCurve(std::move(keys));
}

engine::Transform* SlotMachineScroller::Content() const {
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    engine::ui::RectTransform* content = scroll ? scroll->GetContent() : nullptr;
    return content ? content->GetTransform() : nullptr;
}

void SlotMachineScroller::PlayFrame(const char* state) {
    if (TQCore::AnimatorHelper* helper = m_animatorHelper.Get()) {
        helper->Play(state);
    }
}

engine::GameObject* SlotMachineScroller::CreateElement(const engine::TemplateRef& picture) {
    engine::Transform* content = Content();
    if (!content || !m_scrollElement.IsSet()) {
        return nullptr;
    }
    engine::GameObject* element = engine::Instantiate(m_scrollElement, content);
    if (!element) {
        GameLog("reel: element template \"" + m_scrollElement.path + "\" not found");
        return nullptr;
    }
    if (picture.IsSet() && !engine::Instantiate(picture, element->GetTransform())) {
        GameLog("reel: picture \"" + picture.path + "\" not found");
    }
    // Both vectors are appended here and nowhere else, so an index found in one is valid in the
    // other. A tile whose picture failed to load is still recorded under the requested path.
    m_spawnedScrollElements.emplace_back(element);
    m_elementPictures.push_back(picture.path);
    return element;
}

// Keeps the given order in m_pictures, because targetIndex refers to it; only the tiles are
// shuffled. Existing tiles are not removed, so a second call would add another full set.
void SlotMachineScroller::SetupScrollSpin(const std::vector<engine::TemplateRef>& pictures) {
    m_pictures = pictures;
    std::vector<engine::TemplateRef> shuffled = pictures;
    // Fisher-Yates with the reel's own source, so a seeded run replays.
    for (size_t i = shuffled.size(); i > 1; --i) {
        // With i = 4 and a draw of 0.6, the product 2.4 truncates to 2, and slots 3 and 2 are
        // swapped. The min keeps j inside the unshuffled part should the product round up to i.
        const size_t j = std::min(i - 1, static_cast<size_t>(m_random.NextFloat() * static_cast<float>(i)));
        std::swap(shuffled[i - 1], shuffled[j]);
    }
    for (const engine::TemplateRef& picture : shuffled) {
        CreateElement(picture);
    }
}

std::vector<std::string> SlotMachineScroller::GetElementPictures() const {
    std::vector<std::string> pictures;
    engine::Transform* content = Content();
    if (!content) {
        return pictures;
    }
    // Recycling reorders the children but not the vectors, so each child is looked up by identity.
    // Children the reel did not spawn are left out.
    for (engine::Transform* child : content->GetChildren()) {
        for (size_t i = 0; i < m_spawnedScrollElements.size(); ++i) {
            if (m_spawnedScrollElements[i].Get() == child->GetGameObject()) {
                pictures.push_back(m_elementPictures[i]);
            }
        }
    }
    return pictures;
}

// Depends on m_scrollDirection: the bottom child leaves first when scrolling down, the top child
// when scrolling up. It has to be called again after each recycle, since the previous choice is
// then at the far end.
void SlotMachineScroller::PickLastScrollElement() {
    engine::Transform* content = Content();
    const int count = content ? content->GetChildCount() : 0;
    if (count == 0) {
        m_lastScrollElement = nullptr;
        return;
    }
    m_lastScrollElement = m_scrollDirection < 0 ? content->GetChild(count - 1) : content->GetChild(0);
}

// One slot is the tile's height plus the layout spacing, so 200 with a spacing of 20 gives 220.
// The size delta stands in while the computed height is not positive.
float SlotMachineScroller::ElementSpan(engine::Transform* element) const {
    auto* rect = element ? element->GetGameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    const float height = rect ? (rect->GetSize().y > 0 ? rect->GetSize().y : rect->GetSizeDelta().y) : 0.0f;
    return height + m_elementSpacing;
}

void SlotMachineScroller::SpinScrollRect(int targetIndex, int direction, Callback completeCallback) {
    // Any direction that is not negative, zero included, counts as up. Direction and spacing are
    // set before the first tile is picked and before the routine starts, because both are read
    // from there on.
    m_scrollDirection = direction < 0 ? -1 : 1;
    m_elementSpacing = 0;
    if (engine::Transform* content = Content()) {
        if (auto* layout = content->GetGameObject()->GetComponent<engine::ui::VerticalLayoutGroup>()) {
            m_elementSpacing = layout->GetSpacing();
        }
    }
    PickLastScrollElement();
    PlayFrame(ANIM_SPIN);
    m_spinning = true;
    m_stopped = false;
    StartRoutine(SpinRoutine(targetIndex, std::move(completeCallback)));
}

void SlotMachineScroller::Recycle() {
    engine::Transform* last = m_lastScrollElement.Get();
    engine::Transform* content = Content();
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    if (!last || !content || !scroll || !m_scrollLoopPos) {
        return;
    }
    const float y = last->GetPosition().y;
    const float loop = m_scrollLoopPos->GetTransform()->GetPosition().y;
    // Down-scrolling content drops its bottom element below the loop point; up-scrolling lifts its top
    // one above it.
    const bool passed = m_scrollDirection < 0 ? y < loop + m_repeatOffset : y > loop - m_repeatOffset;
    if (!passed) {
        return;
    }
    // The element moves to the far end of the layout; the content shifts by one slot the other way,
    // so nothing on screen jumps.
    auto* contentRect = scroll->GetContent();
    const engine::Vec2 anchored = contentRect->GetAnchoredPosition();
    // Scrolling down, a span of 220 gives y - 220 * -1, so the content rises by 220 while the tile
    // placed on top pushes the others down by 220. The span is read before the tile is moved.
    contentRect->SetAnchoredPosition(
        {anchored.x, anchored.y - ElementSpan(last) * static_cast<float>(m_scrollDirection)});
    if (m_scrollDirection < 0) {
        last->SetAsFirstSibling();
    } else {
        last->SetAsLastSibling();
    }
    ++m_recycled;
    PickLastScrollElement();
}

engine::Routine SlotMachineScroller::SpinRoutine(int targetIndex, Callback completeCallback) {
    engine::ui::ScrollRect* scroll = m_scrollRect.Get();
    const float spinTime = static_cast<float>(std::max(0, m_spinTimeMS)) / 1000.0f;
    const engine::Vec2 wanted{0, m_spinSpeed * static_cast<float>(m_scrollDirection)};
    float elapsed = 0;
    // A spin time of zero or less skips this loop, which also avoids dividing by zero in the curve
    // lookup.
    while (elapsed < spinTime) {
        elapsed += engine::Time::DeltaTime();
        // The clamp keeps a curve that overshoots from exceeding the authored speed or reversing
        // the reel.
        const float share = std::clamp(m_speedAnimCurve.Evaluate(elapsed / spinTime), 0.0f, 1.0f);
        if ((scroll = m_scrollRect.Get())) {
            scroll->SetVelocity(wanted * share);
        }
        Recycle();
        co_await engine::NextFrame{};
    }

    // Landing: one more element with the chosen picture, just ahead of the recycling end.
    engine::Transform* content = Content();
    scroll = m_scrollRect.Get();
    const int count = static_cast<int>(m_pictures.size());
    engine::GameObject* landing =
        count > 0 ? CreateElement(m_pictures[static_cast<size_t>(std::clamp(targetIndex, 0, count - 1))])
                  : nullptr;
    engine::Transform* last = m_lastScrollElement.Get();
    float targetY = content ? content->GetLocalPosition().y : 0.0f;
    if (landing && content && last && scroll) {
        int index = m_scrollDirection < 0 ? last->GetSiblingIndex() - 1 : last->GetSiblingIndex() + 1;
        const float startY = content->GetLocalPosition().y;
        // Tries one slot after another, for example index 4, then 3, then 2 when scrolling down.
        // The layout is run after each move because the tile's position is stale until then. The
        // try count is bounded by the number of children, and if none lies ahead the last target
        // computed is used.
        for (int tries = 0; tries <= content->GetChildCount(); ++tries) {
            landing->GetTransform()->SetSiblingIndex(std::clamp(index, 0, content->GetChildCount() - 1));
            if (engine::ui::UiSystem* ui = engine::ui::UiSystem::Current()) {
                ui->Layout();
            }
            // Brings the new element to the view's centre.
            targetY = -landing->GetTransform()->GetLocalPosition().y;
            // The reel only ever runs on to settle: when the slot is already past the centre, the
            // element goes one slot further up-stream.
            const bool ahead = m_scrollDirection < 0 ? targetY <= startY : targetY >= startY;
            if (ahead) {
                break;
            }
            index += m_scrollDirection < 0 ? -1 : 1;
        }
        m_landedElement = landing->GetTransform();
    }
    PlayFrame(ANIM_IDLE);

    // Settle: ease the rest of the way out of the speed the spin ended at.
    const engine::Vec2 startVelocity = scroll ? scroll->GetVelocity() : engine::Vec2{0, 0};
    // With a spin speed of 3000 the floor is 450, so 300 units take about 0.67 seconds, and 1800
    // units would take 4 but are cut to 2. The inner floor of 1 prevents division by zero when the
    // authored speed is zero.
    const float speed =
        std::max(std::abs(startVelocity.y), std::max(1.0f, m_spinSpeed * MIN_SETTLE_SPEED_SHARE));
    const engine::Vec3 start = content ? content->GetLocalPosition() : engine::Vec3();
    const float settleTime = std::min(MAX_SETTLE_SECONDS, std::abs(targetY - start.y) / speed);
    elapsed = 0;
    while (elapsed < settleTime) {
        elapsed += engine::Time::DeltaTime();
        // The ease covers most of the way early: at half the time e is 0.75, leaving a quarter of
        // both the distance and the velocity.
        const float e = TQCore::TQEase::EaseOutQuad(std::min(1.0f, elapsed / settleTime));
        if (engine::ui::ScrollRect* s = m_scrollRect.Get()) {
            s->SetVelocity(startVelocity * (1 - e));
        }
        if (engine::Transform* c = Content()) {
            c->SetLocalPosition({start.x, start.y + (targetY - start.y) * e, start.z});
        }
        co_await engine::NextFrame{};
    }

    // Leftover inertia is stopped before the exact target is written, or the scroll view could
    // carry the content on past it.
    if (engine::ui::ScrollRect* s = m_scrollRect.Get()) {
        s->StopMovement();
    }
    if (engine::Transform* c = Content()) {
        c->SetLocalPosition({start.x, targetY, start.z});
    }
    // The pointer kept from before the waits is only compared here, not followed. The null test
    // matters because an emptied handle would otherwise match a landing that was never created.
    for (size_t i = 0; i < m_spawnedScrollElements.size(); ++i) {
        if (landing && m_spawnedScrollElements[i].Get() == landing) {
            m_landedPicture = m_elementPictures[i];
        }
    }
    // The flags change before the callback, so the listener already sees the reel as stopped with
    // its landed picture set.
    m_spinning = false;
    m_stopped = true;
    if (completeCallback) {
        completeCallback();
    }
    ParticlePlayback::PlayWithChildren(m_startParticles.Get());
    PlayFrame(ANIM_SELECT);
}

engine::Transform* SlotMachineScroller::GetLandedElement() const {
    return m_landedElement.Get();
}
