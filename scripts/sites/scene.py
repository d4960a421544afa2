"""Building blocks of a stage scene: the site's ground and walls, machines and what drives them, the
vehicle, crates, props, navigation and camera framing, written as the JSON the game loads.

Coordinates are the site's own: x across the screen, z away from the camera, y up. A stage scene
sits at the origin (its root's start and end points are both zero).
"""

import json
import math
import random

BARREL = "ResourceItem/OilBarrel"
CAN = "ResourceItem/JerryCan"
CANISTER = "ResourceItem/Canister"
GOODS = {"barrels": BARREL, "cans": CAN, "canisters": CANISTER}

# The look of each theme: floor and surround colours, light, props and the water of its rivers.
THEMES = {
    "desert": {
        "index": 0,
        "ground": "#EFCB88", "backdrop": "#E6C07E", "floor": "#E0B97E", "edge": "#CFA062",
        "light": {"m_sunColor": "#FFF0DA", "m_sunIntensity": 0.72, "m_skyAmbient": "#E9E4DA",
                  "m_groundAmbient": "#C9A77A", "m_ambientIntensity": 0.5, "m_clearColor": "#F6D7A0",
                  "m_shadowStrength": 0.45},
        "wall": "#B5603A", "wallTop": "#C8784A", "wallProp": "Prefabs/Environment/CanyonRock",
        "water": "#3FA7C9", "bank": "#C9A06A",
        "props": ["Prefabs/Environment/Cactus", "Prefabs/Environment/CactusSmall",
                  "Prefabs/Environment/DryBush", "Prefabs/Environment/DesertRock"],
        "landmarks": ["Prefabs/Environment/Mesa", "Prefabs/Environment/Dune"],
        "road": "Prefabs/Environment/SandRoad",
    },
    "snow": {
        "index": 1,
        "ground": "#EEF4FA", "backdrop": "#E4EDF6", "floor": "#C7D5E4", "edge": "#A9BCD1",
        "light": {"m_sunColor": "#FFFFFF", "m_sunIntensity": 0.66, "m_skyAmbient": "#E4F0FF",
                  "m_groundAmbient": "#C8D6E6", "m_ambientIntensity": 0.62, "m_clearColor": "#CFE3F5",
                  "m_shadowStrength": 0.35},
        "wall": "#9AA7B4", "wallTop": "#F7FBFF", "wallProp": "Prefabs/Environment/SnowRock",
        "water": "#2F6E9E", "bank": "#F7FBFF", "ice": "#BFE3F5", "iceEdge": "#FFFFFF",
        "props": ["Prefabs/Environment/SnowPine", "Prefabs/Environment/IceBlock",
                  "Prefabs/Environment/SnowRock", "Prefabs/Environment/SnowMound"],
        "landmarks": ["Prefabs/Environment/FishingHut", "Prefabs/Environment/Snowman"],
        "road": "Prefabs/Environment/Road",
    },
    "jungle": {
        "index": 2,
        "ground": "#3F8F3A", "backdrop": "#3A8535", "floor": "#C4A169", "edge": "#A88650",
        "light": {"m_sunColor": "#FFF1D6", "m_sunIntensity": 0.7, "m_skyAmbient": "#D6EBD0",
                  "m_groundAmbient": "#6E8A52", "m_ambientIntensity": 0.52, "m_clearColor": "#9ED58A",
                  "m_shadowStrength": 0.5},
        "wall": "#6F7F5A", "wallTop": "#5E8C33", "wallProp": "Prefabs/Environment/MossRock",
        "water": "#3FA7C9", "bank": "#7A6A3E",
        "props": ["Prefabs/Environment/Palm", "Prefabs/Environment/Bush", "Prefabs/Environment/Fern",
                  "Prefabs/Environment/FlowerBush", "Prefabs/Environment/MossRock"],
        "landmarks": ["Prefabs/Environment/JunglePond", "Prefabs/Environment/Reeds"],
        "road": "Prefabs/Environment/DirtTrack",
    },
}

