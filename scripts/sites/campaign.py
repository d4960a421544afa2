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
from scene import Stage, frame, mesh  # noqa: E402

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
    s.pump("pump", 8.5, 7.5, "furnace", [{C: 4}] + PUMP_UP)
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
    s.pump("pump", 2, 4, "furnace", [{C: 4}] + PUMP_UP, yaw=0)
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
    s.pump("pump", 8.5, 29.5, "furnace", [{C: 4}] + PUMP_UP)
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
    s.pump("pump", 7.5, 5.5, "furnace", [{C: 4}, {C: 6}])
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
    s.pump("pump", 1.5, 4.5, "furnace", [{C: 4}, {C: 6}], yaw=0)
    s.still("still", -1.5, 13.5, [{B: 10}] + STILL_UP)
    s.worker("worker_cans", -9.5, 4, "still", "furnace", [{C: 3}])
    s.station("station", -7, 28, STATION_UP)
    s.pipe("pipe_a", -8.5, 21, "station", PIPE_UP, yaw=90)
    s.station("station_b", 4.5, 27, STATION_UP)
    s.pipe("pipe_c", 9.5, 20, "station_b", PIPE_UP, yaw=90)
    s.worker("worker_barrels", 5, 17, "station_b", "still", [{B: 6}])
    s.landmark("Prefabs/Environment/Mesa", 16, 32, 0, 1.5)


def oasis_river(s):
    """A river through the sand, crossed at a ford of planks; upgrades make the far wells pay."""
    s.site(-10, 11, -10, 36)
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
    s.pump("pump", 8.5, 5, "furnace", [{C: 4}, {C: 6}])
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
    s.pump("pump", 8.5, 7, "furnace", [{C: 4}, {C: 6}])
    s.still("still", -3, 18.5, [{B: 10}] + STILL_UP)
    s.worker("worker_cans", -9, 5, "still", "furnace", [{C: 3}])
    s.station("station", 2, 32, STATION_UP)
    s.pipe("pipe_a", -4, 32, "station", PIPE_UP)
    s.pipe("pipe_b", -4, 35.5, "station", PIPE_UP)
    s.worker("worker_barrels", 9.5, 18.5, "station", "still", [{B: 6}])
    s.crates(mystery=[(1, 6.5), (6.5, 28.5)], supply=[(-9, 34.5), (6, 16)], station=(1, 6.5))
    s.landmark("Prefabs/Environment/Snowman", 15, 0, 200)


def polar_road(s):
    """The last road north: a long haul past a frozen pond, crates along the way."""
    s.site(-10, 10, -10, 46)
    s.start((0, -8), (0, -5))
    s.road(0, 18, 60, yaw=90)
    s.hole("Pond", 6, 22, 2.0)
    s.vehicle("train", -6, -2, barrels=34, cans=20, canisters=12)
    s.furnace("furnace", 5, -1, [{B: 8, C: 4}, {B: 10, C: 6}])
    s.pump("pump", 7.5, 5.5, "furnace", [{C: 4}, {C: 6}])
    s.still("still", -1, 14, [{B: 10}] + STILL_UP)
    s.windmill("windmill", -7.5, 19.5, "still", [{B: 8}, {B: 10}], yaw=0)
    s.worker("worker_cans", 8, 10, "still", "furnace", [{C: 3}])
    s.station("station", -2.5, 38, STATION_UP)
    s.pipe("pipe_a", -8.5, 38.5, "station", PIPE_UP)
    s.pipe("pipe_b", -8.5, 42, "station", PIPE_UP)
    s.worker("worker_barrels", 7.5, 31, "station", "still", [{B: 6}])
    s.crates(mystery=[(0, 26), (-6, 6)], supply=[(2, 33)], station=(0, 26))
    s.landmark("Prefabs/Environment/Signpost", 8.5, -9, 200)


# --- levels 2 and 3 (Frost Hollow, Canopy Creek), re-laid -------------------------------------------
# These stages were played on one shared layout before; their machines keep the data keys (and object
# ids the workers name) they had, so a save taken mid-stage still finds its machines, and they sell
# what they sold.

