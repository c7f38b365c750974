/*
 * Checks how LocalizationManager picks a language, loads its table and rewrites the labels that
 * carry a LocalizedText. The tests use the shipped tables, replacements written with WriteData, or
 * a relaunch on a data folder with tables removed. Labels start as "?", which shows whether a pass
 * has ever reached them. In the start-up tests the listener is added after the relaunch and before
 * the manager is spawned, so that the first choice is caught too.
 */
#include <filesystem>

#include "engine/core/culture.h"
#include "engine/core/errors.h"
#include "engine/reflect/json.h"
#include "engine/scene/resources.h"
#include "localization/localized_text.h"
#include "support/engine_test.h"

namespace Orvane::Localization {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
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

    /// Relaunches on a copy of the shipped data that lacks the tables of those languages.
    void LaunchWithoutTables(const std::vector<LocalizationLanguage>& missing) {
        const Path copy = Home().parent_path() / "shipped";
        // The copy below has no option to overwrite, so it would fail on files left by an earlier
        // call. Starting afresh also brings back the tables which that call removed.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(shipped, copy, std::filesystem::copy_options::recursive);
        for (const LocalizationLanguage language : missing)
            std::filesystem::remove(copy / "settings/Localization" / (EnumName(language) + ".json"));
        options.data = copy;
        Relaunch();
    }

    // Found before a relaunch points options.data at the copy. Each call of LaunchWithoutTables
    // therefore starts from the full set of tables and not from the folder it is about to delete.
    const Path shipped = DataFolder::Find("scenes/boot.json")->parent_path().parent_path();
    std::vector<LocalizationLanguage> changes;

    void ListenToChanges() {
        changes.clear();
        LocalizationManager::OnLanguageChanged->Add(&owner,
                                                    [&](LocalizationLanguage l) { changes.push_back(l); });
    }
};

TEST_F(LocalizationTest, StartsInTheDevicesLanguageIfItIsOffered) {
    // The region does not matter: it-CH gives Italian and es-MX Spanish. German has a table but is
    // not offered, and Japanese is no choice at all, so both end in English.
    const std::pair<const char*, LocalizationLanguage> cases[] = {
        {"it-CH", ITA}, {"fr-FR", FRA}, {"es-MX", SPA}, {"de-DE", ENG}, {"ja-JP", ENG}};
    for (const auto& [culture, language] : cases) {
        Relaunch();
        Culture::SetCurrent(Culture::Named(culture));
        const Path shipped = DataFolder::Find("scenes/boot.json")->parent_path().parent_path();
        std::vector<LocalizationLanguage> changes;
        LocalizationManager::OnLanguageChanged->Add(&owner,
                                                    [&](LocalizationLanguage l) { changes.push_back(l); });
        LocalizationManager& manager = SpawnManager();
        RunFrames();
        // Choosing the current language again publishes nothing. The single entry below thus
        // proves that the start had already picked this language; a different first choice would
        // leave two entries.
        manager.SetLocalizationLanguage(language);
        EXPECT_THAT(changes, ElementsAre(language)) << culture;
    }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguage) {
    const Ref<Label> orphan = SpawnLabel("play");
    SpawnManager();
    const Ref<Label> early = SpawnLabel("settings", "UpperCase");
    // This label is destroyed before the first pass, which must cope with its absence.
    SpawnLabel("play")->GetObject().Destroy();
    EXPECT_EQ(early->Text(), "?");
    RunFrames();
    EXPECT_EQ(early->Text(), "SETTINGS");

    const Ref<Label> late = SpawnLabel("level");
    // Setting a variable does not rewrite the text, so the placeholder stays until the next change
    // of language fills it in.
    late->GetComponent<LocalizedText>()->SetVariable("level", 12);
    EXPECT_EQ(late->Text(), "Level %level%");
    Play("call LocalizationManager.SetLocalizationLanguage 1");
    EXPECT_EQ(early->Text(), "PARAMÈTRES");
    EXPECT_EQ(late->Text(), "Niveau 12");
    EXPECT_EQ(orphan->Text(), "?");
    // Switching from English to French must release the English table, so just one remains loaded.
    EXPECT_EQ(Resources::Loaded(TypeOf<LocalizationFile>()).size(), 1u);
}

