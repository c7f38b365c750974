/*
 * Drives one clip at a time on an object. Both forms of `Play` end in `Begin`, which picks the
 * start time and, while enabled, shows the first pose at once. From then on `Advance` moves
 * `elapsed`, poses the object through the mixer and makes the clip's timed calls. `playing` is
 * null whenever nothing runs.
 */
#include "engine/animation/animation.h"

#include "engine/reflect/type.h"

namespace Engine {

void Animation::Reflect(Type<Animation>& type) {
    type.Field("clip", &Animation::clip);
    type.Field("clips", &Animation::clips);
    type.Field("playAutomatically", &Animation::playAutomatically);
    type.State("isPlaying", [](Animation& self) { return self.IsPlaying(); });
    type.Method(
        "Play", +[](Animation& self) { self.Play(); });
    type.Method(
        "Play", +[](Animation& self, const std::string& clipName) { self.Play(clipName); });
    type.Method("Stop", &Animation::Stop);
}

void Animation::Play() {
    if (clip) Begin(clip);
}

void Animation::Play(std::string_view clipName) {
    Begin(GetClip(clipName));
}

void Animation::Stop() {
    playing.reset();
    isFresh = false;
}

const std::shared_ptr<AnimationClip>& Animation::GetClip(std::string_view clipName) const {
    if (clip && clip->ShortName() == clipName) return clip;
    for (const auto& other : clips) {
        if (other && other->ShortName() == clipName) return other;
    }
    throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", Describe(), clipName));
}

void Animation::SetTime(std::string_view clipName, float seconds) {
    if (const auto& wanted = GetClip(clipName); wanted == playing) {
        elapsed = seconds;
    } else {
        // Kept under the full name. `Begin` extracts the entry, so it serves one play only.
        startTimes[wanted->name] = seconds;
    }
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    // Disabling clears `isFresh` through `Stop`, so later enablings start the clip here, while the
    // first leaves it to `Advance`.
    if (!isFresh) AutoPlay();
}

void Animation::OnDisable() {
    ClipPlayer::OnDisable();
    Stop();
}

void Animation::Advance(float seconds) {
    if (std::exchange(isFresh, false)) AutoPlay();
    if (!playing) return;
    const std::shared_ptr<AnimationClip> current = playing;
    const double from = elapsed;
    const double to = elapsed += seconds;
    // `current` and `elapsed` outlast `Stop`, so the last pose is still shown. With a length of 1,
    // a step from 0.9 to 1.0 goes on playing, because a call due at 1.0 falls in the next step.
    if (!current->Loops() && to > current->Length()) Stop();
    ShowPose(current);
    current->MakeCalls(GetTransform(), from, to);
}

void Animation::AutoPlay() {
    if (playAutomatically && !playing) Play();
}

void Animation::Begin(const std::shared_ptr<AnimationClip>& next) {
    const auto startTime = startTimes.extract(next->name);
    playing = next;
    elapsed = startTime ? startTime.mapped() : 0.0f;
    if (IsActiveAndEnabled()) ShowPose(next);
}

void Animation::ShowPose(const std::shared_ptr<AnimationClip>& shown) {
    mixer.Add(GetTransform(), shown, elapsed, 1.0f);
    mixer.Apply(ClipMixer::Undriven::Keep);
}

}  // namespace Engine
