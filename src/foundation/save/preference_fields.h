#pragma once

#include "foundation/save/preference_field.h"

// The kinds of preference field. What changes a value here does not save it.

namespace Orvane::SaveSystem {

class IntPreferenceField : public PreferenceField<int> {
public:
    using PreferenceField::PreferenceField;

    /// Wraps round at 32 bits.
    void AlterValue(int diff) { SetValue(static_cast<int>(std::int64_t{GetValue()} + diff)); }
};

class FloatPreferenceField : public PreferenceField<float> {
public:
    FloatPreferenceField(std::string name, float defaultValue)
        : PreferenceField(std::move(name), defaultValue) {}

    void AlterValue(float diff) { SetValue(GetValue() + diff); }
};

class DoublePreferenceField : public PreferenceField<double> {
public:
    using PreferenceField::PreferenceField;

    /// Rewrites a stored int as a double, without a flush. Throws for a stored value of another kind.
    static void MigrateFromInt(const std::string& fieldName);

    void AlterValue(double val) { SetValue(GetValue() + val); }
};

class DecimalPreferenceField : public PreferenceField<Decimal> {
public:
    using PreferenceField::PreferenceField;

    void AlterValue(Decimal val) { SetValue(GetValue() + val); }
};

class BoolPreferenceField : public PreferenceField<bool> {
public:
    using PreferenceField::PreferenceField;

    void ToggleValue() { SetValue(!GetValue()); }
};

class StringPreferenceField : public PreferenceField<std::string> {
public:
    using PreferenceField::PreferenceField;
};

/// `Enclosing` is the class that declares `T`, if one does: the stored form tells it from a namespace.
template <class T, class Enclosing = void>
class EnumPreferenceField : public PreferenceField<T, Enclosing> {
    static_assert(std::is_enum_v<T>, "[EnumPreferenceField] T must be an enumerated type");

public:
    EnumPreferenceField(std::string name, T defaultValue)
        : PreferenceField<T, Enclosing>(std::move(name), defaultValue) {}
};

}  // namespace Orvane::SaveSystem
