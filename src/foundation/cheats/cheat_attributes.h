/*
 * Defines the markers that turn a static function into a cheat and describe the control for it.
 * Each concrete marker passes its own CheatType to the shared base, so code that finds a marker
 * through CheatAttributeBase can tell which kind it holds. The numeric kinds go through a second
 * base that stores their range as floats.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/orvane.h"

// A static function becomes a cheat where its class lists it:
//
//     type.StaticMethod("ToggleUI", &ToggleUI).Mark(DebugTools::ToggleCheatAttribute("Show UI", true));

namespace Orvane::DebugTools {

enum class CheatType { Button, DoOnce, Toggle, Dropdown, Slider, Selection };

struct CheatAttributeBase : Attribute {
    std::string DisplayName;  ///< Empty to show the function's own name.
    // The type is qualified because the member bears the same name.
    DebugTools::CheatType CheatType;

protected:
    // Protected, so that a marker is made only through a derived kind, which settles the type.
    CheatAttributeBase(std::string displayName, DebugTools::CheatType cheatType)
        : DisplayName(std::move(displayName)), CheatType(cheatType) {}
};

struct CheatAttribute : CheatAttributeBase {
    explicit CheatAttribute(std::string displayName = {})
        : CheatAttributeBase(std::move(displayName), CheatType::Button) {}
};

struct DoOnceCheatAttribute : CheatAttributeBase {
    explicit DoOnceCheatAttribute(std::string displayName = {})
        : CheatAttributeBase(std::move(displayName), CheatType::DoOnce) {}
};

struct ToggleCheatAttribute : CheatAttributeBase {
    ToggleCheatAttribute(std::string displayName, bool toggleDefaultValue)
        : CheatAttributeBase(std::move(displayName), CheatType::Toggle), DefaultValue(toggleDefaultValue) {}

    bool DefaultValue;
};

struct DropdownCheatAttribute : CheatAttributeBase {
    // Keeps the address of `dataAssetType`, which must therefore outlive the marker. `ObjectList`
    // starts empty.
    DropdownCheatAttribute(std::string displayName, const TypeInfo& dataAssetType)
        : CheatAttributeBase(std::move(displayName), CheatType::Dropdown), DataAssetType(&dataAssetType) {}

    const TypeInfo* DataAssetType;
    std::vector<std::shared_ptr<Asset>> ObjectList;
};

// Admits exactly int and float: a double such as 0.5 does not compile, and needs to be 0.5f.
template <class T>
concept CheatNumber = std::same_as<T, int> || std::same_as<T, float>;

/// A cheat that takes a number: a whole one when its marker is given ints.
struct CheatAttributeAdvancedBase : CheatAttributeBase {
    float DefaultValue;
    float MinValue;
    float MaxValue;
    // Remembers which type the marker was given, since the numbers themselves are floats either
    // way.
    bool IsWholeNumbers;

protected:
    // One N serves all three numbers, so ints and floats cannot be mixed. The ints 5, 0 and 10 are
    // stored as 5.0, 0.0 and 10.0 with `IsWholeNumbers` true. Ints beyond 16777216 may be rounded
    // by the conversion.
    template <CheatNumber N>
    CheatAttributeAdvancedBase(std::string displayName, DebugTools::CheatType cheatType, N defaultValue,
                               N min, N max)
        : CheatAttributeBase(std::move(displayName), cheatType),
          DefaultValue(static_cast<float>(defaultValue)),
          MinValue(static_cast<float>(min)),
          MaxValue(static_cast<float>(max)),
          IsWholeNumbers(std::same_as<N, int>) {}
};

struct SliderCheatAttribute : CheatAttributeAdvancedBase {
    template <CheatNumber N>
    SliderCheatAttribute(std::string displayName, N defaultValue, N min, N max, bool needButtonToTriggerCheat)
        : CheatAttributeAdvancedBase(std::move(displayName), CheatType::Slider, defaultValue, min, max),
          NeedButtonToTriggerCheat(needButtonToTriggerCheat) {}

    bool NeedButtonToTriggerCheat;  ///< Otherwise the value is sent at every change.
};

struct SelectionCheatAttribute : CheatAttributeAdvancedBase {
    // The step comes before the default: 2, 1, 1, 9 means steps of 2, starting at 1, within 1 to
    // 9.
    template <CheatNumber N>
    SelectionCheatAttribute(std::string displayName, N step, N defaultValue, N min, N max)
        : CheatAttributeAdvancedBase(std::move(displayName), CheatType::Selection, defaultValue, min, max),
          StepValue(static_cast<float>(step)) {}

    float StepValue;
};

}  // namespace Orvane::DebugTools
