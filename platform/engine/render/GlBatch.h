// Collects triangles, in batches that share the way they are drawn, and hands them to OpenGL ES 2 when what was drawn
// is needed: at the end of a frame, before a clear and before reading. What a later batch covers with opaque pixels is
// left out then, so that no pixel is filled only to be filled again. For the renderer's use only; it needs a current
// context for as long as it lives.
#pragma once

#include "engine/render/GlTexture.h"
#include "engine/render/Renderer.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace lantern {

/// Which pixels a triangle may reach, and whether it colours them or marks them in the stencil buffer.
struct Pass {
    enum class Kind { colour, mark };

    /// Null for the window.
    std::shared_ptr<GlTexture> target;
    Viewport viewport;
    Viewport scissor;
    Kind kind = Kind::colour;
    /// When colouring, these stencil bits must have this value; when marking, they are given it.
    unsigned stencilBits = 0;
    unsigned stencilValue = 0;
    double alphaThreshold = 0;

    bool operator==(const Pass&) const = default;
};

/// Projected: x / w and y / w run from -1 to 1 across the viewport. The colour is premultiplied.
struct GlVertex {
    float x;
    float y;
    float w;
    float u;
    float v;
    Color color;
};

bool isEmpty(const Viewport& area);
/// The smallest area around both.
Viewport united(const Viewport& one, const Viewport& other);
/// The pixels that the vertices may reach, as far as they are inside the pass's scissor.
Viewport pixelsAround(std::span<const GlVertex> vertices, const Pass& pass);

class GlBatch {
public:
    using Triangle = std::array<GlVertex, 3>;

    /// Null, with an error, when the shaders cannot be built.
    static std::unique_ptr<GlBatch> create();
    GlBatch() = default;
    ~GlBatch();
    GlBatch(const GlBatch&) = delete;
    GlBatch& operator=(const GlBatch&) = delete;

    /// Sets how the triangles after it are drawn. A null texture is white.
    void use(const Pass& pass, const std::shared_ptr<GlTexture>& texture, Blend blend);
    void add(const Triangle& triangle) { collecting().triangles.push_back(triangle); }
    /// The triangles added so far paint every pixel of this area with opaque colour.
    void covers(const Viewport& area) { collecting().covers.push_back(area); }
    /// Hands over what is left and leaves the window as the target, ready to be shown.
    void finishFrame();
    void waitForDriver();

    /// The whole target, its stencil too. The colour is premultiplied. The window's clearing waits for what is drawn
    /// on it, which may make some of it needless.
    void clear(GlTexture* target, Color color);
    /// The driver's rows as they are, first row first.
    Image read(GlTexture* target, Viewport area);

private:
    struct Batch {
        Pass pass;
        std::shared_ptr<GlTexture> texture;
        Blend blend;
        Sampling sampling;
        /// Whether every vertex is opaque white, so that the texels are drawn as they are.
        bool isUntinted;
        std::vector<Triangle> triangles;
        std::vector<Viewport> covers;
        /// When there are any, the batch is drawn once in each of these parts of the scissor, which hold all of it
        /// that is not covered.
        std::vector<Viewport> pieces;
    };
    /// An area that a later batch paints over with opaque colour.
    struct Cover {
        const GlTexture* target;
        Viewport area;
    };

    /// Ends the batch that is being collected.
    void flush();
    /// The batches collected since the last submission.
    std::span<Batch> collected() { return std::span(batches_).first(collectedCount_); }
    Batch& collecting() { return batches_[collectedCount_]; }
    /// Hands every batch to the driver.
    void submit();
    void leaveOutWhatIsCovered();
    static void leaveOutCovered(Batch& batch, std::span<const Cover> covers);
    void clearWindowAsNeeded();
    /// The whole target, or only the area.
    void clearNow(GlTexture* target, std::optional<Color> color, bool withStencil,
                  std::optional<Viewport> area = std::nullopt);
    void prepareCommonWays();
    void draw(const Batch& batch);
    void draw(const Batch& batch, const Viewport& scissor);
    void applyProgram(const Pass& pass, bool untinted) const;

    unsigned colouringProgram_ = 0;
    unsigned copyingProgram_ = 0;
    unsigned markingProgram_ = 0;
    std::shared_ptr<GlTexture> white_ = std::make_shared<GlTexture>(Image(1, 1, colors::white));

    Pass pass_;
    std::shared_ptr<GlTexture> texture_;
    Blend blend_ = Blend::normal;
    /// Those collected come first, then the one being collected, then spares. Each keeps its arrays from frame to
    /// frame, so that the batches of the next frame fill them again without asking for memory.
    std::vector<Batch> batches_ = std::vector<Batch>(1);
    std::size_t collectedCount_ = 0;
    /// What the window is still to be cleared to before anything is drawn on it.
    std::optional<Color> windowColour_;
    /// Whether the window's stencil has been cleared since its frame began.
    bool isWindowStencilClear_ = false;
};

} // namespace lantern
