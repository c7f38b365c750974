/*
 * Queues raw input, runs frames and checks what a game would read in each of them. Events that
 * would hide one another within a frame are spread over several frames, so a quick click is not
 * lost.
 */
#include "engine/device/input.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::QueueMouseMove({10, 20});
    Input::QueueMouseButton(0, true);
    Input::QueueMouseMove({15, 20});
    Input::QueueMouseButton(0, false);

    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 20));
    EXPECT_TRUE(Input::WasMousePressed(0));

    // Nothing new is queued here: the second move and the release were held back from the frame
    // that showed the press.
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(5, 0));
    EXPECT_TRUE(Input::WasMouseReleased(0));

    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::WasMouseReleased(0) || Input::IsMouseHeld(7));
}

TEST_F(InputTest, AHeldKeyIsPressedOnceHoweverOftenItRepeats) {
    // No release comes between the two rounds, so the second key-down is a repeat: held, but not
    // pressed again.
    for (const bool expected : {true, false}) {
        Input::QueueKey(Key::Space, true);
        RunFrames();
        EXPECT_EQ(Input::WasKeyPressed(Key::Space), expected);
        EXPECT_TRUE(Input::IsKeyHeld(Key::Space));
    }
}

}  // namespace
}  // namespace Engine
