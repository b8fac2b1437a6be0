#include "engine/render/Stage.h"

#include "engine/core/Log.h"
#include "engine/render/Premultiplied.h"

#include <algorithm>
#include <limits>

namespace lantern {
namespace {

constexpr unsigned allStencilBits = 0xff;

bool isEmpty(Viewport area)
{
    return area.width <= 0 || area.height <= 0;
}

Viewport united(Viewport one, Viewport other)
{
    if (isEmpty(one) || isEmpty(other))
        return isEmpty(one) ? other : one;
    const int x = std::min(one.x, other.x);
    const int y = std::min(one.y, other.y);
    return {x, y, std::max(one.x + one.width, other.x + other.width) - x,
            std::max(one.y + one.height, other.y + other.height) - y};
}

bool isOutOfSight(const GlBatch::Triangle& triangle)
{
    const auto all = [&](auto test) { return std::ranges::all_of(triangle, test); };
    return all([](const GlVertex& v) { return v.x <= -v.w; }) || all([](const GlVertex& v) { return v.x >= v.w; }) ||
           all([](const GlVertex& v) { return v.y <= -v.w; }) || all([](const GlVertex& v) { return v.y >= v.w; }) ||
           all([](const GlVertex& v) { return v.w <= 0; });
}

/// With premultiplied alpha, light that covers nothing is added by the normal blend; so the two share their batches.
Color driverColor(Color color, Blend blend)
{
    color = premultiplied(color);
    if (blend == Blend::additive)
        color.a = 0;
    return color;
}

Blend driverBlend(const Texture* texture, std::span<const Vertex> vertices, Color tint, Blend blend)
{
    const auto isSolid = [tint](const Vertex& vertex) { return (vertex.color * tint).a == colors::white.a; };
    if (blend == Blend::normal && (!texture || texture->isOpaque()) && std::ranges::all_of(vertices, isSolid))
        return Blend::replace;
    return blend == Blend::additive ? Blend::normal : blend;
}

/// From fractions of the whole picture to fractions of the part of it that is stored.
Vec2 storedPlace(const Texture& texture, Vec2 uv)
{
    const Vec2 pixel = texture.size().at(uv) - texture.inked().origin;
    return {pixel.x / texture.inked().size.width, pixel.y / texture.inked().size.height};
}

} // namespace

Stage::Stage(GlBatch& batch, std::shared_ptr<GlTexture> target, Viewport viewport, Size worldSize)
    : batch_(batch), pass_{std::move(target), viewport, viewport}, middle_(worldSize.centre()),
      // A canvas is drawn upside down, so that its first row is its top like that of any other texture.
      clipUnitsPerPoint_(1 / middle_.x, (pass_.target ? -1 : 1) / middle_.y)
{
}

GlVertex Stage::project(Vec3 worldPoint) const
{
    GlVertex vertex{};
    vertex.x = static_cast<float>((worldPoint.x - middle_.x) * clipUnitsPerPoint_.x);
    vertex.y = static_cast<float>((worldPoint.y - middle_.y) * clipUnitsPerPoint_.y);
    vertex.w = static_cast<float>(1 - worldPoint.z / Renderer::eyeDistance);
    return vertex;
}

void Stage::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, const DrawState& state, Blend blend)
{
    if (isEmpty(pass_.scissor))
        return;
    const auto prepare = [&](const Vertex& vertex) {
        GlVertex prepared = project(state.transform.apply(vertex.position));
        const Vec2 place = texture ? storedPlace(*texture, vertex.uv) : Vec2{};
        prepared.u = static_cast<float>(place.x);
        prepared.v = static_cast<float>(place.y);
        prepared.color = driverColor(vertex.color * state.tint, blend);
        return prepared;
    };

    bool begun = false;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const GlBatch::Triangle triangle{prepare(vertices[i]), prepare(vertices[i + 1]), prepare(vertices[i + 2])};
        if (isOutOfSight(triangle))
            continue;
        if (!std::exchange(begun, true))
            batch_.use(pass_, texture ? texture->storage() : nullptr,
                       driverBlend(texture, vertices, state.tint, blend));
        batch_.add(triangle);
        if (pass_.kind == Pass::Kind::mark)
            marked_ = united(marked_, pixelsAround(triangle));
    }
}

