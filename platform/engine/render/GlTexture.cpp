#include "engine/render/GlTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <string_view>
#include <utility>

namespace lantern {
namespace {

int currentContext = 1;
/// A software driver fills a canvas faster in the window's own order of the colours, blue first, than in the order of
/// the files, and it draws into it with the code that it has built for the window, where the other order needs code of
/// its own for every way of drawing.
GLenum canvasLayout = GL_RGBA;

bool isWindowBlueFirst()
{
    GLint layout = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &layout);
    return layout == GL_BGRA_EXT;
}

bool canDrawIntoBlueFirst()
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") == std::string_view::npos)
        return false;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // Read in its own order, it comes back as it is; in another, the driver converts it pixel by pixel.
    GLint reading = 0;
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete)
        glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return reading == GL_BGRA_EXT;
}

} // namespace

GlTexture::GlTexture(Image pixels) : width_(pixels.width()), height_(pixels.height()), pixels_(std::move(pixels)) {}

GlTexture::GlTexture(int width, int height) : width_(width), height_(height), isCanvas_(true) {}

GlTexture::~GlTexture()
{
    if (!isInDriver())
        return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &texture_);
}

void GlTexture::chooseCanvasLayout()
{
    canvasLayout = isWindowBlueFirst() && canDrawIntoBlueFirst() ? GL_BGRA_EXT : GL_RGBA;
}

void GlTexture::forgetContext()
{
    ++currentContext;
}

bool GlTexture::isBlueFirst() const
{
    return isCanvas_ && canvasLayout == GL_BGRA_EXT;
}

bool GlTexture::isInDriver() const
{
    return context_ == currentContext;
}

void GlTexture::bind(Sampling sampling)
{
    if (isInDriver())
        glBindTexture(GL_TEXTURE_2D, texture_);
    else
        upload();
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, sampling == Sampling::smooth ? GL_LINEAR : GL_NEAREST);
}

void GlTexture::upload(bool isClearedWhole)
{
    Image image = std::exchange(pixels_, {});
    // Without pixels it is clear; a clear of the whole that follows at once makes the zeros needless.
    if (image.pixels().empty() && !isClearedWhole)
        image = Image(width_, height_);
    context_ = currentContext;
    framebuffer_ = stencil_ = 0;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // Zeros are the same in either order.
    const GLenum layout = isCanvas_ ? canvasLayout : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width_, height_, 0, layout, GL_UNSIGNED_BYTE,
                 image.pixels().empty() ? nullptr : image.pixels().data());
}

void GlTexture::bindAsTarget(bool isClearedWhole)
{
    if (!isInDriver())
        upload(isClearedWhole);
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        attachStencil();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    }
}

void GlTexture::attachStencil()
{
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(~0U);
    glClear(GL_STENCIL_BUFFER_BIT);
}

} // namespace lantern
