// The least that a frame of this game can cost: a bare OpenGL ES 2 program that fills 640 x 960 with one picture and
// blends twelve props over it. `playtest bench` measures the game against it, so it links nothing of the game's.
//
// It prints a line once its first frame is drawn. Then it answers each line of its input with the seconds that a frame
// takes, the median of a short burst.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int screenWidth = 640;
constexpr int screenHeight = 960;
constexpr int propCount = 12;
constexpr int framesInBurst = 15;

// One attribute carries both places: `xy` is the corner in clip space, `zw` the matching point of
// the picture.
constexpr const char* vertexShader = R"(
    attribute vec4 corner;
    varying vec2 place;
    void main() {
        place = corner.zw;
        gl_Position = vec4(corner.xy, 0.0, 1.0);
    })";

constexpr const char* fragmentShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 place;
    void main() { gl_FragColor = texture2D(picture, place); })";

bool openContext()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, screenWidth, screenHeight, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window);
}

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void prepareToDraw()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // Suits colours already multiplied by their alpha: the source is added as it is, and an alpha
    // of 0.75 leaves a quarter of what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height)
    {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xC0406080);
        glGenTextures(1, &texture_);
        bind();
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        // Plain OpenGL ES 2 samples a picture whose sides are not powers of two, such as 768 x
        // 1280, as black unless it is clamped and filtered without mipmaps, so neither default
        // would do.
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    void bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

    void drawAt(int x, int y) const
    {
        // Turns pixels into clip space: on a width of 640, 0 becomes -1, 320 becomes 0 and 640
        // becomes 1.
        const auto across = [](int pixel, int whole) { return 2.0F * pixel / whole - 1; };
        const float left = across(x, screenWidth);
        const float right = across(x + width_, screenWidth);
        const float bottom = across(y, screenHeight);
        const float top = across(y + height_, screenHeight);
        const std::array<float, 16> corners{left, bottom, 0, 0, right, bottom, 1, 0, left, top, 0, 1, right, top, 1, 1};
        // No buffer is bound, so GL reads the local array itself during the draw call; the array
        // must live until then.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

private:
    int width_;
    int height_;
    GLuint texture_ = 0;
};

double timeFrame(const Picture& background, const Picture& prop)
{
    const auto start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT);
    background.bind();
    // Centres 768 x 1280 on 640 x 960: 128 / 2 = 64 pixels hang over at the left and right, 320 /
    // 2 = 160 at the top and bottom.
    background.drawAt(-64, -160);
    prop.bind();
    for (int i = 0; i < propCount; ++i)
        prop.drawAt(30 * i, 55 * i);
    // Waits until the drawing is done; otherwise the clock could stop once the commands were
    // handed over. Buffers are never swapped, so no wait for the display gets into the time.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    // Into a pipe, output would be held back until the buffer filled; by lines, the reader gets
    // each answer at once.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    if (!openContext()) {
        std::puts(SDL_GetError());
        return EXIT_FAILURE;
    }
    prepareToDraw();
    const Picture background(768, 1280);
    const Picture prop(256, 256);
    // Its time is thrown away, so the costs of first use stay out of the answers.
    timeFrame(background, prop);
    std::puts("The first frame is drawn");

    // Only an empty line is answered; any other character, or the end of the input, ends the
    // program.
    while (std::getchar() == '\n') {
        std::array<double, framesInBurst> seconds;
        std::ranges::generate(seconds, [&] { return timeFrame(background, prop); });
        std::ranges::sort(seconds);
        // Of 15 sorted times, index 7 has seven on either side, so a single slow frame hardly
        // moves the answer.
        std::printf("%.9f\n", seconds[framesInBurst / 2]);
    }
}
