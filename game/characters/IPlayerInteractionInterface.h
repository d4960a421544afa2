#pragma once
// Anything a character can stand in and use: machine inputs, purchase areas, extensions, crates.
// Targets refuse TryInteract once they are done (bought, drilled, stage over).

class CharacterBase;

class IPlayerInteractionInterface {
public:
    virtual ~IPlayerInteractionInterface() = default;
    virtual bool TryInteract(CharacterBase* player) = 0;
    virtual void OnPlayerEnter(CharacterBase* character) = 0;
    virtual void OnPlayerExit() = 0;
    virtual bool CanInteractWhenMoving() = 0;
};
