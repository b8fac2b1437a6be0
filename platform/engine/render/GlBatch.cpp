#include "engine/render/GlBatch.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <iterator>
#include <limits>

namespace lantern {
namespace {

enum Attribute : GLuint { positionAttribute, uvAttribute, colorAttribute };

// The z written here makes the driver cut off whatever comes closer to the eye than a hundredth of its distance.
constexpr const char* vertexShader = R"(
    attribute vec3 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        place = uv;
        tint = color;
        gl_Position = vec4(position.xy, 0.02 - position.z, position.z);
    })";

constexpr const char* fragmentDeclarations = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 place;
    varying vec4 tint;
)";
constexpr const char* colouringShader = "void main() { gl_FragColor = texture2D(picture, place) * tint; }";
// The same for pictures drawn as they are: a tint of opaque white changes no texel, and the driver fills these faster.
constexpr const char* copyingShader = "void main() { gl_FragColor = texture2D(picture, place); }";
constexpr const char* markingShader = R"(
    void main() {
        if (texture2D(picture, place).a * tint.a <= threshold)
            discard;
        gl_FragColor = vec4(0.0);
    })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// 0, with an error, when the driver refuses it.
GLuint buildProgram(const char* fragmentShader)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {vertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {fragmentDeclarations, fragmentShader});
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, uvAttribute, "uv");
    glBindAttribLocation(program, colorAttribute, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
        return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logError("The graphics driver cannot build a shader: {}", reason.data());
    glDeleteProgram(program);
    return 0;
}

void setEnabled(GLenum feature, bool enabled)
{
    if (enabled)
        glEnable(feature);
    else
        glDisable(feature);
}

void setColorWrites(bool enabled)
{
    const GLboolean writes = enabled ? GL_TRUE : GL_FALSE;
    glColorMask(writes, writes, writes, writes);
}

