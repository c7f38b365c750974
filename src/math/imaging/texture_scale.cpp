/*
 * Resamples a texture into a new RGB24 one. Point and Bilinear differ only in the row function
 * they give to ThreadedScale, which checks the size, creates the target and shares its rows out.
 * The calling thread does the last share itself, then joins the others before Apply, so that Apply
 * finds every row written.
 */
#include "math/imaging/texture_scale.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvane::Programming::Imaging::TextureScale {
namespace {

/// The work of one thread. Threads share the arrays, but each writes only its own rows.
struct ThreadData {
    // Neither array is owned, so both textures must stay alive until the threads are joined.
    std::span<const Color32> texColors;
    std::span<Color32> newColors;
    Vector2Int size;
    Vector2Int newSize;
    int start;  ///< The first row.
    int end;    ///< One past the last row.

    Color32 Source(int x, int y) const { return texColors[x + y * size.x]; }
    void Store(int x, int y, Color32 color) const {
        // Only three channels are passed on, so the source's alpha has no effect.
        newColors[x + y * newSize.x] = {color.r, color.g, color.b};
    }
};

/// The two source pixels that a new one lies between along an axis.
struct Blend {
    // Position 2.25 of 4 pixels gives low 2, high 3 and weight 0.25. On the last pixel, high is
    // held back to equal low. Both others are computed from low, so it must stay declared first.
    Blend(float position, int sourceLength)
        : low(std::min(static_cast<int>(position), sourceLength - 1)),
          high(std::min(low + 1, sourceLength - 1)),
          weight(position - static_cast<float>(low)) {}

    int low;
    int high;
    float weight;
};

void PointScale(ThreadData job) {
    for (int y = job.start; y < job.end; ++y) {
        // Multiplying first keeps the fraction until the end: going from 4 rows to 8, row 5 reads
        // 5 * 4 / 8 = 2, while 4 / 8 alone would be 0.
        const int sourceY = y * job.size.y / job.newSize.y;
        for (int x = 0; x < job.newSize.x; ++x)
            job.Store(x, y, job.Source(x * job.size.x / job.newSize.x, sourceY));
    }
}

void BilinearScale(ThreadData job) {
    // Using one less than the source's length keeps positions short of the last pixel: from 4 to
    // 8, x = 7 falls at 7 * 0.375 = 2.625, between pixels 2 and 3.
    const float ratioX = static_cast<float>(job.size.x - 1) / static_cast<float>(job.newSize.x);
    const float ratioY = static_cast<float>(job.size.y - 1) / static_cast<float>(job.newSize.y);
    // Channels are blended as they are stored, from 0 to 255, which saves converting them.
    const auto channelsAt = [&](int x, int y) {
        const Color32 pixel = job.Source(x, y);
        return Vector3(pixel.r, pixel.g, pixel.b);
    };

    for (int y = job.start; y < job.end; ++y) {
        const Blend rows(static_cast<float>(y) * ratioY, job.size.y);
        for (int x = 0; x < job.newSize.x; ++x) {
            const Blend columns(static_cast<float>(x) * ratioX, job.size.x);
            // Blends along one source row; the two results are then blended between the rows.
            const auto along = [&](int row) {
                return LerpUnclamped(channelsAt(columns.low, row), channelsAt(columns.high, row),
                                     columns.weight);
            };
            // The conversion to bytes cuts off the fraction, so adding a half first rounds to
            // nearest: 127.6 becomes 128.
            const glm::u8vec3 rounded(LerpUnclamped(along(rows.low), along(rows.high), rows.weight) + 0.5f);
            job.Store(x, y, {rounded.r, rounded.g, rounded.b});
        }
    }
}

std::shared_ptr<Texture> ThreadedScale(const Texture& tex, int newWidth, int newHeight, int processors,
                                       void (*scaleRows)(ThreadData)) {
    if (newWidth <= 0 || newHeight <= 0) {
        throw std::invalid_argument(fmt::format("A texture cannot be scaled to {}x{}", newWidth, newHeight));
    }
    auto scaled = std::make_shared<Texture>(newWidth, newHeight, TextureFormat::RGB24);
    const auto rows = [&](int start, int end) {
        return ThreadData{tex.Pixels(), scaled->Pixels(), tex.Size(), scaled->Size(), start, end};
    };

    // hardware_concurrency may return 0, so at least one worker is kept. No more than one per row
    // keeps the slice from being 0.
    const int workers = s_ScalingMode.Get() == ScalingMode::Memory ? 1 : Clamp(processors, 1, newHeight);
    const int slice = newHeight / workers;
    std::vector<std::jthread> threads;
    for (int i = 0; i < workers - 1; ++i) threads.emplace_back(scaleRows, rows(i * slice, (i + 1) * slice));
    // The last share takes the remainder: 10 rows for 4 workers make slices of 2, and rows 6 to 9
    // are done here.
    scaleRows(rows((workers - 1) * slice, newHeight));
    for (std::jthread& thread : threads) thread.join();

    scaled->Apply();
    return scaled;
}

}  // namespace

std::shared_ptr<Texture> Point(const Texture& tex, int newWidth, int newHeight, int processors) {
    return ThreadedScale(tex, newWidth, newHeight, processors, PointScale);
}

std::shared_ptr<Texture> Bilinear(const Texture& tex, int newWidth, int newHeight, int processors) {
    return ThreadedScale(tex, newWidth, newHeight, processors, BilinearScale);
}

}  // namespace Orvane::Programming::Imaging::TextureScale
