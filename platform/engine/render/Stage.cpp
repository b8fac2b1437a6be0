/*
 * Projects triangles from world points into clip coordinates and hands those that may show to a
 * batch, together with a pass that holds the scissor and stencil in effect. Drawing, the test for
 * hidden triangles, scissors and the measuring of opaque quads share one projection, so that they
 * agree on where a point lies. The pass is shared state: scissors and masks change it for what is
 * drawn next and put it back afterwards, so their calls must nest. Drawing that was put off waits
 * in a list until it is asked for, and then runs from the lowest `globalZ` up.
 */
#include "engine/render/Stage.h"

#include "engine/core/Log.h"
#include "engine/render/Premultiplied.h"

#include <algorithm>

namespace lantern {
namespace {

// One bit for each level of nested masks; `drawMasked` refuses another once all eight are taken.
constexpr unsigned allStencilBits = 0xff;

// True only if all three corners lie beyond the same edge, so a triangle that passes a corner of
// the view diagonally is kept though it may show nothing. The tests multiply by `w` rather than
// divide, so they also hold for corners at or behind the eye.
bool isOutOfSight(const GlBatch::Triangle& triangle)
{
    const auto all = [&](auto test) { return std::ranges::all_of(triangle, test); };
    return all([](const GlVertex& v) { return v.x <= -v.w; }) || all([](const GlVertex& v) { return v.x >= v.w; }) ||
           all([](const GlVertex& v) { return v.y <= -v.w; }) || all([](const GlVertex& v) { return v.y >= v.w; }) ||
           all([](const GlVertex& v) { return v.w <= 0; });
}

/// Whether the triangle has no area, as that of a picture that springs up from nothing has at first.
bool isFlat(const GlBatch::Triangle& triangle)
{
    // Dividing by such a `w` would give a meaningless place, so the triangle counts as having area
    // and `hides` does not drop it for flatness.
    if (std::ranges::any_of(triangle, [](const GlVertex& v) { return v.w <= 0; }))
        return false;
    const auto at = [&triangle](int corner) {
        const GlVertex& v = triangle[corner];
        return Vec2{v.x / v.w, v.y / v.w};
    };
    const Vec2 one = at(1) - at(0);
    const Vec2 other = at(2) - at(0);
    // Twice the signed area. Only exactly zero counts: a picture scaled to nothing has all corners
    // in one point, while a very thin sliver still has area.
    return one.x * other.y - one.y * other.x == 0;
}

/// With premultiplied alpha, light that covers nothing is added by the normal blend; so the two share their batches.
Color driverColor(Color color, Blend blend)
{
    // This must come before alpha is cleared, or the colour would be multiplied by zero. Red at
    // half alpha becomes half red; additive then drops the alpha, so what lies behind is not
    // dimmed.
    color = premultiplied(color);
    if (blend == Blend::additive)
        color.a = 0;
    return color;
}

// Relies on `driverColor` having cleared the alpha of additive vertices, which is why additive can
// become normal here. Replacing needs full alpha from the texture and from every vertex after
// tinting; one translucent vertex keeps the whole call blended.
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
    // With a picture 100 wide whose ink starts at 20 and is 50 wide, 0.5 is pixel 50, which is 30
    // into the ink and gives 0.6. Places in the clear margin fall outside 0 to 1.
    const Vec2 pixel = texture.size().at(uv) - texture.inked().origin;
    return {pixel.x / texture.inked().size.width, pixel.y / texture.inked().size.height};
}

// Colours are not compared; `solidPixels` checks the alpha of all six vertices itself.
bool isSameCorner(const Vertex& one, const Vertex& other)
{
    const Vec3 a = one.position;
    const Vec3 b = other.position;
    return a.x == b.x && a.y == b.y && a.z == b.z && one.uv == other.uv;
}

// Serves for pixels and texels alike, and absorbs the rounding that projection through floats
// brings.
bool same(double one, double other)
{
    constexpr double tolerance = 1.0 / 1024;
    return std::abs(one - other) < tolerance;
}

} // namespace

// The members are initialized in the order the header declares them: `clipUnitsPerPoint_` reads
// `pass_` and `middle_`, so it must stay declared after both. In a world 800 wide the middle is
// 400, and x = 800 becomes 400 / 400 = 1, the right edge.
Stage::Stage(GlBatch& batch, std::shared_ptr<GlTexture> target, Viewport viewport, Size worldSize)
    : batch_(batch), pass_{std::move(target), viewport, viewport}, middle_(worldSize.centre()),
      // A canvas is drawn upside down, so that its first row is its top like that of any other texture.
      clipUnitsPerPoint_(1 / middle_.x, (pass_.target ? -1 : 1) / middle_.y)
{
}

