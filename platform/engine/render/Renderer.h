// Draws. Shapes that share a texture and a state are collected and handed to the driver together; nothing waits for
// the driver except reading pixels. There is one, reached through `renderer()`; until it is started it draws nothing.
//
// The eye is in front of the middle of the visible area: depth 0 is drawn point for point, and what comes nearer grows.
#pragma once

#include "engine/core/Surface.h"
#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <memory>
#include <span>

namespace lantern {

struct Vertex {
    Vec3 position;
    /// Fractions of the texture's size, from its top-left corner.
    Vec2 uv;
    Color color;
};

/// A shape that lets drawing through where its own alpha is above the threshold or, inverted, everywhere else.
struct Mask {
    Callback<> draw;
    double alphaThreshold = 0.5;
    bool inverted = false;
};

class Renderer {
public:
    static constexpr double eyeDistance = 1100;

    Renderer();
    ~Renderer();

    // For the shell
    /// Needs a current OpenGL ES 2 context with eight stencil bits. False, with an error, if that cannot be used.
    bool start();
    /// Call it before the context goes away. Textures that were drawn before show nothing afterwards.
    void shutDown();
    bool isStarted() const;
    /// Where the visible area is shown; the rest of the window is black. Unset, it is one pixel a point at the origin.
    void setViewport(Viewport viewport);
    /// The viewport's pixels, or those of another part of the window, such as all of it with the bars around the
    /// viewport. Call it after the frame is drawn and before the buffers are swapped.
    Image readFrame();
    Image readFrame(Viewport area);
    /// Returns when all that was drawn so far is really there. For measuring; the game never needs to wait.
    void waitForDriver();

    // For the director
    void beginFrame(Size visibleSize);
    void endFrame();
    /// Draws what `drawOnTop` has put off so far. The end of a frame or of a canvas's drawing does this too.
    void drawPostponed();

    // For nodes
    /// The whole texture, one point a pixel, with its bottom-left corner at the origin of the state's space.
    void drawPicture(const Texture& texture, const DrawState& state, Blend blend = Blend::normal);
    /// A part of it, in pixels from its top-left corner, stretched over the target. A negative target size mirrors.
    void drawPicture(const Texture& texture, const Rect& part, const Rect& target, const DrawState& state,
                     Blend blend = Blend::normal);
    /// Three vertices a triangle, seen from both sides; a null texture is plain white. The state tints their colours.
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, const DrawState& state,
                       Blend blend = Blend::normal);
    /// In the state's tint.
    void fillRect(const Rect& rect, const DrawState& state);
    /// Puts the drawing off until the rest is done; the lowest z goes first. It is not clipped.
    void drawOnTop(double globalZ, Callback<> draw);

    /// Nothing is drawn outside the rectangle until it is popped. Scissors nest.
    void pushScissor(Rect worldRect);
    void popScissor();
    /// Masks nest, eight deep.
    void drawMasked(const Mask& mask, const Callback<>& drawContent);

    /// What a frame can spare for handing pictures over: a frame of play takes some 10 ms, and this keeps it within
    /// its 60th of a second.
    static constexpr double handOverSecondsPerFrame = 0.003;
    /// Hands to the driver, for about so many seconds, the pictures that the node would show in the window now, as far
    /// as they are unpacked and not there yet; draws nothing. A screen that is about to show then shows without that
    /// work in its first frame. Answers whether they are all there. Call it outside a canvas's drawing.
    bool handOver(Node& node, double seconds = handOverSecondsPerFrame);

    // For canvases (Texture::canvas). These work inside and outside a frame.
    /// While `draw` runs, the world is the canvas: one point a pixel, the origin at its bottom-left corner.
    void drawInto(Texture& canvas, const Callback<>& draw);
    void clear(Texture& canvas, Color color);
    Image read(Texture& canvas);

private:
    void handOverPicture(const Texture& texture, std::span<const Vertex> vertices, const DrawState& state);

    struct State;
    std::unique_ptr<State> state_;
};

Renderer& renderer();

/// Without a graphics card, Mesa's software driver splits each frame among as many threads as there are cores. A
/// phone-sized frame costs more to hand out to a dozen and wait for than the extra threads save. Two fill a frame of
/// play in some 10 ms, within its 60th of a second, and leave the other cores to the workers that unpack pictures and
/// sounds. So this sets two, unless the environment already names a number. Call it before a surface opens: it holds
/// for this process, and for the programs that it starts afterwards.
void chooseDriverThreads();

} // namespace lantern
