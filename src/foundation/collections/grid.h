#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace Orvane {

/// A two-dimensional array of floats, indexed x first. A cell outside it throws `std::out_of_range`.
class Grid {
public:
    Grid() = default;
    /// All zeros.
    Grid(int width, int height);
    /// One inner list for each x, all of one length.
    Grid(std::initializer_list<std::initializer_list<float>> columns);

    int Width() const { return width; }
    int Height() const { return height; }

    float& operator()(int x, int y) { return cells[IndexOf(x, y)]; }
    float operator()(int x, int y) const { return cells[IndexOf(x, y)]; }
    std::span<float> Cells() { return cells; }

    bool operator==(const Grid&) const = default;

private:
    [[noreturn]] static void ThrowOutside();

    std::size_t IndexOf(int x, int y) const {
        if (x < 0 || x >= width || y < 0 || y >= height) ThrowOutside();
        return static_cast<std::size_t>(x) * height + y;
    }

    int width = 0;
    int height = 0;
    std::vector<float> cells;
};

}  // namespace Orvane
