/*
 * Keeps four tables of tunable values in step with the remote settings service. Start subscribes
 * to its updates, and each completed one re-reads the keys already in the tables. The value held
 * so far is passed as the fallback, so a key the server lacks stays as it was.
 */
#include "mobile/remote_settings/remote_settings_manager.h"

#include "mobile/remote_settings/remote_settings_sdk.h"

namespace Orvane::MobileToolkit::EngineRemoteSettings {
namespace {

void Refresh(auto& table, auto read) {
    // Only values are replaced: a key known to the server alone is never added.
    for (const std::string& key : table.Keys())
        table.SetItem(key, (RemoteSettingsSdk::Current().*read)(key, table.Item(key)));
}

}  // namespace

void RemoteSettingsManager::Reflect(Type<RemoteSettingsManager>& type) {
    type.Field("m_Bools", &RemoteSettingsManager::m_Bools);
    type.Field("m_Floats", &RemoteSettingsManager::m_Floats);
    type.Field("m_Ints", &RemoteSettingsManager::m_Ints);
    type.Field("m_Strings", &RemoteSettingsManager::m_Strings);
}

void RemoteSettingsManager::Start() {
    RemoteSettingsSdk::Current().onUpdateCompleted.Add(this, &RemoteSettingsManager::OnUpdateCompleted);
}

void RemoteSettingsManager::OnUpdateCompleted() {
    Refresh(m_Floats, &RemoteSettingsSdk::GetFloat);
    Refresh(m_Ints, &RemoteSettingsSdk::GetInt);
    Refresh(m_Strings, &RemoteSettingsSdk::GetString);
    Refresh(m_Bools, &RemoteSettingsSdk::GetBool);
}

}  // namespace Orvane::MobileToolkit::EngineRemoteSettings
