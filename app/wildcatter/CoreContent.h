#pragma once
#include <string>

// What the game cannot start without: the scene it boots into and, for the game itself, the table of
// resource items. Without them it would run an empty or stuck world, so the run stops first.
// Empty when all is there, else the reason in one line.
std::string CheckCoreContent(const std::string& bootScene);
