#include "engine/render/GlBatch.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>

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

void bindTarget(GlTexture* target, bool withStencil)
{
    if (target)
        target->bindAsTarget(withStencil);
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

} // namespace

std::unique_ptr<GlBatch> GlBatch::create()
{
    auto batch = std::make_unique<GlBatch>();
    batch->colouringProgram_ = buildProgram(colouringShader);
    batch->markingProgram_ = buildProgram(markingShader);
    if (batch->colouringProgram_ == 0 || batch->markingProgram_ == 0)
        return nullptr;
    for (const GLuint attribute : {positionAttribute, uvAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    return batch;
}

GlBatch::~GlBatch()
{
    glDeleteProgram(colouringProgram_);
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
    if (!triangles_.empty()) {
        applyPass();
        applyBlend();
        applyProgram();
        applyTexture();

        const GlVertex& first = triangles_.front().front();
        glVertexAttribPointer(positionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
        glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
        glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles_.size() * 3));
        triangles_.clear();
    }
    pass_ = {};
    texture_ = nullptr;
}

void GlBatch::finishFrame()
{
    flush();
    bindTarget(nullptr, false);
}

void GlBatch::waitForDriver()
{
    flush();
    glFinish();
}

void GlBatch::applyPass() const
{
    const bool colouring = pass_.kind == Pass::Kind::colour;
    bindTarget(pass_.target.get(), pass_.stencilBits != 0);
    glViewport(pass_.viewport.x, pass_.viewport.y, pass_.viewport.width, pass_.viewport.height);
    setEnabled(GL_SCISSOR_TEST, pass_.scissor != pass_.viewport);
    glScissor(pass_.scissor.x, pass_.scissor.y, pass_.scissor.width, pass_.scissor.height);
    setColorWrites(colouring);

    setEnabled(GL_STENCIL_TEST, pass_.stencilBits != 0);
    glStencilFunc(colouring ? GL_EQUAL : GL_ALWAYS, static_cast<GLint>(pass_.stencilValue), pass_.stencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, colouring ? GL_KEEP : GL_REPLACE);
    glStencilMask(colouring ? 0 : pass_.stencilBits);
}

void GlBatch::applyBlend() const
{
    setEnabled(GL_BLEND, blend_ != Blend::replace && pass_.kind == Pass::Kind::colour);
    glBlendFunc(blend_ == Blend::erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlBatch::applyProgram() const
{
    if (pass_.kind == Pass::Kind::colour) {
        glUseProgram(colouringProgram_);
    } else {
        glUseProgram(markingProgram_);
        glUniform1f(glGetUniformLocation(markingProgram_, "threshold"), static_cast<float>(pass_.alphaThreshold));
    }
}

void GlBatch::applyTexture() const
{
    const auto isExact = [this](const Triangle& triangle) {
        return isOnTexels(triangle, pass_.viewport, texture_->size(), pass_.target != nullptr);
    };
    if (texture_)
        texture_->bind(std::ranges::all_of(triangles_, isExact) ? Sampling::nearest : Sampling::smooth);
    else
        white_->bind(Sampling::nearest);
}

void GlBatch::clear(GlTexture* target, Color color)
{
    flush();
    bindTarget(target, false);
    glDisable(GL_SCISSOR_TEST);
    setColorWrites(true);
    glStencilMask(~0U);
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(share(color.r), share(color.g), share(color.b), share(color.a));
    // Depth is unused, but it shares its memory with the stencil, and to spare it would be slower.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Image GlBatch::read(GlTexture* target, Viewport area)
{
    flush();
    bindTarget(target, false);
    Image image(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

} // namespace lantern
