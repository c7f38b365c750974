#pragma once

#include "engine/physics/collider.h"
#include "game/tollan.h"

namespace Tollan {

class ActiveTrap;
class TriggerTrap;

/// Base of what a trigger trap does, beside killing, to each collider that enters its volume.
class EntryReaction : public Component {
public:
    static void Reflect(Type<EntryReaction>& type);

    Ref<TriggerTrap> triggerTrap;

private:
    void Awake() override;

    virtual void React(Collider& entered) = 0;
};

class BumpOnTriggerTrapEnter : public EntryReaction {
public:
    static void Reflect(Type<BumpOnTriggerTrapEnter>& type);

    Vector3 bumpVector;

private:
    void React(Collider& entered) override;
};

/// Sets a runner alight, once.
class BurnOnTriggerTrapEnter : public EntryReaction {
private:
    void React(Collider& entered) override;
};

/// See `RunnerBehaviour::Crush`.
class CrushOnTriggerTrapEnter : public EntryReaction {
public:
    static void Reflect(Type<CrushOnTriggerTrapEnter>& type);

    bool vertical = false;
    bool horizantal = false;
    float scaleDiv = 5.0f;

private:
    void React(Collider& entered) override;
};

/// Lets a ragdoll fall through everything.
class GhostRagdollOnTriggerTrapEnter : public EntryReaction {
private:
    void React(Collider& entered) override;
};

class TeleportOnTriggerTrapEnter : public EntryReaction {
public:
    static void Reflect(Type<TeleportOnTriggerTrapEnter>& type);

    bool AddToPosition = false;  ///< Moves the runner by `position`, not to it.
    Vector3 position;

private:
    void React(Collider& entered) override;
};

class BumpOnActiveTrapEnter : public Component {
public:
    static void Reflect(Type<BumpOnActiveTrapEnter>& type);

    Ref<ActiveTrap> activeTrap;
    Vector3 bumpVector;

private:
    void Awake() override;
};

}  // namespace Tollan
