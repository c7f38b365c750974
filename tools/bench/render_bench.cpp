/*
 * Times the drawing of figures and flames, and the simulation of flames apart from drawing. The
 * drawing benchmarks build a lit stage, scatter their objects around the origin and hand over to
 * DrawFrames, which captures the screen over and over and reports the counts of the last frame.
 * SimulateFlames skips the stage and times whole application frames instead.
 */
#include "bench/bench_application.h"
#include "engine/reflect/json.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

constexpr int LIMBS = 11;

/// A track under the sky, lit and seen as in the game.
void BuildStage() {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 45.0f;
    camera.GetTransform().SetEulerAngles({25.0f, -110.0f, 0.0f});
    // Backs away from the origin along the view, which keeps the origin in the middle of the
    // picture. The rotation has to be set first, since Forward depends on it.
    camera.GetTransform().SetPosition(camera.GetTransform().Forward() * -25.0f);
    SceneObject::Create("Sun").AddComponent<Sun>().GetTransform().SetEulerAngles({55.0f, -60.0f, 0.0f});
    Atmosphere::Current().skybox = Resources::Load<Material>("sky");

    MeshRenderer& track = SceneObject::Create("Track").AddComponent<MeshRenderer>();
    track.mesh = Resources::Load<Mesh>("cube");
    track.GetTransform().SetLocalScale({6.0f, 0.2f, 50.0f});
}

// Scatters objects over an area of 5 by 8 around the point the camera looks at.
Transform& PlaceOnTrack(SceneObject& object) {
    object.GetTransform().SetPosition({Random::Range(-2.5f, 2.5f), 0.3f, Random::Range(-4.0f, 4.0f)});
    return object.GetTransform();
}

/// Each limb has a mesh of its own, of 80 triangles.
void AddFigures(std::int64_t count) {
    const auto skin = std::make_shared<Material>();
    skin->receivesShadows = false;
    skin->SetMainTexture(Resources::Load<Texture>("skins/sailor"));
    const Value limb = Json::Parse(
        R"({"parts": [{"shape": "Capsule", "size": [0.3, 0.6, 0.3], "segments": 10, "rings": 4}]})");
    std::array<std::shared_ptr<Mesh>, LIMBS> meshes;
    // The eleven meshes are equal but separate, and are made once: limb j of every figure uses
    // `meshes[j]`, so 50 figures have 550 pieces but still 11 meshes.
    for (std::shared_ptr<Mesh>& mesh : meshes) ReadValue(mesh, limb);

    for (std::int64_t i = 0; i < count; ++i) {
        JointedRenderer& figure = SceneObject::Create("Figure").AddComponent<JointedRenderer>();
        figure.SetSharedMaterial(skin);
        const Ref<Transform> root = PlaceOnTrack(figure.GetObject());
        for (int j = 0; j < LIMBS; ++j) {
            Transform& bone = SceneObject::Create("Limb", root).GetTransform();
            // Integer division comes first, so the limbs form rows of three, two units apart
            // before scaling. Limb 10 gets 10 / 3 * 2 = 6 and 10 % 3 = 1, which is (0, 1.32,
            // 0.22).
            bone.SetLocalPosition(Vector3(0, j / 3 * 2, j % 3) * 0.22f);
            figure.pieces.push_back({bone, meshes[j]});
        }
    }
}

void AddFlames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        ParticleSystem& flame = SceneObject::Create("Flame").AddComponent<ParticleSystem>();
        PlaceOnTrack(flame.GetObject());
        flame.texture = Resources::Load<Texture>("particles/flame");
        flame.loop = true;
        // With a lifetime of 0.4 this keeps about 5 * 0.4 = 2 particles alive in a flame, so the
        // load lies in the number of systems.
        flame.rate = 5.0f;
        flame.lifetime = {0.4f};
    }
}

/// The time includes reading the pixels back, which is what waits for the device.
void DrawFrames(benchmark::State& state) {
    // One capture ahead of the loop keeps first-time work out of the measurement.
    Graphics::CaptureScreen();
    for (auto _ : state) Graphics::CaptureScreen();
    state.counters["draw_calls"] = Graphics::LastFrameStats().drawCalls;
    state.counters["triangles"] = Graphics::LastFrameStats().triangles;
}

/// With no figures, this is its own floor.
void DrawFigures(benchmark::State& state) {
    BenchApplication application;
    BuildStage();
    AddFigures(state.range(0));
    DrawFrames(state);
}
// Process time counts the work of all threads, and real time also covers the wait for the device.
BENCHMARK(DrawFigures)
    ->Arg(0)
    ->Arg(5)
    ->Arg(50)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void DrawFlames(benchmark::State& state) {
    BenchApplication application;
    BuildStage();
    AddFlames(state.range(0));
    // Longer than a particle lives, so births and deaths have evened out before the first capture.
    application.RunSeconds(1.0);
    DrawFrames(state);
}
BENCHMARK(DrawFlames)->Arg(2000)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void SimulateFlames(benchmark::State& state) {
    BenchApplication application;
    AddFlames(state.range(0));
    application.RunSeconds(1.0);
    for (auto _ : state) application.RunFrame();
}
BENCHMARK(SimulateFlames)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