STILL_OLD = [{B: 10}, {B: 16, C: 6}]
STILL_B_OLD = [{B: 12}, {B: 16, C: 6}]
WIND_OLD = [{B: 8}, {B: 12}, {B: 14, C: 4}]
FURNACE_OLD = [{B: 8, C: 4}, {B: 12, C: 6}]
PUMP_OLD = [{C: 4}, {C: 8}, {C: 8, K: 4}]
HIRE_CANS = [{C: 3}]


def crevasse(s):
    """A snowfield split lengthwise by a crevasse: the wells on one side, the plant on the other, two
    snow bridges across it or the long way round its foot."""
    s.site(-11, 13.5, -10, 30)
    s.start((0, -8), (0, -5))
    s.water("CrevasseSouth", 0, 6.5, 2.4, 9)
    s.bridge("BridgeSouth", 0, 12.5, 3.6, yaw=90)
    s.water("CrevasseMid", 0, 19, 2.4, 10)
    s.bridge("BridgeNorth", 0, 25.5, 3.6, yaw=90)
    s.water("CrevasseNorth", 0, 28.5, 2.4, 3)
    s.vehicle("truck", 7, -2.5, barrels=16, cans=12)
    s.station("oilStation", -7, 16, key="oil_station")
    s.pipe("oil_pipe_a", -9.5, 6, "oilStation")
    s.pipe("oil_pipe_b", -9.5, 20.5, "oilStation")
    s.pipe("oil_pipe_c", -6, 24, "oilStation")
    s.still("still", 6, 8, STILL_OLD, key="distillation")
    s.windmill("windmill_a", 10, 15, "still", WIND_OLD)
    s.worker("worker_barrels", 3.5, 20, "oilStation", "still")
    s.crates(mystery=[(-6, 2), (7, 21)], supply=[(-9, -4), (9, 28)])
    s.landmark("Prefabs/Environment/IceSpikes", 0, 31.5, 0, 1.2)


def frozen_delta(s):
    """A frozen river fans out into a delta: its arms are ice to walk on, but open leads in them send
    the walk round."""
    s.site(-11, 13, -10, 32)
    s.start((0, -8), (0, -5))
    ice, rim = s.theme["ice"], s.theme["iceEdge"]
    s.floor(7, 26, 4, 12, ice, rim)
    s.floor(-3, 19, 16, 2.6, ice, rim)
    s.floor(7, 12, 3, 14, ice, rim)
    s.floor(10.8, 19, 4.4, 2.6, ice, rim)
    s.hole("LeadWest", -7.5, 19, 1.2)
    s.hole("LeadMiddle", 1, 19, 1.1)
    s.hole("LeadSouth", 7, 6.5, 1.0)
    s.hole("LeadNorth", 8, 24, 1.1)
    s.vehicle("train", -6, -2)
    s.furnace("furnace", 5, 0, FURNACE_OLD)
    s.worker("worker_cans", 10.5, 5, "still", "furnace", HIRE_CANS)
    s.still("still", 2, 13, STILL_OLD, key="distillation")
    s.station("oilStation", -5, 25, key="oil_station")
    s.pipe("oil_pipe_a", -9.5, 16, "oilStation")
    s.pipe("oil_pipe_b", -9.5, 30, "oilStation")
    s.pipe("oil_pipe_c", 2, 28.5, "oilStation")
    s.worker("worker_barrels", -8, 10, "oilStation", "still")
    s.crates(mystery=[(-3, 4), (9, 21)], supply=[(-9, 4), (9, 30.5)])
    s.landmark("Prefabs/Environment/FishingHut", 14.5, 12, 270)


