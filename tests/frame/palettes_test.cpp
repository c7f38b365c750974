/*
 * Exercises a colour palette manager, the palettes it stores and the linkers that paint components
 * from it. The manager keeps a working set of named colours by id; loading a palette copies
 * colours into that set and announces the change, and saving copies them back. Linkers look up
 * their id in the working set and pass the colour to a sprite, an image or a material slot. The
 * fixture spawns the manager first, since the linkers and the static calls depend on it.
 */
#include "engine/scene/resources.h"
#include "frame/palettes/color_palette_linker.h"
#include "frame/palettes/color_palette_manager.h"
#include "support/engine_test.h"

namespace Orvane::Colors {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color FIRE{1, 0, 0}, LEAF{0, 1, 0}, SEA{0, 0, 1};

class PalettesTest : public EngineTest {
protected:
    PalettesTest() {
        // Palette 0 matches the working set, palette 1 has just "a" and under another name, and
        // palette 2 is null, so that partial and empty entries are met as well.
        manager = Spawn(R"({ "name": "Palettes", "components": [{ "type": "ColorPaletteManager",
          "m_ColorsDictionary": [["a", { "m_Name": "Sky", "m_Color": "#ff0000" }], ["b", { "m_Name": "Grass", "m_Color": "#00ff00" }]],
          "m_ColorPaletteData": [
            { "m_SavedColors": [["a", { "m_Color": "#ff0000" }], ["b", { "m_Color": "#00ff00" }]] },
            { "m_SavedColors": [["a", { "m_Name": "Other", "m_Color": "#0000ff" }]] },
            null ] }] })")
                      ->GetComponent<ColorPaletteManager>();
    }

    // The component comes before the linker in the list; both arguments are raw JSON fragments,
    // and fields must not end in a comma.
    Ref<ColorPaletteLinker> Link(const std::string& component, const std::string& fields) {
        return Spawn(R"({ "name": "Linked", "rect": {}, "components": [)" + component +
                     R"(, { "type": "ColorPaletteLinker", )" + fields + "}] }")
            ->GetComponent<ColorPaletteLinker>();
    }
    // Index 2 is the null palette of the fixture and would be dereferenced here, so callers must
    // pick another one.
    StringColorDataDictionary& Saved(int index) { return manager->ColorPaletteData()[index]->m_SavedColors; }
    const ColorData& Working(const std::string& id) { return manager->ColorsDictionary().Item(id); }

    Ref<ColorPaletteManager> manager;
};

TEST_F(PalettesTest, LoadingRecoloursWhatIsLinkedAndEnabled) {
    const auto sprite = Link(R"({ "type": "SpriteRenderer" })", R"("m_ColorID": "a")");
    const auto image = Link(R"({ "type": "Image" })", R"("m_ColorID": "a")");
    const auto stray = Link(R"({ "type": "Image", "color": "#123456" })", R"("m_ColorID": "unknown")");
    // Slot 0 takes colour property 1, which is "_Emission", and slot 1 has its change flag off.
    // After the load just that one property may differ from white.
    const auto mesh =
        Link(R"({ "type": "MeshRenderer", "materials": [{}, {}] })", R"("m_ColorPaletteBaseVariables":
        { "m_ColorIDs": ["a", "a"], "m_ColorsIndexes": [1, 0], "m_ChangeMaterialsColor": [true, false] })");
    ColorPaletteManager::Palette announced;
    ColorPaletteManager::OnColorsChanged->Add(&owner, [&](auto palette) { announced = palette; });
    // A disabled linker misses the announcement, so the image keeps its old colour until it is
    // enabled again and catches up.
    image->SetEnabled(false);

    ColorPaletteManager::ChangeColorPalette(manager->ColorPaletteData()[1]);
    EXPECT_EQ(announced, manager->ColorPaletteData()[1]);
    // Loading takes over the colour but not the palette's own name, "Other".
    EXPECT_EQ(Working("a").m_Name, "Sky");
    EXPECT_EQ(Working("b").m_Color, LEAF) << "the palette lacks it";
    EXPECT_EQ(sprite->SpriteRenderer()->color, SEA);
    // An unknown id paints white over the component's own colour.
    EXPECT_EQ(stray->Graphic()->color, WHITE);
    EXPECT_EQ(mesh->Renderer()->materials[0]->GetColor("_Emission"), SEA);
    EXPECT_EQ(mesh->Renderer()->materials[0]->GetColor(), WHITE);
    EXPECT_EQ(mesh->Renderer()->materials[1]->GetColor(), WHITE);
    EXPECT_EQ(image->Graphic()->color, FIRE);
    image->SetEnabled(true);
    EXPECT_EQ(image->Graphic()->color, SEA);
}

TEST_F(PalettesTest, ABadPaletteIsReportedAndChangesNothing) {
    manager->LoadColorPalette(1);
    // Registered after the valid load, so it fails the test just for the rejected calls that
    // follow.
    ColorPaletteManager::OnColorsChanged->Add(&owner, [] { ADD_FAILURE(); });
    // Three palettes make 0 to 2 the valid indexes. Both neighbours give one error for the load
    // and one for the save, and the current palette stays at 1.
    for (const int index : {-1, 3}) {
        manager->LoadColorPalette(index);
        manager->SaveColors(index);
        EXPECT_EQ(TakeErrors().size(), 2u);
    }
    Play("expect ColorPaletteManager.m_CurrentLoadedPalette 1");

    // Index 2 is in range but holds null, which has its own pair of messages.
    manager->LoadColorPalette(2);
    manager->SaveColors(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't load data"), HasSubstr("can't save data")));
    // A palette that is not in the manager's list is turned down with a warning, even though it is
    // a valid object.
    manager->LoadColorPalette(std::make_shared<ColorPaletteData>());
    EXPECT_EQ(Working("a").m_Color, SEA);
    manager->GetObject().SetActive(false);
    ColorPaletteManager::ChangeColorPalette(manager->ColorPaletteData()[0]);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("not referenced"), HasSubstr("no Color Palette Manager")));
}

