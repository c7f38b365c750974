/*
 * Tests the counting text, the screen flash, floating texts and sprite bursts by running them for
 * a set time and reading what shows. The Place helpers build a spawner from JSON on the canvas
 * item. The label and image lists leave out inactive objects, so a pooled text or sprite
 * disappears from them when it is done. Most checks sit near the middle or just past the end of an
 * effect, where a wrong curve or duration shows up.
 */
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/canvas_item_test.h"
#include "ui/feedback/counting_text.h"
#include "ui/feedback/flash_effect.h"
#include "ui/feedback/floating_text_spawner.h"
#include "ui/feedback/sprite_burst_spawner.h"

namespace Orvane::UI::Widgets {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FeedbackTest : public CanvasItemTest {
protected:
    FloatingTextSpawner& PlaceTexts(const std::string& fields) {
        Place(R"({ "type": "FloatingTextSpawner", "m_TextTemplate": "ui/floating_text", )" + fields + "}");
        return Get<FloatingTextSpawner>();
    }

    /// Its destination is its first child, 400 pixels above it.
    SpriteBurstSpawner& PlaceBurst(const std::string& fields) {
        Place(R"({ "type": "SpriteBurstSpawner", "m_PooledObject": "ui/flying_coin",
                   "m_DestinationTransform": "#Purse", "m_TravelDurationMax": 1, )" +
                  fields + "}",
              R"({ "name": "Purse", "position": [0, 800, 0] })");
        SpriteBurstSpawner& spawner = Get<SpriteBurstSpawner>();
        // Records the shares in order of arrival, so tests can check both the split and the
        // sequence.
        spawner.OnSpriteReachedDestination.Add(&owner, [this](double share) { shares.push_back(share); });
        return spawner;
    }

    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const auto& label : item->GetComponentsInChildren<Label>()) texts.push_back(label->Text());
        return texts;
    }

    /// Of the sprites that show, in pixels from the spawner.
    std::vector<Vector2> SpritePlaces() const {
        std::vector<Vector2> places;
        for (const auto& image : item->GetComponentsInChildren<Image>())
            places.emplace_back(image->GetTransform().Position() - item->Position());
        return places;
    }

    std::vector<double> shares;
};