def plateau(s):
    """A plateau with two ramps up its cliff: the wells and the plant on top, the furnace below."""
    s.site(-11, 12, -10, 34)
    s.start((0, -8), (0, -5))
    s.floor(0.5, 24.4, 23, 19.2, s.theme["ground"], s.theme["edge"])
    s.rock_wall("CliffWest", -4, 14, 8, 2.4)
    s.rock_wall("CliffEast", 7.5, 14, 9, 2.4)
    s.floor(-9.5, 14, 3, 2.4, s.theme["edge"], s.theme["edge"])
    s.floor(1.5, 14, 3, 2.4, s.theme["edge"], s.theme["edge"])
    s.vehicle("helicopter", -7, -3)
    s.furnace("furnace", 4, 1, FURNACE_OLD)
    s.pump("pump_a", 9, 6.5, "furnace", PUMP_OLD)
    s.worker("worker_cans", -1, 8, "still", "furnace", HIRE_CANS)
    s.still("still", 0, 19, STILL_OLD, key="distillation")
    s.windmill("windmill_a", 7, 23.5, "still", WIND_OLD)
    s.station("oilStation", -5, 29, key="oil_station")
    s.pipe("oil_pipe_a", -9.5, 22, "oilStation")
    s.pipe("oil_pipe_b", -9.5, 32.5, "oilStation")
    s.pipe("oil_pipe_c", 3, 31, "oilStation")
    s.worker("worker_barrels", 2.5, 26, "oilStation", "still")
    s.crates(mystery=[(-6, 5.5), (8, 29)], supply=[(-9, 10.5), (7.5, 11)])
    s.landmark("Prefabs/Environment/Snowman", -14, 4, 30)


JUNGLE_TREES = ["Prefabs/Environment/Palm", "Prefabs/Environment/Bush", "Prefabs/Environment/Fern"]


def clearing(s):
    """A clearing ringed by thickets, a grove standing in its middle: the two stations stand
    on either side of it."""
    s.site(-12, 12, -10, 30)
    s.start((0, -8), (0, -5))
    s.grove("GroveWest", -10.5, 14.5, 2.5, 6, JUNGLE_TREES)
    s.grove("GroveMiddle", 1, 14, 3, 2.5, JUNGLE_TREES)
    s.grove("GroveEast", 10.5, 3, 2.5, 5, JUNGLE_TREES)
    s.grove("GroveNorth", -8, 28, 5, 3, JUNGLE_TREES)
    s.grove("GroveNorthEast", 10.5, 27, 2.5, 5, JUNGLE_TREES)
    s.vehicle("train", -7, -2)
    s.still("still", 2, 4, STILL_OLD, key="distillation")
    s.windmill("windmill_a", 8, 9.5, "still", WIND_OLD)
    s.station("oilStation", -6, 15, key="oil_station")
    s.pipe("oil_pipe_a", -10, 7, "oilStation")
    s.pipe("oil_pipe_b", -10, 20, "oilStation")
    s.station("oilStation2", 3, 23, key="oil_station_b")
    s.pipe("oil_pipe_c", -3, 27.5, "oilStation2")
    s.pipe("oil_pipe_d", 9.5, 17, "oilStation2", yaw=180)
    s.worker("worker_barrels", -2, 9, "oilStation", "still")
    s.crates(mystery=[(5, -5), (-3, 23)], supply=[(-9, 25), (-9.5, 4.5)])


def riverbank(s):
    """The river runs down the east side; a jetty reaches out into it, and the pump stands at its end."""
    s.site(-11, 14, -10, 32)
    s.start((0, -8), (0, -5))
    s.water("RiverSouth", 11.5, 0.75, 5, 21.5)
    s.water("RiverNorth", 11.5, 23.25, 5, 17.5)
    s.bridge("Jetty", 11.5, 13, 5.0, yaw=90)
    s.vehicle("truck", -6, -3)
    s.still("still", -3, 3, STILL_OLD, key="distillation")
    s.windmill("windmill_a", -6.5, 8.5, "still", WIND_OLD, yaw=0)
    s.furnace("furnace", 4.5, 10, FURNACE_OLD)
    s.pump("pump_a", 11, 13, "furnace", PUMP_OLD)
    s.worker("worker_cans", 7, 2, "still", "furnace", HIRE_CANS)
    s.station("oilStation", -5, 18, key="oil_station")
    s.pipe("oil_pipe_a", -9.5, 11.5, "oilStation")
    s.pipe("oil_pipe_b", -9.5, 23, "oilStation")
    s.station("oilStation2", 0, 27, key="oil_station_b")
    s.pipe("oil_pipe_c", -7, 30.5, "oilStation2")
    s.pipe("oil_pipe_d", 7.5, 20, "oilStation2", yaw=180)
    s.worker("worker_barrels", 2, 14.5, "oilStation", "still")
    s.crates(mystery=[(-1.5, 8)], supply=[(3, -4), (-9.5, 27.5)])
    s.landmark("Prefabs/Environment/Reeds", 16, 6, 0, 1.3)