# Where each kind of thing keeps the zones a character stands in, from its own origin (unturned):
# (dx, dz, half width, half depth). The generator refuses a site where two of them overlap.
ZONES = {
    "station": [(0, 0, 1.2, 1.2), (4.0, -0.05, 1.0, 1.5), (3.9, 2.8, 1.2, 1.2), (0, -3.3, 1.9, 0.8)],
    "still": [(0, 0, 1.2, 1.2), (-3.2, -0.4, 1.3, 1.3), (3.3, -0.25, 1.0, 1.5), (5.8, -0.4, 1.2, 1.2),
              (0, -2.9, 1.3, 0.7)],
    "furnace": [(0, 0, 1.2, 1.2), (-3.0, -0.4, 1.3, 1.3), (3.1, -0.25, 1.0, 1.5), (1.5, 2.6, 1.2, 1.2),
                (0, -2.9, 1.3, 0.7)],
    "pipe": [(0, 0, 1.2, 1.2), (2.9, 0.4, 1.1, 1.1)],
    "windmill": [(0, 0, 1.2, 1.2), (1.8, -0.3, 1.1, 1.1)],
    "pump": [(0, 0, 1.2, 1.2), (2.2, 0.3, 1.1, 1.1)],
    "spawner": [(0, 0, 1.2, 1.2)],
    "truck": [(0, -4.6, 1.2, 1.2), (0, 0, 0.9, 2.2)],
    "train": [(2.6, -1.0, 1.2, 1.2), (0, -3.0, 0.9, 3.5)],
    "helicopter": [(3.6, -1.0, 1.2, 1.2), (0, -1.2, 1.0, 2.3)],
    # A crate lands on the pad and spills its goods beside it, where the worker picks them up.
    "drop": [(0, -0.9, 1.3, 2.1), (2.5, -1.2, 1.2, 1.2)],
}
# Where a built thing sells its next levels from, since its own pad lies under it (dx, dz, half size).
UPGRADE_SPOTS = {"station": (0, -2.5, 0.6), "still": (0, -1.5, 0.6), "furnace": (0, -2.0, 0.6),
                 "pipe": (0.2, -1.45, 0.6), "windmill": (0, -1.2, 0.6), "pump": (-1.8, 0, 0.6)}
# The solid body each kind stands on once built, from its origin (unturned): (dx, dz, half width,
# half depth). Nobody walks through it, so no other zone may lie in it.
BODIES = {"station": (0, 0, 2.7, 1.9), "still": (0, 0, 1.7, 1.2), "furnace": (0, 0, 1.8, 1.4),
          "pipe": (0.2, 0, 1.9, 0.85), "windmill": (0, 0, 0.6, 0.6), "pump": (0, 0, 1.2, 0.6),
          "truck": (0, 0.1, 0.75, 2.2), "train": (0, 0, 0.85, 2.8), "helicopter": (0, 0.1, 0.9, 1.4)}
# Room a walker needs round a body to stand at the middle of a zone beside it.
BODY_MARGIN = 0.3
# Where an extension's rope end rests and where a machine's sockets are, from their origins.
ROPE_END = {"pipe": (2.9, 0.4), "windmill": (1.8, -0.3), "pump": (2.2, 0.3)}
SOCKETS = {"station": [(-1.2, -2.4), (0, -2.4), (1.2, -2.4)], "still": [(-0.8, -2.0), (0.8, -2.0)],
           "furnace": [(-0.8, -2.0), (0.8, -2.0)]}
# Where each machine takes rope ends: a round trigger (dx, dz, radius). A rope end picked up inside it
# is never plugged in, since plugging waits for the worker to come in, so rope ends rest well clear.
CONNECTORS = {"station": (0, -2.4, 2.2), "still": (0, -2.0, 2.0), "furnace": (0, -2.0, 2.0)}
CONNECTOR_CLEARANCE = 1.6
# The rope stretches 12 from its extension; a little slack keeps it from pulling the worker back.
ROPE_REACH = 11.0


def turned(dx, dz, yaw):
    """(dx, dz) turned by yaw degrees about y, as the engine turns a child's position."""
    r = math.radians(yaw)
    return (dx * math.cos(r) + dz * math.sin(r), -dx * math.sin(r) + dz * math.cos(r))


def level_list(levels):
    return [{"m_purchasesAreaData": [{"m_resource": GOODS[kind], "m_numRequired": n}
                                     for kind, n in level.items()]} for level in levels]


