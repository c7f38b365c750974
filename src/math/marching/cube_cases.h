#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

// How the surface crosses one cell. A cell's case has bit k set when its corner k is solid.

namespace Orvane::Programming::MarchingCubes {

inline constexpr int CASE_COUNT = 256;

/// Each corner's offset from the cell's first vertex.
inline constexpr int CORNERS[8][3] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0},
                                      {0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}};
/// The two corners of each edge.
inline constexpr int EDGES[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                     {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

/// For each case, a bit for every edge that the surface cuts.
extern const std::array<std::uint16_t, CASE_COUNT> EDGE_MAP;
/// For each case, the cut edges, three to a triangle.
extern const std::array<std::initializer_list<std::uint8_t>, CASE_COUNT> TRIANGULATION_MAP;

}  // namespace Orvane::Programming::MarchingCubes
