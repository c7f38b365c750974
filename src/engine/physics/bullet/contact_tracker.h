#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/contact_listener.h"

class btDispatcher;

namespace Engine {

class ColliderProxy;
class PhysicsSettings;

/// Finds the contacts that somebody listens to, and reports those that began or ended with a step.
/// Exits come before entries; both go by the order in which the colliders were enabled.
class ContactTracker {
public:
    void FindOverlaps(ActiveList<ColliderProxy>& colliders, const PhysicsSettings& settings);
    void FindCollisions(btDispatcher& dispatcher);
    void Report();

private:
    enum class Kind { Overlap, Collision };

    struct Contact {
        auto Key() const { return std::tuple(firstId, secondId, kind); }

        std::uint64_t firstId, secondId;
        Kind kind;
        Ref<Collider> first, second;
        bool isRenewed = false;            ///< Reported even if it is not new.
        std::vector<ContactPoint> points;  ///< As `first` sees them.
    };

    struct Candidate {
        ColliderProxy* proxy;
        bool listens;
    };

    static void ReportEnter(const Contact& contact);
    static void ReportExit(const Contact& contact);

    void FindOverlapsOf(ColliderProxy& listener, std::uint32_t metLayers);
    Contact& Add(Kind kind, const ColliderProxy& a, const ColliderProxy& b);
    void MergeFound();

    std::vector<Candidate> candidates;
    std::vector<Contact> found;
    std::vector<Contact> known;  ///< Those of the last step, sorted.
};

}  // namespace Engine
