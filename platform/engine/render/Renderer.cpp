#include "engine/render/Renderer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Premultiplied.h"
#include "engine/render/Stage.h"
#include "engine/render/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

namespace lantern {
namespace {

/// The driver keeps each picture in a large block of memory of its own, and so does each decoded sound. By default the
/// allocator raises the size that it takes from the system directly whenever such a block is freed, and serves the
/// next ones from the heap, which then only grows as scenes come and go. A fixed size keeps them apart, so that every
/// one of them is given back when it is freed.
void giveLargeBlocksBack()
{
    constexpr int largeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

Viewport pixelForPoint(Size size)
{
    return {0, 0, static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))};
}

/// Two triangles over the target; `uv` starts from the target's top-left corner.
std::array<Vertex, 6> quad(const Rect& target, const Rect& uv)
{
    const auto corner = [&](double x, double y) {
        const Vec2 position = target.origin + target.size.at({x, y});
        return Vertex{{position.x, position.y}, uv.origin + uv.size.at({x, 1 - y}), colors::white};
    };
    return {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 0), corner(1, 1), corner(0, 1)};
}

/// The part as fractions of the whole.
Rect shareOf(const Rect& whole, const Rect& part)
{
    const Vec2 offset = part.origin - whole.origin;
    return {{offset.x / whole.size.width, offset.y / whole.size.height},
            {part.size.width / whole.size.width, part.size.height / whole.size.height}};
}

Rect overlap(const Rect& one, const Rect& other)
{
    const Vec2 origin{std::max(one.left(), other.left()), std::max(one.bottom(), other.bottom())};
    return {origin, {std::min(one.right(), other.right()) - origin.x, std::min(one.top(), other.top()) - origin.y}};
}

} // namespace

struct Renderer::State {
    /// Null until the renderer is started.
    std::unique_ptr<GlBatch> batch;
    std::optional<Viewport> chosenViewport;
    Viewport frameViewport;
    std::optional<Stage> frame;
    /// Where drawing goes at the moment; null when it goes nowhere.
    Stage* stage = nullptr;
    Size visibleSize;
    /// While a node's pictures are handed over, when that stops, and the window as it sees it.
    std::optional<double> handOverUntil;
    std::optional<Stage> lookout;
    /// Whether every picture met so far in the handing over is in the driver.
    bool isAllHandedOver = false;
};

Renderer& renderer()
{
    // Never destroyed: by the time statics are, the context may be gone.
    static auto* instance = new Renderer;
    return *instance;
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

bool Renderer::start()
{
    if (!isStarted()) {
        giveLargeBlocksBack();
        state_->batch = GlBatch::create();
    }
    return isStarted();
}

void Renderer::shutDown()
{
    textures().dropUnused();
    state_ = std::make_unique<State>();
    GlTexture::forgetContext();
}

bool Renderer::isStarted() const
{
    return state_->batch != nullptr;
}

void Renderer::setViewport(Viewport viewport)
{
    state_->chosenViewport = viewport;
}

Image Renderer::readFrame()
{
    return readFrame(state_->frameViewport);
}

Image Renderer::readFrame(Viewport area)
{
    if (!expect(isStarted(), "Renderer", "there is no frame to read before the start"))
        return {};
    Image image = state_->batch->read(nullptr, area);
    for (int top = 0; top < image.height() / 2; ++top)
        std::ranges::swap_ranges(image.row(top), image.row(image.height() - 1 - top));
    return image;
}

void Renderer::waitForDriver()
{
    if (isStarted())
        state_->batch->waitForDriver();
}

void Renderer::beginFrame(Size visibleSize)
{
    if (!isStarted())
        return;
    state_->frameViewport = state_->chosenViewport.value_or(pixelForPoint(visibleSize));
    state_->visibleSize = visibleSize;
    state_->batch->clear(nullptr, colors::black);
    state_->stage = &state_->frame.emplace(*state_->batch, nullptr, state_->frameViewport, visibleSize);
}

void Renderer::endFrame()
{
    if (!isStarted())
        return;
    drawPostponed();
    state_->batch->finishFrame();
    state_->stage = nullptr;
    state_->frame.reset();
}

void Renderer::drawPostponed()
{
    if (state_->stage)
        state_->stage->drawPostponed();
}

void Renderer::drawPicture(const Texture& texture, const DrawState& state, Blend blend)
{
    const Rect whole{{}, texture.size()};
    drawPicture(texture, whole, whole, state, blend);
}

void Renderer::drawPicture(const Texture& texture, const Rect& part, const Rect& target, const DrawState& state,
                           Blend blend)
{
    if (state_->handOverUntil)
        return handOverPicture(texture, quad(target, {}), state);
    // A picture still being decoded is waited for only if it shows: one that lies out of sight, as most of a long
    // scrolling strip does when a screen opens, is taken in on a later frame.
    if (!texture.isReady() &&
        (!state_->stage || state.tint.a == 0 || state_->stage->hides(quad(target, {}), state.transform)))
        return;
    const Rect inked = overlap(part, texture.inked());
    if (inked.size.width <= 0 || inked.size.height <= 0)
        return;
    const Rect share = shareOf(part, inked);
    const Rect covered{target.origin + target.size.at({share.left(), 1 - share.top()}),
                       {target.size.width * share.size.width, target.size.height * share.size.height}};
    drawTriangles(&texture, quad(covered, shareOf({{}, texture.size()}, inked)), state, blend);
}

void Renderer::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, const DrawState& state,
                             Blend blend)
{
    if (state_->handOverUntil && texture)
        handOverPicture(*texture, vertices, state);
    if (state_->stage && state.tint.a != 0)
        state_->stage->drawTriangles(texture, vertices, state, blend);
}

