#pragma once
// What an owner asks of the tutorial item that guards its purchase area (the tutorial's item base):
// to hide, and count as done, once the thing it asks for has been bought.
namespace engine {
class Component;
}

class IFTUEItem {
public:
    virtual ~IFTUEItem() = default;
    virtual void HideFTUE(bool unlockedDuringGameplay) = 0;

    // Owners hold their item as a plain component handle: hides it when it is one, else nothing.
    static void Hide(engine::Component* item, bool unlockedDuringGameplay);
};
