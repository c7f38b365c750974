/*
 * Recolours the fog and the walls when the game's state changes. FollowState picks a sky into
 * material, and the subclass's ChangeMaterial reads one colour from it: at once after a win or a
 * loss, a moment later for the menu. Other states keep the last colour.
 */
#include "game/course/sky_follower.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "game/catalogue/library.h"
#include "game/course/level.h"
#include "game/flow/game_manager.h"

namespace Tollan {
namespace {

constexpr float MENU_DELAY = 0.1f;

const std::shared_ptr<Material>& SkyOfLevel() {
    const Library& library = *Library::instance;
    if (Level::instance->isInLevelBonus) return library.m_bonusSkyBox;
    return library.initialSkybox.at(library.SkyboxIndexOf(Level::instance->index));
}

}  // namespace

void SkyFollower::Reflect(Type<SkyFollower>& type) {
    type.State("material", &SkyFollower::material);
    // FollowState gives CallLater this name as a string, so the two must match. The pointer is to
    // a virtual method, so the subclass's override runs.
    type.Method("ChangeMaterial", &SkyFollower::ChangeMaterial);
}

void SkyFollower::Start() {
    GameManager::instance->onStateChange.Add(this, &SkyFollower::FollowState);
}

void SkyFollower::FollowState(State state) {
    if (state == State::MENU) {
        material = SkyOfLevel();
        CallLater("ChangeMaterial", MENU_DELAY);
    } else if (state == State::WIN || state == State::LOOSE) {
        material = state == State::WIN ? Library::instance->winSkybox : Library::instance->loseSkybox;
        ChangeMaterial();
    }
}

void FogManager::ChangeMaterial() {
    if (material) Atmosphere::Current().fogColor = material->GetColor("_SkyColor3");
}

void WallsBehaviour::ChangeMaterial() {
    if (material) GetComponent<MeshRenderer>()->OwnMaterial().SetColor(material->GetColor("_SkyColor1"));
}

}  // namespace Tollan
