#include "engine/core/culture.h"
#include "engine/reflect/json.h"
#include "engine/scene/resources.h"
#include "localization/localized_text.h"
#include "support/engine_test.h"

namespace Orvane::Localization {
namespace {

using testing::ElementsAre;
using enum LocalizationLanguage;

class LocalizationTest : public EngineTest {
protected:
    /// It offers every language but German.
    LocalizationManager& SpawnManager() {
        return *Spawn(R"({"components": [
            {"type": "LocalizationManager", "m_FRA": true, "m_ITA": true, "m_SPA": true}]})")
                    ->GetComponent<LocalizationManager>();
    }

    Ref<Label> SpawnLabel(const std::string& id, const std::string& textCase = "Keep") {
        return Spawn(FormatText(R"({{"rect": {{}}, "components": [{{"type": "Label", "text": "?"}},
            {{"type": "LocalizedText", "m_TextID": "{0}", "m_Case": "{1}"}}]}})",
                                id, textCase))
            ->GetComponent<Label>();
    }
};

TEST_F(LocalizationTest, StartsInTheDevicesLanguageIfItIsOffered) {
    const std::pair<const char*, LocalizationLanguage> cases[] = {
        {"it-CH", ITA}, {"fr-FR", FRA}, {"es-MX", SPA}, {"de-DE", ENG}, {"ja-JP", ENG}};
    for (const auto& [culture, language] : cases) {
        Relaunch();
        Culture::SetCurrent(Culture::Named(culture));
        std::vector<LocalizationLanguage> changes;
        LocalizationManager::OnLanguageChanged->Add(&owner,
                                                    [&](LocalizationLanguage l) { changes.push_back(l); });
        LocalizationManager& manager = SpawnManager();
        RunFrames();
        manager.SetLocalizationLanguage(language);
        EXPECT_THAT(changes, ElementsAre(language)) << culture;
    }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguage) {
    const Ref<Label> orphan = SpawnLabel("play");
    SpawnManager();
    const Ref<Label> early = SpawnLabel("settings", "UpperCase");
    SpawnLabel("play")->GetObject().Destroy();
    EXPECT_EQ(early->Text(), "?");
    RunFrames();
    EXPECT_EQ(early->Text(), "SETTINGS");

    const Ref<Label> late = SpawnLabel("level");
    late->GetComponent<LocalizedText>()->SetVariable("level", 12);
    EXPECT_EQ(late->Text(), "Level %level%");
    Play("call LocalizationManager.SetLocalizationLanguage 1");
    EXPECT_EQ(early->Text(), "PARAMÈTRES");
    EXPECT_EQ(late->Text(), "Niveau 12");
    EXPECT_EQ(orphan->Text(), "?");
    EXPECT_EQ(Resources::Loaded(TypeOf<LocalizationFile>()).size(), 1u);
}

TEST_F(LocalizationTest, VariablesApplyInOrderAndBeforeTheCase) {
    WriteData("settings/Localization/ENG.json", R"({"m_Dictionary": [["hello", "hELLO\\n%z% %z%"]]})");
    LocalizationManager& manager = SpawnManager();
    manager.Initialize();
    TextVariables variables;
    variables.Add("z", "%a%");
    variables.Add("a", "wORLD");
    EXPECT_EQ(manager.Localize("hello", variables, LocalizationCase::Capitalize), "Hello\nworld world");
}

TEST_F(LocalizationTest, AMissingIdStopsThePassAtItsLabel) {
    WriteData("settings/Localization/GER.json", R"({"m_Dictionary": [["play", "Los"]]})");
    LocalizationManager& manager = SpawnManager();
    EXPECT_THROW(manager.Localize("play"), std::logic_error);
    manager.Initialize();
    EXPECT_THROW(manager.SetLocalizationLanguage(5), std::out_of_range);

    const Ref<Label> labels[] = {SpawnLabel("play"), SpawnLabel("settings"), SpawnLabel("play")};
    EXPECT_THAT([&] { manager.SetLocalizationLanguage(GER); },
                testing::ThrowsMessage<std::out_of_range>("Could not find entry with id settings"));
    EXPECT_EQ(labels[0]->Text(), "Los");
    EXPECT_EQ(labels[2]->Text(), "Play");
}

TEST_F(LocalizationTest, EveryTableHasTheSameIds) {
    const auto idsOf = [](LocalizationLanguage language) {
        const auto table = Resources::Load<LocalizationFile>("Localization/" + EnumName(language));
        return Json::Format(ToValue(*table).At("m_Dictionary").At("keys"));
    };
    for (const LocalizationLanguage language : {FRA, ITA, GER, SPA}) EXPECT_EQ(idsOf(language), idsOf(ENG));
}

}  // namespace
}  // namespace Orvane::Localization
