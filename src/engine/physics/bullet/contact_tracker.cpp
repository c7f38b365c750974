/*
 * Works out which pairs of colliders touch or overlap in a step and tells listeners what has
 * changed since the step before. `FindOverlaps` and `FindCollisions` both append to `found`
 * through `Add`, which puts the lower id first. `Report` then sorts and merges these into `known`
 * and compares them by key with the previous list. Both searches therefore have to run before
 * `Report`, because a pair that was not found again counts as ended.
 */
#include "engine/physics/bullet/contact_tracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "engine/physics/bullet/collider_proxy.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/bullet/solid.h"
#include "engine/physics/notify.h"
#include "engine/physics/physics_settings.h"

namespace Engine {
namespace {

/// Resting bodies hover about this far apart.
constexpr float TOUCHING_DISTANCE = 0.02f;

// Null when the part has no collider, or when that collider is no longer enabled and so has lost
// its proxy.
ColliderProxy* ProxyAt(const btCollisionObject* object, int part) {
    const Collider* collider = Solid::Of(*object).ColliderAt(part);
    return collider ? ColliderProxy::Of(*collider) : nullptr;
}

std::vector<ContactPoint> Mirrored(std::vector<ContactPoint> points) {
    for (ContactPoint& point : points) point.normal = -point.normal;
    return points;
}

// `type_identity_t` keeps the argument out of deduction, so the callback alone fixes its type and
// callers can pass a braced list.
template <class Argument>
void Tell(Collider& collider, void (ContactListener::*callback)(Argument&),
          std::type_identity_t<Argument>& argument) {
    Notify<ContactListener>(collider, [&](ContactListener& listener) { (listener.*callback)(argument); });
}

}  // namespace

// Listeners are few, so each is simply tried against every collider on a layer that it meets.
void ContactTracker::FindOverlaps(ActiveList<ColliderProxy>& colliders, const PhysicsSettings& settings) {
    candidates.clear();
    colliders.ForEach([&](ColliderProxy& proxy) { candidates.push_back({&proxy, proxy.HasListener()}); });
    for (const auto& [proxy, listens] : candidates) {
        if (listens) FindOverlapsOf(*proxy, settings.MetBy(proxy->Layer()).bits);
    }
}

void ContactTracker::FindOverlapsOf(ColliderProxy& listener, std::uint32_t metLayers) {
    const PlacedShape* shape = listener.Place();
    if (!shape) return;
    for (const auto& [other, listens] : candidates) {
        // When both listen, the one with the lower id finds the pair: of 3 and 7, 3 adds it and 7
        // passes over 3. The equality also keeps a listener from meeting itself.
        const bool isFoundByOther = listens && other->Id() <= listener.Id();
        if (isFoundByOther || !LayerMask{metLayers}.Contains(other->Layer())) continue;
        // Two solids are left to `FindCollisions`. Two colliders without a body compare equal
        // here, null to null, and are passed over as well.
        if ((listener.IsSolid() && other->IsSolid()) || listener.Body() == other->Body()) continue;
        const PlacedShape* otherShape = other->Place();
        if (otherShape && Overlap(*shape, *otherShape)) {
            // The key does not tell a trigger from a solid, so without this mark a collider that
            // turned solid or dynamic in mid-overlap would bring no new entry.
            Add(Kind::Overlap, listener, *other).isRenewed =
                listener.HasTurnedSolidOrDynamic() || other->HasTurnedSolidOrDynamic();
        }
    }
}

void ContactTracker::FindCollisions(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Bullet keeps points for shapes that are merely near. A gap of 0.05 counts only if
            // the solver pushed there; a gap of 0.01 always does.
            if (point.getDistance() > TOUCHING_DISTANCE && point.getAppliedImpulse() <= 0.0f) continue;
            ColliderProxy* a = ProxyAt(manifold.getBody0(), point.m_index0);
            ColliderProxy* b = ProxyAt(manifold.getBody1(), point.m_index1);
            if (!a || !b || !(a->HasListener() || b->HasListener())) continue;
            // Bullet's normal points from B towards A. Flipping it when A has the higher id makes
            // it point towards the contact's `first` in either case.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (a->Id() < b->Id() ? 1.0f : -1.0f);
            Add(Kind::Collision, *a, *b).points.push_back({FromBullet(point.getPositionWorldOnB()), normal});
        }
    }
}

ContactTracker::Contact& ContactTracker::Add(Kind kind, const ColliderProxy& a, const ColliderProxy& b) {
    if (a.Id() > b.Id()) return Add(kind, b, a);
    // The reference holds only until the next `Add`, which may move the vector's contents.
    return found.emplace_back(Contact{a.Id(), b.Id(), kind, a.GetCollider(), b.GetCollider()});
}

/// Moves what was found into `known`, as one contact for each pair.
void ContactTracker::MergeFound() {
    // Brings equal keys together for the merge below and leaves `known` sorted, which the binary
    // searches in `Report` rely on.
    std::ranges::stable_sort(found, {}, &Contact::Key);
    for (Contact& contact : found) {
        if (!known.empty() && known.back().Key() == contact.Key()) {
            std::ranges::copy(contact.points, std::back_inserter(known.back().points));
        } else {
            known.push_back(std::move(contact));
        }
    }
    found.clear();
}

void ContactTracker::Report() {
    const std::vector<Contact> before = std::exchange(known, {});
    MergeFound();
    for (const Contact& contact : before) {
        if (!std::ranges::binary_search(known, contact.Key(), {}, &Contact::Key)) ReportExit(contact);
    }
    for (Contact& contact : known) {
        const bool isNew = !std::ranges::binary_search(before, contact.Key(), {}, &Contact::Key);
        if (contact.first->IsActiveAndEnabled() && contact.second->IsActiveAndEnabled()) {
            // A known pair that is switched off gets no call here; it stays in `known` and has its
            // exit once it is no longer found.
            if (isNew || contact.isRenewed) ReportEnter(contact);
        } else if (isNew) {
            contact.first =
                nullptr;  // A callback switched it off before its entry, so it has no exit either.
        }
    }
}

void ContactTracker::ReportEnter(const Contact& contact) {
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    if (contact.kind == Kind::Overlap) {
        Tell(first, &ContactListener::OnTriggerEnter, second);
        Tell(second, &ContactListener::OnTriggerEnter, first);
    } else {
        Tell(first, &ContactListener::OnCollisionEnter, {second, contact.points});
        Tell(second, &ContactListener::OnCollisionEnter, {first, Mirrored(contact.points)});
    }
}

void ContactTracker::ReportExit(const Contact& contact) {
    // `Report` clears `first` for a pair whose entry was never told, and this is where its exit is
    // dropped.
    if (!contact.first || !contact.second) return;
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    if (contact.kind == Kind::Overlap) {
        Tell(first, &ContactListener::OnTriggerExit, second);
        Tell(second, &ContactListener::OnTriggerExit, first);
    } else {
        Tell(first, &ContactListener::OnCollisionExit, {second});
        Tell(second, &ContactListener::OnCollisionExit, {first});
    }
}

}  // namespace Engine
