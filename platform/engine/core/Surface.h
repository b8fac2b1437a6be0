// A window with an OpenGL ES 2 context, on the desktop or off screen. The shell owns it, and one is open at a time.
// The frame is the part that the game draws in: it keeps its shape and is scaled to fit when the window is resized.
#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace lantern {

/// A part of the window, in whole pixels from its bottom-left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// Bits for each channel and buffer.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;

    bool operator==(const ContextAttributes&) const = default;
};

class Surface {
public:
    /// These hold for the surfaces opened afterwards.
    static void setContextAttributes(ContextAttributes attributes);

    /// Both stop the program with a message when there is no display or no OpenGL ES 2. A window without a size gets
    /// one that fits the desktop.
    static std::unique_ptr<Surface> openWindow(const std::string& title, Size size);
    static std::unique_ptr<Surface> openOffscreen(Size size);
    /// Reads a size such as "640x960" from a command line, and stops the program with a message if it is none.
    static Size sizeFromOption(const std::string& text);
    /// Null while none is open.
    static Surface* current();

    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// In pixels, as it was when the surface opened: the window's size, cut down to a shape between 4:5 and 1:2.
    Size frameSize() const { return frameSize_; }
    /// The window's drawable size in pixels, as it is now.
    Size pixelSize() const;
    /// Where the frame now lies in the window: as large as fits, and centred between black bars.
    Viewport viewport() const;
    /// Takes a point of the window, as fractions from its top-left corner, to fractions of the frame from its
    /// bottom-left corner.
    Vec2 toFrameFractions(Vec2 windowFractions) const;

    /// Shows what was drawn.
    void present();
    SDL_Window* window() const { return window_; }

private:
    Surface(const std::string& title, Size size);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Size frameSize_;
};

} // namespace lantern