// `x` and `y` are left undivided. At z = 0 `w` is exactly 1; halfway to the eye it is 0.5, which
// doubles the size once divided; at the eye it is 0 and beyond it negative.
GlVertex Stage::project(Vec3 worldPoint) const
{
    GlVertex vertex{};
    vertex.x = static_cast<float>((worldPoint.x - middle_.x) * clipUnitsPerPoint_.x);
    vertex.y = static_cast<float>((worldPoint.y - middle_.y) * clipUnitsPerPoint_.y);
    vertex.w = static_cast<float>(1 - worldPoint.z / Renderer::eyeDistance);
    return vertex;
}

// One triangle that may show is enough for false, and no whole triangle at all gives true. Of the
// scissor only emptiness is looked at, so triangles that lie outside a scissor with some area do
// not count as hidden.
bool Stage::hides(std::span<const Vertex> vertices, const Transform& transform) const
{
    if (isEmpty(pass_.scissor))
        return true;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const auto at = [&](std::size_t corner) { return project(transform.apply(vertices[corner].position)); };
        const GlBatch::Triangle triangle{at(i), at(i + 1), at(i + 2)};
        if (!isOutOfSight(triangle) && !isFlat(triangle))
            return false;
    }
    return true;
}

void Stage::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, const DrawState& state, Blend blend)
{
    // Leaves before the texture is asked for anything, since its first use may have to wait for
    // its pixels.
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
        // The batch is set up at the first triangle in sight, so a call wholly out of sight leaves
        // it untouched. The blend is chosen from all the vertices, as it holds for every triangle
        // of the call.
        if (!std::exchange(begun, true))
            batch_.use(pass_, texture ? texture->storage() : nullptr,
                       driverBlend(texture, vertices, state.tint, blend));
        batch_.add(triangle);
        // `drawMasked` later clips its content to this area and clears the mask's bit in it.
        if (pass_.kind == Pass::Kind::mark)
            marked_ = united(marked_, pixelsAround(triangle, pass_));
    }
    // Additive light hides nothing behind it, and a translucent tint lets it through, so neither
    // may claim to cover pixels.
    if (begun && pass_.kind == Pass::Kind::colour && texture && blend == Blend::normal &&
        state.tint.a == colors::white.a) {
        if (const std::optional<Viewport> covered = solidPixels(*texture, vertices, state.transform))
            batch_.covers(*covered);
    }
}

// Only a quad as the renderer makes them is looked at: corners at (0, 0), (1, 0), (0, 1), (1, 0), (1, 1) and (0, 1) of
// the target.
std::optional<Viewport> Stage::solidPixels(const Texture& texture, std::span<const Vertex> vertices,
                                           const Transform& transform) const
{
    const Rect& solid = texture.solid();
    const auto isOpaque = [](const Vertex& vertex) { return vertex.color.a == colors::white.a; };
    // Smoothing can cost the solid part a texel on each side, so 3 is the least that leaves one:
    // 10 to 13 shrinks to 11 to 12. The tint is not looked at here, as the caller has checked it.
    if (vertices.size() != 6 || solid.size.width < 3 || solid.size.height < 3 ||
        !std::ranges::all_of(vertices, isOpaque) || !isSameCorner(vertices[3], vertices[1]) ||
        !isSameCorner(vertices[5], vertices[2]))
        return std::nullopt;

    struct Corner {
        Vec2 pixel;
        Vec2 texel;
    };
    std::array<Corner, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        // Vertices 3 and 5 repeat 1 and 2, so these four are the distinct corners.
        const Vertex& vertex = vertices[std::array{0, 1, 2, 4}[corner]];
        const GlVertex projected = project(transform.apply(vertex.position));
        // With `w` at 1 the projected place needs no division, and texels run evenly across the
        // quad, as the linear mapping below assumes.
        if (projected.w != 1)
            return std::nullopt;
        corners[corner] = {{pass_.viewport.x + (projected.x + 1.0) / 2 * pass_.viewport.width,
                            pass_.viewport.y + (projected.y + 1.0) / 2 * pass_.viewport.height},
                           texture.size().at(vertex.uv)};
    }
    // Upright, and the picture neither turned nor sheared on it.
    const auto& [bottomLeft, bottomRight, topLeft, topRight] = corners;
    if (!same(bottomLeft.pixel.x, topLeft.pixel.x) || !same(bottomRight.pixel.x, topRight.pixel.x) ||
        !same(bottomLeft.pixel.y, bottomRight.pixel.y) || !same(topLeft.pixel.y, topRight.pixel.y) ||
        !same(bottomLeft.texel.x, topLeft.texel.x) || !same(bottomRight.texel.x, topRight.texel.x) ||
        !same(bottomLeft.texel.y, bottomRight.texel.y) || !same(topLeft.texel.y, topRight.texel.y))
        return std::nullopt;

    // A texel inside the solid part's edge, smoothing takes in no other, and at the picture's edge it takes in only the
    // edge's own texels; a pixel whose middle lies a little inside the quad is the driver's, whichever way it rounds.
    const auto solidPixelsAlong = [&](double fromPixel, double toPixel, double fromTexel, double toTexel,
                                      double solidStart, double solidEnd,
                                      double length) -> std::optional<std::pair<int, int>> {
        // `pixelOf` divides by this difference.
        if (same(fromTexel, toTexel))
            return std::nullopt;
        const double first = std::max(std::min(fromTexel, toTexel), solidStart > 0 ? solidStart + 1 : 0);
        const double last = std::min(std::max(fromTexel, toTexel), solidEnd < length ? solidEnd - 1 : length);
        if (first >= last)
            return std::nullopt;
        // Pixels may run against texels, in a mirrored picture or on a canvas, where y is flipped;
        // hence the minimum and maximum below.
        const auto pixelOf = [&](double texel) {
            return fromPixel + (texel - fromTexel) * (toPixel - fromPixel) / (toTexel - fromTexel);
        };
        constexpr double inside = 1.0 / 64;
        const double low = std::min(pixelOf(first), pixelOf(last)) + inside;
        const double high = std::max(pixelOf(first), pixelOf(last)) - inside;
        // From the first pixel whose middle is at or past `low` to just after the last whose
        // middle is not past `high`. If texels 0 to 100 fill pixels 0 to 200 and 10 to 60 are
        // solid, 11 to 59 remain, which are pixels 22 to 118; the result is start 22 and end 118,
        // so 96 pixels.
        const int start = static_cast<int>(std::ceil(low - 0.5));
        const int end = static_cast<int>(std::floor(high - 0.5)) + 1;
        if (end <= start)
            return std::nullopt;
        return std::pair{start, end};
    };
    const auto columns = solidPixelsAlong(bottomLeft.pixel.x, bottomRight.pixel.x, bottomLeft.texel.x,
                                          bottomRight.texel.x, solid.left(), solid.right(), texture.size().width);
    const auto rows = solidPixelsAlong(bottomLeft.pixel.y, topLeft.pixel.y, bottomLeft.texel.y, topLeft.texel.y,
                                       solid.origin.y, solid.origin.y + solid.size.height, texture.size().height);
    if (!columns || !rows)
        return std::nullopt;
    return Viewport{columns->first, rows->first, columns->second - columns->first, rows->second - rows->first};
}

