/*
 * Shared base for the tests of touch input: it opens a sample scene and turns the events of the
 * single-pointer controls into lines of text that a test can compare. A test loads its sample,
 * calls Listen, sends input and then reads the lines with TakeHeard, which also empties the list.
 */
#pragma once

#include "engine/core/text_format.h"
#include "engine/scene/scene.h"
#include "input/hub/control_manager.h"
#include "input/hub/simple_game_controls.h"
#include "support/engine_test.h"

namespace Orvane {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TouchTest : public EngineTest {
protected:
    void LoadSample(const std::string& name) {
        App().LoadScene("samples/" + name);
        RunFrames(2);
    }

    /// From now on, notes in `heard` what the single-pointer controls publish.
    void Listen() {
        using Simple = Controls::SimpleGameControls;
        const auto note = [this](const char* what) {
            return [this, what](Vector2 at) { heard.push_back(FormatText("{0} {1} {2}", what, at.x, at.y)); };
        };
        Simple::OnPress->Add(&owner, note("press"));
        Simple::OnRelease->Add(&owner, note("release"));
        Simple::OnTap->Add(&owner, note("tap"));
        Simple::OnDoubleTap->Add(&owner, note("double"));
        Simple::OnSwipe->Add(&owner, note("swipe"));
        // Only the delta is noted here, not the position, so a move by (3, -2) is written with 3
        // and -2.
        Simple::OnMove->Add(&owner, [note](Vector2, Vector2 delta) { note("move")(delta); });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    static Controls::ControlManager& Hub() { return Controls::ControlManager::Instance(); }

    std::vector<std::string> heard;
};

}  // namespace Orvane
