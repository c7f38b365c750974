/*
 * Keeps the enabled players in one class-wide list and advances each by the frame's time, in a
 * Guarded call of its own; OnEnable joins the list and OnDisable leaves it.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

ClassWide<ActiveList<ClipPlayer>> players;

}  // namespace

void ClipPlayer::UpdateAll() {
    const float seconds = Time::Delta();
    players->ForEach([seconds](ClipPlayer& player) { Guarded(&player, [&] { player.Advance(seconds); }); });
}

void ClipPlayer::OnEnable() {
    seat.Join(players.Get(), *this);
}

void ClipPlayer::OnDisable() {
    seat.Leave();
}

}  // namespace Engine
