#pragma once

#include "foundation/orvane.h"

namespace Orvane::Programming::Patterns {

/// Base of a plain object that is made at its first use and lives until the run ends.
template <class T>
class Singleton {
public:
    static T& Instance() { return instance.Get(); }

protected:
    Singleton() = default;

private:
    static inline ClassWide<T> instance;
};

}  // namespace Orvane::Programming::Patterns