def terraces(s):
    """Three terraces climbing the hill: stairs in the middle of the lower step, at both ends of the
    upper one."""
    s.site(-12, 12, -10, 42.5)
    s.start((0, -8), (0, -5))
    s.floor(0, 18, 24, 12.4, s.theme["floor"], s.theme["edge"])
    s.floor(0, 33.75, 24, 17.5, s.theme["edge"], s.theme["edge"])
    s.rock_wall("TerraceLowWest", -6.75, 11, 10.5, 1.6)
    s.rock_wall("TerraceLowEast", 6.75, 11, 10.5, 1.6)
    s.rock_wall("TerraceHigh", 0, 25, 16, 1.6)
    s.vehicle("helicopter", -8, -3)
    s.furnace("furnace", 4, 1, FURNACE_OLD)
    s.pump("pump_a", 9, 6.5, "furnace", PUMP_OLD)
    s.worker("worker_cans", -1, 8, "still", "furnace", HIRE_CANS)
    s.still("still", -5, 16, STILL_OLD, key="distillation")
    s.windmill("windmill_a", -9.5, 22, "still", WIND_OLD, yaw=0)
    s.still("still2", 4, 20, STILL_B_OLD, key="distillation_b")
    s.station("oilStation", -5, 33.5, key="oil_station")
    s.pipe("oil_pipe_a", -9.5, 37, "oilStation")
    s.pipe("oil_pipe_b", -9.5, 40.5, "oilStation")
    s.pipe("oil_pipe_e", -1, 28.5, "oilStation")
    s.station("oilStation2", 5, 36, key="oil_station_b")
    s.pipe("oil_pipe_c", 10.5, 30.5, "oilStation2", yaw=180)
    s.pipe("oil_pipe_d", -1, 40, "oilStation2")
    s.worker("worker_barrels", -9.5, 29, "oilStation", "still")
    s.worker("worker_barrels_b", 4.5, 28, "oilStation2", "still2")
    s.crates(mystery=[(-6, 5.5), (8, 15)], supply=[(-9.5, 1.5)])


# Re-laid stages: (scene, theme, stage number, plan). Their level data, names and goals stay as they were.
RELAID = [
    ("Snow_Stage1", "snow", 1, crevasse), ("Snow_Stage2", "snow", 2, frozen_delta),
    ("Snow_Stage3", "snow", 3, plateau), ("Jungle_Stage1", "jungle", 1, clearing),
    ("Jungle_Stage2", "jungle", 2, riverbank), ("Jungle_Stage3", "jungle", 3, terraces),
]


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


# --- level 1 (Dusty Flats), re-laid -----------------------------------------------------------------
# The first level carries the tutorial: its steps and guides name these stages' objects, so a re-lay
# moves things and changes the ground round them, and keeps every object, id and data key it had.
# Each plan names the things it places by their object's name in the stage; upgrade levels given
# here only make the check look at the upgrade spots, the stage keeps the levels it sells.
ANY = [{B: 1}, {B: 1}]


