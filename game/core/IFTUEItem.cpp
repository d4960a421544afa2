/*
 * The run-time cast makes a null or unrelated component a silent no-op.
 */
#include "game/core/IFTUEItem.h"

#include "engine/core/Component.h"

void IFTUEItem::Hide(engine::Component* item, bool unlockedDuringGameplay) {
    if (auto* ftue = dynamic_cast<IFTUEItem*>(item)) {
        ftue->HideFTUE(unlockedDuringGameplay);
    }
}
