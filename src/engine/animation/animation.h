#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

namespace Engine {

/// Plays one clip at a time. What a clip has set stays when it ends or is stopped; disabling stops it.
class Animation : public ClipPlayer {
public:
    static void Reflect(Type<Animation>& type);

    /// Plays the default clip, if there is one.
    void Play();
    /// Plays from the start, even a clip that is playing. While disabled, it begins when next enabled.
    void Play(std::string_view clipName);
    void Stop();

    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view clipName) const { return playing && playing->ShortName() == clipName; }

    /// Throws for a name that is none of its clips, as do `Play` and `SetTime`.
    const std::shared_ptr<AnimationClip>& GetClip(std::string_view clipName) const;
    /// Jumps to that time if the clip is playing; if not, its next play starts there.
    void SetTime(std::string_view clipName, float seconds);

    std::shared_ptr<AnimationClip> clip;                ///< The default clip.
    std::vector<std::shared_ptr<AnimationClip>> clips;  ///< Any others.
    bool playAutomatically = true;                      ///< Starts the default clip whenever it is enabled.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;

    void AutoPlay();
    void Begin(const std::shared_ptr<AnimationClip>& next);
    void ShowPose(const std::shared_ptr<AnimationClip>& shown);

    std::shared_ptr<AnimationClip> playing;
    double elapsed = 0.0;
    /// The first automatic play waits for the animation step, so that any `Awake` can still call it off.
    bool isFresh = true;
    std::map<std::string, float> startTimes;
};

}  // namespace Engine
