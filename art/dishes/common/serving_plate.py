"""The plate on which a finished dish is shown, served and eaten."""

import kit as k

k.picture("res/fry rice/24-26/plate2_1.png", (440, 300), k.plate, 204, 126, pattern="petals")
