/*
 * Times the main costs of a user interface on a sample screen: an idle frame, a hit test and the
 * gathering of triangles. A last benchmark, without the screen, loads a font and fetches its
 * capital letters.
 */
#include "bench/bench_application.h"
#include "engine/render/overlay.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

struct KitScreen : BenchApplication {
    KitScreen() {
        GetApplication().LoadScene("samples/ui_kit");
        RunSeconds(0.1);
    }
};

/// Its floor is `IdleFrame/0`.
void UiIdleFrame(benchmark::State& state) {
    KitScreen screen;
    for (auto _ : state) screen.RunFrame();
}
BENCHMARK(UiIdleFrame)->Unit(benchmark::kMicrosecond);

void UiHitTest(benchmark::State& state) {
    KitScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast({270.0f, 480.0f}));
}
BENCHMARK(UiHitTest)->Unit(benchmark::kMicrosecond);

void UiTriangles(benchmark::State& state) {
    KitScreen screen;
    FlatTriangles triangles;
    for (auto _ : state) {
        // Without this, triangles would pile up over the iterations, and the batch count below
        // would not be that of one pass.
        triangles.Clear();
        Overlay::onScreen->Raise(triangles);
    }
    state.counters["batches"] = triangles.Batches().size();
}
BENCHMARK(UiTriangles)->Unit(benchmark::kMicrosecond);

void UiFontAndAlphabet(benchmark::State& state) {
    BenchApplication application;
    const std::string bytes = ReadFile(DataFolder::Find("fonts/heavy.otf").value());
    for (auto _ : state) {
        // A new font each time, so no glyph is left over from the last round; the file is read
        // once, outside the timing.
        Font font(bytes);
        for (char32_t code = U'A'; code <= U'Z'; ++code) font.GlyphOf(code);
    }
}
BENCHMARK(UiFontAndAlphabet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