Viewport Stage::pixelsAround(std::span<const GlVertex> vertices) const
{
    const Viewport& limit = pass_.scissor;
    if (std::ranges::any_of(vertices, [](const GlVertex& vertex) { return vertex.w <= 0; }))
        return limit;

    constexpr double far = std::numeric_limits<double>::infinity();
    Vec2 low{far, far};
    Vec2 high{-far, -far};
    for (const GlVertex& vertex : vertices) {
        const double x = pass_.viewport.x + (vertex.x / vertex.w + 1.0) / 2 * pass_.viewport.width;
        const double y = pass_.viewport.y + (vertex.y / vertex.w + 1.0) / 2 * pass_.viewport.height;
        low = {std::min(low.x, x), std::min(low.y, y)};
        high = {std::max(high.x, x), std::max(high.y, y)};
    }
    // An edge through the very middle of a pixel counts it in, whichever way the driver would decide.
    constexpr double slack = 0.01;
    const auto edge = [](double value, int start, int length) {
        return static_cast<int>(std::lround(std::clamp<double>(value, start, start + length)));
    };
    const int x = edge(low.x - slack, limit.x, limit.width);
    const int y = edge(low.y - slack, limit.y, limit.height);
    return {x, y, std::max(edge(high.x + slack, limit.x, limit.width) - x, 0),
            std::max(edge(high.y + slack, limit.y, limit.height) - y, 0)};
}

void Stage::pushScissor(const Rect& worldRect)
{
    const std::array corners{project({worldRect.left(), worldRect.bottom()}),
                             project({worldRect.right(), worldRect.top()})};
    outerScissors_.push_back(std::exchange(pass_.scissor, pixelsAround(corners)));
}

void Stage::popScissor()
{
    if (!expect(!outerScissors_.empty(), "Renderer", "there is no scissor to pop"))
        return;
    pass_.scissor = outerScissors_.back();
    outerScissors_.pop_back();
}

// Each mask in effect owns one stencil bit, which is 0 everywhere before and after it.
void Stage::drawMasked(const Mask& mask, const Callback<>& drawContent)
{
    const bool possible = pass_.kind == Pass::Kind::colour && pass_.stencilBits != allStencilBits;
    if (!expect(possible, "Renderer", "a mask cannot be part of a stencil, nor lie more than eight deep")) {
        drawContent();
        return;
    }
    const Pass outer = pass_;
    const unsigned bit = outer.stencilBits + 1;

    marked_ = {};
    beginMarking(bit, bit, mask.alphaThreshold);
    mask.draw();
    const Viewport marked = marked_;

    pass_ = outer;
    pass_.stencilBits |= bit;
    if (!mask.inverted) {
        pass_.stencilValue |= bit;
        pass_.scissor = marked;
    }
    drawContent();

    unmark(bit, marked);
    pass_ = outer;
}

void Stage::beginMarking(unsigned bit, unsigned value, double alphaThreshold)
{
    pass_.kind = Pass::Kind::mark;
    pass_.stencilBits = bit;
    pass_.stencilValue = value;
    pass_.alphaThreshold = alphaThreshold;
}

void Stage::unmark(unsigned bit, Viewport area)
{
    if (isEmpty(area))
        return;
    beginMarking(bit, 0, 0);
    pass_.scissor = area;
    const auto corner = [](float x, float y) { return GlVertex{x, y, 1, 0, 0, colors::white}; };
    batch_.use(pass_, nullptr, Blend::replace);
    batch_.add({corner(-1, -1), corner(1, -1), corner(-1, 1)});
    batch_.add({corner(1, -1), corner(1, 1), corner(-1, 1)});
}

void Stage::drawPostponed()
{
    // What is drawn may put off more.
    while (!postponed_.empty()) {
        const auto lowest = std::ranges::min_element(postponed_, {}, &Postponed::globalZ);
        const Callback<> draw = std::move(lowest->draw);
        postponed_.erase(lowest);
        draw();
    }
}

} // namespace lantern
