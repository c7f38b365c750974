#pragma once

#include <thread>

#include "engine/render/texture.h"
#include "foundation/orvane.h"

/// Rescales a texture into a new, opaque one. A side of 0 or less throws `std::invalid_argument`.
namespace Orvane::Programming::Imaging::TextureScale {

enum class ScalingMode {
    Performances,  ///< The rows are shared out among `processors` threads.
    Memory         ///< No thread is started.
};

inline ClassWide<ScalingMode> s_ScalingMode;

/// Takes the nearest pixel.
std::shared_ptr<Texture> Point(const Texture& tex, int newWidth, int newHeight,
                               int processors = std::thread::hardware_concurrency());
/// Blends the four pixels around.
std::shared_ptr<Texture> Bilinear(const Texture& tex, int newWidth, int newHeight,
                                  int processors = std::thread::hardware_concurrency());

}  // namespace Orvane::Programming::Imaging::TextureScale
