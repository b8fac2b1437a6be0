#include "engine/render/PageTurnTransition.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr double rollRadius = 70;
constexpr int stripsPerQuarterTurn = 10;
/// How far the fold leans from the upright at the start and at the end, in degrees.
constexpr double firstLean = 35;
constexpr double lastLean = 5;
constexpr double shadowWidth = 110;
constexpr Color shadowColor{40, 20, 10, 150};
/// The back of the page is paper through which the picture just shows.
constexpr Color paperColor{255, 247, 228, 225};

using Polygon = std::vector<Vec2>;

/// The page lies flat up to a straight fold, winds half round a roll there, and goes on face down above itself.
/// Places on the page are told by their distance beyond the fold.
class Curl {
public:
    static constexpr double quarterTurn = rollRadius * pi / 2;

    Curl(Size page, double progress) : page_(page), across_(Vec2{1, 0}.rotated(blend(firstLean, lastLean, progress)))
    {
        const double gone = Vec2{0, page.height}.dot(across_) - rollRadius - shadowWidth;
        fold_ = blend(Vec2{page.width, 0}.dot(across_), gone, progress);
    }

    double longest() const { return 2 * (page_.width + page_.height); }

    /// The triangles of the part of the page between two distances, each corner made by `vertexAt`.
    template <class MakeVertex>
    void addStrip(std::vector<Vertex>& mesh, double from, double to, MakeVertex vertexAt) const
    {
        const Polygon whole{{0, 0}, {page_.width, 0}, {page_.width, page_.height}, {0, page_.height}};
        const Polygon strip = cut(cut(whole, from, 1), to, -1);
        for (std::size_t i = 2; i < strip.size(); ++i)
            mesh.insert(mesh.end(), {vertexAt(strip[0]), vertexAt(strip[i - 1]), vertexAt(strip[i])});
    }

    /// The same for a quarter of the way round the roll, in strips narrow enough to look round.
    template <class MakeVertex>
    void addQuarterTurn(std::vector<Vertex>& mesh, double from, MakeVertex vertexAt) const
    {
        constexpr double width = quarterTurn / stripsPerQuarterTurn;
        for (int strip = 0; strip < stripsPerQuarterTurn; ++strip)
            addStrip(mesh, from + strip * width, from + (strip + 1) * width, vertexAt);
    }

    double beyondFold(Vec2 point) const { return point.dot(across_) - fold_; }

    /// Where a point of the page is now, darker the more steeply the page stands there.
    Vertex bent(Vec2 point, Color color) const
    {
        const double distance = std::max(beyondFold(point), 0.0);
        const double angle = std::min(distance / rollRadius, pi);
        const double reach = rollRadius * std::sin(angle) - (distance - angle * rollRadius);
        const Vec2 place = point + across_ * (reach - distance);
        const auto light = static_cast<std::uint8_t>(blend(170.0, 255.0, std::abs(std::cos(angle))));
        return {{place.x, place.y, rollRadius * (1 - std::cos(angle))},
                {point.x / page_.width, 1 - point.y / page_.height},
                color * Color{light, light, light}};
    }

private:
    /// Keeps what lies beyond the distance (side 1) or before it (side -1).
    Polygon cut(const Polygon& polygon, double distance, int side) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 corner = polygon[i];
            const Vec2 next = polygon[(i + 1) % polygon.size()];
            const double inside = (beyondFold(corner) - distance) * side;
            const double nextInside = (beyondFold(next) - distance) * side;
            if (inside >= 0)
                kept.push_back(corner);
            if (inside * nextInside < 0)
                kept.push_back(blend(corner, next, inside / (inside - nextInside)));
        }
        return kept;
    }

    Size page_;
    Vec2 across_;
    double fold_ = 0;
};

void drawShadow(Renderer& renderer, const Curl& curl)
{
    constexpr double reach = rollRadius + shadowWidth;
    std::vector<Vertex> mesh;
    curl.addStrip(mesh, 0, reach, [&](Vec2 point) {
        Color color = shadowColor;
        color.a = static_cast<std::uint8_t>(color.a * std::clamp(1 - curl.beyondFold(point) / reach, 0.0, 1.0));
        return Vertex{{point.x, point.y}, {}, color};
    });
    renderer.drawTriangles(nullptr, mesh, {});
}

void drawFront(Renderer& renderer, const Curl& curl, const Texture& page)
{
    const auto vertexAt = [&](Vec2 point) { return curl.bent(point, colors::white); };
    std::vector<Vertex> mesh;
    curl.addStrip(mesh, -curl.longest(), 0, vertexAt);
    curl.addQuarterTurn(mesh, 0, vertexAt);
    renderer.drawTriangles(&page, mesh, {}, Blend::replace);
}

void drawBack(Renderer& renderer, const Curl& curl, const Texture* texture, Color color)
{
    const auto vertexAt = [&](Vec2 point) { return curl.bent(point, color); };
    std::vector<Vertex> mesh;
    curl.addQuarterTurn(mesh, Curl::quarterTurn, vertexAt);
    curl.addStrip(mesh, 2 * Curl::quarterTurn, curl.longest(), vertexAt);
    renderer.drawTriangles(texture, mesh, {});
}

} // namespace

Ref<PageTurnTransition> PageTurnTransition::create(double duration, const Ref<Scene>& nextScene)
{
    return make<PageTurnTransition>(duration, nextScene);
}

void PageTurnTransition::draw(Renderer& renderer, Scene& oldScene, double progress)
{
    const Size size = director().visibleSize();
    if (!page_)
        page_ = Texture::canvas(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
    renderer.clear(*page_, colors::black);
    renderer.drawInto(*page_, [&] { oldScene.visit(renderer); });

    nextScene()->visit(renderer);
    renderer.drawPostponed();

    const Curl curl(page_->size(), std::clamp(progress, 0.0, 1.0));
    drawShadow(renderer, curl);
    drawFront(renderer, curl, *page_);
    drawBack(renderer, curl, page_, colors::white);
    drawBack(renderer, curl, nullptr, paperColor);
}

} // namespace lantern
