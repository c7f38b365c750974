#pragma once

#include <optional>
#include <string>

#include "foundation/orvane.h"
#include "foundation/save/cloud_savable_data.h"

namespace Orvane::SaveSystem {

/// What becomes of a value from another copy of the data. All but `Replace` leave the field as it is.
enum class MergeMethod { Replace, Lowest, Highest, Add };

/// The part of `PreferenceField` that does not depend on its type.
class PreferenceFieldBase : public ICloudSavableData {
public:
    /// Moves a stored value to another name, if there is one. It does not flush.
    static void MigrateValue(const std::string& oldName, const std::string& newName);

    /// Writes the value if it has changed. With `saveNow` it flushes the store, changed or not.
    void Save(bool saveNow = true);

    std::string GetNameForCloud() const final;

protected:
    explicit PreferenceFieldBase(std::string name) : m_FieldName(std::move(name)) {}

    /// Nothing when the name is not in the store.
    static std::optional<StoredValue> ReadStored(const std::string& name);
    /// Takes an int and an enumerator alike.
    static int IntegerOf(const StoredValue& stored);
    [[noreturn]] static void ThrowWrongKind();

    void LogLoadFailure(const std::exception& failure) const;

    std::string m_FieldName;
    bool m_IsDirty = false;
};

/// The stored name of an enumeration that is declared inside the class `Enclosing`, or in none for `void`.
std::string StoredEnumName(const std::type_info& enumeration, const std::type_info& enclosing);

/// A value kept under a name in the preferences. It is read once, when made, and written by `Save`. At the
/// first run the default is written; a stored text that cannot be read is logged and left alone.
template <class T, class Enclosing = void>
class PreferenceField : public PreferenceFieldBase {
public:
    using MergeMethod = SaveSystem::MergeMethod;

    PreferenceField(std::string name, T defaultValue, MergeMethod mergeMethod = MergeMethod::Replace)
        : PreferenceFieldBase(std::move(name)),
          m_FieldValue(std::move(defaultValue)),
          m_MergeMethod(mergeMethod) {
        try {
            Load();
        } catch (const std::exception& failure) {
            LogLoadFailure(failure);
        }
    }

    const T& GetValue() const { return m_FieldValue; }
    void SetValue(T value) {
        m_FieldValue = std::move(value);
        m_IsDirty = true;
    }

    /// Reads the store again. Throws for a text that is damaged or of another kind.
    const T& Load() {
        if (const std::optional<StoredValue> stored = ReadStored(m_FieldName)) {
            m_FieldValue = Unbox(*stored);
        } else {
            m_IsDirty = true;
            Save();
        }
        return m_FieldValue;
    }

    std::string GetValueForCloud() const final {
        if constexpr (std::is_enum_v<T>) {
            return StringExtensions::Binarise(
                StoredEnum{StoredEnumName(typeid(T), typeid(Enclosing)), static_cast<int>(m_FieldValue)});
        } else {
            return StringExtensions::Binarise(m_FieldValue);
        }
    }
    void MergeWithCloudValue(const StoredValue& value) final {
        MergeWithCloudValue(Unbox(value));
        Save();
    }
    virtual void MergeWithCloudValue(const T& value) {
        if (m_MergeMethod == MergeMethod::Replace) SetValue(value);
    }

private:
    static T Unbox(const StoredValue& stored) {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>) {
            return static_cast<T>(IntegerOf(stored));
        } else {
            if (const T* value = std::get_if<T>(&stored)) return *value;
            ThrowWrongKind();
        }
    }

    T m_FieldValue;
    MergeMethod m_MergeMethod;
};

}  // namespace Orvane::SaveSystem
