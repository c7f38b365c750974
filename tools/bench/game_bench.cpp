#include "bench/bench_application.h"
#include "engine/render/graphics.h"
#include "game/course/level.h"
#include "game/flow/game_manager.h"

namespace Tollan {
namespace {

constexpr int LAST_LISTED_LEVEL = 39;  // Five segments and fifty runners.

void BuildLevel(int index) {
    Level::instance->index = index;
    Level::instance->Load(index);
    GameManager::instance->Initialize();
}

void OpenMenuOf(BenchApplication& application, int index) {
    application.GetApplication().LoadScene("game");
    application.RunSeconds(0.5);
    BuildLevel(index);
    application.RunSeconds(2.0);
}

/// With the two frames that free the old level and start the new one.
void BuildNextLevel(benchmark::State& state) {
    BenchApplication application;
    OpenMenuOf(application, LAST_LISTED_LEVEL);
    int index = LAST_LISTED_LEVEL;
    for (auto _ : state) {
        BuildLevel(++index);
        application.RunFrame();
        application.RunFrame();
    }
}
BENCHMARK(BuildNextLevel)->Unit(benchmark::kMillisecond);

/// The whole crowd on screen, as it reaches the first trap.
void DrawGame(benchmark::State& state) {
    BenchApplication application;
    OpenMenuOf(application, LAST_LISTED_LEVEL);
    GameManager::instance->Play();
    application.RunSeconds(2.0);
    Graphics::CaptureScreen();
    for (auto _ : state) Graphics::CaptureScreen();
    state.counters["draw_calls"] = Graphics::LastFrameStats().drawCalls;
    state.counters["triangles"] = Graphics::LastFrameStats().triangles;
}
BENCHMARK(DrawGame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tollan