void Stage::pushScissor(const Rect& worldRect)
{
    const std::array corners{project({worldRect.left(), worldRect.bottom()}),
                             project({worldRect.right(), worldRect.top()})};
    // The new area is worked out while the pass still has the old scissor, since arguments are
    // evaluated before `exchange` runs.
    outerScissors_.push_back(std::exchange(pass_.scissor, pixelsAround(corners, pass_)));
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
    // If refused, the content is still drawn, only without this mask.
    const bool possible = pass_.kind == Pass::Kind::colour && pass_.stencilBits != allStencilBits;
    if (!expect(possible, "Renderer", "a mask cannot be part of a stencil, nor lie more than eight deep")) {
        drawContent();
        return;
    }
    const Pass outer = pass_;
    // The bits in use are the lowest ones without a gap, so adding 1 gives the next free bit: with
    // two masks in effect they are 3, and the new bit is 4.
    const unsigned bit = outer.stencilBits + 1;

    marked_ = {};
    beginMarking(bit, bit, mask.alphaThreshold);
    mask.draw();
    // Copied because a mask inside the content resets `marked_`, while `unmark` still needs this
    // mask's own area.
    const Viewport marked = marked_;

    pass_ = outer;
    pass_.stencilBits |= bit;
    // An inverted mask leaves the bit's wanted value at 0, so content shows where nothing was
    // marked. That may be outside the marked area, so the scissor must stay as it was.
    if (!mask.inverted) {
        pass_.stencilValue |= bit;
        pass_.scissor = marked;
    }
    drawContent();

    // Clearing comes after the content, which still tests the bit, and before `pass_` is put back,
    // because `unmark` changes it.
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
    // The outer scissor, target and viewport stay in the pass; only the scissor is then narrowed.
    // The caller restores the pass.
    beginMarking(bit, 0, 0);
    pass_.scissor = area;
    const auto corner = [](float x, float y) { return GlVertex{x, y, 1, 0, 0, colors::white}; };
    batch_.use(pass_, nullptr, Blend::replace);
    // Two triangles over the whole viewport, already in clip coordinates; the scissor cuts them
    // down to the area. They go straight to the batch, so `marked_` does not grow.
    batch_.add({corner(-1, -1), corner(1, -1), corner(-1, 1)});
    batch_.add({corner(1, -1), corner(1, 1), corner(-1, 1)});
}

void Stage::drawPostponed()
{
    // What is drawn may put off more.
    while (!postponed_.empty()) {
        // Of equal `globalZ` the first is taken, and erasing keeps the order of the rest, so
        // equals are drawn in the order they were put off.
        const auto lowest = std::ranges::min_element(postponed_, {}, &Postponed::globalZ);
        // Moved out and erased before it runs, since the drawing may append to the list, which can
        // move its elements and invalidate the iterator.
        const Callback<> draw = std::move(lowest->draw);
        postponed_.erase(lowest);
        draw();
    }
}

} // namespace lantern