class Stage:
    """One stage scene being put together. Everything is added in play order, then written."""

    def __init__(self, scene, theme, prefix, seed):
        self.scene = scene
        self.theme = THEMES[theme]
        self.themeName = theme
        self.prefix = prefix
        self.rng = random.Random(seed)
        self.bounds = None  # (xmin, xmax, zmin, zmax) of the walkable site
        self.floors = []    # visual floor slabs: (x, z, w, d, colour)
        self.terrain = []   # solid pieces with their looks
        self.decor = []     # looks without anything solid
        self.gameplay = []
        self.zones = []     # (label, x, z, hx, hz)
        self.spots = []     # upgrade spots: (label, x, z, hx, hz)
        self.bodies = []    # (label, x, z, hx, hz)
        self.rope_ends = []  # (label, x, z) where each extension's rope end rests
        self.ropes = []     # (label, the extension's origin, machine label)
        self.machines = {}  # id -> (kind, x, z)
        self.keep_clear = []  # rectangles props stay out of: (x, z, hx, hz)
        self.upgrades = True
        self.requirements = None
        self.shots = None
        self.player = (0, -9)
        self.intro = (0, -4)

    # --- the site ---------------------------------------------------------------------------------

    def site(self, xmin, xmax, zmin, zmax):
        self.bounds = (xmin, xmax, zmin, zmax)
        cx, cz = (xmin + xmax) / 2, (zmin + zmax) / 2
        self.floors.append((cx, cz, xmax - xmin, zmax - zmin, self.theme["floor"], self.theme["edge"]))

    def floor(self, x, z, w, d, colour=None, edge=None):
        """An extra slab drawn over the site's floor (ice, a road's verge); it changes nothing solid."""
        self.floors.append((x, z, w, d, colour or self.theme["floor"], edge or self.theme["edge"]))

    def solid(self, name, x, z, w, d, looks, yaw=0, height=1.2):
        """A piece the player walks round: a box collider with its looks as children."""
        obj = {"name": name, "layer": "World", "position": [x, 0, z],
               "components": [{"type": "BoxCollider", "m_size": [w, height * 2, d], "m_center": [0, height, 0]}],
               "children": looks}
        if yaw:
            obj["rotation"] = [0, yaw, 0]
        self.terrain.append(obj)
        self.keep_clear.append((x, z, abs(w) / 2 + 0.8, abs(d) / 2 + 0.8))

    def rock_wall(self, name, x, z, w, d, yaw=0):
        """A wall of the theme's rock: a slab and rock columns standing along it."""
        t = self.theme
        looks = [mesh("Slab", [0, 0.6, 0], "RoundedBox", t["wall"], m_size=[w, 1.2, d], m_radius=0.25),
                 mesh("Top", [0, 1.25, 0], "RoundedBox", t["wallTop"], m_size=[w * 0.96, 0.12, d * 0.96],
                      m_radius=0.1)]
        along = max(w, d)
        count = max(1, int(along / 3.2))
        for i in range(count):
            f = (i + 0.5) / count - 0.5
            px, pz = (f * w, 0) if w >= d else (0, f * d)
            s = round(self.rng.uniform(0.75, 1.05) * min(1.0, min(w, d) / 2.6 + 0.35), 2)
            looks.append({"name": f"Rock{i}", "template": t["wallProp"],
                          "position": [round(px + self.rng.uniform(-0.3, 0.3), 2), 0.9,
                                       round(pz + self.rng.uniform(-0.3, 0.3), 2)],
                          "rotation": [0, round(self.rng.uniform(0, 360), 1), 0], "scale": s})
        self.solid(name, x, z, w, d, looks, yaw)

    def grove(self, name, x, z, w, d, trees):
        """A thicket nobody walks through: the given tree props packed on a low mound."""
        t = self.theme
        looks = [mesh("Mound", [0, 0.1, 0], "RoundedBox", t["wallTop"], m_size=[w, 0.2, d], m_radius=0.1,
                      m_castShadows=False)]
        across, deep = max(1, int(w / 1.8)), max(1, int(d / 1.8))
        for i in range(across):
            for j in range(deep):
                looks.append({"name": f"Tree{i}_{j}", "template": self.rng.choice(trees),
                              "position": [round(((i + 0.5) / across - 0.5) * w + self.rng.uniform(-0.3, 0.3), 2), 0.2,
                                           round(((j + 0.5) / deep - 0.5) * d + self.rng.uniform(-0.3, 0.3), 2)],
                              "rotation": [0, round(self.rng.uniform(0, 360), 1), 0],
                              "scale": round(self.rng.uniform(0.9, 1.25), 2)})
        self.solid(name, x, z, w, d, looks, height=1.0)

    def water(self, name, x, z, w, d, yaw=0):
        """Open water: it cannot be walked, so the way across is a bridge or round its end."""
        t = self.theme
        # Above the floor slabs (their tops reach 0.06), which would otherwise hide it.
        looks = [mesh("Bank", [0, 0.08, 0], "Box", t["bank"], m_size=[w + 0.6, 0.03, d + 0.6],
                      m_castShadows=False),
                 mesh("Water", [0, 0.1, 0], "Box", t["water"], m_size=[w, 0.03, d], m_castShadows=False),
                 mesh("Glint", [w * 0.2, 0.12, d * 0.1], "Box", "#FFFFFF", m_size=[min(w, d) * 0.3, 0.01, 0.1],
                      m_castShadows=False)]
        self.solid(name, x, z, w, d, looks, yaw, height=0.6)

    def hole(self, name, x, z, radius):
        """A hole in the ice: round open water."""
        t = self.theme
        looks = [mesh("Rim", [0, 0.08, 0], "Cylinder", t.get("iceEdge", "#FFFFFF"), m_radius=radius + 0.3,
                      m_height=0.04, m_segments=18, m_castShadows=False),
                 mesh("Water", [0, 0.1, 0], "Cylinder", t["water"], m_radius=radius, m_height=0.03,
                      m_segments=18, m_castShadows=False)]
        self.terrain.append({"name": name, "layer": "World", "position": [x, 0, z],
                             "components": [{"type": "SphereCollider", "m_radius": radius, "m_center": [0, 0.6, 0]}],
                             "children": looks})
        self.keep_clear.append((x, z, radius + 0.8, radius + 0.8))

    def bridge(self, name, x, z, length=5.0, yaw=0):
        """Planks across a gap left in the water; walkable like the ground beside it."""
        obj = {"name": name, "template": "Prefabs/Environment/PlankBridge", "position": [x, 0, z]}
        if yaw:
            obj["rotation"] = [0, yaw, 0]
        if abs(length - 5.0) > 0.01:
            obj["scale"] = [1, 1, round(length / 5.0, 3)]
        self.decor.append(obj)
        self.keep_clear.append((x, z, 2.5, 2.5))

    def road(self, x, z, length, yaw=0):
        """The theme's road (40 long) repeated along its length."""
        pieces = max(1, int(math.ceil(length / 40.0)))
        for i in range(pieces):
            f = (i + 0.5) * 40.0 - pieces * 20.0
            dx, dz = turned(f, 0, yaw)
            obj = {"name": f"Road{len([d for d in self.decor if d['name'].startswith('Road')])}",
                   "template": self.theme["road"], "position": [round(x + dx, 2), 0, round(z + dz, 2)]}
            if yaw:
                obj["rotation"] = [0, yaw, 0]
            self.decor.append(obj)

    # --- things to build --------------------------------------------------------------------------

    def _upgrade_spot(self, kind, label, x, z, levels, yaw=0):
        """Only what sells a level beyond its first is ever paid at its upgrade spot."""
        if not levels or len(levels) < 2:
            return
        dx, dz, h = UPGRADE_SPOTS[kind]
        tx, tz = turned(dx, dz, yaw)
        self.spots.append((label, x + tx, z + tz, h, h))

    def _zones(self, kind, label, x, z, yaw=0):
        if kind in BODIES:
            dx, dz, hx, hz = BODIES[kind]
            tx, tz = turned(dx, dz, yaw)
            if yaw % 180:
                hx, hz = hz, hx
            self.bodies.append((label, x + tx, z + tz, hx, hz))
        for dx, dz, hx, hz in ZONES[kind]:
            tx, tz = turned(dx, dz, yaw)
            if yaw % 180:
                hx, hz = hz, hx
            self.zones.append((label, x + tx, z + tz, hx, hz))
            self.keep_clear.append((x + tx, z + tz, hx + 0.9, hz + 0.9))

    def _object(self, name, template, x, z, overrides, yaw=0, ident=None):
        obj = {"name": name, "template": template, "position": [x, 0, z], "overrides": overrides}
        if ident:
            obj["id"] = ident
        if yaw:
            obj["rotation"] = [0, yaw, 0]
        self.gameplay.append(obj)
        return obj

    def key(self, ident, key):
        """A data key: what a save files the thing under. An older stage keeps its keys when re-laid."""
        return f"{self.prefix}_{key or ident}"

    def station(self, ident, x, z, levels=None, key=None):
        over = {"CentralOilStation": {"m_machineID": self.key(ident, key)}}
        if levels is not None:
            over["PurchaseArea:PurchaseArea"] = {"m_purchasesAreaDataMultiple": level_list([{}] + levels)}
        self._object(camel(ident), "Prefabs/Machines/CentralOilStation", x, z, over, ident=ident)
        self.machines[ident] = ("station", x, z)
        self._zones("station", ident, x, z)
        self._upgrade_spot("station", ident, x, z, None if levels is None else [{}] + levels)
        self.keep_clear.append((x, z, 2.6, 2.0))

    def still(self, ident, x, z, levels, key=None):
        over = {"DistillationPlant": {"m_machineID": self.key(ident, key)},
                "PurchaseArea:PurchaseArea": {"m_purchasesAreaDataMultiple": level_list(levels)}}
        self._object(camel(ident), "Prefabs/Machines/DistillationPlant", x, z, over, ident=ident)
        self.machines[ident] = ("still", x, z)
        self._zones("still", ident, x, z)
        self._upgrade_spot("still", ident, x, z, levels)

    def furnace(self, ident, x, z, levels, key=None):
        over = {"FurnaceStation": {"m_machineID": self.key(ident, key)},
                "PurchaseArea:PurchaseArea": {"m_purchasesAreaDataMultiple": level_list(levels)}}
        self._object(camel(ident), "Prefabs/Machines/FurnaceStation", x, z, over, ident=ident)
        self.machines[ident] = ("furnace", x, z)
        self._zones("furnace", ident, x, z)
        self._upgrade_spot("furnace", ident, x, z, levels)

    def _extension(self, kind, template, component, ident, x, z, machine, levels, yaw):
        over = {component: {"m_extensionID": f"{self.prefix}_{ident}"}}
        if levels is not None:
            over["PurchaseArea:PurchaseArea"] = {"m_purchasesAreaDataMultiple": level_list(levels)}
        self._object(camel(ident), template, x, z, over, yaw=yaw)
        self._zones(kind, ident, x, z, yaw)
        self._upgrade_spot(kind, ident, x, z, levels, yaw)
        ex, ez = turned(*ROPE_END[kind], yaw)
        self.ropes.append((ident, (x, z), machine))
        self.rope_ends.append((ident, x + ex, z + ez))

    def pipe(self, ident, x, z, machine, levels=None, yaw=0):
        """A deposit to drill; drilled, its pump jack is free and its next levels cost `levels`."""
        self._extension("pipe", "Prefabs/Extensions/OilPipe", "OilPipeExtension", ident, x, z, machine,
                        None if levels is None else [{}] + levels, yaw)

    def windmill(self, ident, x, z, machine, levels, yaw=180):
        self._extension("windmill", "Prefabs/Extensions/Windmill", "WindmillExtension", ident, x, z, machine,
                        levels, yaw)

    def pump(self, ident, x, z, machine, levels, yaw=180):
        self._extension("pump", "Prefabs/Extensions/CentrifugalPump", "CentrifugalPumpExtension", ident, x, z,
                        machine, levels, yaw)

    def worker(self, ident, x, z, source, target, levels=None, yaw=0):
        over = {"WorkerSpawner": {"m_workerID": f"{self.prefix}_{ident}", "m_sourceMachine": source,
                                  "m_targetMachine": target}}
        if levels is not None:
            over["PurchaseArea:PurchaseArea"] = {"m_purchasesAreaDataMultiple": level_list(levels)}
        self._object(camel(ident), "Prefabs/Characters/WorkerSpawner", x, z, over, yaw=yaw)
        self._zones("spawner", ident, x, z, yaw)

    def vehicle(self, kind, x, z, barrels=0, cans=0, canisters=0, yaw=0):
        component = {"truck": "Truck", "train": "Train", "helicopter": "Helicopter"}[kind]
        over = {component: {"m_id": f"{self.prefix}_{kind}"},
                "PurchaseArea:PurchaseAreaVehicle": {"m_levelRequirementsData": f"Levels/Requirements/{self.scene}"}}
        self._object("Vehicle", f"Prefabs/Vehicles/{component}", x, z, over, yaw=yaw)
        self._zones(kind, "vehicle", x, z, yaw)
        self.requirements = [barrels, cans, canisters]
        self.vehiclePos = (x, z)

    def crates(self, mystery=(), supply=(), station=None):
        """Drop points of the mystery box (rides, boosts) and of supply crates (free goods)."""
        sx, sz = station if station else (mystery[0] if mystery else (0, 0))
        if mystery:
            kids, ids = [], []
            for i, (px, pz) in enumerate(mystery):
                ids.append(f"mysteryDrop{chr(65 + i)}")
                kids.append({"name": f"DropPoint{chr(65 + i)}", "id": ids[-1],
                             "position": [round(px - sx, 2), 0, round(pz - sz, 2)],
                             "children": [{"name": "Pad", "template": "Prefabs/Drops/DropPad"}]})
                self._zones("drop", ids[-1], px, pz)
            self.gameplay.append({"name": "MysteryBoxStation", "template": "Prefabs/MysteryBox/MysteryBoxStation",
                                  "position": [sx, 0, sz], "children": kids,
                                  "overrides": {"PackageDropController": {"m_packageDropTransforms": ids}}})
        if supply:
            kids, ids = [], []
            for i, (px, pz) in enumerate(supply):
                ids.append(f"supplyDrop{chr(65 + i)}")
                kids.append({"name": f"DropPoint{chr(65 + i)}", "id": ids[-1], "position": [px, 0, pz],
                             "children": [{"name": "Pad", "template": "Prefabs/Drops/SupplyPad"}]})
                self._zones("drop", ids[-1], px, pz)
            self.gameplay.append({"name": "ExtraResourcesStation", "template": "Prefabs/Drops/ExtraResourcesStation",
                                  "children": kids,
                                  "overrides": {"PackageDropController": {"m_packageDropTransforms": ids}}})

    def start(self, player, intro):
        self.player, self.intro = player, intro
        self.keep_clear.append((player[0], player[1], 1.5, 1.5))
        self.keep_clear.append((intro[0], intro[1], 1.5, 1.5))

    # --- checks -----------------------------------------------------------------------------------

    def problems(self):
        found = []
        xmin, xmax, zmin, zmax = self.bounds
        for i, (a, ax, az, ahx, ahz) in enumerate(self.zones):
            if ax - ahx < xmin - 0.01 or ax + ahx > xmax + 0.01 or az - ahz < zmin - 0.01 or az + ahz > zmax + 0.01:
                found.append(f"{a}: a zone at ({ax:.1f}, {az:.1f}) sticks out of the site")
            for b, bx, bz, bhx, bhz in self.zones[i + 1:]:
                if a != b and abs(ax - bx) < ahx + bhx and abs(az - bz) < ahz + bhz:
                    found.append(f"{a} and {b}: zones overlap at ({ax:.1f}, {az:.1f}) and ({bx:.1f}, {bz:.1f})")
        for a, ax, az, ahx, ahz in self.spots:
            if ax - ahx < xmin - 0.01 or ax + ahx > xmax + 0.01 or az - ahz < zmin - 0.01 or az + ahz > zmax + 0.01:
                found.append(f"{a}: its upgrade spot at ({ax:.1f}, {az:.1f}) sticks out of the site")
            for b, bx, bz, bhx, bhz in self.zones + self.bodies:
                if a != b and abs(ax - bx) < ahx + bhx and abs(az - bz) < ahz + bhz:
                    found.append(f"{a}: its upgrade spot at ({ax:.1f}, {az:.1f}) lies against {b}")
        for b, bx, bz, bhx, bhz in self.bodies:
            for a, ax, az, ahx, ahz in self.zones:
                if a != b and abs(ax - bx) < bhx + BODY_MARGIN and abs(az - bz) < bhz + BODY_MARGIN:
                    found.append(f"{a}: a zone at ({ax:.1f}, {az:.1f}) lies against {b}'s body")
        for label, rx, rz in self.rope_ends:
            for machine, (kind, mx, mz) in self.machines.items():
                cx, cz, radius = CONNECTORS[kind]
                gap = math.hypot(mx + cx - rx, mz + cz - rz) - radius
                if gap < CONNECTOR_CLEARANCE:
                    found.append(f"{label}: its rope end rests {gap:.1f} from {machine}'s connector")
        for what, (px, pz) in (("the player's start", self.player), ("the intro walk's end", self.intro)):
            for label, zx, zz, zhx, zhz in self.zones:
                if abs(px - zx) < zhx + 0.8 and abs(pz - zz) < zhz + 0.8:
                    found.append(f"{what} ({px}, {pz}) stands in a zone of {label}")
        for ident, (ex, ez), machine in self.ropes:
            kind, mx, mz = self.machines[machine]
            # Whichever socket is free is the one used, so even the farthest must be in reach.
            reach = max(math.hypot(mx + sx - ex, mz + sz - ez) for sx, sz in SOCKETS[kind])
            if reach > ROPE_REACH:
                found.append(f"{ident}: {machine}'s farthest socket lies {reach:.1f} from it")
        for t in self.terrain:
            tx, tz = t["position"][0], t["position"][2]
            c = t["components"][0]
            if c["type"] == "SphereCollider":
                hx = hz = c["m_radius"]
            else:
                hx, hz = c["m_size"][0] / 2, c["m_size"][2] / 2
                if t.get("rotation", [0, 0, 0])[1] % 180:
                    hx, hz = hz, hx
            for label, zx, zz, zhx, zhz in self.zones:
                if abs(zx - tx) < zhx + hx and abs(zz - tz) < zhz + hz:
                    found.append(f"{label}: a zone at ({zx:.1f}, {zz:.1f}) lies in {t['name']}")
        return found

    # --- props ------------------------------------------------------------------------------------

    def clear_at(self, x, z, r):
        for cx, cz, hx, hz in self.keep_clear:
            if abs(x - cx) < hx + r and abs(z - cz) < hz + r:
                return False
        return True

    def scatter(self, count, margin=0.0, area=None, templates=None):
        """Props on free ground: round the site's rim (margin > 0: that far outside the walkable
        site) or inside `area` (xmin, xmax, zmin, zmax)."""
        templates = templates or self.theme["props"]
        placed = 0
        for _ in range(count * 30):
            if placed >= count:
                break
            if area:
                x = self.rng.uniform(area[0], area[1])
                z = self.rng.uniform(area[2], area[3])
            else:
                xmin, xmax, zmin, zmax = self.bounds
                side = self.rng.randrange(4)
                t = self.rng.random()
                off = self.rng.uniform(0.4, 0.4 + margin)
                x, z = [(xmin - off, zmin + t * (zmax - zmin)), (xmax + off, zmin + t * (zmax - zmin)),
                        (xmin + t * (xmax - xmin), zmin - off), (xmin + t * (xmax - xmin), zmax + off)][side]
            if not self.clear_at(x, z, 1.0):
                continue
            self.keep_clear.append((x, z, 0.7, 0.7))
            template = self.rng.choice(templates)
            self.decor.append({"name": f"{template.split('/')[-1]}{placed}", "template": template,
                               "position": [round(x, 2), 0.0, round(z, 2)],
                               "rotation": [0, round(self.rng.uniform(0, 360), 1), 0],
                               "scale": round(self.rng.uniform(0.85, 1.2), 2)})
            placed += 1

    def landmark(self, template, x, z, yaw=0, scale=1.0):
        self.decor.append({"name": template.split("/")[-1] + "Landmark", "template": template,
                           "position": [x, 0, z], "rotation": [0, yaw, 0], "scale": scale})

    # --- writing ----------------------------------------------------------------------------------

    def camera_shots(self):
        """The overview and start shots frame the whole site; the end shot watches the vehicle leave."""
        xmin, xmax, zmin, zmax = self.bounds
        overview = frame(xmin - 1, xmax + 1, zmin - 1, zmax + 1)
        vx, vz = self.vehiclePos
        end = {"position": [vx, 24, vz - 16], "rotation": [52, 0, 0]}
        return overview, end

    def to_json(self):
        t = self.theme
        xmin, xmax, zmin, zmax = self.bounds
        cx, cz = (xmin + xmax) / 2, (zmin + zmax) / 2
        w, d = xmax - xmin, zmax - zmin
        light = {"type": "LightingSettings", "m_sunDirection": [0.35, -1, 0.45], "m_shadows": True,
                 "m_shadowDistance": 60}
        light.update(t["light"])
        floors = []
        for i, (fx, fz, fw, fd, colour, edge) in enumerate(self.floors):
            floors.append({"name": f"Floor{i}", "position": [fx, 0, fz], "children": [
                mesh("Edge", [0, 0.01 + i * 0.004, 0], "RoundedBox", edge, m_size=[fw + 0.5, 0.04, fd + 0.5],
                     m_radius=0.02, m_castShadows=False),
                mesh("Top", [0, 0.03 + i * 0.004, 0], "RoundedBox", colour, m_size=[fw, 0.05, fd],
                     m_radius=0.02, m_castShadows=False)]})
        # Invisible walls round the site keep the worker on it; the navigation surface ends there too.
        walls = []
        for name, (x, z, ww, dd) in {"North": (cx, zmax + 0.5, w + 2, 1), "South": (cx, zmin - 0.5, w + 2, 1),
                                     "West": (xmin - 0.5, cz, 1, d + 2), "East": (xmax + 0.5, cz, 1, d + 2)}.items():
            walls.append({"name": name, "layer": "World", "position": [round(x, 2), 0, round(z, 2)],
                          "components": [{"type": "BoxCollider", "m_size": [ww, 2.4, dd], "m_center": [0, 1.2, 0]}]})
        overview, end = self.camera_shots()
        gameplay = [
            {"name": "ResourcePool", "template": "Prefabs/Items/ResourcePoolController"},
            {"name": "IntroPoint", "id": "introPoint", "position": [self.intro[0], 0, self.intro[1]]},
            {"name": "Player", "id": "player", "template": "Prefabs/Characters/Player",
             "position": [self.player[0], 0, self.player[1]],
             "overrides": {"Player": {"m_introInitPoint": "introPoint"},
                           "VirtualJoystick": {"m_uiVisuals": "hud/Joystick"}}},
        ] + self.gameplay + [
            {"name": "StageInitialState", "template": "Prefabs/Machines/StageInitialState",
             "overrides": {"StageInitialState": {"m_openUpgrades": self.upgrades}}},
            {"name": "Navigation", "components": [{"type": "NavMeshSurface", "m_rebakeWhenObstaclesChange": True}], "children": [
                {"name": "Walkable", "position": [cx, 0, cz],
                 "components": [{"type": "NavMeshGround", "m_size": [w, 0.1, d]}]}]},
            {"name": "Terrain", "children": self.terrain},
            {"name": "Boundary", "children": walls},
            {"name": "CameraShots", "components": [{"type": "StageCameraShots", "m_start": "startShot",
                                                    "m_end": "endShot", "m_overview": "overviewShot"}],
             "children": [{"name": "Overview", "id": "overviewShot", **overview},
                          {"name": "Start", "id": "startShot", **overview},
                          {"name": "End", "id": "endShot", **end}]},
        ]
        root = {"name": f"{self.scene}_Site",
                "components": [{"type": "SceneRoot", "m_startPosition": [0, 0, 0], "m_endPosition": [0, 0, 0],
                                "m_endPointForward": [0, 0, 1]}, {"type": "TimeController"}],
                "children": [
                    {"name": "Ground", "layer": "World", "position": [cx, 0, cz], "scale": [w + 60, 1, d + 60],
                     "components": [{"type": "MeshRenderer", "m_shape": "Plane", "m_size": [1, 1, 1],
                                     "m_color": t["ground"], "m_castShadows": False}]},
                    {"name": "Environment", "children": [
                        {"name": "Lighting", "components": [light]},
                        {"name": "Site", "children": [
                            {"name": "Backdrop", "position": [cx, -0.02, cz],
                             "components": [{"type": "MeshRenderer", "m_shape": "Plane",
                                             "m_size": [w + 140, 1, d + 140], "m_color": t["backdrop"],
                                             "m_castShadows": False}]}] + floors},
                        {"name": "Scenery", "children": self.decor}]},
                    {"name": "Gameplay", "children": gameplay}]}
        return {"objects": [root, HUD]}