TEST_F(PalettesTest, ABadSlotLeavesEveryMaterialAlone) {
    // An index past the colour properties, a negative one or too few ids is reported once; too few
    // indexes pass silently.
    const struct {
        std::vector<std::string> ids;
        std::vector<int> indexes;
        std::size_t errors;
    } cases[] = {{{"a", "a"}, {0, 2}, 1}, {{"a", "a"}, {0, -1}, 1}, {{"a"}, {0, 0}, 1}, {{"a", "a"}, {0}, 0}};
    for (const auto& [ids, indexes, errors] : cases) {
        const MaterialList materials{std::make_shared<Material>(), std::make_shared<Material>()};
        ColorPaletteBase::SetMaterialColors(materials, {true, true}, ids, indexes);
        EXPECT_EQ(TakeErrors().size(), errors);
        // The first slot is valid in the first two cases, yet its material stays white: the whole
        // list has to be checked before a colour is written.
        EXPECT_EQ(materials[0]->GetColor(), WHITE);
    }
}

TEST_F(PalettesTest, EditingKeepsThePalettesInStepWithTheWorkingSet) {
    manager->AddNewColor("Water", SEA);
    // New colours go to the end of the dictionary. The id has the length of a GUID in text form,
    // 32 digits and 4 hyphens.
    const std::string id = manager->ColorsDictionary().Keys().back();
    EXPECT_EQ(id.size(), 36u);
    // The rename reaches the stored palettes but leaves the working set at "Water", as the checks
    // below show.
    manager->UpdateColorName(id, "Sea");
    manager->RemoveColor("a");
    EXPECT_EQ(Working(id).m_Name, "Water");
    EXPECT_THAT(Saved(0).Keys(), ElementsAre("b", id));
    EXPECT_EQ(Saved(1).Item(id).m_Name, "Sea");
    EXPECT_EQ(Saved(1).Item(id).m_Color, SEA);

    const auto added = std::make_shared<ColorPaletteData>();
    added->m_SavedColors.Add("b", {"Lawn", FIRE});
    added->m_SavedColors.Add("z", {"Stale", FIRE});
    std::vector<std::string> strays;
    EXPECT_TRUE(manager->PaletteDataContainsGUIDNotFoundInColorsDictionary(*added, strays));
    // Strays are listed by name, not by their id "z".
    EXPECT_THAT(strays, ElementsAre("Stale"));
    // Fits the new palette to the working set: "z" is dropped, "b" keeps its colour but takes the
    // working name, and the missing id is added in white. It lands at index 3, behind the null
    // entry.
    manager->InitializeNewData(added);
    EXPECT_THAT(Saved(3).Keys(), ElementsAre("b", id));
    EXPECT_EQ(Saved(3).Item("b").m_Name, "Grass");
    EXPECT_EQ(Saved(3).Item("b").m_Color, FIRE);
    EXPECT_EQ(Saved(3).Item(id).m_Color, WHITE);
    manager->SaveColors(3);
    EXPECT_EQ(Saved(3).Item("b").m_Color, LEAF);
}

TEST_F(PalettesTest, ANameNeedsALetterAndMayNotBeTaken) {
    // Letters outside ASCII count too, while "€" shows that a multi-byte character alone is not
    // enough.
    for (const char* name : {"A1", "é", "空"}) EXPECT_TRUE(manager->ColorNameIsValid(name)) << name;
    for (const char* name : {"123", "", "€"}) EXPECT_FALSE(manager->ColorNameIsValid(name)) << name;
    // The second argument is the name the colour has now, so keeping one's own name is no clash.
    EXPECT_TRUE(manager->ColorNameAlreadyContains("Sky", "Grass"));
    EXPECT_FALSE(manager->ColorNameAlreadyContains("Sky", "Sky"));
    EXPECT_FALSE(manager->ColorNameAlreadyContains("Sea"));
}

TEST_F(PalettesTest, ALinkerGoesBackFromItsCopyToTheOriginalMaterial) {
    const auto original = Resources::Load<Material>("default");
    const auto copy = original->Copy(), other = std::make_shared<Material>();
    // The name is what marks a material as a copy: the marked one is swapped for the loaded
    // original, while the unnamed one stays as the same object.
    copy->name = "default (ColorPalette)";
    const auto linker = Link(R"({ "type": "MeshRenderer" })", R"("m_ColorID": "")");
    linker->SetRendererMaterials({copy, other});
    linker->ReplaceMaterialInstance();
    EXPECT_THAT(linker->Renderer()->materials, ElementsAre(original, other));
}

}  // namespace
}  // namespace Orvane::Colors
