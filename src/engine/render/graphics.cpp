/*
 * Composes whole frames and offers drawing into textures. `DrawFrame` first renders cameras that
 * have a target texture, then the screen's cameras into a multisampled scene, resolves that into a
 * pooled target and lays the overlay on top. The window, captures and screenshots each call it, so
 * each draws the frame anew. Cameras that accumulate are left out of it and drawn once in
 * `FinishFrame`, so that a capture adds no extra layer to their targets.
 */
#include "engine/render/graphics.h"

#include "engine/core/errors.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/drawing/camera_pass.h"
#include "engine/render/gl/gpu.h"

namespace Engine::Graphics {
namespace {

using Gl::Gpu;

constexpr GLuint WINDOW_FRAMEBUFFER = 0;
constexpr std::size_t MOST_TAPS = 4;

struct State {
    std::vector<std::shared_ptr<RenderTexture>> spareTargets;  ///< Those that nobody else holds are free.
    std::vector<Path> wantedScreenshots;
    FrameStats lastFrame;
    Vector2Int frameSize;
};

ClassWide<State> state;

bool PaintsBackground(const Camera& camera) {
    return camera.clear != ClearMode::Nothing;
}

/// Such a camera piles its frames up in its target, so it may not miss one.
bool Accumulates(const Camera& camera) {
    return camera.targetTexture && !PaintsBackground(camera);
}

void DrawScreenCameras(const Gl::Target& frame) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->targetTexture != nullptr; });
    if (cameras.empty()) {
        frame.Bind(frame.Area());
        return Gl::Clear(Colors::BLACK);
    }

    Gl::Target& scene = Gpu::Get().SceneTarget(frame.Size());
    // Unless the first camera paints the whole scene, the rest could show leftovers of earlier
    // drawing.
    if (cameras.front()->PixelRect() != scene.Area() || !PaintsBackground(*cameras.front())) {
        scene.Bind(scene.Area());
        Gl::Clear(Colors::BLACK);
    }
    for (const Ref<Camera>& camera : cameras) DrawCamera(*camera, scene);
    scene.CopyTo(frame);
    // The copy changed the framebuffer bindings and switched the scissor off, so the frame is
    // bound afresh before it is cleared and drawn on.
    frame.Bind(frame.Area());
    Gl::Clear(std::nullopt);  // The UI's masks need an empty stencil.
}

std::shared_ptr<RenderTexture> DrawFrame() {
    Gpu& gpu = Gpu::Get();
    gpu.DropDestroyedAssets();
    gpu.stats = {};
    // A window without area still gets a target of at least one pixel.
    const Vector2Int size = glm::clamp(Vector2Int(Screen::Size()), 1, Texture::MAX_SIZE);
    // Targets of the old size are unlikely to be asked for again. One that is still held elsewhere
    // outlives the pool's pointer.
    if (std::exchange(state->frameSize, size) != size) state->spareTargets.clear();

    // These go first, so that materials on the screen which show their textures get this frame's
    // picture.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->targetTexture && !Accumulates(*camera)) Render(*camera);
    }
    std::shared_ptr<RenderTexture> frame = TemporaryTarget(size.x, size.y);
    DrawScreenCameras(gpu.TargetOf(*frame));

    // The UI has soft edges of its own, so it is spared the cost of multisampling.
    FlatTriangles overlay;
    Overlay::onScreen->Raise(overlay);
    Draw(*frame, overlay);

    // Taken here, so that draws made outside a frame do not change the reported figures.
    state->lastFrame = gpu.stats;
    return frame;
}

}  // namespace

std::shared_ptr<Texture> CaptureScreen() {
    const std::shared_ptr<RenderTexture> frame = DrawFrame();
    auto picture = std::make_shared<Texture>(frame->Width(), frame->Height(), TextureFormat::RGB24);
    Gpu::Get().TargetOf(*frame).Read(picture->Pixels());
    // The colours already show what is on the screen, so leftover alpha must not make the picture
    // see-through.
    for (Color32& pixel : picture->Pixels()) pixel.a = 255;
    return picture;
}

void ReadScreenPixels(Vector2Int corner, Texture& destination) {
    const std::shared_ptr<Texture> screen = CaptureScreen();
    const Rect area = Rect::FromCorners({}, screen->Size());
    // Keeps the sums below from overflowing. With a corner of (-2, 0), columns 0 and 1 lie off the
    // screen and column 2 maps to the screen's column 0.
    corner = glm::clamp(corner, -Texture::MAX_SIZE, Texture::MAX_SIZE);
    for (int y = 0; y < destination.Height(); ++y) {
        for (int x = 0; x < destination.Width(); ++x) {
            const Vector2Int from = corner + Vector2Int(x, y);
            destination.SetPixel(x, y,
                                 area.Contains(from) ? screen->GetPixel(from.x, from.y) : Colors::CLEAR);
        }
    }
    destination.Apply();
}

