#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/timeline/scene_reference.h"
#include "foundation/orvane.h"

namespace Orvane::UI::TimelineAnimations {

using ReferenceKeys = std::set<std::string>;

/// Calls of registered methods on scene objects that a timeline knows only by key.
struct EventWithSceneReferences {
    /// The kind of argument that the method takes. The first two both mean none.
    enum class ArgumentMode { EventDefined, Void, Object, Int, Float, String, Bool };

    struct Arguments {
        static void Reflect(Type<Arguments>& type);

        int m_IntArgument = 0;
        float m_FloatArgument = 0.0f;
        std::string m_StringArgument;
        std::string m_ObjectArgumentAssemblyTypeName;  ///< The registered name of the parameter's class.
        bool m_BoolArgument = false;
        SceneReference<Object> m_ObjectArgument;
    };

    struct Call {
        static void Reflect(Type<Call>& type);

        /// Throws when the target or the method is missing, or the method throws.
        void Invoke(const TimelineDirector& context) const;

        void UnlinkDuplicateReferences(TimelineDirector& director, ReferenceKeys& keys);
        /// A reference to the same object under a new key.
        static SceneReference<Object> DuplicateExposedReference(TimelineDirector& director,
                                                                ReferenceKeys& keys,
                                                                const SceneReference<Object>& reference);

        SceneReference<Object> m_Target;
        std::string m_MethodName;
        ArgumentMode m_Mode = ArgumentMode::EventDefined;
        Arguments m_Arguments;
    };

    static void Reflect(Type<EventWithSceneReferences>& type);

    /// Makes each call. A failure is logged and does not stop the rest.
    void Invoke(const TimelineDirector& context) const;
    void UnlinkDuplicateReferences(TimelineDirector& director, ReferenceKeys& keys);

    std::vector<Call> m_Calls;
};

}  // namespace Orvane::UI::TimelineAnimations
