#pragma once

#include <string>
#include <typeinfo>
#include <utility>

namespace Engine {

/// A shared flag that tells whether one object still exists. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : flag(other.flag) {
        if (flag) ++flag->holders;
    }
    Lifetime(Lifetime&& other) noexcept : flag(std::exchange(other.flag, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(flag, other.flag);
        return *this;
    }
    ~Lifetime() {
        if (flag) Release();
    }

    bool IsAlive() const { return flag && flag->alive; }

private:
    friend class Object;

    struct Flag {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    Flag* flag = nullptr;
};

/// Base of all that a `Ref` can point at or that can own a listener. A copy is a new identity.
class Object {
public:
    /// The base that reflection gives every subclass without being told.
    using Family = Object;

    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Lifetime& GetLifetime() const;

    /// How the log names this object.
    virtual std::string Describe() const;

protected:
    /// Turns every reference false ahead of the destructors, so that none sees a half-destroyed object.
    void Expire();

private:
    mutable Lifetime lifetime;
};

/// A C++ type's name with dots for scopes. The engine's and the game's root namespaces are left out.
std::string DottedName(const std::type_info& type);

}  // namespace Engine
