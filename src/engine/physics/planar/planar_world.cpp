/*
 * Keeps one Box2D world for the run, advances it and reports trigger overlaps. Step lets the
 * colliders and then the bodies catch up with the scene, advances Box2D, and has the bodies finish
 * afterwards. ReportContacts works on the contacts that Box2D holds when it is called.
 */
#include "engine/physics/planar/planar_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <algorithm>
#include <vector>

#include "engine/core/class_wide.h"
#include "engine/physics/notify.h"
#include "engine/physics/planar/planar_body.h"
#include "engine/physics/planar/planar_collider.h"

namespace Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

ClassWide<std::unique_ptr<PlanarWorld>> instance;

void ReportStay(Collider2D& collider, Collider2D& other) {
    Notify<ContactListener2D>(collider,
                              [&](ContactListener2D& listener) { listener.OnTriggerStay2D(other); });
}

}  // namespace

PlanarWorld& PlanarWorld::Get() {
    if (!instance) instance = std::make_unique<PlanarWorld>();
    return *Find();
}

PlanarWorld* PlanarWorld::Find() {
    return instance.Get().get();
}

// The settings are declared before the world, so they are loaded by the time its gravity is read.
PlanarWorld::PlanarWorld() : world({settings->gravity.x, settings->gravity.y}) {
    world.SetContactFilter(this);
    world.SetAllowSleeping(false);  // A line drawn through a sleeping body would not wake it.
    // A default definition is a static body at the origin, so the ground does not move.
    const b2BodyDef definition;
    ground = world.CreateBody(&definition);
}

// Stands in for Box2D's own filter, so a fixture's category and mask bits have no say.
bool PlanarWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return settings->MetBy(PlanarCollider::Of(*a).Layer()).Contains(PlanarCollider::Of(*b).Layer());
}

void PlanarWorld::Step(float seconds) {
    colliders.ForEach([](PlanarCollider& each) { each.Prepare(); });
    bodies.ForEach([](PlanarBody& each) { each.Prepare(); });
    world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    bodies.ForEach([](PlanarBody& each) { each.Finish(); });
}

void PlanarWorld::ReportContacts() {
    using Pair = std::pair<Collider2D*, Collider2D*>;
    // Gathered before any listener runs, since one that disables a collider could change the
    // contact list during the walk.
    std::vector<Pair> overlaps;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        Collider2D& a = PlanarCollider::Of(*contact->GetFixtureA()).GetCollider();
        Collider2D& b = PlanarCollider::Of(*contact->GetFixtureB()).GetCollider();
        // Box2D keeps a contact once two bounding boxes overlap, which can be before the shapes
        // touch.
        if (!contact->IsTouching() || !(a.IsTrigger() || b.IsTrigger())) continue;
        // A line has a contact for each of its segments.
        const auto isSamePair = [&](const Pair& pair) {
            return pair == Pair(&a, &b) || pair == Pair(&b, &a);
        };
        if (std::ranges::none_of(overlaps, isSamePair)) overlaps.emplace_back(&a, &b);
    }
    for (const auto& [a, b] : overlaps) {
        // A listener of an earlier pair may have disabled either collider.
        if (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
        ReportStay(*a, *b);
        ReportStay(*b, *a);
    }
}

}  // namespace Engine