void bindTarget(GlTexture* target, bool isClearedWhole = false)
{
    if (target)
        target->bindAsTarget(isClearedWhole);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

/// Whether each pixel that the triangle covers lies exactly on one texel. Blending four texels is then needless, and it
/// is nearly half the cost of a pixel on a software driver.
bool isOnTexels(const GlBatch::Triangle& triangle, const Viewport& viewport, Size texels, bool upsideDown)
{
    const auto shift = [&](const GlVertex& vertex) {
        const Vec2 pixel{(1.0 + vertex.x) / 2 * viewport.width,
                         (upsideDown ? 1.0 + vertex.y : 1.0 - vertex.y) / 2 * viewport.height};
        return pixel - texels.at({vertex.u, vertex.v});
    };
    const Vec2 first = shift(triangle.front());
    const Vec2 whole{std::round(first.x), std::round(first.y)};
    constexpr double tolerance = 1.0 / 512;
    return std::ranges::all_of(
        triangle, [&](const GlVertex& vertex) { return vertex.w == 1 && shift(vertex).distance(whole) < tolerance; });
}

Viewport intersection(const Viewport& one, const Viewport& other)
{
    const int x = std::max(one.x, other.x);
    const int y = std::max(one.y, other.y);
    return {x, y, std::min(one.x + one.width, other.x + other.width) - x,
            std::min(one.y + one.height, other.y + other.height) - y};
}

bool contains(const Viewport& outer, const Viewport& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// What is left of the area when the cover takes away a whole side of it; otherwise the area itself.
Viewport uncovered(Viewport area, const Viewport& cover)
{
    const int right = area.x + area.width;
    const int top = area.y + area.height;
    const int coverRight = cover.x + cover.width;
    const int coverTop = cover.y + cover.height;
    if (cover.x <= area.x && coverRight >= right) {
        if (cover.y <= area.y && coverTop > area.y)
            area = {area.x, coverTop, area.width, top - coverTop};
        else if (cover.y < top && coverTop >= top)
            area.height = cover.y - area.y;
    } else if (cover.y <= area.y && coverTop >= top) {
        if (cover.x <= area.x && coverRight > area.x)
            area = {coverRight, area.y, right - coverRight, area.height};
        else if (cover.x < right && coverRight >= right)
            area.width = cover.x - area.x;
    }
    return area;
}

int pixelsIn(const Viewport& area)
{
    return isEmpty(area) ? 0 : area.width * area.height;
}

/// Below, above, left and right of the cover, as far as they are not empty.
std::vector<Viewport> without(const Viewport& area, const Viewport& cover)
{
    const Viewport inside = intersection(area, cover);
    if (isEmpty(inside))
        return {area};
    const int right = area.x + area.width;
    const int top = area.y + area.height;
    const int insideRight = inside.x + inside.width;
    const int insideTop = inside.y + inside.height;
    std::vector<Viewport> parts;
    for (const Viewport& part : {Viewport{area.x, area.y, area.width, inside.y - area.y},
                                 Viewport{area.x, insideTop, area.width, top - insideTop},
                                 Viewport{area.x, inside.y, inside.x - area.x, inside.height},
                                 Viewport{insideRight, inside.y, right - insideRight, inside.height}}) {
        if (!isEmpty(part))
            parts.push_back(part);
    }
    return parts;
}

/// Drawing a batch again in another part of the target costs the driver little, but only so often and for so much.
constexpr std::size_t mostPieces = 8;
constexpr std::size_t fewestTrianglesToSplit = 8;
constexpr int fewestPixelsToSplitFor = 4096;

} // namespace

bool isEmpty(const Viewport& area)
{
    return area.width <= 0 || area.height <= 0;
}

Viewport united(const Viewport& one, const Viewport& other)
{
    if (isEmpty(one) || isEmpty(other))
        return isEmpty(one) ? other : one;
    const int x = std::min(one.x, other.x);
    const int y = std::min(one.y, other.y);
    return {x, y, std::max(one.x + one.width, other.x + other.width) - x,
            std::max(one.y + one.height, other.y + other.height) - y};
}

Viewport pixelsAround(std::span<const GlVertex> vertices, const Pass& pass)
{
    const Viewport& limit = pass.scissor;
    if (std::ranges::any_of(vertices, [](const GlVertex& vertex) { return vertex.w <= 0; }))
        return limit;

    constexpr double far = std::numeric_limits<double>::infinity();
    Vec2 low{far, far};
    Vec2 high{-far, -far};
    for (const GlVertex& vertex : vertices) {
        const double x = pass.viewport.x + (vertex.x / vertex.w + 1.0) / 2 * pass.viewport.width;
        const double y = pass.viewport.y + (vertex.y / vertex.w + 1.0) / 2 * pass.viewport.height;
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

void GlBatch::leaveOutCovered(Batch& batch, std::span<const Cover> covers)
{
    const GlTexture* target = batch.pass.target.get();
    const auto isHidden = [&](const Viewport& area) {
        return isEmpty(area) || std::ranges::any_of(covers, [&](const Cover& cover) {
                   return cover.target == target && contains(cover.area, area);
               });
    };
    Viewport reached;
    std::erase_if(batch.triangles, [&](const Triangle& triangle) {
        const Viewport area = pixelsAround(triangle, batch.pass);
        if (isHidden(area))
            return true;
        reached = united(reached, area);
        return false;
    });

    // The scissor takes away what covers whole sides, and what those leave uncovered may be taken in turn.
    Viewport shown = reached;
    for (bool shrinking = true; shrinking && !isEmpty(shown);) {
        shrinking = false;
        for (const Cover& cover : covers) {
            if (cover.target != target)
                continue;
            const Viewport rest = uncovered(shown, cover.area);
            shrinking = shrinking || rest != shown;
            shown = rest;
        }
    }
    // A cover in the middle leaves pieces around it, each drawn on its own.
    std::vector<Viewport> pieces{shown};
    if (isEmpty(shown))
        pieces.clear();
    if (batch.triangles.size() <= fewestTrianglesToSplit) {
        for (const Cover& cover : covers) {
            if (cover.target != target)
                continue;
            std::vector<Viewport> rest;
            for (const Viewport& piece : pieces) {
                if (pixelsIn(intersection(piece, cover.area)) < fewestPixelsToSplitFor)
                    rest.push_back(piece);
                else
                    std::ranges::copy(without(piece, cover.area), std::back_inserter(rest));
            }
            if (rest.size() <= mostPieces)
                pieces = std::move(rest);
        }
    }
    if (pieces.empty())
        batch.triangles.clear();
    else if (pieces.size() > 1)
        batch.pieces = std::move(pieces);
    else if (pieces.front() != reached)
        batch.pass.scissor = pieces.front();
}

void GlBatch::leaveOutWhatIsCovered()
{
    std::vector<Cover> covers;
    const std::span<Batch> batches = collected();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        const bool colours = batch->pass.kind == Pass::Kind::colour;
        if (colours && !covers.empty())
            leaveOutCovered(*batch, covers);
        // A canvas shows what was drawn into it before, covered later or not.
        if (batch->texture)
            std::erase_if(covers, [&](const Cover& cover) { return cover.target == batch->texture.get(); });
        if (colours && batch->pass.stencilBits == 0) {
            for (const Viewport& area : batch->covers)
                covers.push_back({batch->pass.target.get(), intersection(area, batch->pass.scissor)});
        }
    }
}

std::unique_ptr<GlBatch> GlBatch::create()
{
    auto batch = std::make_unique<GlBatch>();
    batch->colouringProgram_ = buildProgram(colouringShader);
    batch->copyingProgram_ = buildProgram(copyingShader);
    batch->markingProgram_ = buildProgram(markingShader);
    if (batch->colouringProgram_ == 0 || batch->copyingProgram_ == 0 || batch->markingProgram_ == 0)
        return nullptr;
    for (const GLuint attribute : {positionAttribute, uvAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
    GlTexture::chooseCanvasLayout();
    glDisable(GL_DITHER);
    batch->prepareCommonWays();
    return batch;
}

// A software driver builds its code for a way of drawing the first time that the way is used, which takes it some
// milliseconds. Every screen draws most of its pictures in these two, an opaque picture as it is and a translucent one
// scaled, so they are built before the first frame. Nothing is drawn: the scissor lets no pixel through. So is the
// clearing of a part of the window, as of the bars beside a viewport of another shape; it clears one pixel, which the
// first frame clears or covers.
void GlBatch::prepareCommonWays()
{
    // Of a size that is no power of two, as most pictures are not.
    const auto sample = std::make_shared<GlTexture>(Image(3, 3, colors::white));
    for (const auto& [blend, sampling] :
         {std::pair{Blend::replace, Sampling::nearest}, {Blend::normal, Sampling::smooth}}) {
        Batch way{.pass = {.viewport = {0, 0, 1, 1}},
                  .texture = sample,
                  .blend = blend,
                  .sampling = sampling,
                  .isUntinted = true};
        const GlVertex corner{.x = 0, .y = 0, .w = 1, .u = 0, .v = 0, .color = colors::white};
        way.triangles.push_back({corner, corner, corner});
        draw(way, {0, 0, 0, 0});
    }
    clearNow(nullptr, colors::black, false, Viewport{0, 0, 1, 1});
}

GlBatch::~GlBatch()
{
    glDeleteProgram(colouringProgram_);
    glDeleteProgram(copyingProgram_);
    glDeleteProgram(markingProgram_);
}

void GlBatch::use(const Pass& pass, const std::shared_ptr<GlTexture>& texture, Blend blend)
{
    if (texture == texture_ && blend == blend_ && pass == pass_)
        return;
    flush();
    pass_ = pass;
    texture_ = texture;
    blend_ = blend;
}

void GlBatch::flush()
{
    Batch& batch = collecting();
    if (!batch.triangles.empty()) {
        const auto isExact = [this](const Triangle& triangle) {
            return isOnTexels(triangle, pass_.viewport, texture_->size(), pass_.target != nullptr);
        };
        const auto isUntinted = [](const Triangle& triangle) {
            return std::ranges::all_of(triangle, [](const GlVertex& vertex) { return vertex.color == colors::white; });
        };
        batch.pass = pass_;
        batch.texture = texture_;
        batch.blend = blend_;
        batch.sampling =
            texture_ && !std::ranges::all_of(batch.triangles, isExact) ? Sampling::smooth : Sampling::nearest;
        batch.isUntinted = texture_ && std::ranges::all_of(batch.triangles, isUntinted);
        if (++collectedCount_ == batches_.size())
            batches_.emplace_back();
    }
    collecting().covers.clear();
    pass_ = {};
    texture_ = nullptr;
}

void GlBatch::submit()
{
    flush();
    leaveOutWhatIsCovered();
    clearWindowAsNeeded();
    for (Batch& batch : collected()) {
        if (!batch.triangles.empty())
            draw(batch);
        // The arrays keep their memory, but the textures are let go.
        batch.pass.target.reset();
        batch.texture.reset();
        batch.triangles.clear();
        batch.covers.clear();
        batch.pieces.clear();
    }
    collectedCount_ = 0;
}

// Clearing is a good part of a software driver's frame. The colour is not cleared where a picture covers it all, and
// the stencil only for the frame's first mask: a mask leaves its bits as they were.
void GlBatch::clearWindowAsNeeded()
{
    const std::span<Batch> batches = collected();
    // A batch that later ones cover wholly stays in its place, emptied.
    const auto isOnWindow = [](const Batch& batch) { return batch.pass.target == nullptr && !batch.triangles.empty(); };
    const bool needsStencil = !isWindowStencilClear_ && std::ranges::any_of(batches, [&](const Batch& batch) {
        return isOnWindow(batch) && batch.pass.stencilBits != 0;
    });
    isWindowStencilClear_ = isWindowStencilClear_ || needsStencil;
    const std::optional<Color> colour = std::exchange(windowColour_, std::nullopt);
    const auto coversItsViewport = [&](const Batch& batch) {
        return isOnWindow(batch) && batch.pass.kind == Pass::Kind::colour && batch.pass.stencilBits == 0 &&
               std::ranges::any_of(batch.covers, [&](const Viewport& area) {
                   return contains(intersection(area, batch.pass.scissor), batch.pass.viewport);
               });
    };
    const auto covering = colour ? std::ranges::find_if(batches, coversItsViewport) : batches.end();
    const bool clearsAllColour = colour && covering == batches.end();
    if (needsStencil || clearsAllColour)
        clearNow(nullptr, clearsAllColour ? colour : std::nullopt, needsStencil);
    if (!colour || clearsAllColour)
        return;

    // Around the viewport, as far as the window reaches.
    constexpr int beyond = 1 << 14;
    const Viewport& shown = covering->pass.viewport;
    const int right = shown.x + shown.width;
    const int top = shown.y + shown.height;
    for (const Viewport& band :
         {Viewport{-beyond, -beyond, 2 * beyond, beyond + shown.y}, Viewport{-beyond, top, 2 * beyond, beyond},
          Viewport{-beyond, shown.y, beyond + shown.x, shown.height}, Viewport{right, shown.y, beyond, shown.height}}) {
        if (!isEmpty(band))
            clearNow(nullptr, colour, false, band);
    }
}

void GlBatch::finishFrame()
{
    submit();
    bindTarget(nullptr);
}

void GlBatch::waitForDriver()
{
    submit();
    glFinish();
}

void GlBatch::draw(const Batch& batch)
{
    if (batch.pieces.empty())
        return draw(batch, batch.pass.scissor);
    for (const Viewport& piece : batch.pieces)
        draw(batch, piece);
}

void GlBatch::draw(const Batch& batch, const Viewport& scissor)
{
    const Pass& pass = batch.pass;
    const bool colouring = pass.kind == Pass::Kind::colour;
    bindTarget(pass.target.get());
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
    setEnabled(GL_SCISSOR_TEST, scissor != pass.viewport);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    setColorWrites(colouring);

    setEnabled(GL_STENCIL_TEST, pass.stencilBits != 0);
    glStencilFunc(colouring ? GL_EQUAL : GL_ALWAYS, static_cast<GLint>(pass.stencilValue), pass.stencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, colouring ? GL_KEEP : GL_REPLACE);
    glStencilMask(colouring ? 0 : pass.stencilBits);

    setEnabled(GL_BLEND, batch.blend != Blend::replace && colouring);
    glBlendFunc(batch.blend == Blend::erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    applyProgram(pass, batch.isUntinted);
    (batch.texture ? *batch.texture : *white_).bind(batch.sampling);

    const GlVertex& first = batch.triangles.front().front();
    glVertexAttribPointer(positionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
    glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
    glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.triangles.size() * 3));
}

void GlBatch::applyProgram(const Pass& pass, bool untinted) const
{
    if (pass.kind == Pass::Kind::colour) {
        glUseProgram(untinted ? copyingProgram_ : colouringProgram_);
    } else {
        glUseProgram(markingProgram_);
        glUniform1f(glGetUniformLocation(markingProgram_, "threshold"), static_cast<float>(pass.alphaThreshold));
    }
}

void GlBatch::clear(GlTexture* target, Color color)
{
    submit();
    if (target) {
        clearNow(target, color, true);
    } else {
        windowColour_ = color;
        isWindowStencilClear_ = false;
    }
}

void GlBatch::clearNow(GlTexture* target, std::optional<Color> color, bool withStencil, std::optional<Viewport> area)
{
    bindTarget(target, color && !area);
    setEnabled(GL_SCISSOR_TEST, area.has_value());
    if (area)
        glScissor(area->x, area->y, area->width, area->height);
    setColorWrites(true);
    glStencilMask(~0U);
    GLbitfield buffers = 0;
    if (color) {
        const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
        glClearColor(share(color->r), share(color->g), share(color->b), share(color->a));
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // Depth is unused, but it shares its memory with the stencil, and to spare it would be slower.
    if (withStencil)
        buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glClear(buffers);
}

Image GlBatch::read(GlTexture* target, Viewport area)
{
    submit();
    bindTarget(target);
    Image image(area.width, area.height);
    const bool isBlueFirst = target && target->isBlueFirst();
    glReadPixels(area.x, area.y, area.width, area.height, isBlueFirst ? GL_BGRA_EXT : GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    if (isBlueFirst) {
        for (Color& pixel : image.pixels())
            std::swap(pixel.r, pixel.b);
    }
    return image;
}

} // namespace lantern
