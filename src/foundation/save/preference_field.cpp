/*
 * Does the store access for preference fields. Names as well as values are stored in their
 * Binarise form, so a key has to be built with it. A changed field is marked dirty, and Save
 * writes only then.
 */
#include "foundation/save/preference_field.h"

#include "engine/device/preferences.h"
#include "foundation/debug.h"

namespace Orvane::SaveSystem {
namespace {

using StringExtensions::Binarise;

/// A key that holds this counts as missing.
constexpr const char* c_NullField = "#NULL#";

}  // namespace

void PreferenceFieldBase::MigrateValue(const std::string& oldName, const std::string& newName) {
    std::optional<std::string> text = Preferences::Get(Binarise(oldName));
    if (!text) return;
    // Deleting before setting keeps the value when both names are the same. The text moves
    // undecoded, and replaces what the new name held.
    Preferences::Delete(Binarise(oldName));
    Preferences::Set(Binarise(newName), std::move(*text));
}

void PreferenceFieldBase::Save(bool saveNow) {
    // Load may call this from the constructor of PreferenceField, which is where GetValueForCloud
    // is defined, so the virtual call already finds it.
    if (m_IsDirty) Preferences::Set(GetNameForCloud(), GetValueForCloud());
    m_IsDirty = false;
    if (saveNow) Preferences::Flush();
}

std::string PreferenceFieldBase::GetNameForCloud() const {
    return Binarise(m_FieldName);
}

std::optional<StoredValue> PreferenceFieldBase::ReadStored(const std::string& name) {
    const std::string text = Preferences::Get(Binarise(name)).value_or(c_NullField);
    if (text == c_NullField) return std::nullopt;
    return StringExtensions::Debinarise(text);
}

// Lets a field change between int and enumeration and still read its earlier value.
int PreferenceFieldBase::IntegerOf(const StoredValue& stored) {
    if (const auto* number = std::get_if<int>(&stored)) return *number;
    if (const auto* enumerator = std::get_if<StoredEnum>(&stored)) return enumerator->value;
    ThrowWrongKind();
}

void PreferenceFieldBase::ThrowWrongKind() {
    throw ValueError("The stored value is of another kind");
}

void PreferenceFieldBase::LogLoadFailure(const std::exception& failure) const {
    Debug::LogErrorCat("Loading of ", m_FieldName, " failed. Resetting to default values");
    Debug::LogError(failure.what());
}

std::string StoredEnumName(const std::type_info& enumeration, const std::type_info& enclosing) {
    std::string name = DottedName(enumeration);
    // "Game.Shop.Currency" becomes "Game.Shop+Currency". Without a dot, `at` throws.
    if (enclosing != typeid(void)) name.at(name.rfind('.')) = '+';
    return name;
}

}  // namespace Orvane::SaveSystem
