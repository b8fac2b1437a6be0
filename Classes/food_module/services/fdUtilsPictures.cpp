// The half of fdUtils that reads pixels and makes liquids and particles.
#include "food_module/services/fdUtils.h"

#include "engine/action/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Numbered.h"
#include "engine/render/RenderTexture.h"
#include "food_module/services/FDActionHelper.h"

#include <algorithm>

namespace lantern::fdUtils {
namespace {

// A pixel of alpha 20 or less counts as empty when the edges of a picture are sought.
constexpr int faintestVisibleAlpha = 21;
constexpr int particleZ = 200;

/// The outermost rows and columns that hold a visible pixel; all -1 when there is none.
struct Outline {
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;

    // Rows have to come in from top to bottom: the first pixel fixes the top, and each later one
    // sets the bottom without comparing. Pixels at column 5, row 2 and then column 3, row 4 give
    // top 2, bottom 4, left 3, right 5.
    void include(int column, int row)
    {
        if (top < 0)
            *this = {row, row, column, column};
        bottom = row;
        left = std::min(left, column);
        right = std::max(right, column);
    }
};

Outline outlineOf(const Image& image)
{
    Outline outline;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.at(column, row).a >= faintestVisibleAlpha)
                outline.include(column, row);
        }
    }
    return outline;
}

Ref<Sprite> hang(std::string_view file, Vec2 anchor, const Node* node, Vec2 point)
{
    auto sprite = Sprite::create(file);
    sprite->setAnchor(anchor);
    sprite->setPosition(node->toWorldFromAnchor(point));
    return sprite;
}

} // namespace

// Each call draws the node afresh and reads the result back, so callers do well to test the
// bounding box first.
int getAlpha(Node* node, Vec2 point)
{
    // The canvas is a single pixel. For the point (12.7, 3.2) the corner is (12, 3), and shifting
    // the drawing by (-12, -3) brings that pixel onto it.
    const Vec2 pixelCorner{std::floor(point.x), std::floor(point.y)};
    const auto canvas = RenderTexture::create({1, 1});
    // The inverse cancels the node's own position, scale and rotation, which leaves the drawing in
    // the space the point is given in.
    canvas->paint(*node, Transform::translation(-pixelCorner) * node->toParentTransform().inverse());
    const Color pixel = canvas->toImage().at(0, 0);
    logDebug("X:{:.0f} y:{:.0f} R: {}, G: {}, B: {}, A: {}", point.x, point.y, pixel.r, pixel.g, pixel.b, pixel.a);
    logDebug("{}", pixel.a == 0 ? "透明" : "非透明");
    return pixel.a;
}

double getImageBoundary(std::string_view file, ActionDirection side)
{
    // A picture that fails to load counts as an empty one and gives -1, the same as a picture
    // without visible pixels.
    const Outline outline = outlineOf(Image::load(file).value_or(Image{}));
    switch (side) {
    case ActionDirection::top:
        return outline.top;
    case ActionDirection::bottom:
        return outline.bottom;
    case ActionDirection::left:
        return outline.left;
    case ActionDirection::right:
        return outline.right;
    }
    return -1;
}

Ref<Sprite> getNodeMask(Node* node, double width, double height)
{
    // Read before the removal, since the node is put back under it at the end.
    Node* parent = node->parent();
    const Color color = node->color();
    node->removeFromParent();
    // Lets the black reach the children too. The colour is restored afterwards, but the cascade
    // stays on.
    node->setCascadeColor(true);
    node->setColor(colors::black);

    const auto canvas = RenderTexture::create({width, height});
    // For a node at (300, 200) and a height of 100, the shift is (-300, -150), which puts the
    // anchor at (0, 50) on the canvas. What falls outside the given width and height is cut off.
    canvas->paint(*node, Transform::translation(Vec2{0, height / 2} - node->position()));

    node->setColor(color);
    parent->addChild(node);
    return Sprite::create(canvas->texture());
}

void test(Vec2 point)
{
    if (const auto image = Image::load("test.png"); image && image->colorAt(point).a != 0)
        logDebug("check");
}

Ref<Sprite> createDrop(std::string_view file, const Node* node, Vec2 point)
{
    auto drop = hang(file, {0.5, 1}, node, point);
    // The start position is read while the sequence is built, so each fall of 200 points ends with
    // a jump back to it. Two falls of 0.8 seconds make the drop last 1.6 seconds.
    drop->run(sequence(repeat(2, sequence(moveBy(0.8, {0, -200}), place(drop->position()))), removeSelf()));
    return drop;
}

Ref<Sprite> createFlow(std::string_view format, int from, int to, const Node* node, Vec2 point)
{
    // The first frame is loaded as the still picture, so the flow shows something before its
    // animation starts.
    auto flow = hang(numbered(format, from), {0, 1}, node, point);
    flow->run(forever(FDActionHelper::createAnimate(format, from, to)));
    return flow;
}

Ref<ParticleSystem> createParticleWithTexture(std::string_view particleFile, std::string_view pictureFile)
{
    auto particles = ParticleSystem::create(particleFile);
    particles->setPicture(pictureFile);
    return particles;
}

ParticleSystem* showParticle(Node* parent, Vec2 position, std::string_view particleFile)
{
    const auto particles = ParticleSystem::create(particleFile);
    // The file name doubles as the node's name, which is how removeParticle finds it.
    particles->setName(std::string(particleFile));
    particles->setPosition(position);
    return parent->add(particles, particleZ);
}

void removeParticle(Node* parent, std::string_view particleFile)
{
    // One call takes away one child, so an effect shown twice in the same parent needs two calls.
    if (Node* particles = parent->childNamed(particleFile))
        particles->removeFromParent();
}

} // namespace lantern::fdUtils
