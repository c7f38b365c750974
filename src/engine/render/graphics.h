#pragma once

#include "engine/core/files.h"
#include "engine/render/overlay.h"

/// Drawing on request. Whatever here touches pixels makes a GL context if the run has none.
namespace Engine::Graphics {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;  ///< Those of the shadow map included.
};

/// Draws the frame as it stands and gives its pixels.
std::shared_ptr<Texture> CaptureScreen();
/// Draws the frame and copies the area that starts at `corner` into all of `destination`, which is applied.
/// What lies off the screen comes out clear.
void ReadScreenPixels(Vector2Int corner, Texture& destination);
/// Saves the frame as a PNG once it is complete. A failure is logged.
void SaveScreenshot(const Path& file);
/// Of the frame drawn last.
FrameStats LastFrameStats();

/// Draws a camera, enabled or not, into its target texture now. Throws when it has none.
void Render(const Camera& camera);
/// Brings the texture's pixels up to date with what was drawn into it.
void ReadBack(RenderTexture& texture);
/// Clears colour and depth.
void Clear(RenderTexture& target, Color color = Colors::CLEAR);
/// Draws triangles that are given in the target's pixels, from its bottom left.
void Draw(RenderTexture& target, const FlatTriangles& triangles);
/// Stretches `source` over all of `destination`, through `material` if there is one. Its shader gets up to
/// four `taps`, offsets in source pixels, as texture offsets in `aExtra0` and `aExtra1`: see the shader
/// "blur".
void Blit(const std::shared_ptr<Texture>& source, RenderTexture& destination,
          const std::shared_ptr<Material>& material = {}, std::span<const Vector2> taps = {});
/// A target with any content, from a pool. Dropping the pointer gives it back.
std::shared_ptr<RenderTexture> TemporaryTarget(int width, int height);
/// Whether the device can compile it.
bool IsSupported(const Shader& shader);

// For the frame loop.

/// Draws the frame into the window.
void DrawToWindow();
/// Does what must happen whether or not the frame was drawn.
void FinishFrame();

}  // namespace Engine::Graphics
