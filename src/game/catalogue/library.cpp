/*
 * Holds one shared catalogue of traps, skins, sounds and materials, reached through `instance`.
 * The Reflect functions tie the members to names, and the two lookups turn a list into an index,
 * one by a random draw and the other by the level.
 */
#include "game/catalogue/library.h"

#include "game/common/draw_one.h"

namespace Tollan {

void TrapData::Reflect(Type<TrapData>& type) {
    type.Field("name", &TrapData::name);
    type.Field("trapTemplate", &TrapData::trapTemplate);
    type.Field("sprite", &TrapData::sprite);
    type.Field("available", &TrapData::available);
}

void SoundAudioClip::Reflect(Type<SoundAudioClip>& type) {
    type.Field("sound", &SoundAudioClip::sound);
    type.Field("audioClip", &SoundAudioClip::audioClip);
}

void Library::Reflect(Type<Library>& type) {
    type.Field("segmentTemplate", &Library::segmentTemplate);
    type.Field("traps", &Library::traps);
    type.Field("skins", &Library::skins);
    type.Field("soundAudioClipArray", &Library::soundAudioClipArray);
    type.Field("runnerMaterial", &Library::runnerMaterial);
    type.Field("burnedColor", &Library::burnedColor);
    type.Field("flameParticle", &Library::flameParticle);
    type.Field("primitiveQuadMesh", &Library::primitiveQuadMesh);
    type.Field("boardMaterial", &Library::boardMaterial);
    type.Field("initialSkybox", &Library::initialSkybox);
    type.Field("m_bonusSkyBox", &Library::m_bonusSkyBox);
    type.Field("winSkybox", &Library::winSkybox);
    type.Field("loseSkybox", &Library::loseSkybox);
    type.Field("filterColor", &Library::filterColor);
    type.Field("transparent", &Library::transparent);
    type.Field("ownedItemBackgroundColor", &Library::ownedItemBackgroundColor);
    type.Field("unownedItemBackgroundColor", &Library::unownedItemBackgroundColor);
    type.Field("hightlightItemBackgroundColor", &Library::hightlightItemBackgroundColor);
}

// Draws among the available indices only, with equal chances: if trap 1 of 0 to 3 is unavailable,
// 0, 2 and 3 get a third each.
int Library::GetRandomAvailableTrapIndex() const {
    std::vector<int> available;
    for (int index = 0; index < std::ssize(traps); ++index) {
        if (traps[index].available) available.push_back(index);
    }
    // DrawOne returns a reference into the local list; returning an int copies the value before
    // the list goes.
    return DrawOne(available);
}

// Levels beyond the list wrap round: with 3 skyboxes, level 7 gets 7 % 3 = 1. The empty test
// avoids a division by zero, and the 0 it yields then matches no entry.
int Library::SkyboxIndexOf(int level) const {
    return level < 0 || initialSkybox.empty() ? 0 : level % static_cast<int>(initialSkybox.size());
}

}  // namespace Tollan
