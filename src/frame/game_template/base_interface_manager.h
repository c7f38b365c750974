#pragma once

#include "foundation/patterns/singleton_behaviour.h"
#include "ui/feedback/flash_effect.h"
#include "ui/motion/shaker.h"
#include "ui/sequences/tween_director.h"

namespace Orvane::GameTemplate {

/// Base of the interface manager `T`: the screens of a template game, and the sequences that show them.
template <class T>
class BaseInterfaceManager : public Programming::Patterns::SingletonBehaviour<T> {
public:
    using Director = Ref<Animation::Tweening::TweenDirector>;

    static void Reflect(Type<BaseInterfaceManager>& type) {
        type.Field("delayBetweenNextAd", &BaseInterfaceManager::delayBetweenNextAd);
        type.Field("levelBeforeFirstAd", &BaseInterfaceManager::levelBeforeFirstAd);
        type.Field("m_Flash", &BaseInterfaceManager::m_Flash);
        type.Field("m_Shaker", &BaseInterfaceManager::m_Shaker);
        type.Field("m_CNV_MENU", &BaseInterfaceManager::m_CNV_MENU);
        type.Field("m_CNV_INGAME", &BaseInterfaceManager::m_CNV_INGAME);
        type.Field("m_CNV_WIN", &BaseInterfaceManager::m_CNV_WIN);
        type.Field("m_SequenceWin", &BaseInterfaceManager::m_SequenceWin);
        type.Field("m_CNV_LOSE", &BaseInterfaceManager::m_CNV_LOSE);
        type.Field("m_SequenceLose", &BaseInterfaceManager::m_SequenceLose);
        type.Field("m_CNV_SETTINGS", &BaseInterfaceManager::m_CNV_SETTINGS);
        type.Field("m_SequenceSettingsAppear", &BaseInterfaceManager::m_SequenceSettingsAppear);
        type.Field("m_SequenceSettingsDisappear", &BaseInterfaceManager::m_SequenceSettingsDisappear);
        type.Field("m_CNV_LEVEL", &BaseInterfaceManager::m_CNV_LEVEL);
        type.Field("m_CNV_COINS", &BaseInterfaceManager::m_CNV_COINS);
        type.State("securityOnNextClicked", &BaseInterfaceManager::securityOnNextClicked);
        type.Method("Flash", &BaseInterfaceManager::Flash);
        type.Method("Shake", &BaseInterfaceManager::Shake);
    }

    void Flash(float time = 1.0f) { m_Flash->Flash(time); }
    void Shake() { m_Shaker->Shake(); }

    float delayBetweenNextAd = 1.0f;     ///< Seconds from a click on next or retry to the interstitial.
    int levelBeforeFirstAd = 2;          ///< There are none up to this level index.
    bool securityOnNextClicked = false;  ///< Next or retry has been clicked since the last menu.
    Ref<UI::Widgets::FlashEffect> m_Flash;
    Ref<UI::Widgets::Shaker> m_Shaker;
    Ref<SceneObject> m_CNV_MENU;
    Ref<SceneObject> m_CNV_INGAME;
    Ref<SceneObject> m_CNV_WIN;
    Director m_SequenceWin;  ///< Optional.
    Ref<SceneObject> m_CNV_LOSE;
    Director m_SequenceLose;  ///< Optional.
    Ref<SceneObject> m_CNV_SETTINGS;
    Director m_SequenceSettingsAppear;
    Director m_SequenceSettingsDisappear;
    Ref<SceneObject> m_CNV_LEVEL;
    Ref<SceneObject> m_CNV_COINS;

protected:
    BaseInterfaceManager() = default;

    /// Waits a frame at least. A later request does not cancel an earlier one.
    void SetActiveAfter(const Ref<SceneObject>& obj, bool active, float time = 0.0f) {
        this->StartRoutine(WaitBeforeSetActive(obj, active, time));
    }

private:
    static Routine WaitBeforeSetActive(Ref<SceneObject> obj, bool active, float time) {
        co_await Seconds(time);
        obj->SetActive(active);
    }
};

}  // namespace Orvane::GameTemplate
