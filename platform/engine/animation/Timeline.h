// Keyframe animation of a puppet's parts. The game plays it through Puppet::play.
#pragma once

#include "engine/action/Easing.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace lantern {

class Node;
class Sprite;

enum class Property { x, y, rotation, scaleX, scaleY, opacity };

/// One number of one node over time.
struct Track {
    struct Key {
        double time = 0;
        /// Added to a position or rotation at rest; a factor of the scale at rest; an opacity from 0 to 1.
        double value = 0;
        /// The curve that leads to this key from the one before.
        Easing easing;
    };

    Weak<Node> node;
    Property property = Property::x;
    double rest = 0;
    /// In order of time. Without any the node is at rest.
    std::vector<Key> keys;

    double valueAt(double time) const;
};

/// The pictures of one sprite over time. Before the first key it shows the picture of its rest.
struct PictureTrack {
    struct Key {
        double time = 0;
        std::string file;
    };

    Weak<Sprite> sprite;
    std::string rest;
    std::vector<Key> keys;

    const std::string& fileAt(double time) const;
};

struct Timeline {
    double duration = 0;
    bool loops = false;
    /// The seconds in which the pose of the animation before melts into this one.
    double blendTime = 0;
    std::vector<Track> tracks;
    std::vector<PictureTrack> pictureTracks;

    /// Takes the parts as they stand now for their rest.
    void takeRestPose();
};

class TimelinePlayer {
public:
    /// What the last timeline moved and this one does not goes back to rest.
    void play(Timeline timeline);
    void advance(double seconds);

private:
    void showPose();

    Timeline timeline_;
    /// For each track, the value that it blends from.
    std::vector<double> startValues_;
    double elapsed_ = 0;
    bool playing_ = false;
};

} // namespace lantern
