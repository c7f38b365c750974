/*
 * Measures what scene objects cost when they do nothing, and what it costs to copy a tree of
 * thirty of them. Both use Idle, a component without behaviour whose reflected fields give the
 * copy something to carry over.
 */
#include "bench/bench_application.h"
#include "engine/reflect/type.h"
#include "engine/scene/instantiate.h"

namespace Engine {
namespace {

struct Idle : Component {
    static void Reflect(Type<Idle>& type) {
        type.Field("partner", &Idle::partner);
        type.Field("speed", &Idle::speed);
        type.Field("offset", &Idle::offset);
    }

    Ref<Transform> partner;
    float speed = 1.0f;
    Vector3 offset;
};

/// With no objects, this is its own floor.
void IdleFrame(benchmark::State& state) {
    BenchApplication application;
    for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Idle").AddComponent<Idle>();
    application.RunSeconds(0.1);
    for (auto _ : state) application.RunFrame();
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void CopyThirtyObjects(benchmark::State& state) {
    BenchApplication application;
    TypeOf<Idle>();
    std::vector<Ref<Transform>> parts{SceneObject::Create("Root").GetTransform()};
    for (std::size_t i = 1; i < 30; ++i) {
        // Parts 1 and 2 hang from the root, and 3 to 5 from part 1. Each partner is the part made
        // just before, so the references stay inside the copied tree.
        SceneObject& part = SceneObject::Create("Part", parts[i / 3]);
        part.AddComponent<Idle>().partner = parts.back();
        parts.emplace_back(part.GetTransform());
    }
    for (auto _ : state) {
        const Ref<Transform> copy = Instantiate(parts.front());
        // Clearing away the copy is not timed, but without it the scene would grow with every
        // iteration.
        state.PauseTiming();
        copy->GetObject().Destroy();
        application.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(CopyThirtyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
