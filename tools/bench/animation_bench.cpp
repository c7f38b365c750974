/*
 * Times a frame of fifty figures whose limbs are turned by a blending animator, and a frame in
 * which plain calls set the same number of limbs. The gap between the two is roughly what sampling
 * and blending clips costs. MakeFigures builds the same hierarchy for both.
 */
#include <fmt/format.h>

#include "bench/bench_application.h"
#include "engine/animation/animator.h"
#include "engine/reflect/json.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr int FIGURES = 50;
constexpr int LIMBS = 11;

/// Each figure is a root followed by its limbs.
std::vector<std::vector<Transform*>> MakeFigures() {
    std::vector<std::vector<Transform*>> figures(FIGURES);
    for (auto& parts : figures) {
        parts.push_back(&SceneObject::Create("Figure").GetTransform());
        // Limbs 0 and 1 hang from the root, 2 and 3 from limb 0, and so on; the parent at i / 2 is
        // already in the list.
        for (int i = 0; i < LIMBS; ++i)
            parts.push_back(&SceneObject::Create(std::to_string(i), parts[i / 2]).GetTransform());
    }
    return figures;
}

// Tracks find limbs by the number MakeFigures names them with. The first and last keys are equal,
// so the loop closes without a jump.
Value Stride(float reach) {
    const Value keys =
        Json::Parse(fmt::format("[[0, [{0}, 5, 0]], [0.4, [-{0}, -5, 9]], [0.8, [{0}, 5, 0]]]", reach));
    Value::Map tracks;
    for (int i = 0; i < LIMBS; ++i) tracks.emplace_back(fmt::format("{}:rotation", i), keys);
    return Value::Map{{"loop", true}, {"tracks", tracks}};
}

void AnimateFiftyFigures(benchmark::State& state) {
    BenchApplication application;
    // A Speed of 0.5 lies midway between the clips at 0 and 1, so both have to be sampled.
    const auto controller = FromValue<std::shared_ptr<AnimatorController>>(Json::Parse(fmt::format(
        R"({{ "parameters": [["Speed", "Float", 0.5]], "states": [{{ "blend": "Speed", "clips": [[0, {}], [1, {}]] }}] }})",
        Json::Format(Stride(20)), Json::Format(Stride(50)))));
    for (const auto& parts : MakeFigures())
        parts[0]->GetObject().AddComponent<Animator>().SetController(controller);
    application.RunSeconds(0.1);
    for (auto _ : state) application.RunFrame();
}
BENCHMARK(AnimateFiftyFigures)->Unit(benchmark::kMicrosecond);

/// The floor: the same limbs, set with no clips to blend.
void PoseFiftyFigures(benchmark::State& state) {
    BenchApplication application;
    const auto figures = MakeFigures();
    float angle = 0.0f;
    for (auto _ : state) {
        angle = Repeat(angle + 1.0f, 50.0f);
        for (const auto& parts : figures) {
            for (int i = 1; i <= LIMBS; ++i) parts[i]->SetLocalEulerAngles({angle, 5, 9});
        }
        application.RunFrame();
    }
}
BENCHMARK(PoseFiftyFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
