// The two ways to pour from a vessel, with the hints that go with them: tilt or tap, or drag it to its spot first.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace lantern {

class Node;

/// For a vessel that already stands where it pours: shows the tilt hint on it and waits for a tilt or a tap.
/// The hint's parent is the scene, or the vessel itself for a hint that leans with it.
void awaitTiltToPour(Node* hintParent, Node* vessel, double angle, double seconds, Callback<> pour);

/// The points are in world space.
struct PourSpot {
    Vec2 position;
    /// Negative tips the vessel to the left.
    double angle = 0;
    Vec2 hintEnd;
};

/// Shows the drag hint on the scene and makes the vessel draggable; on the spot, the tilt hint leans the way that the
/// vessel will. `pour` runs once, when the vessel has tipped, and it stays tipped for so many seconds.
void awaitDragToPour(Node* scene, Node* vessel, const PourSpot& spot, double seconds, Callback<> pour);

} // namespace lantern
