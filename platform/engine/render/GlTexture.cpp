#include "engine/render/GlTexture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace lantern {
namespace {

int currentContext = 1;

} // namespace

GlTexture::GlTexture(Image pixels) : width_(pixels.width()), height_(pixels.height()), pixels_(std::move(pixels)) {}

GlTexture::GlTexture(int width, int height) : width_(width), height_(height) {}

GlTexture::~GlTexture()
{
    if (!isInDriver())
        return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &texture_);
}

void GlTexture::forgetContext()
{
    ++currentContext;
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().empty() ? nullptr : image.pixels().data());
}

void GlTexture::bindAsTarget(bool withStencil, bool isClearedWhole)
{
    if (!isInDriver())
        upload(isClearedWhole);
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    }
    if (withStencil && stencil_ == 0)
        attachStencil();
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
