// A piece of meat that is cut once across and three times down. The child drags the knife onto the first line; from
// then on any drag of the knife makes it run along the next line by itself.
//
// The pieces share one canvas: 0 to 3 are the top row from the left, 4 to 6 lie under 0 to 2, and any further ones
// never move. The lines are found from their outlines. Positions are measured from the centre of the canvas.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

#include <array>

namespace lantern {

class FDNodeMeat : public FDNodeBase {
public:
    /// Null, with an error, for fewer than seven pieces.
    static Ref<FDNodeMeat> create(std::string_view format, const std::vector<int>& numbers);
    virtual bool init(std::string_view format, const std::vector<int>& numbers);

    /// Fires when the knife has reached the first line, as each cut starts, and after the last one.
    Callback<> onKnifeReady;
    Callback<> onCutBegan;
    Callback<> onCutFinished;

    /// Where each line starts.
    virtual Vec2 getHKnifePosition() const { return lineStarts_[0]; }
    virtual void setHKnifePosition(Vec2 start) { lineStarts_[0] = start; }
    virtual Vec2 getVKnifePosition1() const { return lineStarts_[1]; }
    virtual void setVKnifePosition1(Vec2 start) { lineStarts_[1] = start; }
    virtual Vec2 getVKnifePosition2() const { return lineStarts_[2]; }
    virtual void setVKnifePosition2(Vec2 start) { lineStarts_[2] = start; }
    virtual Vec2 getVKnifePosition3() const { return lineStarts_[3]; }
    virtual void setVKnifePosition3(Vec2 start) { lineStarts_[3] = start; }

    /// The knife's pictures while it is carried, while it cuts across and while it cuts down.
    void setKnife(std::string carried, std::string across, std::string down);
    /// Only held until `cut` makes its own.
    void setKnife(const Ref<Sprite>& knife) { knife_ = knife; }
    void setGuideLine(std::string_view acrossFile, std::string_view downFile);
    /// Starts the cutting, once knife and guide lines are set.
    void cut();

    /// The steps of `cut`: parting the top row, parting the first n columns, and waiting for down cut n.
    void cutHorizontal();
    void cutVertical(int columns);
    void _cutVertical(int line);

private:
    using FDNodeBase::init;

    static constexpr int downCuts = 3;

    void layKnifeAcross();
    void awaitCut(int line, Vec2 stroke, Callback<> afterStroke);
    void finishCutAcross();
    void finishCutDown(int line);
    void moveKnifeTo(int line, Callback<> arrived);
    void fadeGuide(int line, int opacity);

    std::vector<Sprite*> pieces_;
    /// Line 0 runs across, the others down.
    std::array<Vec2, 1 + downCuts> lineStarts_;
    std::array<Vec2, 1 + downCuts> guidePlaces_;
    std::array<Sprite*, 1 + downCuts> guides_{};
    Ref<Sprite> knife_;
    std::string carriedKnife_;
    std::string knifeAcross_;
    std::string knifeDown_;
};

} // namespace lantern
