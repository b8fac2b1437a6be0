"""The plate on which a finished dish is shown, served and eaten: the one it was plated on, now seen at a slant."""

import kit as k
from dishes.wok.cookware import plate

SLANT = (1.05, 0.64)


@k.picture("res/fry rice/24-26/plate2_1.png", (440, 300))
def serving_plate():
    """It lies a little high on its canvas, because every scene puts the dish 18 above the centre."""
    underside = k.oval(0, 10, 194, 122, k.shade(k.PORCELAIN, 0.16), depth=0, ink=k.edge(k.COBALT))
    return k.put(0, -8, k.shadow(4, 18, 212, 134), underside, k.put(0, 0, plate(), scale=SLANT))
