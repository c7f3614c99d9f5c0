#pragma once

#include <vector>

namespace Com::Pelvanto::Clean {

/// The pixels of a round brush, ring by ring from its centre. No pixel is in two rings, and the rings leave no gaps.
class Brush {
public:
    struct Offset {
        int x = 0;
        int y = 0;

        auto operator<=>(const Offset&) const = default;
    };
    using Ring = std::vector<Offset>;

    explicit Brush(int radius);

    const std::vector<Ring>& Pixels() const { return pixels; }

    /// The pixels outside the circle of radius `inner` and within that of radius `outer`.
    static Ring Circle(int inner, int outer);

private:
    std::vector<Ring> pixels;
};

} // namespace Com::Pelvanto::Clean
