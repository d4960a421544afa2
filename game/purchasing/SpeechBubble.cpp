/*
 * Fills a speech bubble with one row per resource type and shows the icon of what is bought.
 * CreateRow instantiates the row template, gives it an icon and a quantity, and files it in
 * m_rowsContainer, which lookup, removal and counting share. The map holds handles, so an entry
 * can outlive its row and then reads as null. The subject icon is set on waking, apart from the
 * rows.
 */
#include "game/purchasing/SpeechBubble.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/data/BarrelColourSelection.h"
#include "game/core/data/ResourceItemData.h"
#include "game/purchasing/SpeechBubbleAnimator.h"
#include "game/purchasing/SpeechBubbleRow.h"
#include "game/resources/LevelPalette.h"

WC_REGISTER_COMPONENT(SpeechBubble);

namespace {
// A type that gets rows has to be listed here for ClearAllRows to reach it.
constexpr GameEnums::ResourceType ROW_TYPES[] = {GameEnums::ResourceType::OIL_BARREL,
                                                 GameEnums::ResourceType::JERRY_CAN,
                                                 GameEnums::ResourceType::CANISTER};
}

void SpeechBubble::Fields(engine::FieldSet& f) {
    f.Field("m_rowParent", m_rowParent);
    f.Field("m_rowSpeechBubble", m_rowSpeechBubble);
    f.Field("m_animator", m_animator);
    f.Field("m_subject", m_subject);
    f.Field("m_subjectIcon", m_subjectIcon);
    f.Field("m_subjectColor", m_subjectColor);
    f.Field("m_upgradeMark", m_upgradeMark);
}

void SpeechBubble::Awake() {
    engine::GameObject* subject = m_subject.Get();
    if (!subject) {
        return;
    }
    // The number is authored, so it is checked against the slot range before the cast: -1, or
    // anything from Count up, hides the subject and draws nothing.
    const bool shown = m_subjectIcon >= 0 && m_subjectIcon < static_cast<int>(engine::IconShape::Count);
    subject->SetActive(shown);
    if (auto* image = subject->GetComponent<engine::ui::Image>(); image && shown) {
        image->SetIcon(static_cast<engine::IconShape>(m_subjectIcon));
        image->SetColor(m_subjectColor);
    }
}

void SpeechBubble::SetUpgradeMark(bool shown) {
    if (engine::GameObject* mark = m_upgradeMark.Get()) {
        mark->SetActive(shown && HasSubject());
    }
}

SpeechBubbleAnimator* SpeechBubble::GetAnimator() const {
    // A bubble authored hidden has not woken yet when its owner first shows it.
    return m_animator ? m_animator.Get() : GetComponent<SpeechBubbleAnimator>();
}

SpeechBubbleRow* SpeechBubble::CreateRow(const ResourceItemData* resource, int quantity) {
    if (!resource) {
        return nullptr;
    }
    const GameEnums::ResourceType type = resource->type;
    if (GetRow(type)) {
        engine::Log("speech bubble " + GetGameObject()->GetName() + ": a second row for resource type " +
                    std::to_string(static_cast<int>(type)) + " replaces the first");
        RemoveRow(type);
    }
    engine::Transform* parent = m_rowParent ? m_rowParent.Get() : GetTransform();
    engine::GameObject* go = engine::Instantiate(m_rowSpeechBubble, parent);
    SpeechBubbleRow* row = go ? go->GetComponent<SpeechBubbleRow>() : nullptr;
    if (!row) {
        engine::Log("speech bubble " + GetGameObject()->GetName() + ": row template '" +
                    m_rowSpeechBubble.path + "' has no SpeechBubbleRow");
        // The template may give an object without the row component; it is destroyed so that it
        // does not stay in the bubble unlisted.
        if (go) {
            engine::Destroy(go);
        }
        return nullptr;
    }
    // Barrels show the level's barrel colour.
    row->SetIcon(
        SelectResourceIcon(*resource, LevelPalette::BarrelMaterials(), LevelPalette::EnvironmentColours()));
    row->SetQuantity(quantity);
    // Filed only once the row is complete. When creation fails after an earlier row was removed,
    // the type is left with no row.
    m_rowsContainer[type] = row;
    return row;
}

SpeechBubbleRow* SpeechBubble::GetRow(GameEnums::ResourceType resourceType) const {
    auto it = m_rowsContainer.find(resourceType);
    return it == m_rowsContainer.end() ? nullptr : it->second.Get();
}

void SpeechBubble::RemoveRow(GameEnums::ResourceType resourceType) {
    auto it = m_rowsContainer.find(resourceType);
    if (it == m_rowsContainer.end()) {
        return;
    }
    // Taken out before the erase, which invalidates the iterator.
    SpeechBubbleRow* row = it->second.Get();
    m_rowsContainer.erase(it);
    if (row) {
        engine::Destroy(row->GetGameObject());
    }
}

void SpeechBubble::ClearAllRows() {
    // Walks the fixed list and not the map, since RemoveRow erases from the map.
    for (GameEnums::ResourceType type : ROW_TYPES) {
        RemoveRow(type);
    }
}

int SpeechBubble::GetRowCount() const {
    int count = 0;
    for (const auto& [type, row] : m_rowsContainer) {
        // Entries whose row is gone are not counted: three entries, one of them with a dead
        // handle, give 2.
        count += row ? 1 : 0;
    }
    return count;
}
