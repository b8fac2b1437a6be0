// The driver's side of a texture, for the renderer's use only. Its first row is the picture's top, also when it is
// drawn into, and its alpha is premultiplied. Everything in the driver is made on first use.
#pragma once

#include "engine/render/Image.h"

namespace lantern {

enum class Sampling { nearest, smooth };

class GlTexture {
public:
    explicit GlTexture(Image pixels);
    /// A clear canvas. Its zeros are made only if it is drawn on or read before it is first cleared whole.
    GlTexture(int width, int height);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    Size size() const { return {width_, height_}; }
    /// Whether the driver keeps its colours in the order blue, green, red, alpha.
    bool isBlueFirst() const;
    void bind(Sampling sampling);
    /// Whether it is a picture that the driver has not got yet.
    bool isToHandOver() const { return !isCanvas_ && !isInDriver(); }
    /// Gives the picture to the driver without using it. May change the bound texture.
    void handOver() { upload(); }
    /// May change the bound texture, the scissor test and the stencil's write mask. A canvas has a stencil buffer
    /// from the first, as the window has: a software driver builds its code for each way of drawing anew for a target
    /// without one, which took 20 ms and more in the first frame that filled a canvas with a whole screen.
    void bindAsTarget(bool isClearedWhole = false);

    /// For a new context: canvases are kept in the window's order of the colours if the driver can draw into that.
    static void chooseCanvasLayout();
    /// The context is about to go, and with it all that was made in it.
    static void forgetContext();

private:
    bool isInDriver() const;
    void upload(bool isClearedWhole = false);
    void attachStencil();

    int width_;
    int height_;
    bool isCanvas_ = false;
    /// Until they are handed to the driver.
    Image pixels_;
    int context_ = 0;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
};

} // namespace lantern
