#pragma once
// The pilot's answer to the level-up pop-up. Once the offers take presses, and after reading them for
// a moment, it taps the offer that still gives something and has been bought least (carry first on a
// tie, then speed, then production), as a player growing a stack would. The tap goes through the
// offer's button, as a finger's would.
class PilotLevelUpChoice {
public:
    static constexpr float READ_DELAY = 0.5f;

    // True while a level-up pop-up with offers is open: the pilot waits on it rather than walking or
    // closing it.
    bool Update(float deltaTime, bool logChoice);

private:
    float m_readTime = 0;
};