def frame(xmin, xmax, zmin, zmax, pitch=58.0, fov=40.0, aspect=9.0 / 16.0):
    """A camera pose looking down at `pitch` that holds the whole rectangle in a portrait view."""
    half_v = math.radians(fov / 2)
    half_h = math.atan(math.tan(half_v) * aspect)
    p = math.radians(pitch)
    cx = (xmin + xmax) / 2
    # Height and distance grow together; find the lowest camera that shows all four corners.
    for step in range(1, 4000):
        h = step * 0.1
        # The near edge of the view on the ground, and the far one.
        near = h / math.tan(p + half_v)
        far = h / math.tan(max(1e-3, p - half_v))
        # Put the rectangle's near edge on the view's near edge, then test the far edge and widths.
        cam_z = zmin - near
        if cam_z + far < zmax:
            continue
        ok = True
        for z in (zmin, zmax):
            # Distance along the view axis to the ground point, and the half width it sees there.
            dz = z - cam_z
            depth = dz * math.cos(p) + h * math.sin(p)
            if depth * math.tan(half_h) < max(cx - xmin, xmax - cx):
                ok = False
        if ok:
            # The near edge stays on the view's near edge: moving the camera on to centre the depth
            # would push the near edge, where the player starts, out of the picture.
            return {"position": [round(cx, 2), round(h, 2), round(cam_z, 2)],
                    "rotation": [pitch, 0, 0]}
    raise ValueError("site too large to frame")