def dry_wash(s, name, x, z, w, d):
    """A dry riverbed: a sunken bed of darker sand strewn with stones, too rough to cross on foot."""
    looks = [mesh("Bed", [0, 0.07, 0], "RoundedBox", s.theme["edge"], m_size=[w, 0.04, d], m_radius=0.3,
                  m_castShadows=False),
             mesh("Silt", [0, 0.09, 0], "RoundedBox", s.theme["bank"], m_size=[w * 0.9, 0.03, d * 0.55],
                  m_radius=0.3, m_castShadows=False)]
    for i in range(max(2, int(w / 1.6))):
        looks.append({"name": f"Stone{i}", "template": "Prefabs/Environment/DesertRock",
                      "position": [round((i + 0.5) / max(2, int(w / 1.6)) * w - w / 2 + s.rng.uniform(-0.4, 0.4), 2),
                                   0.05, round(s.rng.uniform(-d / 3, d / 3), 2)],
                      "rotation": [0, round(s.rng.uniform(0, 360), 1), 0], "scale": round(s.rng.uniform(0.6, 0.9), 2)})
    s.solid(name, x, z, w, d, looks, height=0.6)


def riverbed(s):
    """A dry riverbed crosses the flats and the rails cross it along the west edge; on foot there is one
    ford in the middle. The station and its wells lie beyond it, the plant on the near bank."""
    s.site(-11, 11, -10, 28)
    s.start((0, -9), (0, -4))
    dry_wash(s, "WashWest", -6.5, 13, 9, 3)
    dry_wash(s, "WashEast", 6.5, 13, 9, 3)
    s.bridge("Ford", 0, 13, 3.4, yaw=90)
    s.vehicle("train", -9.5, -2)
    s.still("Still", 2.5, 3, ANY)
    s.worker("WorkerSpawnerBarrels", 6.5, 8.5, "OilStation", "Still")
    s.station("OilStation", 1, 21, ANY)
    s.pipe("OilPipe1", -7, 19, "OilStation", ANY)
    s.pipe("OilPipe2", -6, 24.5, "OilStation", ANY)
    s.landmark("Prefabs/Environment/Mesa", 15, 30, 40, 1.2)
    s.landmark("Prefabs/Environment/Signpost", 8.5, -9, 200)


def two_levels(s):
    """A low yard and a bench above it, a cliff between them and one ramp up: the plant and the
    windmill below, the station and its wells on top."""
    s.site(-11, 11, -10, 32)
    s.start((0, -9), (0, -4))
    s.floor(0, 24.2, 22, 15.6, s.theme["ground"], s.theme["edge"])
    s.rock_wall("CliffWest", -6, 15, 10, 2.4)
    s.rock_wall("CliffEast", 7, 15, 8, 2.4)
    s.floor(1, 15, 4, 2.4, s.theme["edge"], s.theme["edge"])
    s.vehicle("helicopter", -7, -3)
    s.still("Still", 3, 3, ANY)
    s.windmill("Windmill1", 9, -3, "Still", ANY, yaw=-90)
    s.worker("WorkerSpawnerBarrels", 6, 8.5, "OilStation", "Still")
    s.crates(mystery=[(-4, 7), (3.5, -6.5)], supply=[(-9.2, 10), (6, 20)], station=(-4.3, 8.4))
    s.station("OilStation", -2, 23, ANY)
    s.pipe("OilPipe1", -9, 19, "OilStation", ANY)
    s.pipe("OilPipe2", -9, 27, "OilStation", ANY)
    s.pipe("OilPipe3", 5, 27, "OilStation", ANY)
    s.landmark("Prefabs/Environment/Mesa", -15, 34, 20, 1.3)


# The first stage's props as it was laid by hand: those on ground its plan leaves free stay where
# they stood (the first walk already shows that they stand in the way): (name, prop, x, z, yaw, scale).
FIRST_STAGE_PROPS = [
    ("DesertRock1", "DesertRock", 6.22, -3.54, 143.1, 1.05),
    ("CactusSmall1", "CactusSmall", -0.43, 17.11, 337.7, 0.85),
    ("Cactus1", "Cactus", -0.9, 14.84, 42.9, 1.15),
    ("Cactus2", "Cactus", -5.11, 11.49, 191.7, 0.87),
    ("DesertRock2", "DesertRock", 2.86, 17.47, 152.7, 1.21),
    ("CactusSmall2", "CactusSmall", 6.27, -0.93, 270.0, 1.05),
    ("DryBush6", "DryBush", 7.94, 12.85, 180.8, 0.85),
    ("Cactus3", "Cactus", 5.04, 16.99, 239.2, 1.16),
    ("DryBush7", "DryBush", -5.54, -8.61, 167.1, 1.13),
    ("DesertRock5", "DesertRock", -5.75, 4.89, 98.5, 1.03),
    ("CactusSmall5", "CactusSmall", 5.1, -9.2, 254.3, 0.88),
    ("Cactus6", "Cactus", -7.57, 5.84, 273.9, 1.14),
    ("DryBush8", "DryBush", 3.61, -8.55, 89.3, 0.9),
    ("DryBush10", "DryBush", -5.83, -3.09, 282.2, 0.94),
]


