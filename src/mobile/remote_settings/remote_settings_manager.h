#pragma once

#include <string>

#include "foundation/collections/serializable_dictionary.h"
#include "foundation/patterns/singleton_behaviour.h"

namespace Orvane::MobileToolkit::EngineRemoteSettings {

/// Tunable values: a designer's defaults, which each update from the server may replace.
class RemoteSettingsManager : public Programming::Patterns::SingletonBehaviour<RemoteSettingsManager> {
public:
    static void Reflect(Type<RemoteSettingsManager>& type);

    // Each throws for a key that has no default.
    static float GetFloat(const std::string& key) { return Instance()->m_Floats.Item(key); }
    static int GetInt(const std::string& key) { return Instance()->m_Ints.Item(key); }
    static std::string GetString(const std::string& key) { return Instance()->m_Strings.Item(key); }
    static bool GetBool(const std::string& key) { return Instance()->m_Bools.Item(key); }

private:
    void Start() override;

    void OnUpdateCompleted();

    Programming::Serialization::StringBoolDictionary m_Bools;
    Programming::Serialization::StringFloatDictionary m_Floats;
    Programming::Serialization::StringIntDictionary m_Ints;
    Programming::Serialization::StringStringDictionary m_Strings;
};

}  // namespace Orvane::MobileToolkit::EngineRemoteSettings
