#pragma once
// What a machine tells the stage's tutorial controller (the game manager's tutorial slot) each time
// an extension's rope end reaches one of its sockets: steps that wait for connections count them.
class ITutorialConnections {
public:
    virtual ~ITutorialConnections() = default;
    virtual void IncreaseConnections(int toIncreaseBy) = 0;
};
