/*
 * Hangs the nodes read from one file under the puppet and plays copies of its timelines. The
 * constructor reads the file, fixes size and origin, and records the rest pose last; after that,
 * play picks a timeline by name and update moves the player on.
 */
#include "engine/animation/Puppet.h"

#include "engine/animation/PuppetFile.h"
#include "engine/core/Log.h"

namespace lantern {
namespace {

/// Widens the box around the content of the node's descendants, in the space that the transform leads to.
void encloseChildren(const Node& node, const Transform& transform, std::optional<Rect>& box)
{
    // A hidden child is left out with all its descendants, while a visible one without a size adds
    // no box but still lets its children count.
    for (const Ref<Node>& child : node.children()) {
        if (!child->isVisible())
            continue;
        const Transform inner = transform * child->toParentTransform();
        if (child->contentSize() != Size{}) {
            const Rect content = inner.apply(Rect{{}, child->contentSize()});
            box = box ? box->united(content) : content;
        }
        encloseChildren(*child, inner, box);
    }
}

} // namespace

Puppet::Puppet(std::string_view file, Extent extent) : file_(file)
{
    setCascadeOpacity(true);
    std::optional<PuppetFile> content = PuppetFile::read(file);
    if (!content)
        return;
    loaded_ = true;
    for (const Ref<Node>& part : content->parts)
        addChild(part);
    setBounds(extent == Extent::measured ? measurePictures() : Rect::around({}, content->size));
    timelines_ = std::move(content->timelines);
    // Must follow setBounds, which shifts the parts: a rest taken earlier would put the x and y
    // tracks off by that shift.
    for (auto& [name, timeline] : timelines_)
        timeline.takeRestPose();
}

void Puppet::play(std::string_view animation, Repeat repeat)
{
    animation_ = animation;
    const auto found = timelines_.find(animation);
    if (found == timelines_.end())
        return reportMissing("animation", animation);
    // A copy, so that the repeat chosen for this call does not stay with the stored timeline.
    Timeline timeline = found->second;
    if (repeat != Repeat::asAuthored)
        timeline.loops = repeat == Repeat::forever;
    player_.play(std::move(timeline));
}

void Puppet::update(double seconds)
{
    player_.advance(seconds);
}

Rect Puppet::measurePictures() const
{
    std::optional<Rect> box;
    encloseChildren(*this, {}, box);
    return box.value_or(Rect{});
}

void Puppet::setBounds(const Rect& bounds)
{
    if (bounds.size.width <= 0 || bounds.size.height <= 0)
        return;
    setContentSize(bounds.size);
    // With a left edge of -30 and a width of 120 the anchor is 0.25, and a part at x 0 moves to
    // 30, so it still stands on the origin.
    setAnchor({-bounds.left() / bounds.size.width, -bounds.bottom() / bounds.size.height});
    for (const Ref<Node>& part : children())
        part->setPosition(part->position() - bounds.origin);
}

void Puppet::addStandIn(const Ref<Node>& standIn, std::string_view name)
{
    reportMissing("part", name);
    standIn->setName(std::string(name));
    standIn->setPosition(anchorInPoints());
    addChild(standIn);
}

void Puppet::reportMissing(std::string_view kind, std::string_view name) const
{
    // Without a loaded file every name would be missing, and PuppetFile::read has already logged
    // the cause.
    if (loaded_)
        logError("{} has no {} \"{}\"", file_, kind, name);
}

} // namespace lantern
