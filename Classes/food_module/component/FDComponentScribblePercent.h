// Attached to a ScribbleNode, it reports at a fixed period how far the painting or the erasing has got, by comparing
// the number of coloured pixels on the canvas with that of a target picture. Set it up before attaching it.
#pragma once

#include "engine/core/Timer.h"
#include "food_module/component/FDComponentBase.h"

namespace lantern {

class ScribbleNode;

class FDComponentScribblePercent : public FDComponentBase {
public:
    static Ref<FDComponentScribblePercent> create();

    /// From 0 to 1, and beyond when more than the target was painted. Always 0 for a target without a coloured pixel.
    Callback<void(double)> onScribblePercent;

    virtual bool getIsScribbleBrushTypeEraser() const { return isScribbleBrushTypeEraser_; }
    virtual void setIsScribbleBrushTypeEraser(bool erases) { isScribbleBrushTypeEraser_ = erases; }
    virtual const std::string& getScribbleTargetPath() const { return scribbleTargetPath_; }
    virtual void setScribbleTargetPath(std::string_view file) { scribbleTargetPath_ = file; }
    virtual double getCheckDuration() const { return checkDuration_; }
    virtual void setCheckDuration(double seconds) { checkDuration_ = seconds; }
    virtual double getPercentComplete() const { return percentComplete_; }

protected:
    void onAttach() override;
    void onDetach() override;

private:
    void check();

    Timer timer_;
    bool isScribbleBrushTypeEraser_ = true;
    std::string scribbleTargetPath_;
    double checkDuration_ = 0.2;
    double percentComplete_ = 0;
    /// The target's coloured pixels, counted at attachment: the first in the eraser mode, the second otherwise.
    int startCount_ = 0;
    int targetCount_ = 0;
    ScribbleNode* scribbleNode_ = nullptr;
};

} // namespace lantern
