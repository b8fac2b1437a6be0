#include "food_module/node/FDNodeMeat.h"

#include "engine/core/Log.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"

namespace lantern {
namespace {

constexpr int topRowLength = 4;
constexpr std::size_t fewestPieces = 7;
constexpr double moveSeconds = 0.3;
constexpr double changeSeconds = 0.5;
constexpr double gap = 10;
/// From the top of a down line to the centre of the knife that stands on it.
constexpr Vec2 knifeOnLine{30, -140};

} // namespace

Ref<FDNodeMeat> FDNodeMeat::create(std::string_view format, const std::vector<int>& numbers)
{
    return make<FDNodeMeat>(format, numbers);
}

bool FDNodeMeat::init(std::string_view format, const std::vector<int>& numbers)
{
    if (!expect(numbers.size() >= fewestPieces, "FDNodeMeat", "it takes seven pieces"))
        return false;
    for (const int number : numbers)
        pieces_.push_back(add(Sprite::create(numbered(format, number)), 1));
    mainNode = pieces_.front();

    // Boundaries count from the left and top edges of the canvas; this turns them into offsets
    // from its centre, with y upwards. On a 400 by 300 canvas, a left boundary of 50 and a top one
    // of 40 give (-150, 110).
    const auto topCorner = [half = contentSize().centre()](const Sprite* piece, ActionDirection side) {
        return Vec2{fdUtils::getImageBoundary(piece->pictureFile(), side) - half.x,
                    half.y - fdUtils::getImageBoundary(piece->pictureFile(), ActionDirection::top)};
    };
    lineStarts_[0] = topCorner(pieces_[topRowLength], ActionDirection::left);
    guidePlaces_[0] = {0, lineStarts_[0].y};
    for (int line = 1; line <= downCuts; ++line) {
        lineStarts_[line] = topCorner(pieces_[line - 1], ActionDirection::right);
        guidePlaces_[line] = {lineStarts_[line].x, 0};
    }
    return true;
}

void FDNodeMeat::setKnife(std::string carried, std::string across, std::string down)
{
    carriedKnife_ = std::move(carried);
    knifeAcross_ = std::move(across);
    knifeDown_ = std::move(down);
}

void FDNodeMeat::setGuideLine(std::string_view acrossFile, std::string_view downFile)
{
    for (int line = 0; line <= downCuts; ++line) {
        guides_[line] = add(Sprite::create(line == 0 ? acrossFile : downFile), 3);
        guides_[line]->setPosition(guidePlaces_[line]);
        guides_[line]->setOpacity(0);
    }
}

void FDNodeMeat::cut()
{
    knife_ = add(Sprite::create(carriedKnife_), 5);
    knife_->setPosition({270, 0});
    // The target is worked out once, here, so the meat must already be in its place.
    knife_->attach(FDComponentTouchMoveToPosition::create(toWorld(lineStarts_[0])))->onMoveToPositionDone = [this] {
        fdUtils::gradientChangeTexture(
            knife_, knifeAcross_, [this] { layKnifeAcross(); }, changeSeconds);
    };
}

void FDNodeMeat::layKnifeAcross()
{
    onKnifeReady();
    // Half the knife's size is added so that its lower left corner, not its centre, meets the
    // start of the line.
    knife_->run(moveTo(moveSeconds, lineStarts_[0] + knife_->contentSize().centre()));
    awaitCut(0, {400, 0}, [this] { finishCutAcross(); });
}

void FDNodeMeat::awaitCut(int line, Vec2 stroke, Callback<> afterStroke)
{
    fadeGuide(line, 255);
    while (!knife_->components().empty())
        knife_->removeComponent(knife_->components().back());
    auto* drag = knife_->attach(FDComponentTouchMove::create());
    drag->onMoving = [this, drag, line, stroke, afterStroke = std::move(afterStroke)](const Touch&) {
        // A drag reports many movements; the first one turns it off, so the stroke runs once.
        drag->setEnabled(false);
        onCutBegan();
        knife_->run(
            sequence(moveBy(moveSeconds, stroke), call([this, line] { fadeGuide(line, 0); }), call(afterStroke)));
    };
}

void FDNodeMeat::finishCutAcross()
{
    cutHorizontal();
    moveKnifeTo(1, [this] {
        fdUtils::gradientChangeTexture(
            knife_, knifeDown_, [this] { _cutVertical(1); }, changeSeconds);
    });
}

void FDNodeMeat::_cutVertical(int line)
{
    if (knife_ && line >= 1 && line <= downCuts)
        awaitCut(line, {0, -300}, [this, line] { finishCutDown(line); });
}

void FDNodeMeat::finishCutDown(int line)
{
    cutVertical(line);
    if (line < downCuts) {
        moveKnifeTo(line + 1, [this, line] { _cutVertical(line + 1); });
        return;
    }
    // `onCutFinished` fires as the knife sets off, not when it has gone.
    knife_->run(moveBy(0.6, {1136, 0}));
    onCutFinished();
}

void FDNodeMeat::moveKnifeTo(int line, Callback<> arrived)
{
    // The wait outlasts the 0.3 seconds in which the pieces part.
    knife_->run(sequence(delay(0.4), moveTo(0.5, lineStarts_[line] + knifeOnLine), call(std::move(arrived))));
}

void FDNodeMeat::fadeGuide(int line, int opacity)
{
    if (guides_[line])
        guides_[line]->run(fadeTo(moveSeconds, opacity));
}

void FDNodeMeat::cutHorizontal()
{
    for (int column = 0; column < topRowLength; ++column)
        pieces_[column]->run(moveBy(moveSeconds, {0, gap}));
}

// Moves the first columns, in both rows, one gap to the left. After cuts 1 to 3, columns 0 to 3
// stand at -30, -20, -10 and 0. The column beside the next line has not moved sideways yet, so the
// places found in `init` still hold.
void FDNodeMeat::cutVertical(int columns)
{
    if (columns > downCuts)
        return;
    for (int column = 0; column < columns; ++column) {
        for (Sprite* piece : {pieces_[column], pieces_[column + topRowLength]})
            piece->run(moveBy(moveSeconds, {-gap, 0}));
    }
}

} // namespace lantern
