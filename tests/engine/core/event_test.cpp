/*
 * Checks how an Event keeps its subscriptions while they change, and how a Ref notices that its
 * target is gone. The listeners append to one string owned by the fixture, so a single comparison
 * shows who was called, in what order and with which number. Listeners also edit or destroy the
 * event in the middle of a raise.
 */
#include "engine/core/event.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Listener : Object {
    Listener(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}

    void Hear(int number) { heard += name + std::to_string(number); }
    void HearAnything() { heard += name; }

    std::string name;
    std::string& heard;
};

struct EventTest : EngineTest {
    std::string heard;
    Listener a{"a", heard};
    Listener b{"b", heard};
    Event<int> event;
};

TEST_F(EventTest, CallsInOrderAndRemovesOneSubscriptionAtATime) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::HearAnything);
    event.Raise(1);
    // Takes away the later of the two equal subscriptions of a. Removing the earlier one would
    // make the next raise read "b2a2a".
    event.Remove(&a, &Listener::Hear);
    event.Raise(2);
    event.RemoveAll(&a);
    event.Raise(3);
    EXPECT_EQ(heard,
              "a1b1a1a"
              "a2b2a"
              "b3");
}

TEST_F(EventTest, ChangesMadeByAListenerCountFromTheNextRaise) {
    // The first raise still reaches a, though it has just been removed, and passes over b, though
    // it has just been added. By the second raise this lambda is gone too, so b alone answers.
    event.Add(&owner, [&] {
        event.RemoveAll(&owner);
        event.Remove(&a, &Listener::Hear);
        event.Add(&b, &Listener::Hear);
    });
    event.Add(&a, &Listener::Hear);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "a1b2");
}

TEST_F(EventTest, SurvivesTheDeathOfAnOwnerAndOfItselfDuringARaise) {
    auto mortal = std::make_unique<Listener>("mortal", heard);
    auto doomed = std::make_unique<Event<int>>();
    // The raise must go on to b after its own event is destroyed, and must skip the listener that
    // died before its turn.
    doomed->Add(&owner, [&] {
        mortal.reset();
        doomed.reset();
    });
    doomed->Add(mortal.get(), &Listener::Hear);
    doomed->Add(&b, &Listener::Hear);
    doomed->Raise(1);
    EXPECT_EQ(heard, "b1");
}

TEST_F(EventTest, AListenerThatThrowsIsLoggedAndTheRestRun) {
    event.Add(&a, [] { throw std::runtime_error("oops"); });
    event.Add(&b, &Listener::Hear);
    event.Raise(1);
    EXPECT_EQ(heard, "b1");
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST(RefTest, ReadsFalseAndThrowsOnceItsTargetIsGone) {
    struct Shape {
        virtual ~Shape() = default;
    };
    struct Ball : Object, Shape {};

    auto ball = std::make_unique<Ball>();
    const Ref<Shape> shape = static_cast<Shape*>(ball.get());
    // The copy has a lifetime of its own: toTwin must still read true once ball is gone.
    const Ball twin = *ball;
    const Ref<const Ball> toTwin = twin;
    EXPECT_EQ(shape.As<Ball>().Get(), ball.get());

    ball.reset();
    EXPECT_FALSE(shape);
    EXPECT_TRUE(shape == nullptr);
    EXPECT_THROW(*shape, std::logic_error);
    EXPECT_TRUE(toTwin);
}

}  // namespace
}  // namespace Engine
