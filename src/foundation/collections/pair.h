/*
 * Holds two values, of two types or of one, and adds swapping and text output for the pair of one
 * type.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/text_format.h"
#include "foundation/orvane.h"

namespace Orvane::Programming::Collections {

template <class T, class U>
struct GenericPair {
    GenericPair() = default;
    GenericPair(T first, U second) : First(std::move(first)), Second(std::move(second)) {}

    // The braces make a default pair of numbers zero instead of uninitialised.
    T First{};
    U Second{};
};

template <class T>
struct Pair : GenericPair<T, T> {
    using GenericPair<T, T>::GenericPair;

    // `this->` is needed because the base depends on the template parameter. Reverse returns a
    // copy; ReverseInPlace changes this pair.
    Pair Reverse() const { return {this->Second, this->First}; }
    void ReverseInPlace() { std::swap(this->First, this->Second); }

    std::string ToString() const { return JoinText("(", this->First, ",", this->Second, ")"); }
    std::string GetInstanciationString() const {
        return JoinText("new Pair<", TypeOf<T>().name, ">", ToString());
    }
};

}  // namespace Orvane::Programming::Collections
