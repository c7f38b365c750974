/*
 * Supplies a component that records its callbacks and a fixture that hands out such components
 * already started. The callbacks go through Note, which adds to one journal shared by the probes,
 * so the journal shows the order across objects as well. Tests take the text out with TakeJournal.
 */
#pragma once

#include "engine/core/class_wide.h"
#include "support/engine_test.h"

namespace Engine {

/// Writes each of its callbacks into a journal as "name.Callback", and then runs the test's hook for it.
class Probe : public Component {
public:
    static void Reflect(Type<Probe>& type) {
        // These names are what scene data and calls by name use; "Say" leads to Note, so data can
        // write any text into the journal.
        type.Field("partner", &Probe::partner);
        type.Field("numbers", &Probe::numbers);
        type.Method("Ring", &Probe::Ring);
        type.Method("Say", &Probe::Note);
    }

    void Note(std::string what) {
        // The entry is written before the hook runs, so notes made by the hook follow it and a
        // throwing hook does not lose it.
        journal.Get() += (journal->empty() ? "" : " ") + GetObject().name + "." + what;
        // Looking the key up first keeps operator[] from inserting an empty function, which would
        // throw when called.
        if (hooks.contains(what)) hooks[what]();
    }
    void Ring() { Note("Ring"); }

    static inline ClassWide<std::string> journal;

    Ref<Probe> partner;
    std::vector<int> numbers;
    std::map<std::string, std::function<void()>> hooks;
    bool hadPartnerAtAwake = false;

private:
    void Awake() override {
        // True only if the reference was already set and the partner's own fields already filled
        // when this probe woke.
        hadPartnerAtAwake = partner && !partner->numbers.empty();
        Note("Awake");
    }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Registry::Add<Probe>(Module::Game); }

    static std::string TakeJournal() { return std::exchange(Probe::journal.Get(), ""); }

    /// A probe that has started, with the journal emptied.
    Ref<Probe> Running(const std::string& name) {
        // The frame runs for the whole scene and the journal is emptied for everyone, so notes of
        // other probes that were not yet taken are lost.
        const Ref<Probe> probe = SceneObject::Create(name).AddComponent<Probe>();
        RunFrames();
        TakeJournal();
        return probe;
    }
};

}  // namespace Engine
