// An ingredient process is a short episode of a step scene: it brings a container in, lets the child use it once,
// leaves the ingredient in the dish and sends the container away. Several may run at once. The process is a child of
// the scene and stays one, as its props call back into it:
//
//     add(FDProcessAddSalt::create())->doProcess(this, "config/process/fc_salt.plist", [this] { addButter(); });
//
// The plists have these keys, and those that the process's own header lists. Points are texts like "{320,480}"; places
// are points of the design area.
//     toPosition       place    where the container must be dragged
//     contentFile      picture  the ingredient in the dish
//     contentPosition  place    where that picture stands
//     inDirection      integer  the side of entry and exit: 1 top, 2 bottom, 3 left, 4 right
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/services/ActionDirection.h"

namespace lantern {

class FDBaseScene;
class ProcessPlist;

class FDProcessBase : public Node {
public:
    /// Starts the episode and returns. `done` fires once, as the container starts to leave; or in the next frame, after
    /// one error, when the plist is faulty, so that the child can go on.
    virtual void doProcess(FDBaseScene* scene, std::string_view plistPath, const Callback<>& done = {});

    /// Takes the design offset that the plist's places are moved by.
    bool init() override;

protected:
    double designOffsetX = 0;
    double designOffsetY = 0;

    static constexpr int contentZ = 3;
    static constexpr int containerZ = 5;

    virtual void readKeys(ProcessPlist& plist) = 0;
    virtual void readCommonKeys(ProcessPlist& plist);
    virtual void bringIn() = 0;

    FDBaseScene& scene() const;
    ActionDirection side() const { return side_; }
    Vec2 toPosition() const { return toPosition_; }
    const std::string& contentFile() const { return contentFile_; }
    Vec2 contentPosition() const { return contentPosition_; }

    Sprite* addContainer(const std::string& file);
    /// Slides the container to its place at an even pace; `onPlaced` fires when the child has dragged it to the spot.
    void slideInForDrag(Node* container, Vec2 place, Callback<> onPlaced);
    void awaitDrag(Node* container, Callback<> onPlaced);
    void sendAway(Node* prop);
    /// Sends the container away and reports that the episode is done.
    void leave(Node* container);
    void reportDone() { std::exchange(done_, nullptr)(); }

private:
    Weak<FDBaseScene> scene_;
    Callback<> done_;
    ActionDirection side_{};
    Vec2 toPosition_;
    std::string contentFile_;
    Vec2 contentPosition_;
};

} // namespace lantern
