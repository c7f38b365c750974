#pragma once

#include <optional>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/tollan.h"

namespace Tollan {

/// A flip-book emoticon.
struct Emotion {
    static void Reflect(Type<Emotion>& type);

    std::string name;
    std::vector<std::shared_ptr<Texture>> frames;
    float speed = 0.0f;  ///< Seconds a frame.
};

/// The card that an emoticon is drawn on.
struct Board {
    Ref<SceneObject> obj;
    Ref<MeshRenderer> mr;
};

/// Floats an emoticon over a runner's head.
class EmotionRenderer : public Component {
public:
    static void Reflect(Type<EmotionRenderer>& type);

    /// Makes the board. Until then nothing is shown.
    void Load();
    /// Loops until hidden. An unknown name hides the board.
    void Show(const std::string& name);
    void Show(const std::string& name, float duration);
    void Hide();
    /// The name of the emoticon on show; empty for none.
    std::string Shown() const { return emotion ? emotion->name : ""; }

    std::vector<Emotion> emotions;
    Ref<Transform> headTransform;
    Vector3 adjustment;  ///< From the head to the board.
    float size = 1.0f;
    float lerp = 5.0f;  ///< How briskly the board follows.

private:
    void Update() override;
    void OnDisable() override { Hide(); }
    void OnDestroy() override;

    void FollowHead();
    void ShowFrame(std::size_t index);

    Board board;
    std::optional<Emotion> emotion;
    std::size_t frameIndex = 0;
    float frameTimer = 0.0f;
    float durationTimer = 0.0f;
    bool loop = false;
    bool loaded = false;
};

}  // namespace Tollan
