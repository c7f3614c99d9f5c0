/*
 * Builds one variant of the shader from a set of feature bits and hands out its uniform locations.
 * The bits become defines in front of both sources, so the preprocessor drops the code that a
 * variant does not use. Construction compiles, links and binds the samplers to their texture
 * units; after that, a caller makes the program current and sets the remaining uniforms itself.
 */
#include "platform/render/gl/Program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// The place of a name is the number of its bit in Feature, so the two must change together.
constexpr std::array FeatureNames{"TEXTURED",  "DISTANCE_FIELD", "BLURRED",     "GREYSCALE",
                                  "SOFT_CLIP", "INSIDE_MASK",    "OUTSIDE_MASK"};

// The locations are the values of Attribute, in the same order.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inEdge;
layout(location = 3) in vec4 inTint;
uniform float flip;
out vec2 uv;
flat out vec2 edge;
out vec4 tint;

void main() {
    uv = inUv;
    edge = inEdge;
    tint = inTint;
    gl_Position = vec4(inPosition.x, inPosition.y * flip, inPosition.zw);
}
)";

// Blurring wins over a distance field, and that over plain texturing, when several are defined.
// Clips and masks scale all four channels, so colour and alpha fade together. With a clip
// sharpness of 0.1, a pixel 5 from one edge keeps half, and one 5 from two edges a quarter. The
// mask is read at the pixel's own coordinates, so it must line up with the target pixel for pixel.
constexpr const char* FragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 blurStep;
uniform vec4 clip;
uniform vec2 clipSharpness;
in vec2 uv;
flat in vec2 edge;
in vec4 tint;
out vec4 color;

// Picks the larger of the two nearest mipmaps: as sharp as blending both, for half the samples.
const float MipmapBias = -0.45;

void main() {
    color = tint;
#if defined(BLURRED)
    vec2 across = vec2(blurStep.x, -blurStep.y);
    color *= 0.25 * (texture(picture, uv + blurStep) + texture(picture, uv - blurStep) +
                     texture(picture, uv + across) + texture(picture, uv - across));
#elif defined(DISTANCE_FIELD)
    float distance = texture(picture, uv).a;
    color *= clamp(distance * edge.x + edge.y, 0.0, 1.0) * step(0.002, distance);
#elif defined(TEXTURED)
    color *= texture(picture, uv, MipmapBias);
#endif
#ifdef GREYSCALE
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef SOFT_CLIP
    vec2 inside = clamp(min(gl_FragCoord.xy - clip.xy, clip.zw - gl_FragCoord.xy) * clipSharpness, 0.0, 1.0);
    color *= inside.x * inside.y;
#endif
#if defined(INSIDE_MASK)
    color *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;
#elif defined(OUTSIDE_MASK)
    color *= 1.0 - texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;
#endif
}
)";

// The version has to be the first line of a shader, so this goes before the source. Features 5
// defines TEXTURED and BLURRED.
std::string Preamble(unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    for (std::size_t bit = 0; bit < FeatureNames.size(); ++bit) {
        if ((features & 1U << bit) != 0) {
            text += fmt::format("#define {}\n", FeatureNames[bit]);
        }
    }
    return text;
}

// A failed compile shows up as a failed link, which the constructor checks. The deletion only
// takes effect once the program lets go of the shader.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Program::Program(unsigned features) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, Preamble(features) + VertexSource);
    Attach(name, GL_FRAGMENT_SHADER, Preamble(features) + FragmentSource);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(name, message.size(), nullptr, message.data());
        // The destructor does not run for a constructor that throws, so the name is released here,
        // after its log is read.
        glDeleteProgram(name);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", message.data()));
    }

    // A uniform that the variant lacks gives -1, which OpenGL ignores when it is set, so no caller
    // has to ask. The order is that of the fields of Uniforms.
    const auto find = [this](const char* uniform) { return glGetUniformLocation(name, uniform); };
    uniforms = {find("flip"), find("blurStep"), find("clip"), find("clipSharpness")};
    // Uniforms are set on the current program, so this must precede the sampler units.
    glUseProgram(name);
    glUniform1i(find("picture"), PictureUnit);
    glUniform1i(find("mask"), MaskUnit);
}

Program::~Program() {
    glDeleteProgram(name);
}

const Program::Uniforms& Program::Use() const {
    glUseProgram(name);
    return uniforms;
}

} // namespace Platform
