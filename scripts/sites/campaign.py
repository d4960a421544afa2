#!/usr/bin/env python3
"""Writes the campaign's later levels: each stage a site of its own (a canyon, a long road, a frozen
lake, a river, an island of platforms), with the level's data, the vehicles' requirements and the
level order. Each level brings one new thing to the sites before it:

  4 Red Canyon      (desert)  the distillation plant: oil becomes jerry cans
  5 Glacier Lake    (snow)    the furnace: jerry cans become canisters
  6 Mangrove Run    (jungle)  workers who carry goods between machines
  7 Sunset Highway  (desert)  upgrades that pay: long walks to wells and stations that sell three levels
  8 Polar Reach     (snow)    crates: the mystery box and supply drops

Run from the repository's root: python3 scripts/sites/campaign.py [--check]
(--check prints each stage's problems and writes nothing).
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene import Stage  # noqa: E402

ASSETS = "assets"
B, C, K = "barrels", "cans", "canisters"
# What a bought machine or extension sells next; every one sells a level beyond its first.
PIPE_UP = [{B: 6}, {B: 10}]
STATION_UP = [{B: 8}, {B: 12, C: 4}]
STILL_UP = [{B: 14, C: 4}]
FURNACE_UP = [{B: 10, C: 6}]
WIND_UP = [{B: 10}]
PUMP_UP = [{C: 6}]


# --- level 4: Red Canyon (desert), the distillation plant -------------------------------------------

def canyon_walk(s):
    """A zig-zag canyon: walls jut from alternate sides, so each walk bends round their ends."""
    s.site(-10, 10, -10, 34)
    s.start((0, -8), (0, -5))
    s.rock_wall("WallA", -4, 7, 12, 2.4)
    s.rock_wall("WallB", 4, 21, 12, 2.4)
    s.vehicle("truck", -6, -3, barrels=32, cans=14)
    s.still("still", 2.5, 0, [{B: 8}] + STILL_UP)
    s.windmill("windmill", 7, 3.5, "still", [{B: 6}] + WIND_UP)
    s.station("station", -2, 14)
    s.pipe("pipe_a", -8, 14.5, "station")
    s.pipe("pipe_b", -8, 18, "station")
    s.station("station_far", 1, 28.5)
    s.pipe("pipe_c", -6, 25.5, "station_far")
    s.pipe("pipe_d", -6, 31.5, "station_far")
    s.landmark("Prefabs/Environment/Mesa", -14, 40, 20, 1.3)
    s.landmark("Prefabs/Environment/Signpost", 8.5, -9, 200)


def canyon_road(s):
    """A long road up a dry wash: oil at the far end, the plant half way, the train at the start."""
    s.site(-10, 10, -10, 40)
    s.start((0, -8), (0, -5))
    s.road(0, 15, 60, yaw=90)
    s.vehicle("train", -6, -2, barrels=30, cans=16)
    s.still("still", 2, 14, [{B: 10}] + STILL_UP)
    s.windmill("windmill", -6, 16, "still", [{B: 8}] + WIND_UP, yaw=0)
    s.station("station", -2.5, 33)
    s.pipe("pipe_a", -8.5, 33.5, "station")
    s.pipe("pipe_b", 3, 27, "station")
    s.pipe("pipe_c", -8.5, 37.5, "station")
    s.rock_wall("Spur", -6.5, 6, 5, 2)
    s.rock_wall("SpurB", 7, 22, 5, 2)
    s.landmark("Prefabs/Environment/Mesa", 15, 36, 0, 1.4)


def canyon_gorge(s):
    """Two terraces split by a dry gorge, crossed by one bridge; the plants stand on the far side."""
    s.site(-10, 10, -10, 30)
    s.start((0, -8), (0, -5))
    s.rock_wall("GorgeWest", -6, 11, 8, 3)
    s.rock_wall("GorgeEast", 6, 11, 8, 3)
    s.bridge("Bridge", 0, 11, 4.0)
    s.vehicle("helicopter", -7, -3, barrels=24, cans=16)
    s.station("station", 3, 1)
    s.pipe("pipe_a", -5, 3, "station")
    s.pipe("pipe_b", 6, 7, "station", yaw=180)
    s.still("still", -3, 20, [{B: 10}] + STILL_UP)
    s.still("still_b", 2.5, 26.5, [{B: 12}] + STILL_UP)
    s.windmill("windmill", 8, 19, "still_b", [{B: 8}] + WIND_UP)
    s.landmark("Prefabs/Environment/Dune", 15, -6, 30, 1.2)


# --- level 5: Glacier Lake (snow), the furnace --------------------------------------------------------

def frozen_lake(s):
    """A frozen lake in the middle, its holes open water: the shore path goes round it."""
    s.site(-11, 11, -10, 30)
    s.start((0, -8), (0, -5))
    s.floor(0, 11, 10, 10, s.theme["ice"], s.theme["iceEdge"])
    s.hole("HoleA", -2, 9, 1.4)
    s.hole("HoleB", 2, 13, 1.2)
    s.hole("HoleC", 1, 8.5, 0.8)
    s.vehicle("truck", -6, -2.5, barrels=10, cans=6, canisters=4)
    s.station("station", -7, 24)
    s.pipe("pipe_a", -9.5, 17, "station", yaw=90)
    s.pipe("pipe_b", -4, 18.5, "station", yaw=90)
    s.still("still", 3.5, 26, [{B: 10}] + STILL_UP)
    s.windmill("windmill", 9.5, 18.5, "still", [{B: 8}] + WIND_UP)
    s.furnace("furnace", 5, 2, [{B: 8, C: 4}] + FURNACE_UP)
    s.pump("pump", 9.5, 7.5, "furnace", [{C: 4}] + PUMP_UP)
    s.landmark("Prefabs/Environment/FishingHut", 0, 11, 20)


def ice_river(s):
    """A river across the middle with one bridge: the oil is on the far side."""
    s.site(-10, 10, -10, 30)
    s.start((0, -8), (0, -5))
    s.water("RiverWest", -6, 11, 8, 4)
    s.water("RiverEast", 6, 11, 8, 4)
    s.bridge("Bridge", 0, 11, 4.0)
    s.vehicle("train", 5.5, -2.5, barrels=16, cans=10, canisters=6)
    s.furnace("furnace", -4, 2, [{B: 8, C: 4}] + FURNACE_UP)
    s.pump("pump", 1.5, 3.5, "furnace", [{C: 4}] + PUMP_UP, yaw=0)
    s.station("station", -4, 23)
    s.pipe("pipe_a", -8.5, 19.5, "station", yaw=90)
    s.pipe("pipe_b", -8.5, 28, "station", yaw=90)
    s.still("still", 3, 17, [{B: 10}] + STILL_UP)
    s.windmill("windmill", 8, 22, "still", [{B: 8}] + WIND_UP)
    s.landmark("Prefabs/Environment/Snowman", -13, -4, 30)


def ice_floes(s):
    """An island of platforms: floes in open water, joined by bridges."""
    s.site(-11, 11, -10, 34)
    s.start((0, -8), (0, -5))
    s.water("ChannelWest", -6.5, 10, 9, 3)
    s.water("ChannelEast", 6.5, 10, 9, 3)
    s.water("Sound", 0, 26, 3, 16)
    s.bridge("BridgeNear", 0, 10, 4.0)
    s.bridge("BridgeFar", 0, 16.5, 4.0, yaw=90)
    s.vehicle("helicopter", -7, -2, barrels=14, cans=8, canisters=6)
    s.still("still", 3, 1, [{B: 10}] + STILL_UP)
    s.windmill("windmill", 9.5, 7, "still", [{B: 8}] + WIND_UP)
    s.station("station", -8.5, 23)
    s.pipe("pipe_a", -9.5, 31, "station", yaw=90)
    s.furnace("furnace", 6.5, 24, [{B: 8, C: 4}] + FURNACE_UP)
    s.pump("pump", 9.5, 29.5, "furnace", [{C: 4}] + PUMP_UP)
    s.landmark("Prefabs/Environment/FishingHut", 10, -7, 160)


# --- level 6: Mangrove Run (jungle), workers -------------------------------------------------------

def jungle_river(s):
    """A river winds along the site: the machines on its banks are joined by two bridges, and
    hired hands carry the goods over."""
    s.site(-10, 10, -10, 34)
    s.start((0, -8), (0, -5))
    s.water("RiverA", -3.5, 8, 13, 3)
    s.bridge("BridgeA", 5.5, 8, 3.6)
    s.water("RiverB", 3.5, 20, 13, 3)
    s.bridge("BridgeB", -5.5, 20, 3.6)
    s.vehicle("truck", -7.5, -3, barrels=10, cans=8, canisters=4)
    s.furnace("furnace", 4, -1, [{B: 8, C: 4}] + FURNACE_UP)
    s.pump("pump", -2, 3, "furnace", [{C: 4}] + PUMP_UP, yaw=0)
    s.still("still", 1.5, 14, [{B: 10}] + STILL_UP)
    s.windmill("windmill", -7, 14, "still", [{B: 8}] + WIND_UP, yaw=0)
    s.worker("worker_cans", 8.5, 4, "still", "furnace", [{C: 3}])
    s.station("station", -3, 28)
    s.pipe("pipe_a", -8.5, 25, "station", yaw=90)
    s.pipe("pipe_b", -8.5, 32.5, "station", yaw=90)
    s.worker("worker_barrels", 7.5, 25, "station", "still", [{B: 6}])
    s.landmark("Prefabs/Environment/Reeds", -12, 8, 0, 1.3)
    s.landmark("Prefabs/Environment/Reeds", 12, 20, 90, 1.3)


def jungle_islands(s):
    """Three islands in a lagoon, bridged one to the next; workers ferry what each makes."""
    s.site(-11, 11, -10, 36)
    s.start((0, -8), (0, -5))
    s.water("LagoonNear", -2.5, 9, 17, 3)
    s.bridge("BridgeNear", 8.5, 9, 3.6)
    s.water("LagoonFar", 2.5, 22, 17, 3)
    s.bridge("BridgeFar", -8.5, 22, 3.6)
    s.vehicle("helicopter", -7, -3, barrels=12, cans=10, canisters=6)
    s.furnace("furnace", 4, 1, [{B: 8, C: 4}] + FURNACE_UP)
    s.pump("pump", -3, 4.5, "furnace", [{C: 4}] + PUMP_UP, yaw=0)
    s.still("still", -2, 16, [{B: 10}] + STILL_UP)
    s.worker("worker_cans", 9.5, 3, "still", "furnace", [{C: 3}])
    s.station("station", 3, 29)
    s.pipe("pipe_a", -3, 33, "station")
    s.pipe("pipe_b", -3, 29.5, "station")
    s.worker("worker_barrels", -9, 33.5, "station", "still", [{B: 6}])
    s.landmark("Prefabs/Environment/JunglePond", 15, 30, 0, 1.2)


def jungle_gorge(s):
    """A mossy gorge: ledges from both sides make a winding path up to the wells."""
    s.site(-10, 10, -10, 38)
    s.start((0, -8), (0, -5))
    s.rock_wall("LedgeA", 4, 8, 12, 2.4)
    s.rock_wall("LedgeB", -4, 22, 12, 2.4)
    s.vehicle("train", -6.5, -2, barrels=18, cans=12, canisters=8)
    s.furnace("furnace", 4.5, 1, [{B: 8, C: 4}] + FURNACE_UP)
    s.pump("pump", -1, 4.5, "furnace", [{C: 4}] + PUMP_UP, yaw=0)
    s.still("still", 1.5, 16, [{B: 10}] + STILL_UP)
    s.windmill("windmill", -7.5, 15, "still", [{B: 8}] + WIND_UP, yaw=0)
    s.worker("worker_cans", -7.5, 10.5, "still", "furnace", [{C: 3}])
    s.station("station", -2, 31)
    s.pipe("pipe_a", -8, 31.5, "station")
    s.pipe("pipe_b", -8, 35.5, "station")
    s.worker("worker_barrels", 7.5, 27, "station", "still", [{B: 6}])
    s.landmark("Prefabs/Environment/Palm", 13, 12, 0, 1.4)


# --- level 7: Sunset Highway (desert), upgrades ------------------------------------------------------



def highway(s):
    """The long road: the wells sit far up it and every trip is a long walk, until upgrades pay."""
    s.site(-10, 10, -10, 44)
    s.start((0, -8), (0, -5))
    s.road(0, 17, 60, yaw=90)
    s.vehicle("truck", -6.5, -2.5, barrels=28, cans=16, canisters=6)
    s.furnace("furnace", 5, -1, [{B: 8, C: 4}, {B: 10, C: 6}])
    s.pump("pump", 8.5, 5.5, "furnace", [{C: 4}, {C: 6}])
    s.still("still", -1, 15, [{B: 10}] + STILL_UP)
    s.windmill("windmill", -7.5, 21, "still", [{B: 8}, {B: 10}], yaw=0)
    s.worker("worker_cans", 8, 10.5, "still", "furnace", [{C: 3}])
    s.station("station", -2.5, 36, STATION_UP)
    s.pipe("pipe_a", -8.5, 36.5, "station", PIPE_UP)
    s.pipe("pipe_b", -8.5, 40, "station", PIPE_UP)
    s.worker("worker_barrels", 7, 30, "station", "still", [{B: 6}])
    s.landmark("Prefabs/Environment/Signpost", 8.5, -9, 200)
    s.landmark("Prefabs/Environment/Mesa", -16, 30, 10, 1.5)


def mesa_steps(s):
    """Mesas in a ring: the plants stand in the middle and the wells on the outside."""
    s.site(-11, 11, -10, 34)
    s.start((0, -8), (0, -5))
    s.rock_wall("MesaWest", -8.5, 9, 3, 6)
    s.rock_wall("MesaEast", 8.5, 9, 3, 6)
    s.rock_wall("MesaNorth", 0, 21.5, 8, 2.4)
    s.vehicle("train", 5.5, -3, barrels=34, cans=20, canisters=10)
    s.furnace("furnace", -4, 0, [{B: 8, C: 4}, {B: 10, C: 6}])
    s.pump("pump", 1, 4, "furnace", [{C: 4}, {C: 6}], yaw=0)
    s.still("still", -1.5, 13.5, [{B: 10}] + STILL_UP)
    s.worker("worker_cans", -9.5, 4, "still", "furnace", [{C: 3}])
    s.station("station", -7, 28, STATION_UP)
    s.pipe("pipe_a", -9.5, 21, "station", PIPE_UP, yaw=90)
    s.station("station_b", 4.5, 27, STATION_UP)
    s.pipe("pipe_c", 9.5, 20, "station_b", PIPE_UP, yaw=90)
    s.worker("worker_barrels", 5, 17, "station_b", "still", [{B: 6}])
    s.landmark("Prefabs/Environment/Mesa", 16, 32, 0, 1.5)


def oasis_river(s):
    """A river through the sand, crossed at a ford of planks; upgrades make the far wells pay."""
    s.site(-10, 10, -10, 36)
    s.start((0, -8), (0, -5))
    s.water("RiverWest", -6, 15, 8, 3.5)
    s.water("RiverEast", 5, 15, 10, 3.5)
    s.bridge("Ford", -1, 15, 4.0)
    s.vehicle("helicopter", -7, -3, barrels=30, cans=18, canisters=10)
    s.furnace("furnace", 5, -1, [{B: 8, C: 4}, {B: 10, C: 6}])
    s.pump("pump", 8.5, 5.5, "furnace", [{C: 4}, {C: 6}])
    s.still("still", -2, 7.5, [{B: 10}] + STILL_UP)
    s.worker("worker_cans", 8.5, 9.5, "still", "furnace", [{C: 3}])
    s.station("station", -2.5, 28, STATION_UP)
    s.pipe("pipe_a", -8.5, 28.5, "station", PIPE_UP)
    s.pipe("pipe_b", -8.5, 32.5, "station", PIPE_UP)
    s.worker("worker_barrels", 7.5, 22, "station", "still", [{B: 6}])
    s.landmark("Prefabs/Environment/Dune", -16, 20, 0, 1.3)


# --- level 8: Polar Reach (snow), crates --------------------------------------------------------------

def polar_lake(s):
    """A wide frozen lake with the wells on its far shore; crates land on the ice."""
    s.site(-11, 11, -10, 36)
    s.start((0, -8), (0, -5))
    s.floor(0, 13, 12, 10, s.theme["ice"], s.theme["iceEdge"])
    s.hole("HoleA", -3.5, 11, 1.5)
    s.hole("HoleB", 3.5, 16, 1.5)
    s.vehicle("truck", -7, -2.5, barrels=32, cans=18, canisters=10)
    s.furnace("furnace", 4.5, -1, [{B: 8, C: 4}, {B: 10, C: 6}])
    s.pump("pump", 9.5, 5, "furnace", [{C: 4}, {C: 6}])
    s.still("still", -5.5, 23, [{B: 10}] + STILL_UP)
    s.worker("worker_cans", 9.5, 13, "still", "furnace", [{C: 3}])
    s.station("station", 3, 30, STATION_UP)
    s.pipe("pipe_a", -4, 31, "station", PIPE_UP)
    s.pipe("pipe_b", 9.5, 25, "station", PIPE_UP, yaw=90)
    s.worker("worker_barrels", -9.5, 33.5, "station", "still", [{B: 6}])
    s.crates(mystery=[(-1, 5), (6, 21)], supply=[(-9, 8), (-9, 15)], station=(-1, 5))
    s.landmark("Prefabs/Environment/FishingHut", 0, 13.5, 45)


def polar_floes(s):
    """Floes again, farther apart: crates drop on the floes between the machines."""
    s.site(-11, 11, -10, 38)
    s.start((0, -8), (0, -5))
    s.water("StraitWest", -6.5, 11, 9, 3)
    s.water("StraitEast", 6.5, 11, 9, 3)
    s.bridge("BridgeNear", 0, 11, 4.0)
    s.water("SoundWest", -6.5, 24, 9, 3)
    s.water("SoundEast", 6.5, 24, 9, 3)
    s.bridge("BridgeFar", 0, 24, 4.0)
    s.vehicle("helicopter", -7, -2, barrels=32, cans=20, canisters=10)
    s.furnace("furnace", 5, 1.5, [{B: 8, C: 4}, {B: 10, C: 6}])
    s.pump("pump", 9.5, 7, "furnace", [{C: 4}, {C: 6}])
    s.still("still", -3, 18.5, [{B: 10}] + STILL_UP)
    s.worker("worker_cans", -9, 5, "still", "furnace", [{C: 3}])
    s.station("station", 2, 32, STATION_UP)
    s.pipe("pipe_a", -4, 32, "station", PIPE_UP)
    s.pipe("pipe_b", -4, 35.5, "station", PIPE_UP)
    s.worker("worker_barrels", 9.5, 18.5, "station", "still", [{B: 6}])
    s.crates(mystery=[(1, 6.5), (7.5, 28.5)], supply=[(-9, 36.5 - 2), (9.5, 36)], station=(1, 6.5))
    s.landmark("Prefabs/Environment/Snowman", 15, 0, 200)


def polar_road(s):
    """The last road north: a long haul past a frozen pond, crates along the way."""
    s.site(-10, 10, -10, 46)
    s.start((0, -8), (0, -5))
    s.road(0, 18, 60, yaw=90)
    s.hole("Pond", 6, 22, 2.0)
    s.vehicle("train", -6, -2, barrels=34, cans=20, canisters=12)
    s.furnace("furnace", 5, -1, [{B: 8, C: 4}, {B: 10, C: 6}])
    s.pump("pump", 8.5, 5.5, "furnace", [{C: 4}, {C: 6}])
    s.still("still", -1, 14, [{B: 10}] + STILL_UP)
    s.windmill("windmill", -7.5, 19.5, "still", [{B: 8}, {B: 10}], yaw=0)
    s.worker("worker_cans", 8, 10, "still", "furnace", [{C: 3}])
    s.station("station", -2.5, 38, STATION_UP)
    s.pipe("pipe_a", -8.5, 38.5, "station", PIPE_UP)
    s.pipe("pipe_b", -8.5, 42, "station", PIPE_UP)
    s.worker("worker_barrels", 7.5, 31, "station", "still", [{B: 6}])
    s.crates(mystery=[(0, 26), (-6, 6)], supply=[(4, 33)], station=(0, 26))
    s.landmark("Prefabs/Environment/Signpost", 8.5, -9, 200)


# The levels in play order: (key, file, theme, palette, name, stage pars, stages).
LEVELS = [
    ("canyon", "Canyon", "desert", "Desert", "Red Canyon", [200, 220, 240],
     [canyon_walk, canyon_road, canyon_gorge]),
    ("glacier", "Glacier", "snow", "Snow", "Glacier Lake", [230, 250, 270],
     [frozen_lake, ice_river, ice_floes]),
    ("mangrove", "Mangrove", "jungle", "Jungle", "Mangrove Run", [250, 270, 290],
     [jungle_river, jungle_islands, jungle_gorge]),
    ("highway", "Highway", "desert", "Desert", "Sunset Highway", [270, 290, 310],
     [highway, mesa_steps, oasis_river]),
    ("polar", "Polar", "snow", "Snow", "Polar Reach", [290, 310, 330],
     [polar_lake, polar_floes, polar_road]),
]


def build(check_only):
    order_path = os.path.join(ASSETS, "resources/Levels/LevelOrder.json")
    order = json.load(open(order_path))
    authored = {level[0] for level in LEVELS}
    order["levels"] = [lv for lv in order["levels"] if lv["clientId"] not in authored]
    bad = 0
    for number, (key, stem, theme, palette, name, pars, stages) in enumerate(LEVELS, start=4):
        scenes = []
        for i, plan in enumerate(stages, start=1):
            scene = f"{stem}_Stage{i}"
            s = Stage(scene, theme, f"l{number}s{i}", seed=number * 10 + i)
            plan(s)
            found = s.problems()
            for line in found:
                print(f"{scene}: {line}")
            bad += len(found)
            s.scatter(26, margin=2.5)
            scenes.append({"m_name": scene})
            if check_only:
                continue
            write(f"scenes/{scene}.json", s.to_json())
            barrels, cans, canisters = s.requirements
            write(f"resources/Levels/Requirements/{scene}.json",
                  {"type": "LevelRequirementsData", "RequiredResourcesArray": [barrels, cans, canisters]})
        if not check_only:
            write(f"resources/Levels/{stem}.json",
                  {"type": "ClientLevelData", "m_paletteData": f"Levels/Palettes/{palette}", "m_levelNames": [name],
                   "m_themeType": Stage(stem, theme, "", 0).theme["index"], "m_stageParSeconds": pars})
        order["levels"].append({"clientId": key, "scenes": scenes, "m_customData": f"Levels/{stem}"})
    if not check_only:
        write("resources/Levels/LevelOrder.json", order)
    return bad


def write(path, data):
    with open(os.path.join(ASSETS, path), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    sys.exit(1 if build("--check" in sys.argv) else 0)
