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

    bool getIsScribbleBrushTypeEraser() const { return isScribbleBrushTypeEraser_; }
    void setIsScribbleBrushTypeEraser(bool erases) { isScribbleBrushTypeEraser_ = erases; }
    const std::string& getScribbleTargetPath() const { return scribbleTargetPath_; }
    void setScribbleTargetPath(std::string file) { scribbleTargetPath_ = std::move(file); }
    double getCheckDuration() const { return checkDuration_; }
    void setCheckDuration(double seconds) { checkDuration_ = seconds; }
    double getPercentComplete() const { return percentComplete_; }

protected:
    void onAttach() override;
    void onDetach() override { timer_.stop(); }

private:
    void check(const ScribbleNode& painting);

    Timer timer_;
    bool isScribbleBrushTypeEraser_ = true;
    std::string scribbleTargetPath_;
    double checkDuration_ = 0.2;
    double percentComplete_ = 0;
    double targetCount_ = 0;
};

} // namespace lantern
