/*
 * Provides arithmetic, window and convolution helpers for grids, and sums and norms for flat
 * arrays. The window functions share ForEachUnder, which lines up window cells with grid cells,
 * and Convolute adds a bounds check before it. Elsewhere the grid's own check applies, so a window
 * that hangs over the edge throws.
 */
#include "foundation/collections/array_extensions.h"

#include <numeric>

#include "foundation/debug.h"

namespace Orvane::ArrayExtensions {
namespace {

// Goes through y inside x, which is the order in which Grid stores its cells.
void ForEachCell(const Grid& grid, const auto& visit) {
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) visit(x, y);
    }
}

/// Visits the cells of a window centred on (x, y): as (i, j) in the window, then as the cell under it.
void ForEachUnder(const Grid& window, int x, int y, const auto& visit) {
    // A width of 3 at x = 5 gives a half of 1, so i runs from 0 to 2 over grid cells 4 to 6. An
    // even width of 4 would let i reach 4, outside the window, and throw.
    const int halfWidth = window.Width() / 2;
    const int halfHeight = window.Height() / 2;
    for (int i = 0; i <= 2 * halfWidth; ++i) {
        for (int j = 0; j <= 2 * halfHeight; ++j) visit(i, j, x - halfWidth + i, y - halfHeight + j);
    }
}

}  // namespace

Grid HadamardProduct(const Grid& a1, const Grid& a2) {
    Grid product = a1;
    ForEachCell(a1, [&](int x, int y) { product(x, y) *= a2(x, y); });
    return product;
}

void DivideInPlace(Grid& grid, float f) {
    if (f == 0.0f) return Debug::LogError("Dividing by 0");
    for (float& cell : grid.Cells()) cell /= f;
}

void MultiplyInPlace(Grid& grid, float f) {
    for (float& cell : grid.Cells()) cell *= f;
}

bool IsSquare(const Grid& grid) {
    return grid.Width() == grid.Height();
}

Grid Transpose(const Grid& grid) {
    // The sizes swap as well: 2 by 3 becomes 3 by 2.
    Grid transposed(grid.Height(), grid.Width());
    ForEachCell(grid, [&](int x, int y) { transposed(y, x) = grid(x, y); });
    return transposed;
}

bool IsPointInsideEnough(const Grid& grid, int x, int y, int xDistance, int yDistance) {
    // With a width of 5 and a distance of 1, x may be 1 to 3.
    return x >= xDistance && y >= yDistance && x < grid.Width() - xDistance && y < grid.Height() - yDistance;
}

Grid ComputeWindowCenteredAtPoint(const Grid& grid, int windowWidth, int windowHeight, int x, int y) {
    Grid window(windowWidth, windowHeight);
    ForEachUnder(window, x, y,
                 [&](int i, int j, int gridX, int gridY) { window(i, j) = grid(gridX, gridY); });
    return window;
}

void SetWindowValuesCenteredAtPoint(Grid& grid, const Grid& window, int x, int y) {
    // Cells written before a throw at the edge stay changed, so test the point with
    // IsPointInsideEnough first.
    ForEachUnder(window, x, y,
                 [&](int i, int j, int gridX, int gridY) { grid(gridX, gridY) = window(i, j); });
}

float Convolute(const Grid& grid, const Grid& kernel, ConvolutionMethod method, int x, int y) {
    if (method != ConvolutionMethod::ZeroOutOfBounds) return 0.0f;
    // Must come before the sum, which would throw at the edge. A 3 by 3 kernel thus leaves a
    // border of zeros one cell wide.
    if (!IsPointInsideEnough(grid, x, y, kernel.Width() / 2, kernel.Height() / 2)) return 0.0f;
    float sum = 0.0f;
    ForEachUnder(kernel, x, y,
                 [&](int i, int j, int gridX, int gridY) { sum += grid(gridX, gridY) * kernel(i, j); });
    return sum;
}

void Convolute(const Grid& grid, const Grid& kernel, ConvolutionMethod method, Grid& result) {
    // `result` must be a different grid from `grid`: later cells still read neighbours that would
    // already be overwritten.
    ForEachCell(grid, [&](int x, int y) { result(x, y) = Convolute(grid, kernel, method, x, y); });
}

float Sum(std::span<const float> array) {
    return std::accumulate(array.begin(), array.end(), 0.0f);
}

double Sum(std::span<const double> array) {
    return std::accumulate(array.begin(), array.end(), 0.0);
}

int Sum(std::span<const int> array) {
    // The unsigned start value makes the additions unsigned, which wrap where signed ones would be
    // undefined: 2147483647 + 1 gives -2147483648.
    return static_cast<int>(std::accumulate(array.begin(), array.end(), 0u));
}

float Norm(std::span<const float> array) {
    // The square root of the sum of squares: 3 and 4 give 5.
    return std::sqrt(std::inner_product(array.begin(), array.end(), array.begin(), 0.0f));
}

void Normalize(std::span<const float> a, std::span<float> res) {
    if (res.size() < a.size()) throw std::out_of_range("The result is shorter than the array");
    // Taken before any item changes, so `res` may be the same memory as `a`: 3 and 4 become 0.6
    // and 0.8.
    const float norm = Norm(a);
    for (float& item : res.first(a.size())) item /= norm;
}

}  // namespace Orvane::ArrayExtensions
