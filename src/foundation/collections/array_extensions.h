#pragma once

#include <algorithm>
#include <span>

#include "engine/core/random.h"
#include "foundation/collections/grid.h"

namespace Orvane {

/// Windows and kernels have odd lengths, and are centred on their cell.
namespace ArrayExtensions {

enum class ConvolutionMethod { ZeroOutOfBounds };

/// Cell by cell. `a2` is at least as large as `a1`.
Grid HadamardProduct(const Grid& a1, const Grid& a2);
/// Logs an error for 0, and changes nothing.
void DivideInPlace(Grid& grid, float f);
void MultiplyInPlace(Grid& grid, float f);
bool IsSquare(const Grid& grid);
Grid Transpose(const Grid& grid);

/// Whether a window that reaches this far around the cell lies inside the grid.
bool IsPointInsideEnough(const Grid& grid, int x, int y, int xDistance, int yDistance);
Grid ComputeWindowCenteredAtPoint(const Grid& grid, int windowWidth, int windowHeight, int x, int y);
void SetWindowValuesCenteredAtPoint(Grid& grid, const Grid& window, int x, int y);

/// The weighted sum around a cell, with the kernel unmirrored; 0 where the kernel would reach outside.
float Convolute(const Grid& grid, const Grid& kernel, ConvolutionMethod method, int x, int y);
/// The same for every cell. `result` has the grid's size.
void Convolute(const Grid& grid, const Grid& kernel, ConvolutionMethod method, Grid& result);

float Sum(std::span<const float> array);
double Sum(std::span<const double> array);
/// Wraps round at 32 bits.
int Sum(std::span<const int> array);
float Norm(std::span<const float> array);
/// Divides as many items of `res` as `a` has by the norm of `a`.
void Normalize(std::span<const float> a, std::span<float> res);

void Fill(auto& array, const auto& value) {
    std::fill(std::begin(array), std::end(array), value);
}
void Populate(auto& array, const auto& value) {
    Fill(array, value);
}

/// Sattolo's shuffle: of two or more items, none stays in its place.
void Shuffle(auto& array) {
    for (int i = static_cast<int>(std::size(array)) - 1; i > 0; --i) {
        std::iter_swap(std::begin(array) + i, std::begin(array) + Engine::Random::Range(0, i));
    }
}

}  // namespace ArrayExtensions

namespace CollectionExtensions {
using ArrayExtensions::Shuffle;
}

}  // namespace Orvane
