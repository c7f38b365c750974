#pragma once

#include <fmt/format.h>

#include "engine/timeline/timeline_director.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/orvane.h"
#include "support/engine_test.h"

namespace Orvane {

/// A canvas of 1080 x 1920 with an image, "box", and a bare rectangle, "mark", for timelines to animate.
class TimelineTest : public EngineTest {
protected:
    /// A new object with a `Player` beside a director of `asset`, which is a timeline's JSON.
    template <class Player>
    Ref<Player> SpawnPlayer(const std::string& asset) {
        const auto object = Spawn(fmt::format(
            R"({{ "components": [{{ "type": "TimelineDirector", "asset": {} }}, {{ "type": "{}" }}] }})",
            asset, TypeOf<Player>().name));
        const Ref<TimelineDirector> director = object->template GetComponent<TimelineDirector>();
        director->references = {{"box", box->GetObject()}, {"mark", mark->GetObject()}};
        director->RebuildGraph();
        return object->template GetComponent<Player>();
    }

    /// The play head stands still in a play's first frame.
    void RunPlay(double seconds) {
        RunFrames();
        RunSeconds(seconds);
    }
    bool IsShown() const { return box->GetObject().ActiveSelf(); }

    Ref<EventSystem> input = Spawn(R"({ "template": "ui/event_system" })")->GetComponent<EventSystem>();
    Ref<SceneObject> canvas = Spawn(R"({ "template": "ui/canvas", "children": [
        { "name": "Box", "rect": { "anchoredPosition": [40, 60], "sizeDelta": [200, 100] },
          "components": [{ "type": "Image" }] },
        { "name": "Mark", "rect": { "anchor": [1, 1], "anchoredPosition": [-100, -100] } }] })");
    Ref<RectTransform> box = canvas->GetTransform().Child(0).GetRect();
    Ref<RectTransform> mark = canvas->GetTransform().Child(1).GetRect();
    Ref<Image> image = box->GetComponent<Image>();
};

}  // namespace Orvane