def mesh(name, position, shape, colour, **fields):
    comp = {"type": "MeshRenderer", "m_shape": shape, "m_color": colour}
    comp.update(fields)
    return {"name": name, "position": position, "components": [comp]}


def camel(ident):
    return "".join(part[:1].upper() + part[1:] for part in ident.split("_"))


HUD = json.loads("""{"name": "Hud", "id": "hud", "layer": "UI", "components": [
 {"type": "Canvas", "m_renderMode": 0, "m_sortingOrder": 5},
 {"type": "CanvasScaler", "m_scaleMode": 1, "m_referenceResolution": [1080, 1920], "m_matchWidthOrHeight": 0.5},
 {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [1, 1], "m_pivot": [0.5, 0.5],
  "m_anchoredPosition": [0, 0], "m_sizeDelta": [0, 0]}],
 "children": [{"name": "Joystick", "layer": "UI", "components": [
   {"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [0, 0], "m_pivot": [0.5, 0.5],
    "m_anchoredPosition": [0, 0], "m_sizeDelta": [260, 260]},
   {"type": "Image", "m_color": "#FFFFFF55", "m_cornerRadius": 130, "m_outlineWidth": 8,
    "m_outlineColor": "#FFFFFFAA", "m_raycastTarget": false}],
  "children": [{"name": "Knob", "layer": "UI", "components": [
   {"type": "RectTransform", "m_anchorMin": [0.5, 0.5], "m_anchorMax": [0.5, 0.5], "m_pivot": [0.5, 0.5],
    "m_anchoredPosition": [0, 0], "m_sizeDelta": [110, 110]},
   {"type": "Image", "m_color": "#FFFFFFCC", "m_cornerRadius": 55, "m_raycastTarget": false}]}]}]}""")