def mesa_yard(s):
    """A small yard ringed by mesas, open to the road at the bottom: the starter goods by the
    road, the station at the back, a well on each side of it."""
    s.site(-10, 10, -9, 21)
    s.start((0, -9), (0, -3))
    s.road(0, -6.6, 40)
    s.rock_wall("MesaWest", -9.6, 12.5, 1.2, 14)
    s.rock_wall("MesaNorth", 0, 20.2, 20, 1.6)
    s.rock_wall("MesaEast", 9.8, 14.5, 1.0, 12)
    # The starter yard's output and the barrel lying loose by the road.
    s.zones += [("StarterYard", -2.9, 2.5, 1.6, 1.6), ("LooseBarrel", 1.6, -1.2, 0.6, 0.6)]
    s.keep_clear += [(-2.9, 2.5, 2.4, 2.4), (1.6, -1.2, 1.0, 1.0)]
    s.vehicle("truck", 7, 7)
    s.station("OilStation", 0, 11, ANY)
    s.pipe("OilPipe1", -7, 9, "OilStation", ANY)
    s.pipe("OilPipe2", 5, 17.5, "OilStation", ANY)
    s.landmark("Prefabs/Environment/Mesa", -14, 22, 20, 1.3)
    s.landmark("Prefabs/Environment/Mesa", 14, 18, 70, 1.1)


# Each re-laid desert stage: (scene, plan, the props it keeps where the plan leaves room, whether it
# opens on its own overview). The first stage keeps the rig's start shot, which its lesson opens on;
# the later two are too deep for that shot and open on their overview.
DESERT = [("Desert_Stage1", mesa_yard, FIRST_STAGE_PROPS, False), ("Desert_Stage2", riverbed, [], True),
          ("Desert_Stage3", two_levels, [], True)]
FRAMED = ["Desert_Stage1", "Desert_Stage2", "Desert_Stage3"]


def children(obj):
    return {c.get("name"): c for c in obj.get("children", [])}


def relay_desert(scene, plan, props, data):
    """Moves the stage's things where the plan puts them and gives it the plan's ground; returns
    the plan's problems, and what it names that the stage lacks."""
    s = Stage(scene, "desert", "", seed=sum(map(ord, scene)))
    plan(s)
    found = s.problems()
    root = data["objects"][0]
    top = children(root)
    xmin, xmax, zmin, zmax = s.bounds
    for name, prop, x, z, yaw, scale in props:
        if xmin < x < xmax and zmin < z < zmax and s.clear_at(x, z, 0.5):
            s.keep_clear.append((x, z, 0.7, 0.7))
            s.decor.append({"name": name, "template": f"Prefabs/Environment/{prop}", "position": [x, 0.0, z],
                            "rotation": [0, yaw, 0], "scale": scale})
    s.scatter(26, margin=2.5)
    # Scattered props are numbered by template; one kept from the stage may already hold the name.
    names = set()
    for prop in s.decor:
        base, n = prop["name"], 1
        while prop["name"] in names:
            prop["name"] = f"{base}_{n}"
            n += 1
        names.add(prop["name"])
    new_top = children(s.to_json()["objects"][0])
    top["Ground"].update({k: new_top["Ground"][k] for k in ("position", "scale")})
    root["children"][root["children"].index(top["Environment"])] = new_top["Environment"]
    # The site's own floor keeps the name the stage gave it: the game's start screen frames it.
    children(children(new_top["Environment"])["Site"])["Floor0"]["name"] = "BuildArea"
    gameplay, new_gameplay = children(top["Gameplay"]), children(new_top["Gameplay"])
    for name, placed in new_gameplay.items():
        if name in ("ResourcePool", "StageInitialState", "Navigation", "Terrain", "Boundary", "CameraShots"):
            continue
        if name not in gameplay:
            found.append(f"{name}: the plan places it but the stage has none")
            continue
        if "position" in placed:
            gameplay[name]["position"] = placed["position"]
        # Drop points are placed one by one, in the order the stage lists them.
        for old, new in zip(gameplay[name].get("children", []), placed.get("children", [])):
            old["position"] = new["position"]
    for name in ("IntroPoint", "Player"):
        gameplay[name]["position"] = new_gameplay[name]["position"]
    nav = children(gameplay["Navigation"])
    nav["Walkable"].update(children(new_gameplay["Navigation"])["Walkable"])
    kids = top["Gameplay"]["children"]
    kids[:] = [c for c in kids if c.get("name") not in ("Terrain", "Boundary")]
    at = kids.index(gameplay["Navigation"]) + 1
    kids[at:at] = [new_gameplay["Terrain"], new_gameplay["Boundary"]]
    return found


