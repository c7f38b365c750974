#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "game/catalogue/skin.h"
#include "game/feedback/sound_manager.h"
#include "game/tollan.h"

namespace Tollan {

struct TrapData {
    static void Reflect(Type<TrapData>& type);

    std::string name;
    Ref<SceneObject> trapTemplate;
    std::shared_ptr<Sprite> sprite;
    bool available = true;  ///< Whether generated levels may draw it.
};

struct SoundAudioClip {
    static void Reflect(Type<SoundAudioClip>& type);

    SoundManager::Sound sound = Sound::Null;
    std::vector<std::shared_ptr<AudioClip>> audioClip;  ///< The first is the one played.
};

/// The designer's catalogues and shared assets. The game only reads it.
class Library : public Component {
public:
    static void Reflect(Type<Library>& type);

    /// Throws when no trap is available.
    int GetRandomAvailableTrapIndex() const;
    /// The entry of `initialSkybox` for the level of this index.
    int SkyboxIndexOf(int level) const;

    static inline ClassWide<Ref<Library>> instance;

    Ref<SceneObject> segmentTemplate;
    std::vector<TrapData> traps;
    std::vector<Skin> skins;
    std::vector<SoundAudioClip> soundAudioClipArray;

    std::shared_ptr<Material> runnerMaterial;
    Color burnedColor;
    Ref<SceneObject> flameParticle;
    std::shared_ptr<Mesh> primitiveQuadMesh;  ///< Of the emoticon boards.
    std::shared_ptr<Material> boardMaterial;

    std::vector<std::shared_ptr<Material>> initialSkybox;
    std::shared_ptr<Material> m_bonusSkyBox;
    std::shared_ptr<Material> winSkybox;
    std::shared_ptr<Material> loseSkybox;

    Color filterColor;  ///< Dims the screen behind a highlighted element.
    Color transparent = Colors::CLEAR;
    Color ownedItemBackgroundColor;
    Color unownedItemBackgroundColor;
    Color hightlightItemBackgroundColor;

private:
    void Awake() override { instance = this; }
};

}  // namespace Tollan
