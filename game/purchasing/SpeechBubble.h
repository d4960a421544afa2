#pragma once
// A world-space bubble listing resources with a count each, at most one row per resource type, and, for
// a purchase, what it buys: an icon before the rows, marked with an arrow when it is an upgrade.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
    // template), "m_animator" (defaults to the one on this object), "m_subject" (the element showing
    // what is bought, hidden while "m_subjectIcon" is -1), "m_subjectIcon" and "m_subjectColor" (the
    // icon slot and its colour, set by each purchase area) and "m_upgradeMark".
    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    // The arrow on the subject icon: this purchase improves something that stands.
    void SetUpgradeMark(bool shown);
    bool HasSubject() const { return m_subjectIcon >= 0; }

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
    engine::Handle<engine::GameObject> m_subject;
    int m_subjectIcon = -1;
    engine::Color m_subjectColor = engine::Color::White();
    engine::Handle<engine::GameObject> m_upgradeMark;
};
