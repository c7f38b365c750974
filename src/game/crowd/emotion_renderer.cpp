/*
 * Shows flip-book emoticons on a card of its own in the scene. Load makes the card, the two Show
 * calls choose an emoticon and start it at its first frame, and Update moves the card, turns the
 * frames and counts down to Hide. Until Load has run, Update does nothing and no emoticon can be
 * chosen.
 */
#include "game/crowd/emotion_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/catalogue/library.h"

namespace Tollan {

void Emotion::Reflect(Type<Emotion>& type) {
    type.Field("name", &Emotion::name);
    type.Field("frames", &Emotion::frames);
    type.Field("speed", &Emotion::speed);
}

void EmotionRenderer::Reflect(Type<EmotionRenderer>& type) {
    type.Field("emotions", &EmotionRenderer::emotions);
    type.Field("headTransform", &EmotionRenderer::headTransform);
    type.Field("adjustment", &EmotionRenderer::adjustment);
    type.Field("size", &EmotionRenderer::size);
    type.Field("lerp", &EmotionRenderer::lerp);
    type.State("loaded", &EmotionRenderer::loaded);
    type.State("emotion", &EmotionRenderer::Shown);
    type.Method("Load", &EmotionRenderer::Load);
    type.Method(
        "Show", +[](EmotionRenderer& self, std::string name) { self.Show(name); });
    type.Method(
        "Show", +[](EmotionRenderer& self, std::string name, float duration) { self.Show(name, duration); });
    type.Method("Hide", &EmotionRenderer::Hide);
}

// The board is not made a child of the runner, so FollowHead has to move it and OnDestroy has to
// remove it. A later change of size has no effect on it.
void EmotionRenderer::Load() {
    if (std::exchange(loaded, true)) return;
    board.obj = SceneObject::Create("EmotionBoard");
    board.obj->SetActive(false);
    board.obj->GetTransform().SetLocalScale(Vector3(size));
    board.obj->GetTransform().SetPosition(headTransform->Position() + adjustment);
    board.obj->AddComponent<MeshFilter>().mesh = Library::instance->primitiveQuadMesh;
    board.mr = board.obj->AddComponent<MeshRenderer>();
    board.mr->SetSharedMaterial(Library::instance->boardMaterial);
    board.mr->shadows = ShadowCastingMode::Off;
}

void EmotionRenderer::Show(const std::string& name) {
    if (!loaded) return;
    const auto found = std::ranges::find(emotions, name, &Emotion::name);
    // An emoticon without frames counts as unknown, since ShowFrame would read frame 0 and Update
    // would take a remainder by 0.
    if (found == emotions.end() || found->frames.empty()) return Hide();

    emotion = *found;
    loop = true;
    ShowFrame(0);
    board.obj->SetActive(true);
}

void EmotionRenderer::Show(const std::string& name, float duration) {
    Show(name);
    // Must follow the plain Show, which turns loop on.
    loop = false;
    durationTimer = duration;
}

void EmotionRenderer::Hide() {
    emotion.reset();
    // OnDisable can come here before Load has made a board.
    if (board.obj) board.obj->SetActive(false);
}

void EmotionRenderer::Update() {
    if (!loaded) return;
    // Runs with no emoticon on show too, so the card is already near the head when one starts.
    FollowHead();
    if (!emotion) return;

    frameTimer += Time::Delta();
    // Three frames run 0, 1, 2, 0.
    if (frameTimer > emotion->speed) ShowFrame((frameIndex + 1) % emotion->frames.size());
    if (loop) return;
    durationTimer -= Time::Delta();
    if (durationTimer <= 0.0f) Hide();
}

void EmotionRenderer::OnDestroy() {
    if (board.obj) board.obj->Destroy();
}

void EmotionRenderer::FollowHead() {
    Transform& card = board.obj->GetTransform();
    if (const Ref<Camera> camera = Camera::Main())
        card.SetForward(card.Position() - camera->GetTransform().Position());
    // At a lerp of 5 and 0.02 s a frame the card closes a tenth of the gap, so it trails a moving
    // head.
    card.SetPosition(Lerp(card.Position(), headTransform->Position() + adjustment, lerp * Time::Delta()));
}

void EmotionRenderer::ShowFrame(std::size_t index) {
    frameIndex = index;
    frameTimer = 0.0f;
    board.mr->OwnMaterial().SetMainTexture(emotion->frames[index]);
}

}  // namespace Tollan
