"""Customers who play in a larger skeleton, such as the home screen's. Their bones' names begin with their own."""

from dataclasses import dataclass

from customers import skeletons
from customers.parts import Customer
from kit.skeleton import bone

# From the shoulder to the middle of the hand, in the arm's own space.
HAND = (0, -126)


@dataclass(frozen=True)
class Actor:
    name: str
    who: Customer

    @property
    def pictures(self):
        return skeletons.PICTURES[self.who]

    def bone(self, at, scale, *on_body, **pose):
        """The whole figure, with its waist at the point. The rest is as for skeletons.bones."""
        return bone(
            self.name, at=at, scale=scale, children=map(self._renamed, skeletons.bones(self.who, *on_body, **pose))
        )

    def moves(self, parts):
        """An animation's keys by part, from those for a customer on her own."""
        return {f"{self.name} {part}": keys for part, keys in parts.items()}

    def face(self, feature, moods):
        """Keys for the "eyes" or the "mouth", from a mood for each time."""
        return dict(picture={time: self.pictures[f"{feature}_{mood}"] for time, mood in moods.items()})

    def _renamed(self, part):
        children = [self._renamed(child) for child in part.get("children", [])]
        return {**part, "name": f"{self.name} {part['name']}", "children": children}


def blinking(*times):
    """Moods for Actor.face."""
    return {moment: mood for time in times for moment, mood in ((time, "shut"), (time + 0.12, "open"))}