TEST_F(FeedbackTest, ACountRisesEvenlyEndsExactlyAndGivesWayToTheNext) {
    Place(R"({ "type": "Label" }, { "type": "CountingText" })");
    CountingText& counter = Get<CountingText>();
    EXPECT_THROW(counter.Value(), std::logic_error);
    // Without an earlier value there is nothing to count from, so the call logs an error. It is
    // taken here because it would otherwise fail the test at the end.
    counter.CountTo(5, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No value set")));

    RunFrames();
    counter.SetStringModifier([](const std::string& text) { return text + " m"; });
    counter.CountFromTo(0, 100, 1);
    EXPECT_EQ(Get<Label>().Text(), "0 m");
    RunSeconds(0.5);
    EXPECT_NEAR(counter.Value(), 50, 2);

    // Interrupts the count to 100 halfway. The new start value applies at once, and after a full
    // second nothing of the old count may have overwritten the end value 2.5.
    counter.CountFromTo(7, 2.5, 0.1f);
    EXPECT_EQ(counter.Value(), 7);
    RunSeconds(1);
    EXPECT_EQ(Get<Label>().Text(), "2.5 m");

    counter.m_HugeMoneyMode = true;
    // A duration of 0 shows the result without running a frame. The number is shortened first and
    // the modifier is applied after it: 1500 becomes "1.50K" and then "1.50K m".
    counter.CountTo(1500, 0);
    EXPECT_EQ(Get<Label>().Text(), "1.50K m");
}

TEST_F(FeedbackTest, TheOneFlashCoversTheScreenFadesAndRestarts) {
    // On a black background the corner pixel shows the flash's colour times its alpha, so half of
    // a one-second red flash reads as 0.5 red and no green.
    Spawn(R"({ "components": [{ "type": "Camera", "backgroundColor": "#000000" }] })");
    const auto corner = [] { return Graphics::CaptureScreen()->GetPixel(2, 2); };
    FlashEffect::GlobalFlash(1, Colors::RED);
    RunSeconds(0.5);
    EXPECT_NEAR(corner().r, 0.5f, 0.05f);
    EXPECT_EQ(corner().g, 0.0f);

    FlashEffect::StaticFlash(2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("deprecated")));
    // The second flash reuses the existing effect. Green now shows as well, so the red of the
    // first flash has not stuck.
    EXPECT_EQ(Scene::FindComponents<FlashEffect>().size(), 1u);
    RunSeconds(1);
    EXPECT_NEAR(corner().g, 0.5f, 0.05f);

    // A constant curve does not fade, so the drop from full to nothing between 0.45 and 0.55 s
    // marks the end of the flash itself.
    FlashEffect::Instance()->Flash({}, {}, AnimationCurve::Constant(0, 1, 1));
    RunSeconds(0.45);
    EXPECT_EQ(corner().g, 1.0f);
    RunSeconds(0.1);
    EXPECT_EQ(corner().g, 0.0f);
}

TEST_F(FeedbackTest, AFlashOrFloatOfNoDurationShowsItsEnd) {
    const auto flash = Spawn(R"({ "template": "FlashEffect" })");
    EXPECT_FALSE(flash->GetComponent<Canvas>()->Enabled());
    // With no duration the curve's last value, 0.25, must be there as soon as the call returns.
    FlashEffect::GlobalFlash(0, {}, AnimationCurve::Linear(0, 1, 1, 0.25f));
    EXPECT_EQ(flash->GetComponent<Image>()->color.a, 0.25f);

    PlaceTexts(R"("m_Duration": 0)").Spawn("a");
    const Ref<Label> text = item->GetComponentInChildren<Label>();
    // The text is also at its end at once: fully faded and 100 units up. It still exists for the
    // moment and is gone a few frames later.
    EXPECT_EQ(text->color.a, 0.0f);
    EXPECT_THAT(text->GetTransform().LocalPosition(), IsNear(Vector3(0, 100, 0), 1e-2));
    RunFrames(3);
    EXPECT_THAT(ShownTexts(), IsEmpty());
    EXPECT_FALSE(flash->GetComponent<Canvas>()->Enabled());
}

TEST_F(FeedbackTest, TextsFloatInTurnAndGiveTheirColourBack) {
    FloatingTextSpawner& spawner =
        PlaceTexts(R"("m_PoolCount": 1, "m_XTranslation": -40, "m_ScaleCurve": [[0, 1], [1, 3, "Linear"]])");
    // The pool holds one text, so "b" and "c" wait for their turn. Each takes about a second, and
    // the checks at 0.5, 1.5 and 2.5 s fall in the middle of one.
    spawner.Spawn("a", Colors::RED);
    spawner.Spawn("b");
    spawner.Spawn("c", Colors::BLUE);
    const Label& text = Get<Label>();
    RunSeconds(0.5);
    EXPECT_THAT(ShownTexts(), ElementsAre("a"));
    // Half of the way: -40 * 0.5 = -20 across and 100 * 0.5 = 50 up, with the scale halfway from 1
    // to 3.
    EXPECT_THAT(text.GetTransform().LocalPosition(), IsNear(Vector3(-20, 50, 0), 4));
    EXPECT_NEAR(text.GetTransform().LocalScale().x, 2.0f, 0.1f);
    EXPECT_NEAR(text.color.a, 0.5f, 0.04f);
    EXPECT_EQ(text.color.g, 0.0f);
    RunSeconds(1);
    EXPECT_THAT(ShownTexts(), ElementsAre("b"));
    // The same label is used again, and "b" names no colour, so the green that red had taken away
    // must be back.
    EXPECT_EQ(text.color.g, 1.0f);
    RunSeconds(1);
    EXPECT_THAT(ShownTexts(), ElementsAre("c"));
    EXPECT_EQ(text.color.r, 0.0f);
    RunSeconds(1);
    EXPECT_THAT(ShownTexts(), IsEmpty());
}

TEST_F(FeedbackTest, ClearingOrHidingTheSpawnerEndsEveryText) {
    FloatingTextSpawner& spawner = PlaceTexts(R"("m_AllowStack": true)");
    spawner.Spawn("a");
    spawner.Spawn("b");
    spawner.m_AllowStack = false;
    // With stacking off, a new text is refused while others show.
    spawner.Spawn("dropped");
    EXPECT_THAT(ShownTexts(), ElementsAre("a", "b"));
    spawner.Clear();
    EXPECT_THAT(ShownTexts(), IsEmpty());

    spawner.Spawn("hidden");
    item->GetObject().SetActive(false);
    item->GetObject().SetActive(true);
    // Stacking is still off, so this text appears only because hiding the spawner really ended
    // "hidden".
    spawner.Spawn("next");
    EXPECT_THAT(ShownTexts(), ElementsAre("next"));
    RunSeconds(1.5);
    EXPECT_THAT(ShownTexts(), IsEmpty());
}

TEST_F(FeedbackTest, ABurstSharesOutItsValueExactly) {
    SpriteBurstSpawner& spawner = PlaceBurst(R"("m_InitialCount": 4)");
    // 10 over 3 sprites gives whole shares of 3, 3 and 4, the last one taking the remainder, so
    // the sum stays exact. No sprites means no share, so the 99 never arrives, and a single sprite
    // carries its 2.5 whole.
    spawner.Spawn(3, 10);
    spawner.Spawn(0, 99);
    spawner.Spawn(1, 2.5);
    // The travel takes up to 1 s and follows the burst, so nothing has arrived after 1.1 s and
    // everything has by 1.3 s.
    RunSeconds(1.1);
    EXPECT_THAT(shares, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(shares, ElementsAre(3, 3, 4, 2.5));
    EXPECT_THAT(SpritePlaces(), IsEmpty());

    spawner.m_BurstDelay = 0.5f;
    spawner.Spawn(4, 4);
    EXPECT_THAT(SpritePlaces(), IsEmpty());
    RunSeconds(0.55);
    EXPECT_EQ(SpritePlaces().size(), 4u);
    // Hiding the spawner in mid-flight must remove its sprites, and showing it again must not
    // bring them back.
    item->GetObject().SetActive(false);
    item->GetObject().SetActive(true);
    EXPECT_THAT(SpritePlaces(), IsEmpty());
}

TEST_F(FeedbackTest, SpritesBowToTheirOwnSideAndFollowTheDestination) {
    PlaceBurst(R"("m_BurstRadiusMin": 100)").Spawn(8, 8);
    // Samples the end of the burst; the half second after it reaches the middle of the one-second
    // travel.
    RunSeconds(0.22);
    const std::vector<Vector2> burst = SpritePlaces();
    RunSeconds(0.5);
    const std::vector<Vector2> halfway = SpritePlaces();
    ASSERT_EQ(halfway.size(), 8u);
    for (std::size_t i = 0; i < burst.size(); ++i) {
        EXPECT_LE(glm::length(burst[i]), 101.0f);
        // The midpoint of the straight line to the destination, 400 pixels up. A sprite that burst
        // to (100, 0) has it at (50, 200), and the bow of 50 pushes it out to x = 100; one at
        // (-100, 0) bows to -100 instead.
        const Vector2 straight = (burst[i] + Vector2(0, 400)) / 2.0f;
        EXPECT_NEAR(halfway[i].x, straight.x + 50.0f * Normalized(burst[i]).x, 4.0f);
        EXPECT_NEAR(halfway[i].y, straight.y, 25.0f);
    }

    // Moves the destination during the flight. 800 local units measured 400 pixels before, so -400
    // puts it 200 pixels to the left, and all eight sprites must close in on the new place just
    // before they arrive.
    item->Child(0).SetLocalPosition({-400, 0, 0});
    RunSeconds(0.46);
    EXPECT_THAT(SpritePlaces(),
                testing::AllOf(testing::SizeIs(8), testing::Each(IsNear(Vector2(-200, 0), 12))));
}

}  // namespace
}  // namespace Orvane::UI::Widgets
