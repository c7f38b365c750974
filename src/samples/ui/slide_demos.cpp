/*
 * Slides buttons, pages and tiles over the screen's edges, on request. Each request first asks
 * whether something it would move, or the parent of that, is still being tweened, and is dropped
 * if so, not queued. The two helpers for this question are shared by the button and the page demo.
 */
#include "samples/ui/slide_demos.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "ui/tween/tween_presets.h"

namespace Orvane::Demos {
namespace {

using namespace Animation::Tweening;

constexpr int TILE_COUNT = 4;
constexpr int EDGE_COUNT = 4;
constexpr float TILE_SECONDS = 0.4f;

// A slide takes the place where it finds its rectangle for that rectangle's home, and returns it there in
// the world. So none may start on a rectangle that is under way, or move the page from under a tile that is.

bool IsSliding(const Transform* rect) {
    // A rectangle without a parent passes null here, which counts as still.
    return rect && Tweens::IsTweening(*rect);
}

bool IsPageBusy(const RectTransform& page) {
    // Looks at the page and its direct children, not deeper.
    return IsSliding(&page) || std::ranges::any_of(page.Children(), IsSliding);
}

}  // namespace

void TweenExtensionsButton::Reflect(Type<TweenExtensionsButton>& type) {
    type.Field("m_Direction", &TweenExtensionsButton::m_Direction);
}

void TweenExtensionsButton::Awake() {
    GetObject().AddComponent<Button>().onClick.Add(this, &TweenExtensionsButton::Leave);
}

void TweenExtensionsButton::Leave() {
    // The parent counts too: if the page moves, the place where the button is now isn't its home.
    if (IsSliding(&GetRect()) || IsSliding(GetRect().Parent().Get())) return;
    TweenPresets::TweenPreset_MoveOutOfScreen_InBack(GetRect(), m_Direction);
}

void TweenExtensionsDemo::Reflect(Type<TweenExtensionsDemo>& type) {
    type.Field("canvas1", &TweenExtensionsDemo::canvas1);
    type.Field("canvas2", &TweenExtensionsDemo::canvas2);
    type.Field("m_Duration", &TweenExtensionsDemo::m_Duration);
    type.Field("m_AnimationCurve", &TweenExtensionsDemo::m_AnimationCurve);
    type.Method("Move1to2", &TweenExtensionsDemo::Move1to2);
    type.Method("Move2to1", &TweenExtensionsDemo::Move2to1);
    type.Method("GetAll1", &TweenExtensionsDemo::GetAll1);
    type.Method("GetAll2", &TweenExtensionsDemo::GetAll2);
}

void TweenExtensionsDemo::Move1to2() {
    // Page 1 has its place beyond the left edge and page 2 beyond the right, so the way back uses
    // the same edges with the roles exchanged.
    Swap(*canvas1, Edge::Left, *canvas2, Edge::Right);
}

void TweenExtensionsDemo::Move2to1() {
    Swap(*canvas2, Edge::Right, *canvas1, Edge::Left);
}

void TweenExtensionsDemo::Swap(RectTransform& leaving, Edge exit, RectTransform& coming, Edge entrance) {
    // Both pages are checked before either is moved, so a swap happens whole or not at all.
    if (IsPageBusy(leaving) || IsPageBusy(coming)) return;
    TweenMotionExtensions::TweenMoveOutOfScreen(leaving, exit, m_Duration).SetEase(m_AnimationCurve);
    TweenMotionExtensions::TweenMoveInScreen(coming, entrance, m_Duration).SetEase(m_AnimationCurve);
}

void TweenExtensionsDemo::GetAll(const RectTransform& page) {
    if (IsPageBusy(page)) return;
    // Takes children 0 to 3, so the page needs at least four. Each draws its own edge, and several
    // may come from the same one.
    for (int i = 0; i < TILE_COUNT; ++i) {
        const auto edge = static_cast<Edge>(Random::Range(0, EDGE_COUNT));
        TweenMotionExtensions::TweenMoveInScreen(page.Child(i).GetRect(), edge, TILE_SECONDS);
    }
}

}  // namespace Orvane::Demos
