// What layouts and skeletons share: a tree of named parts and named animations of them, read from one file (see
// docs/asset-formats.md). The file's origin stands at the puppet's position, and its parts fade with it.
//
// A missing or damaged file is reported once and leaves a puppet that shows nothing but answers every call.
#pragma once

#include "engine/animation/Timeline.h"
#include "engine/scene/Node.h"

#include <map>

namespace lantern {

enum class Repeat { asAuthored, once, forever };

class Puppet : public Node {
public:
    /// Starts the animation from its beginning, in place of the one that plays. It runs while the puppet is in the
    /// running scene; one that does not repeat holds its last pose.
    void play(std::string_view animation, Repeat repeat = Repeat::asAuthored);
    /// The name last given to `play`.
    const std::string& animation() const { return animation_; }
    const std::string& file() const { return file_; }

    /// Like `find`, but never null: a part that is not there is reported, and an empty one takes its place.
    template <class T = Node>
    T* part(std::string_view name)
    {
        if (T* found = find<T>(name))
            return found;
        const Ref<T> standIn = T::create();
        addStandIn(standIn, name);
        return standIn.get();
    }

protected:
    /// Whether the content size comes from the file or is the box around the pictures at rest.
    enum class Extent { authored, measured };

    Puppet(std::string_view file, Extent extent);
    void update(double seconds) override;

private:
    Rect measurePictures() const;
    /// Makes this box around the origin the content, without moving the parts on screen.
    void setBounds(const Rect& bounds);
    void addStandIn(const Ref<Node>& standIn, std::string_view name);
    void reportMissing(std::string_view kind, std::string_view name) const;

    std::string file_;
    bool loaded_ = false;
    std::map<std::string, Timeline, std::less<>> timelines_;
    std::string animation_;
    TimelinePlayer player_;
};

} // namespace lantern