def frame_stage(data, start=False):
    """The overview holds the whole walkable site, the end shot the vehicle; with `start` the stage
    opens on its overview too, as a re-laid site is larger than the rig's own start shot holds."""
    found = {}

    def visit(obj):
        for c in obj.get("components", []):
            if c["type"] == "NavMeshGround":
                found["ground"] = (obj["position"], c["m_size"])
        if obj.get("name") == "Vehicle":
            found["vehicle"] = obj["position"]
        if obj.get("name") == "Gameplay":
            found["gameplay"] = obj
        for child in obj.get("children", []):
            visit(child)

    for obj in data["objects"]:
        visit(obj)
    (gx, _, gz), (w, _, d) = found["ground"]
    # The hand-made site runs its floor past the walkable ground, most of all at the near edge.
    overview = frame(gx - w / 2 - 1.5, gx + w / 2 + 1.5, gz - d / 2 - 3, gz + d / 2 + 1.5)
    vx, _, vz = found["vehicle"]
    shots = {"name": "CameraShots",
             "components": [{"type": "StageCameraShots", "m_end": "endShot", "m_overview": "overviewShot"}],
             "children": [{"name": "Overview", "id": "overviewShot", **overview},
                          {"name": "End", "id": "endShot", "position": [vx, 24, vz - 16], "rotation": [52, 0, 0]}]}
    if start:
        shots["components"][0]["m_start"] = "startShot"
        shots["children"].insert(1, {"name": "Start", "id": "startShot", **overview})
    gameplay = found["gameplay"]
    gameplay["children"] = [c for c in gameplay["children"] if c.get("name") != "CameraShots"] + [shots]
    return data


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
    for scene, theme, number, plan in RELAID:
        # The old keys were numbered by the stage alone ("s2_furnace"), whatever the level.
        s = Stage(scene, theme, f"s{number}", seed=sum(map(ord, scene)))
        plan(s)
        found = s.problems()
        for line in found:
            print(f"{scene}: {line}")
        bad += len(found)
        s.scatter(26, margin=2.5)
        if not check_only:
            write(f"scenes/{scene}.json", s.to_json())
    plans = {scene: (plan, keep) for scene, plan, keep, _ in DESERT}
    opening = {scene for scene, _, _, own in DESERT if own}
    for scene in FRAMED:
        data = json.load(open(os.path.join(ASSETS, f"scenes/{scene}.json")))
        if scene in plans:
            found = relay_desert(scene, *plans[scene], data)
            for line in found:
                print(f"{scene}: {line}")
            bad += len(found)
        if not check_only:
            write(f"scenes/{scene}.json", frame_stage(data, start=scene in opening))
    if not check_only:
        write("resources/Levels/LevelOrder.json", order)
    return bad


def write(path, data):
    with open(os.path.join(ASSETS, path), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    sys.exit(1 if build("--check" in sys.argv) else 0)
