// The yardstick: the least that a program can do to show a backdrop and 150 sprites.
//
//     nyra-bare WIDTH HEIGHT FRAMES
//
// It answers with one line of JSON.
#include "bench/Gauges.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

using namespace Bench::Gauges;

namespace {

// 150 sprites in 15 columns make 10 rows, which is also `SpritesPerHeight`, so the rows fill the
// window exactly. Change these three together, or rows will be missing or leave the window.
constexpr int SpriteCount = 150;
constexpr int SpriteColumns = 15;
/// A sprite is about as large as a hidden object: this many would fill the window's height.
constexpr int SpritesPerHeight = 10;
// Quads are drawn as two separate triangles without an index buffer, so the shared corners are
// repeated.
constexpr int CornersPerQuad = 6;

// The corners arrive in clip space already, with the texture coordinates in the last two
// components, so no matrix is needed.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0, 1); })";

constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

// Four floats in a row, which is the layout that the vertex attribute in `SetUpDrawing` reads. A
// new field here needs a change there.
struct Corner {
    float x, y, u, v;
};

// The hint must be set before SDL starts its video, and the attributes before the window is
// created, or they have no effect on it. Returns null when either the window or its context cannot
// be made.
SDL_Window* OpenWindow(int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
    return window != nullptr && SDL_GL_CreateContext(window) != nullptr ? window : nullptr;
}

void SetUpDrawing() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexSource), std::pair(GL_FRAGMENT_SHADER, FragmentSource)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The attribute remembers the buffer bound at this moment. The stride of zero means that
    // corners follow each other without gaps.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // This blending takes colours as already multiplied by their alpha, which `MakeTexture` has to
    // respect.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// A pattern with one texel to a pixel, so that nothing is read from a file.
GLuint MakeTexture(int width, int height, std::uint32_t alpha) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::uint32_t index = 0; index < pixels.size(); ++index) {
        // The mask keeps each colour channel at 127 or less, below both alphas in use (200 and
        // 255), as premultiplied colours require. On a little-endian machine the top byte is the
        // alpha, and index 1 gives red 5, green 3 and blue 1.
        pixels[index] = alpha << 24 | (index * 0x010305 & 0x7f7f7f);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps. None are uploaded, so without this line the texture
    // would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void AddQuad(std::vector<Corner>& corners, float left, float bottom, float width, float height) {
    // Bit 0 of a corner means right and bit 1 means top, so 0 is bottom left and 3 is top right.
    // The two triangles share the diagonal between those.
    for (const int corner : {0, 1, 3, 0, 3, 2}) {
        const auto u = static_cast<float>(corner & 1);
        const auto v = static_cast<float>(corner >> 1);
        corners.push_back({left + u * width, bottom + v * height, u, v});
    }
}

/// The backdrop, then rows of sprites that sway but never leave the window.
void Arrange(std::vector<Corner>& corners, int frame, float aspect) {
    // Clip space is 2 high, so a sprite is 0.2 high. Dividing by the aspect makes it square in
    // pixels: at 16:9 it is 0.1125 wide.
    constexpr float Height = 2.0F / SpritesPerHeight;
    const float width = Height / aspect;
    corners.clear();
    AddQuad(corners, -1, -1, 2, 2);
    for (int sprite = 0; sprite < SpriteCount; ++sprite) {
        // Runs between 0 and 1. Adding the sprite's number shifts the phase, so that neighbours do
        // not move in step.
        const float sway = (1 + std::sin(static_cast<float>(frame + sprite) / 10)) / 2;
        // The last column is 14, and with a full sway of 1 that gives 15 / 15, so the result stays
        // between 0 and 1. The left edge then runs from -1 to 1 - width, which keeps the sprite
        // inside.
        const float across = (static_cast<float>(sprite % SpriteColumns) + sway) / SpriteColumns;
        const int row = sprite / SpriteColumns;
        AddQuad(corners, across * (2 - width) - 1, static_cast<float>(row) * Height - 1, width, Height);
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 4) {
        std::fputs("Usage: nyra-bare WIDTH HEIGHT FRAMES\n", stderr);
        return EXIT_FAILURE;
    }
    const int width = SDL_atoi(arguments[1]);
    const int height = SDL_atoi(arguments[2]);
    // At least one frame, because the median needs a sample and the processor time is divided by
    // the count.
    const int frames = std::max(SDL_atoi(arguments[3]), 1);
    SDL_Window* window = OpenWindow(width, height);
    if (window == nullptr) {
        std::fprintf(stderr, "The bare loop cannot run: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SetUpDrawing();
    const GLuint backdrop = MakeTexture(width, height, 255);
    // As many texels as the sprite covers pixels: a window 720 high gives 72 by 72.
    const GLuint sprite = MakeTexture(height / SpritesPerHeight, height / SpritesPerHeight, 200);

    std::vector<Corner> corners;
    int drawCalls = 0;
    const auto draw = [&](int frame) {
        // Starts again with each frame, so that the number printed at the end belongs to a single
        // frame.
        drawCalls = 0;
        Arrange(corners, frame, static_cast<float>(width) / static_cast<float>(height));
        // The whole buffer is replaced for each frame, as the sprites have moved. It goes to the
        // buffer that `SetUpDrawing` left bound.
        glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * GLsizeiptr{sizeof(Corner)}, corners.data(), GL_STREAM_DRAW);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, backdrop);
        glDrawArrays(GL_TRIANGLES, 0, CornersPerQuad);
        glBindTexture(GL_TEXTURE_2D, sprite);
        // The backdrop takes corners 0 to 5, and the sprites the 900 after it in one call. This
        // relies on `Arrange` adding the backdrop first.
        glDrawArrays(GL_TRIANGLES, CornersPerQuad, SpriteCount * CornersPerQuad);
        drawCalls += 2;
        SDL_GL_SwapWindow(window);
        glFinish();
    };

    // Frame 0 is drawn outside the timed loop, so the cost of first use shows in `firstFrameAt`
    // and not in the median or the worst.
    draw(0);
    const double firstFrameAt = WallMilliseconds();
    const double processorBefore = ProcessorMilliseconds();
    std::vector<double> times;
    for (int frame = 1; frame <= frames; ++frame) {
        const double start = WallMilliseconds();
        draw(frame);
        times.push_back(WallMilliseconds() - start);
    }
    // Sorting serves both readings: the middle element is the median, at index 30 for 60 frames,
    // and the last is the worst.
    std::ranges::sort(times);
    std::printf(R"({"firstFrameAt": "%f", "frame": %f, "processor": %f, "worst": %f, "peak": %f, "drawCalls": %d})"
                "\n",
                firstFrameAt, times[times.size() / 2], (ProcessorMilliseconds() - processorBefore) / frames,
                times.back(), PeakMegabytes(), drawCalls);
    return EXIT_SUCCESS;
}
