// Food that the player cuts into pieces, one cut for each tap on the knife. It is drawn from numbered pictures of one
// size laid over each other, each showing one piece in its place, numbered from left to right. The object's position
// is the middle of their left edge; the cuts run from the right, and the pieces cut off slide away.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeCutObject : public FDNodeBase {
public:
    static Ref<FDNodeCutObject> create(std::string_view sliceFormat, int first, int last);
    /// A whole picture with a row of identical pieces on it.
    static Ref<FDNodeCutObject> create(std::string_view wholeFile, std::string_view pieceFile, int count);
    virtual bool init(std::string_view sliceFormat, int first, int last);
    virtual bool init(std::string_view wholeFile, std::string_view pieceFile, int count);

    /// For each cut: the knife stands over the line; it has been tapped.
    Callback<> onKnifeReady;
    Callback<> onCut;
    /// Fires when no line is left.
    Callback<> onCutFinished;

    /// The anchor is the point of the blade that is brought onto each line.
    void setKnife(std::string_view file, Vec2 anchor);
    /// Takes over a knife that stands elsewhere in the scene, without moving it.
    void setKnife(Sprite* knife, Vec2 anchor);
    /// Starts the cutting, which then goes on by itself from line to line. A knife must be set.
    void cut();

    /// In the object's space; zero for a line that does not exist.
    Vec2 getKnifePosition(int index) const;
    /// The knife's vertical travel for one cut; negative is down.
    virtual double getMoveDistance() const { return moveDistance_; }
    virtual void setMoveDistance(double distance) { moveDistance_ = distance; }

private:
    using FDNodeBase::init;

    Sprite* addSlice(std::string_view file, int tag, int z);
    void awaitTap();
    void chop();
    void slidePiecesAway();
    void nextCut();

    double moveDistance_ = -100;
    std::vector<Ref<Sprite>> slices_;
    std::vector<Vec2> knifePositions_;
    Ref<Sprite> knife_;
    std::size_t cutIndex_ = 0;
};

} // namespace lantern
