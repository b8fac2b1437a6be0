"""The five rices, which differ in the shape of their grains as well as in colour."""

from dataclasses import dataclass

import kit as k


@dataclass(frozen=True)
class Rice:
    colour: str
    length: float
    width: float
    # One grain in so many has the second colour.
    fleck: str
    fleck_rarity: int

    def _grains(self, length, width, tone):
        plain = [k.grain(tone(self.colour), length, width)] * (self.fleck_rarity - 1)
        return k.any_of(*plain, k.grain(tone(self.fleck), length, width))

    def raw(self):
        """A piece for kit.food."""
        return self._grains(self.length, self.width, lambda colour: colour)

    def steamed(self, tint=k.WHITE, amount=0):
        """A grain fresh from the cooker: swollen, soft-ended and glossy, paler than when raw. Oil or soy sauce may
        have tinted it since."""
        length, width = self.length * 1.05, self.width * 1.6

        outline = k.ellipse(0, 0, length / 2, width / 2)
        shine = f"M{-length * 0.2:.1f} {-width * 0.2:.1f}h{length * 0.22:.1f}"

        def grain(colour):
            def piece(rng):
                return (
                    k.flat(outline, k.vary(colour, rng, 0.12)),
                    k.stroke(outline, k.shade(colour, 0.2), 1),
                    k.gleam(shine, width * 0.22, 0.55),
                )

            return piece

        plain = [grain(k.mix(self.steamed_colour, tint, amount))] * (self.fleck_rarity - 1)
        return k.any_of(*plain, grain(k.mix(k.light(self.fleck, 0.3), tint, amount)))

    @property
    def steamed_colour(self):
        return k.light(self.colour, 0.3)

    def count(self, rx, ry):
        """How many raw grains make a heap without gaps on this ellipse."""
        return int(9 * rx * ry / (self.length * self.width))

    def raw_heap(self, rx, ry, height=0):
        return k.heap(1, self.count(rx, (ry + max(ry, height)) / 2), self.raw(), self.colour, rx, ry, height)

    def cooked_heap(self, rx, ry, height=0):
        """Fluffy steamed rice, with a soft sheen on top."""
        count = int(self.count(rx, (ry + max(ry, height)) / 2) * 0.55)
        rise = max(height - ry, 0) / 2
        return [
            k.heap(2, count, self.steamed(), self.steamed_colour, rx, ry, height),
            k.glow(-rx * 0.2, -ry * 0.25 - rise, rx * 0.55, ry * 0.5, k.WHITE, 0.35),
        ]


# By the number under which the game stores the child's pick.
RICES = {
    1: Rice("#FFFBEF", 18, 9, "#FFFEF9", 3),  # white
    2: Rice("#FFCB3D", 25, 7, "#FF9F2E", 6),  # golden, long
    3: Rice("#D39A62", 20, 9.5, "#96552E", 5),  # brown, speckled
    4: Rice("#7A4A9E", 23, 7.5, "#D3B2EA", 6),  # purple, slender
    5: Rice("#AEDB7A", 13.5, 10.5, "#EAF7CF", 4),  # green, round as pearls
}