void SaveScreenshot(const Path& file) {
    // Only queued: `FinishFrame` draws and writes it.
    state->wantedScreenshots.push_back(file);
}

FrameStats LastFrameStats() {
    return state->lastFrame;
}

void Render(const Camera& camera) {
    // Holding the pointer keeps the target alive for the whole draw.
    const std::shared_ptr<RenderTexture> target = camera.targetTexture;
    if (!target) throw std::logic_error(camera.Describe() + " has no target texture");
    DrawCamera(camera, Gpu::Get().TargetOf(*target));
}

void ReadBack(RenderTexture& texture) {
    Gpu::Get().TargetOf(texture).Read(texture.Pixels());
    for (Color32& pixel : texture.Pixels()) {
        // A pixel without alpha has no colour to restore, and would divide by zero.
        if (pixel.a == 0) continue;
        // Undoes the premultiplying: 100 at alpha 128 is scaled by 1.99 to about 199. What was
        // lost in rounding to bytes does not come back.
        const float restore = 255.0f / pixel.a;
        pixel = Color32::From(pixel.ToColor() * Color{restore, restore, restore, 1.0f});
    }
}

void Clear(RenderTexture& target, Color color) {
    const Gl::Target& device = Gpu::Get().TargetOf(target);
    device.Bind(device.Area());
    Gl::Clear(color);
}

void Draw(RenderTexture& target, const FlatTriangles& triangles) {
    const Gl::Target& device = Gpu::Get().TargetOf(target);
    device.Bind(device.Area());
    Gpu::Get().Draw(ViewUniforms(device.Area()), triangles);
}

void Blit(const std::shared_ptr<Texture>& source, RenderTexture& destination,
          const std::shared_ptr<Material>& material, std::span<const Vector2> taps) {
    // GL leaves the result undefined when a draw samples the texture it writes to.
    if (!source || source.get() == &destination)
        throw std::invalid_argument("a blit needs another texture to read");
    if (taps.size() > MOST_TAPS) throw std::invalid_argument("a blit takes four taps at most");
    std::array<Vector2, MOST_TAPS> offsets;
    // From source pixels to texture coordinates: a tap of (1, 0) on a source 256 wide becomes
    // about (0.0039, 0).
    for (std::size_t i = 0; i < taps.size(); ++i) offsets[i] = taps[i] / Vector2(source->Size());

    // Blending over a clear target copies alpha as well, whatever the material's own blend mode.
    const std::shared_ptr<Material> blending = material ? material->Copy() : nullptr;
    // Set on the copy, so that the caller's material keeps its own mode.
    if (blending) blending->blend = BlendMode::Alpha;
    FlatTriangles cover;
    cover.AddRect({.material = blending, .texture = source}, Rect::FromCorners({}, destination.Size()),
                  {.extra0 = {offsets[0], offsets[1]}, .extra1 = {offsets[2], offsets[3]}});
    Clear(destination);
    Draw(destination, cover);
}

std::shared_ptr<RenderTexture> TemporaryTarget(int width, int height) {
    for (const std::shared_ptr<RenderTexture>& spare : state->spareTargets) {
        // A count of one means that only the pool holds it. Callers must therefore keep the
        // pointer while they use the target, or the next request of that size may get the same
        // one.
        if (spare.use_count() == 1 && spare->Size() == Vector2Int(width, height)) return spare;
    }
    return state->spareTargets.emplace_back(std::make_shared<RenderTexture>(width, height));
}

bool IsSupported(const Shader& shader) {
    Gpu& gpu = Gpu::Get();
    try {
        // The answer covers the textured variant alone. Errors other than `LoadError` pass through
        // to the caller.
        gpu.ProgramOf(shader, {.textured = true});
        return true;
    } catch (const LoadError&) {
        return false;
    }
}

void DrawToWindow() {
    // The temporary pointer lives until the end of the statement, so the pool cannot hand out the
    // target before the copy is done.
    Gpu::Get().TargetOf(*DrawFrame()).CopyTo(WINDOW_FRAMEBUFFER);
}

void FinishFrame() {
    for (const Ref<Camera>& camera : Camera::All()) {
        if (Accumulates(*camera)) Render(*camera);
    }
    // The list is emptied before the loop, so a request made while capturing waits for the next
    // call. Each file is guarded by itself, so that one failure does not stop the rest.
    for (const Path& file : std::exchange(state->wantedScreenshots, {})) {
        Guarded(nullptr, [&] { WriteFile(file, CaptureScreen()->EncodePng()); });
    }
    DebugLines::DropExpired();
}

}  // namespace Engine::Graphics
