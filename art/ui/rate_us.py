"""The rate-us pop-up: the dialog's pavilion, with five stars and a question for the parent."""

import kit as k
from kit.layout import button, drawn, layout, sprite


def question():
    def star(place):
        size = 46 - 6 * abs(place)
        face = k.put(0, size * 0.1, k.smile(size * 0.66))
        return k.put(place * (88 - 5 * abs(place)), 6 * place**2 - 46, k.star(size), face, turn=10 * place)

    return [
        [star(place) for place in (-2, 2, -1, 1, 0)],
        k.put(0, 32, k.text("Do you like our kitchen?", 29, "#724504")),
        k.put(0, 68, k.text("Please rate it!", 29, "#724504")),
    ]


layout(
    "ui/studio/rate_us.csb",
    sprite("pavilion", "ui/popup1/popup1_bg.png"),
    sprite("question", drawn("ui/rate_us/question.png", (400, 190), question), at=(0, 48)),
    button("no", "ui/popup1/popup_btn_no.png", at=(-100, -124)),
    button("ok", drawn("ui/rate_us/ok.png", (140, 140), k.button, "#5DBB33", "star", 63), at=(100, -124)),
)
