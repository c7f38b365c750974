#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "foundation/orvane.h"

namespace Orvane::MobileToolkit::Native::Android {

class JavaObject;
/// Dropping the last copy releases the Java side.
using JavaReference = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, JavaReference>;

/// A Java object, or a class with its static members. A Java exception arrives as a C++ one.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(const std::string& method, const std::vector<JavaValue>& arguments = {}) = 0;
    virtual JavaValue Get(const std::string& field) = 0;
};

/// Throws when the value is null or no object.
JavaReference AsObject(const JavaValue& value);

/// The way into Java. Only a host that has one puts it in `current`; there is no desktop side.
class JavaBridge {
public:
    /// The host's class whose static `currentActivity` is the running activity.
    static constexpr const char* PLAYER_CLASS = "com.tollan.engine.Player";

    /// The way back, on the main thread: calls a registered method on the components of the named object.
    static void SendMessage(const std::string& objectName, const std::string& method,
                            const std::string& argument);

    virtual ~JavaBridge() = default;

    /// Throws for an unknown class.
    virtual JavaReference OpenClass(const std::string& name) = 0;

    static inline ClassWide<std::shared_ptr<JavaBridge>> current;
};

}  // namespace Orvane::MobileToolkit::Native::Android
