"""The plate on which a finished dish is shown, served and eaten."""

import kit as k


@k.picture("res/fry rice/24-26/plate2_1.png", (440, 300))
def plate():
    """It lies a little high on its canvas, because every scene puts the dish 18 above the centre."""
    return k.put(0, -8, k.plate(204, 124, pattern="petals"))
