"""The pictures of the festival night."""

import random

import kit as k
from kit.particles import fade, particles
from kit.skeleton import drawn
from kitchen.particles import SPARK, SPARKLE
from screens import lanterns
from screens.street import houses, panorama

FOLDER = "res/open_cut/open0"
NIGHT, DUSK, LAMPLIGHT = "#1B1F63", "#2A2470", "#FFC85C"
PAVEMENT_TOP = 400
CRACKERS_LENGTH = 190


def part(name, size, draw, *args, **options):
    return drawn(f"{FOLDER}/{name}.png", size, draw, *args, **options)


def sky():
    rng = random.Random(2)
    stars = [
        k.put(rng.uniform(-384, 384), rng.uniform(-1280, -380), k.sparkle(rng.uniform(2, 7), "#FFF6CF"))
        for _ in range(130)
    ]
    clouds = [
        k.put(x, -y, k.cloud(width, "#6556B5", "#8B7BD4"), opacity=0.6)
        for x, y, width in ((250, 560, 210), (-280, 500, 180), (240, 1080, 190), (-190, 1190, 160))
    ]
    dark = k.gradient("#0F1245", (0.35, NIGHT), (0.6, "#43308F"), (0.78, "#9A4A9C"), "#F0808A")
    return k.flat(k.rect(-384, -1280, 768, 1280), dark), stars, clouds


def moon():
    craters = [k.dot(x, y, r, r, "#F7DC8C", 0.7) for x, y, r in ((-24, -30, 9), (28, -24, 6), (20, 36, 8))]
    face = k.oval(0, 0, 54, 54, "#FFF0B0", craters, line=0), k.put(0, 2, k.smile(62, "#B9772E"))
    return k.glow(0, 0, 120, 120, "#FFF0B0", 0.5), face


def street():
    def house(draw, x, y, scale, sign_height, brightness):
        """Its sign and its doorway stay bright."""
        lit = k.glow(0, -sign_height, 230, 200, k.WHITE, brightness), k.glow(0, -140, 300, 170, k.WHITE, 0.9)
        drawing = k.join(draw())
        return k.put(x, -y, k.tinted(DUSK, 0.55, drawing), k.masked(lit, drawing), scale=scale)

    ground = k.put(-384, -PAVEMENT_TOP, k.put(0, -panorama.WALL_FOOT, panorama.pavement()), scale=1.66)
    hills = k.put(-900, -PAVEMENT_TOP - panorama.WALL_FOOT * 0.6, panorama.hills(), scale=(1, 0.6))
    trees = [k.put(x, -PAVEMENT_TOP, panorama.tree(x, panorama.BLOSSOM, k.WHITE), scale=0.7) for x in (-250, 0, 260)]
    return (
        k.tinted(DUSK, 0.8, hills),
        k.tinted(DUSK, 0.55, trees),
        k.tinted("#4A2382", 0.68, ground),
        k.glow(0, -200, 520, 250, "#FF9E5C", 0.62),
        house(houses.rice_house, -106, 380, 0.4, 432, 1),
        house(houses.noodle_house, 122, 380, 0.4, 450, 1),
        house(houses.chicken_house, -292, 312, 0.5, 412, 0.3),
        house(houses.cookie_house, 296, 312, 0.5, 420, 0.3),
    )


def sky_lantern():
    paper = k.gradient("#FF8A4A", "#FFC55C", "#FFF3B8")
    shape = "M-14 24C-30-10-24-30 0-30S30-10 14 24z"
    return k.glow(0, 4, 46, 50, LAMPLIGHT, 0.5), k.flat(shape, paper), k.dot(0, 24, 14, 4, "#FFFDEB")


def firecrackers():
    """A string of them that hangs from the origin."""
    band = k.flat(k.rect(6, -8, 5, 16), k.GOLD), k.flat(k.rect(29, -8, 5, 16), k.GOLD)
    cracker = k.box(2, -7, 36, 14, 4, k.RED, band, finish=k.roller, line=2)
    pairs = [k.put(0, y, k.both_sides(k.put(0, 0, cracker, turn=38))) for y in range(CRACKERS_LENGTH - 34, 60, -19)]
    charm = k.solid(k.polygon([(0, -27), (27, 0), (0, 27), (-27, 0)], 5), k.RED, ink=k.GOLD), k.text("福", 24, k.GOLD)
    return k.stroke(f"M0 0V{CRACKERS_LENGTH}", k.GOLD, 3), pairs, k.put(0, 38, charm)


def thought(dish):
    """It rises from the origin."""
    ink = k.shade(k.SKY, 0.2)
    trail = [k.oval(x, y, r, r, k.WHITE, line=2.5, depth=0, ink=ink) for x, y, r in ((0, -9, 6), (7, -28, 10))]
    cloud = k.solid(k.scallop(76, 64, 10, 0.62), k.WHITE, line=3, depth=0, ink=ink)
    return trail, k.put(0, -112, cloud, k.put(0, 0, dish(), scale=0.52))


def unlit_lantern():
    return k.tinted(DUSK, 0.6, lanterns.hanging_lantern(k.RED))


def glowing_lantern():
    halo = k.glow(0, lanterns.DROP, 80, 80, LAMPLIGHT, 0.75)
    return halo, lanterns.hanging_lantern(k.RED), k.glow(0, lanterns.DROP, 24, 20, "#FFF3B8", 0.7)


SKY = part("sky", k.FULL_SCREEN, sky, anchor=k.BOTTOM)
MOON = part("moon", (240, 240), moon)
STREET = part("street", (768, 700), street, anchor=k.BOTTOM)
SKY_LANTERN = part("sky_lantern", (96, 112), sky_lantern)
FIRECRACKERS = part("firecrackers", (80, CRACKERS_LENGTH + 6), firecrackers, anchor=k.TOP)
UNLIT_LANTERN = part("lantern_unlit", (68, 104), unlit_lantern, anchor=k.TOP)
GLOWING_LANTERN = part("lantern_glowing", (160, 170), glowing_lantern, anchor=(0.5, 0.75))

TWINKLES, CRACKLE = f"{FOLDER}/twinkles.plist", f"{FOLDER}/crackle.plist"
particles(TWINKLES, SPARKLE, rate=7, area=(800, 800), life=(1, 1.8), size=(14, 28), size_over_life=[0, 1, 0])
particles(
    CRACKLE,
    [SPARK, SPARKLE],
    rate=40,
    additive=True,
    faces_motion=True,
    life=(0.3, 0.6),
    spread=360,
    speed=(70, 200),
    gravity=(0, -200),
    size=(12, 24),
    colors=[k.GOLD, k.ORANGE, k.WHITE],
    color_over_life=fade(1, 1, 0),
)
