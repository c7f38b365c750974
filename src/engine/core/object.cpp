/*
 * Tracks whether objects still exist, and names them for the log. An object allocates its flag
 * when first asked for it and marks it dead when destroyed; the flag itself stays until its last
 * holder lets go, so a reference can outlive its target.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/core/ref.h"

namespace Engine {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

void Lifetime::Release() {
    if (--flag->holders == 0) delete flag;
}

Object::~Object() {
    if (lifetime.flag) lifetime.flag->alive = false;
}

const Lifetime& Object::GetLifetime() const {
    if (!lifetime.flag) lifetime.flag = new Lifetime::Flag;
    return lifetime;
}

std::string Object::Describe() const {
    return DottedName(typeid(*this));
}

void Object::Expire() {
    // Creates the flag if there is none yet, so that a reference first taken during destruction
    // reads false too.
    GetLifetime().flag->alive = false;
}

void ThrowMissingReference() {
    throw std::logic_error("Use of a reference that is unset, or whose target was destroyed");
}

std::string DottedName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`. It returns null on failure, and
    // the raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    for (const std::string_view root : {"Engine.", "Tollan."}) {
        // A lower-case word after the root is a namespace of its own, which keeps its full name.
        if (name.starts_with(root) && std::isupper(name[root.size()])) name.erase(0, root.size());
    }
    return name;
}

}  // namespace Engine
