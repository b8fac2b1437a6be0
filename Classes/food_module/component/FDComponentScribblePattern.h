// Lets the finger paint a pattern on its owner. A mask picture, centred on the owner's origin, says where a stroke may
// start, and the stroke stays within the mask's area of the colour found there. With a tool, the child drags the tool
// and its anchor paints. It does not swallow its touches.
#pragma once

#include "engine/input/Listeners.h"
#include "food_module/component/FDComponentBase.h"
#include "food_module/node/PaintMask.h"

namespace lantern {

class FDComponentScribblePattern : public FDComponentBase {
public:
    static Ref<FDComponentScribblePattern> create(std::string_view maskFile);
    bool init(std::string_view maskFile);
    ~FDComponentScribblePattern() override;

    /// The first two fire only for a touch that paints.
    Callback<void(const Touch&)> onScribbleBegan;
    Callback<void(const Touch&)> onScribbleMoved;
    Callback<void(const Touch&)> onScribbleEnded;
    Callback<void(const Touch&)> onScribbleCancelled;

    /// The canvas keeps the size of the first mask.
    void setMask(std::string_view file) { mask_.load(file); }
    void setBrush(std::string_view file) { getScribbleNode()->useBrush(file); }
    /// The picture that painting uncovers.
    void setPattern(const Ref<Sprite>& target);

    /// Makes the tool; once there is one, only its picture changes.
    void setScribbleTool(std::string_view file, Vec2 position, Node* parent);
    /// Takes a tool that the caller has placed. It is removed with the component.
    void setScribbleTool(Sprite* tool, Vec2 anchor);
    void showScribbleTool(Vec2 position);

    ScribblePatternNode* getScribbleNode() const { return mask_.painter(); }
    Sprite& getSprite() const;

    /// Attaching and detaching do these by themselves.
    void addTouchEventListener();
    void removeTouchEventListener() { touchListener_->remove(); }

protected:
    void onAttach() override;
    void onDetach() override { removeTouchEventListener(); }

private:
    bool beginTouch(const Touch& touch);
    void followTouch(const Touch& touch);
    void endTouch(const Touch& touch, const Callback<void(const Touch&)>& report);
    /// Where the mask is asked for its colour: under the tool's corner, or else under the finger.
    Vec2 probe(const Touch& touch) const;

    PaintMask mask_;
    Ref<TouchListener> touchListener_ = make<TouchListener>();
    Weak<Sprite> scribbleTool_;
    Vec2 toolTouchOffset_;
    /// The colour is taken from the mask once a touch, where its painting starts.
    bool isPatternColorSet_ = false;
    bool isScribbling_ = false;
};

} // namespace lantern
