/*
 * Works out the pose of an animation at a moment and writes it to the nodes.
 * Timeline::takeRestPose must run before a timeline is played, because key values are relative to
 * the rest it records. TimelinePlayer then keeps the timeline, the values found on the nodes at
 * its start and the time since; each advance recomputes the full pose from these, so no error
 * builds up from frame to frame.
 */
#include "engine/animation/Timeline.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

constexpr double opaque = 255;

double valueOf(const Node& node, Property property)
{
    switch (property) {
    case Property::x:
        return node.position().x;
    case Property::y:
        return node.position().y;
    case Property::rotation:
        return node.rotation();
    case Property::scaleX:
        return node.scaleX();
    case Property::scaleY:
        return node.scaleY();
    case Property::opacity:
        break;
    }
    return node.opacity();
}

void setValue(Node& node, Property property, double value)
{
    switch (property) {
    case Property::x:
        return node.setPosition({value, node.position().y});
    case Property::y:
        return node.setPosition({node.position().x, value});
    case Property::rotation:
        return node.setRotation(value);
    case Property::scaleX:
        return node.setScale(value, node.scaleY());
    case Property::scaleY:
        return node.setScale(node.scaleX(), value);
    case Property::opacity:
        // The clamp matters because curves such as backOut run past their end value and could
        // leave the range from 0 to 255.
        return node.setOpacity(static_cast<int>(std::lround(std::clamp(value, 0.0, opaque))));
    }
}

// Needs at least one key. Before the first and after the last key the value stays at theirs. With
// linear keys of 0 at 0 s and 10 at 2 s, 0.5 s gives a quarter of the way, 2.5.
double interpolate(const std::vector<Track::Key>& keys, double time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Track::Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const Track::Key& last = *std::prev(next);
    // The divisor is above zero even with keys at equal times, as the next key lies strictly after
    // the time and the last one does not.
    return blend(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
}

bool haveSameTarget(const Track& one, const Track& other)
{
    return one.node.get() == other.node.get() && one.property == other.property;
}

bool haveSameTarget(const PictureTrack& one, const PictureTrack& other)
{
    return one.sprite.get() == other.sprite.get();
}

/// Gives each earlier track that has no successor one without keys, which leads back to rest.
template <class AnyTrack>
void addRestingTracks(std::vector<AnyTrack>& tracks, std::vector<AnyTrack> earlierTracks)
{
    // Only the keys are cleared; the rest value stays and becomes the track's target. Since such
    // tracks remain in the player's timeline, they are also handed on to the animation after this
    // one.
    for (AnyTrack& earlier : earlierTracks) {
        if (std::ranges::none_of(tracks, [&](const AnyTrack& track) { return haveSameTarget(track, earlier); })) {
            earlier.keys.clear();
            tracks.push_back(std::move(earlier));
        }
    }
}

} // namespace

double Track::valueAt(double time) const
{
    if (keys.empty())
        return rest;
    const double value = interpolate(keys, time);
    if (property == Property::opacity)
        return value * opaque;
    // At a rest of 2 a scale key of 0.5 gives 1, while at a rest of 30 a rotation key of 15 gives
    // 45. Opacity, handled above, ignores its rest unless there are no keys.
    return property == Property::scaleX || property == Property::scaleY ? rest * value : rest + value;
}

const std::string& PictureTrack::fileAt(double time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? rest : std::prev(next)->file;
}

void Timeline::takeRestPose()
{
    for (Track& track : tracks)
        track.rest = valueOf(*track.node, track.property);
    for (PictureTrack& track : pictureTracks)
        track.rest = track.sprite->pictureFile();
}

void TimelinePlayer::play(Timeline timeline)
{
    // The first animation has no pose to leave, so the rest pose is never seen before it.
    if (timeline_.tracks.empty())
        timeline.blendTime = 0;
    // Has to come before the old timeline is replaced, and before the start values are read, so
    // that the added tracks get one too.
    addRestingTracks(timeline.tracks, std::move(timeline_.tracks));
    addRestingTracks(timeline.pictureTracks, std::move(timeline_.pictureTracks));
    timeline_ = std::move(timeline);

    startValues_.clear();
    // The values come from the nodes as they stand, perhaps halfway through the last animation, so
    // a blend starts without a jump. A node that is gone gets 0 to keep the indexes in step with
    // the tracks.
    for (const Track& track : timeline_.tracks)
        startValues_.push_back(track.node ? valueOf(*track.node, track.property) : 0);
    elapsed_ = 0;
    playing_ = true;
    showPose();
}

void TimelinePlayer::advance(double seconds)
{
    if (!playing_)
        return;
    elapsed_ += seconds;
    // A blend longer than the animation is still finished: with a duration of 0.2 and a blend of
    // 0.5 it runs for 0.5 seconds. The pose is shown once more after the end is reached, so the
    // final values are set exactly.
    playing_ = timeline_.loops || elapsed_ < std::max(timeline_.duration, timeline_.blendTime);
    showPose();
}

void TimelinePlayer::showPose()
{
    const double duration = timeline_.duration;
    // A loop of 2 seconds shows second 1 after 5 seconds. A loop without duration stays at 0, as
    // fmod by zero would give no number. The weight below uses the unwrapped time, so only the
    // first round blends.
    const double time = timeline_.loops && duration > 0 ? std::fmod(elapsed_, duration) : std::min(elapsed_, duration);
    const double weight = elapsed_ < timeline_.blendTime ? ease::sineInOut(elapsed_ / timeline_.blendTime) : 1;

    for (std::size_t index = 0; index < timeline_.tracks.size(); ++index) {
        const Track& track = timeline_.tracks[index];
        if (track.node)
            setValue(*track.node, track.property, blend(startValues_[index], track.valueAt(time), weight));
    }
    // Pictures switch at once, without a blend, and are set only on a change rather than at each
    // frame.
    for (const PictureTrack& track : timeline_.pictureTracks) {
        const std::string& file = track.fileAt(time);
        if (track.sprite && track.sprite->pictureFile() != file)
            track.sprite->setPicture(file);
    }
}

} // namespace lantern
