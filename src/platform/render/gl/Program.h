#pragma once

#include <GLES3/gl3.h>

namespace Platform {

/// One variant of the single shader that draws everything. Each is compiled with only the features that a batch
/// uses, because a software rasteriser pays for every instruction on every pixel.
class Program {
public:
    enum Feature : unsigned {
        Textured = 1 << 0,
        DistanceField = 1 << 1,
        Blurred = 1 << 2,
        Greyscale = 1 << 3,
        SoftClip = 1 << 4,
        InsideMask = 1 << 5,
        OutsideMask = 1 << 6,
    };

    enum Attribute : GLuint { Position, Uv, Edge, Tint };

    struct Uniforms {
        GLint flip;
        GLint blurStep;
        GLint clip;
        GLint clipSharpness;
    };

    static constexpr int PictureUnit = 0;
    static constexpr int MaskUnit = 1;

    /// Throws with the compiler's message when the driver refuses it.
    explicit Program(unsigned features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const Uniforms& Use() const;

private:
    GLuint name;
    Uniforms uniforms{};
};

} // namespace Platform
