"""The home screen."""

import kit as k
from kit.skeleton import animation, bone, drawn, skeleton
from screens.street import panorama

k.picture("ui/home/home_logo.png", (620, 260), k.title, "Lantern Street\nKitchen", 80, k.GOLD, None, k.WHITE)
k.picture("ui/home/home_btn_play.png", (200, 200), k.button, k.JADE, "play", 90)
k.picture("ui/home/home_btn_rate.png", (106, 106), k.button, k.PINK, "star")
k.picture("ui/home/home_btn_privacy.png", (106, 106), k.button, k.COBALT, "yes")
STREET = drawn("res/home_mosk/street.png", k.FULL_SCREEN, panorama.section, 0, anchor=k.TOP_LEFT)
skeleton(
    "res/home_mosk/home.ExportJson",
    bone("street", STREET, at=(-384, 1280)),
    animations={"Animation1": animation(1, {})},
)
