#pragma once
// A world-space bubble listing resources with a count each, at most one row per resource type.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/data/GameEnums.h"

#include <map>

struct ResourceItemData;
class SpeechBubbleAnimator;
class SpeechBubbleRow;

class SpeechBubble : public engine::Component {
    WC_TYPE_NAME(SpeechBubble)
public:
    // Authored: "m_rowParent" (where rows go; this object when empty), "m_rowSpeechBubble" (the row
    // template) and "m_animator" (defaults to the one on this object).
    void Fields(engine::FieldSet& f) override;

    // A row from the template with the resource's icon and the quantity. A type holds one row: a
    // second CreateRow for it is logged and replaces the first. Null when the template has no row.
    SpeechBubbleRow* CreateRow(const ResourceItemData* resource, int quantity);
    SpeechBubbleRow* GetRow(GameEnums::ResourceType resourceType) const;
    // Nothing happens for a type without a row.
    void RemoveRow(GameEnums::ResourceType resourceType);
    void ClearAllRows();
    SpeechBubbleAnimator* GetAnimator() const;
    int GetRowCount() const;

private:
    engine::Handle<engine::Transform> m_rowParent;
    engine::TemplateRef m_rowSpeechBubble;
    std::map<GameEnums::ResourceType, engine::Handle<SpeechBubbleRow>> m_rowsContainer;
    engine::Handle<SpeechBubbleAnimator> m_animator;
};
