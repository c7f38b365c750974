/*
 * Checks how objects are built from template files: copying them, overriding parts of them in an
 * instance, and reporting mistakes in the data. The fixture writes the template "pair", whose root
 * and grandchild "tail" refer to each other, so a wrongly resolved reference shows up as a partner
 * in the wrong tree. Bell adds an event bound to methods by name and a reference to an asset.
 */
#include "engine/core/errors.h"
#include "engine/scene/bound_event.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/probe.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Can refer to another asset of its own type, which lets a file contain itself.
struct Tuning : Asset {
    static void Reflect(Type<Tuning>& type) { type.Field("next", &Tuning::next); }

    std::shared_ptr<Tuning> next;
};

struct Bell : Component {
    static void Reflect(Type<Bell>& type) {
        type.Field("onRing", &Bell::onRing);
        type.Field("tuning", &Bell::tuning);
    }

    BoundEvent<std::string> onRing;
    std::shared_ptr<Tuning> tuning;
};

struct TemplateTest : ProbeTest {
    TemplateTest() {
        Registry::Add<Bell>(Module::Game);
        // References such as "#tail" name an object within the template. The first binding passes
        // on the raised text to the tail; the second has no target, so it calls the Probe on its
        // own object, and its fixed argument replaces the raised text.
        WriteData("templates/pair.json", R"({"name": "pair",
            "components": [{"type": "Probe", "partner": "#tail", "numbers": [1]},
                           {"type": "Bell", "onRing": [{"call": "Probe.Say", "target": "#tail"},
                                                       {"call": "Probe.Say", "argument": "Hello"}]}],
            "children": [{"name": "body", "rotation": [0, 90, 0], "children": [
                {"name": "tail", "components": [{"type": "Probe", "partner": "#pair", "numbers": [2]}]}]}]})");
    }
};

TEST_F(TemplateTest, ACopyIsCompleteAndPointsIntoItselfBeforeItWakes) {
    const Ref<Probe> original = Resources::LoadTemplate("pair")->GetComponent<Probe>();
    // Loading a template builds objects that can be inspected, but none of their components wake.
    EXPECT_EQ(TakeJournal(), "");

    // Copying a component copies its whole object with the children and returns the matching
    // component of the copy.
    const Ref<Probe> copy = Instantiate(original, {1, 2, 3}, {});
    EXPECT_EQ(TakeJournal(), "pair.Awake pair.Enable tail.Awake tail.Enable");
    EXPECT_TRUE(copy->hadPartnerAtAwake);
    EXPECT_TRUE(copy->partner->partner == copy);
    // The tail has no offset of its own, so it sits at the root's new position, and the body's
    // turn of 90 degrees about y points its forward axis to the right.
    EXPECT_THAT(copy->partner->GetTransform().Position(), IsNear(Vector3(1, 2, 3), 1e-6f));
    EXPECT_THAT(copy->partner->GetTransform().Forward(), IsNear(Axis::RIGHT, 1e-5f));

    const Ref<Probe> tail = Instantiate(copy->partner);
    EXPECT_TRUE(tail->partner == copy) << "a reference that leaves the copy stays as it is";
}

TEST_F(TemplateTest, AnInstanceOverridesWhatItNamesAndItsBindingsFollowIt) {
    // A child's name is a path into the template: "body/tail" exists and is changed in place,
    // while "extra" matches nothing and is added. That makes two direct children, body and extra.
    const Ref<SceneObject> instance = Spawn(R"({"name": "mine", "template": "pair", "children": [
        {"name": "body/tail", "components": [{"type": "Probe", "numbers": [7, 8]}]},
        {"name": "extra"}]})");
    const Ref<Probe> tail = instance->GetComponent<Probe>()->partner;
    EXPECT_THAT(tail->numbers, ElementsAre(7, 8));
    // The template's "#pair" still finds the root although this instance has renamed it.
    EXPECT_EQ(tail->partner->GetObject().name, "mine");
    EXPECT_EQ(instance->GetTransform().ChildCount(), 2);
    // The override must not leak into the template that other instances are made from.
    EXPECT_THAT(Resources::LoadTemplate("pair")->GetComponent<Probe>()->partner->numbers, ElementsAre(2));

    TakeJournal();
    tail->hooks["Dong"] = [&] { tail->Note("Mine"); };
    instance->GetComponent<Bell>()->onRing.Raise("Dong");
    // "Dong" reaches the tail, whose hook adds "Mine", and then the instance's own probe says
    // "Hello" instead of "Dong".
    EXPECT_EQ(TakeJournal(), "tail.Dong tail.Mine mine.Hello");
}

TEST_F(TemplateTest, BrokenDataNamesTheFileTheObjectAndTheField) {
    WriteData("templates/loop.json", R"({"name": "loop", "children": [{"template": "loop"}]})");
    WriteData("settings/loop.json", R"({"next": "loop"})");
    // Pairs a fragment of an object with a part of the message it must cause. Positions in lists
    // count from 0, so the text in [1, "2"] is reported as numbers.1. "#gone" names no object,
    // whereas "#root" exists but lacks the component wanted.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": [{"type": "Nope"}])",
         "templates/bad.json: /root/x: components: unknown type \"Nope\""},
        {R"("components": [{"type": "Probe", "size": 1}])", "bad.json: /root/x: Probe.size: is no field"},
        {R"("components": [{"type": "Probe", "numbers": [1, "2"]}])",
         "/root/x: Probe.numbers.1: expected a whole"},
        {R"("components": [{"type": "Probe", "partner": "#gone"}])",
         "/root/x: Probe.partner: there is no object"},
        {R"("components": [{"type": "Probe", "partner": "#root"}])",
         "/root/x: Probe.partner: /root has no Probe"},
        {R"("components": [{"type": "Bell", "tuning": "gone"}])",
         "Bell.tuning: there is no settings/gone.json"},
        {R"("components": [{"type": "Bell", "tuning": "loop"}])",
         "settings/loop.json: the asset contains itself"},
        {R"("components": [{"type": "Bell", "onRing": [{"call": "Probe.Sing"}]}])",
         "Bell.onRing.0: Probe has no"},
        {R"("components": [{"type": "Bell", "onRing": [{"call": "Probe.Say", "argument": 3}]}])",
         "Bell.onRing.0.argument: expected a text"},
        {R"("position": [1, 2])", "/root/x: position: expected 3 numbers"},
        {R"("layer": "Sky")", "/root/x: layer: \"Sky\" is no layer"},
        {R"("template": "loop")",
         "templates/loop.json: /loop: children.template: the template \"loop\" contains"},
        {R"("template": "../settings/loop")", "there is no template"},
        {R"("tag")", "templates/bad.json: parse error at line 1"},
    };
    for (const auto& [content, message] : cases) {
        // The fragment becomes part of the child "x", hence the path /root/x in the messages. The
        // same file is overwritten each round, so it has to be read afresh for the new message to
        // appear.
        WriteData("templates/bad.json", R"({"name": "root", "children": [{"name": "x", )" + content + "}]}");
        EXPECT_THAT([] { Resources::LoadTemplate("bad"); },
                    testing::ThrowsMessage<LoadError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Engine
