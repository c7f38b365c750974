/*
 * Unwraps object references that come from Java, and delivers messages from Java to scene
 * components through reflection.
 */
#include "mobile/native/android/java_bridge.h"

#include "engine/core/errors.h"
#include "engine/reflect/access.h"
#include "engine/scene/scene.h"

namespace Orvane::MobileToolkit::Native::Android {

JavaReference AsObject(const JavaValue& value) {
    const auto* reference = std::get_if<JavaReference>(&value);
    // Both a value of another kind, such as a bool, and an empty JavaReference end here, so
    // callers can use the result unchecked.
    if (!reference || !*reference) throw std::runtime_error("Java gave no object");
    return *reference;
}

void JavaBridge::SendMessage(const std::string& objectName, const std::string& method,
                             const std::string& argument) {
    const Ref<SceneObject> receiver = Scene::FindObject(objectName);
    Guarded(receiver.Get(), [&] {
        const Value arguments[] = {argument};
        for (const Ref<Component>& component : receiver->GetComponents<Component>()) {
            const Slot target = SlotOf(*component);
            // Components without a registered one-parameter method of that name are passed over.
            // Every one that has it is called, not just the first.
            if (FindMethod(*target.type, method, 1)) CallMethod(target, method, arguments);
        }
    });
}

}  // namespace Orvane::MobileToolkit::Native::Android