void Renderer::fillRect(const Rect& rect, const DrawState& state)
{
    drawTriangles(nullptr, quad(rect, {}), state);
}

void Renderer::drawOnTop(double globalZ, Callback<> draw)
{
    if (state_->handOverUntil)
        draw();
    else if (state_->stage)
        state_->stage->postpone(globalZ, std::move(draw));
}

void Renderer::pushScissor(Rect worldRect)
{
    if (state_->stage)
        state_->stage->pushScissor(worldRect);
}

void Renderer::popScissor()
{
    if (state_->stage)
        state_->stage->popScissor();
}

void Renderer::drawMasked(const Mask& mask, const Callback<>& drawContent)
{
    if (state_->handOverUntil) {
        mask.draw();
        drawContent();
    } else if (state_->stage) {
        state_->stage->drawMasked(mask, drawContent);
    }
}

bool Renderer::handOver(Node& node, double seconds)
{
    // Before the first frame, the window's size is not known.
    if (!isStarted() || state_->handOverUntil || state_->visibleSize.width <= 0)
        return false;
    // With no stage, nothing that the node does reaches the driver but its pictures. The lookout only tells which of
    // them would show in the window.
    Stage* drawing = std::exchange(state_->stage, nullptr);
    state_->lookout.emplace(*state_->batch, nullptr, state_->frameViewport, state_->visibleSize);
    state_->handOverUntil = steadySeconds() + seconds;
    state_->isAllHandedOver = true;
    node.visit(*this);
    state_->handOverUntil.reset();
    state_->lookout.reset();
    state_->stage = drawing;
    return state_->isAllHandedOver;
}

void Renderer::handOverPicture(const Texture& texture, std::span<const Vertex> vertices, const DrawState& state)
{
    // What is out of sight or clear now is handed over when it shows, as it would be without this.
    if (state.tint.a == 0 || state_->lookout->hides(vertices, state.transform))
        return;
    if (!texture.isReady()) {
        state_->isAllHandedOver = false;
        return;
    }
    GlTexture& storage = *texture.storage();
    if (!storage.isToHandOver())
        return;
    if (steadySeconds() < *state_->handOverUntil)
        storage.handOver();
    else
        state_->isAllHandedOver = false;
}

void Renderer::drawInto(Texture& canvas, const Callback<>& draw)
{
    if (!isStarted())
        return;
    Stage stage(*state_->batch, canvas.storage(), pixelForPoint(canvas.size()), canvas.size());
    Stage* outer = std::exchange(state_->stage, &stage);
    draw();
    stage.drawPostponed();
    state_->stage = outer;
}

void Renderer::clear(Texture& canvas, Color color)
{
    if (isStarted())
        state_->batch->clear(canvas.storage().get(), premultiplied(color));
}

Image Renderer::read(Texture& canvas)
{
    const Viewport whole = pixelForPoint(canvas.size());
    if (!expect(isStarted(), "Renderer", "a canvas cannot be read before the start"))
        return {whole.width, whole.height};
    Image image = state_->batch->read(canvas.storage().get(), whole);
    for (Color& pixel : image.pixels())
        pixel = straight(pixel);
    return image;
}

void chooseDriverThreads()
{
    setenv("LP_NUM_THREADS", "2", 0);
}

} // namespace lantern
