#include "bench/bench_application.h"
#include "math/imaging/texture_scale.h"
#include "math/marching/marching_cubes_grid.h"
#include "math/marching/marching_squares_grid.h"
#include "math/random/random.h"

namespace Orvane::Programming {
namespace {

/// A dig of radius 5 cells and its rebuild, on a grid of that many cells a side. The smallest is the floor.
template <class Grid>
void DigAndRebuild(benchmark::State& state) {
    BenchApplication application;
    Grid& grid = SceneObject::Create("Grid").AddComponent<Grid>();
    const auto side = static_cast<float>(state.range(0));
    grid.m_Resolution = 1;
    grid.m_WorldSize = decltype(grid.m_WorldSize)(side);
    grid.Initialize();
    application.RunFrame();

    // The same place among the chunks, whatever the size.
    const Vector3 center(16.0f - side / 2.0f);
    for (auto _ : state) {
        grid.Dig(center, 5.0f);
        grid.UpdateGrid();
    }
}
BENCHMARK(DigAndRebuild<MarchingCubes::MarchingCubesGrid>)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(DigAndRebuild<MarchingSquares::MarchingSquaresGrid>)
    ->Arg(32)
    ->Arg(128)
    ->Unit(benchmark::kMicrosecond);

/// To 2048 x 2048, on that many threads.
void ScaleBilinear(benchmark::State& state) {
    BenchApplication application;
    const Texture source(2048, 2048);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Imaging::TextureScale::Bilinear(source, 2048, 2048, state.range(0)));
    }
}
BENCHMARK(ScaleBilinear)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Every one of that many numbers, in the order drawn. The smallest is the floor.
void PickAllDistinct(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Math::LehmerRandom random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Math::Random::GetRandomNonDuplicateInts(0, count - 1, count, &random));
    }
}
BENCHMARK(PickAllDistinct)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Orvane::Programming