TEST_F(LocalizationTest, VariablesApplyInOrderAndBeforeTheCase) {
    // In this raw string the JSON holds an escaped backslash, so the entry contains a backslash
    // and an n as two characters. Localize turns them into a line break.
    WriteData("settings/Localization/ENG.json", R"({"m_Dictionary": [["hello", "hELLO\\n%z% %z%"]]})");
    LocalizationManager& manager = SpawnManager();
    manager.Initialize();
    TextVariables variables;
    // The order of adding counts: z first turns both placeholders into %a%, and a then turns those
    // into wORLD. The other way round, %a% would be left in the text. The case comes last and
    // lowers everything but the first letter.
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

    // The pass visits the labels in the order they were spawned. The first finds its German text,
    // the second has no entry and throws, and the third is never reached, so it keeps its English
    // text.
    const Ref<Label> labels[] = {SpawnLabel("play"), SpawnLabel("settings"), SpawnLabel("play")};
    EXPECT_THAT([&] { manager.SetLocalizationLanguage(GER); },
                testing::ThrowsMessage<std::out_of_range>("Could not find entry with id settings"));
    EXPECT_EQ(labels[0]->Text(), "Los");
    EXPECT_EQ(labels[2]->Text(), "Play");
}

TEST_F(LocalizationTest, AChosenLanguageWhoseTableCannotBeReadLeavesTheCurrentOne) {
    LaunchWithoutTables({GER});
    WriteData("settings/Localization/SPA.json", R"({"m_Dictionary": [["play", )");
    LocalizationManager& manager = SpawnManager();
    const Ref<Label> label = SpawnLabel("play");
    RunFrames();
    manager.SetLocalizationLanguage(FRA);
    ListenToChanges();

    // Between them the two numbers select German, whose table is gone, and Spanish, whose JSON
    // breaks off. Both must fail in the same way, with one error and no exception to the caller.
    for (const char* number : {"3", "4"}) {
        Play(JoinText("call LocalizationManager.SetLocalizationLanguage ", number));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be loaded"))) << number;
        EXPECT_EQ(manager.GetCurrentLanguage(), FRA);
        EXPECT_EQ(label->Text(), "Jouer");
        // No label uses this id, so the answer comes from the French table itself and shows that
        // the failed load did not replace it.
        EXPECT_EQ(manager.Localize("settings"), "Paramètres");
    }
    EXPECT_THAT(changes, ElementsAre());
    EXPECT_FALSE(HasLoadFailed());
    manager.SetLocalizationLanguage(ITA);
    EXPECT_EQ(label->Text(), "Gioca");
    EXPECT_EQ(Resources::Loaded(TypeOf<LocalizationFile>()).size(), 1u);
}

TEST_F(LocalizationTest, AtStartADeviceLanguageWithoutATableFallsBackToEnglish) {
    struct Case {
        std::vector<LocalizationLanguage> missing;
        std::vector<LocalizationLanguage> loaded;
        const char* shown;
    };
    // With only German missing, the manager falls back to English and publishes that one change.
    // With English missing as well, nothing is loaded or published, and the label keeps its "?".
    for (const auto& [missing, loaded, shown] : {Case{{GER}, {ENG}, "Play"}, Case{{GER, ENG}, {}, "?"}}) {
        LaunchWithoutTables(missing);
        Culture::SetCurrent(Culture::Named("de-DE"));
        ListenToChanges();
        Spawn(R"({"components": [{"type": "LocalizationManager", "m_GER": true}]})");
        const Ref<Label> label = SpawnLabel("play");
        RunFrames(2);
        // Every table that was tried and not found logs one error: one for German alone, two when
        // the fallback fails too.
        EXPECT_EQ(TakeErrors().size(), missing.size()) << shown;
        EXPECT_EQ(changes, loaded);
        EXPECT_EQ(label->Text(), shown);
        EXPECT_FALSE(HasLoadFailed());
    }
}

TEST_F(LocalizationTest, EveryTableHasTheSameIds) {
    const auto idsOf = [](LocalizationLanguage language) {
        const auto table = Resources::Load<LocalizationFile>("Localization/" + EnumName(language));
        // The ids are compared as one formatted text, so a missing id, an extra one or a different
        // order makes the tables differ.
        return Json::Format(ToValue(*table).At("m_Dictionary").At("keys"));
    };
    for (const LocalizationLanguage language : {FRA, ITA, GER, SPA}) EXPECT_EQ(idsOf(language), idsOf(ENG));
}

}  // namespace
}  // namespace Orvane::Localization
