#pragma once

#include "frame/game_template/state_manager.h"

namespace Orvane::GameTemplate::Snippets {

class Library : public Programming::Patterns::SingletonBehaviour<Library> {
public:
    static void Reflect(Type<Library>& type);

    std::vector<Ref<SceneObject>> m_Levels;  ///< Templates, played in turn and then from the first again.
};

/// Builds the record's level, afresh whenever the menu comes back from anything but the settings.
class LevelManager : public Programming::Patterns::SingletonBehaviour<LevelManager> {
public:
    static void Reflect(Type<LevelManager>& type);

    Ref<Transform> m_Parent;

private:
    void Start() override;

    void OnStateChange(State state);
    void CreateLevel();
};

}  // namespace Orvane::GameTemplate::Snippets
