#pragma once
// One thing the pilot is doing: where to walk, whether to stand still on arrival, and what it is for.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace pilot {

enum class TaskKind {
    NONE,
    WAIT,           // nothing useful to do: stand near where the next product will appear
    COLLECT,        // walk over items lying on an output
    DELIVER_INPUT,  // stand in a machine input while the bag unloads
    DELIVER_AREA,   // stand in a purchase area while the bag unloads
    DRILL,          // stand on an undrilled deposit
    GRAB_EXTENSION, // walk into a free rope end
    CONNECT,        // carry the rope end into a machine's socket
    OPEN_CRATE,     // stand in a dropped crate's zone until it opens
};

const char* TaskKindName(TaskKind kind);

struct Task {
    TaskKind kind = TaskKind::NONE;
    engine::Vec3 target;
    // Within this distance on the ground the worker is there.
    float arriveRadius = 0.4f;
    // Deliveries and drilling happen only while standing still.
    bool standStill = false;
    // The object the task is about; the task ends when it goes.
    engine::HandleBase subject;
    // For purchase areas: half the zone's width, to step out of it for a new visit.
    float zoneHalfSize = 0;
    // What the pilot is trying, for the log: "carrying 4 oil barrels to Truck/PurchaseArea".
    std::string description;

    bool operator==(const Task& other) const {
        return kind == other.kind && subject.GetObject() == other.subject.GetObject();
    }
};

} // namespace pilot
