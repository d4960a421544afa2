#pragma once
// The root of a customisable world object (the worker with its hats): gathers every
// ObjectCustomisationItem below it, shown or not, groups them by item and configures each, so each
// shows while its item is worn. When it goes, every item stops listening.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace TQGameplay {

class ObjectCustomisationItem;

class ObjectCustomisationController : public engine::Component {
    WC_TYPE_NAME(ObjectCustomisationController)
public:
    void Awake() override;
    void OnDestroy() override;

    // The object of the first item shown; none when nothing is worn.
    engine::GameObject* GetCurrentCustomization() const;
    // The world objects of one item.
    std::vector<ObjectCustomisationItem*> ItemsFor(const std::string& clientID) const;

private:
    std::vector<engine::Handle<ObjectCustomisationItem>> m_cosmetics;
    std::map<std::string, std::vector<engine::Handle<ObjectCustomisationItem>>> m_sortedCosmetics;
};

} // namespace TQGameplay
