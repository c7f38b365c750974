/*
 * Checks assets that hold only the path of a reference until it is asked for, and the list that
 * finds such assets by name. Reflection ties each info field to the field it fills, Load follows
 * the info to the resource, and Unload drops the reference again.
 */
#include "engine/scene/resources.h"
#include "foundation/assets/data_asset_list.h"
#include "support/engine_test.h"

namespace Orvane::DataAssetSuite {
namespace {

struct Book : DataAssetExtended {
    static void Reflect(Type<Book>& type) {
        type.Base<DataAssetExtended>();
        type.Field("body", &Book::body);
        // The string must match the name of the field that is to be filled.
        type.Field("bodyInfo", &Book::bodyInfo).Mark(LoadOnDemand("body"));
        type.Field("notes", &Book::notes);
        type.Field("notesInfo", &Book::notesInfo).Mark(LoadOnDemand("notes"));
    }

    std::shared_ptr<TextAsset> body, notes;
    std::optional<LoadOnDemandInfo> bodyInfo, notesInfo;
};

struct Shelf : DataAssetList<Book> {
    std::vector<std::shared_ptr<Book>> GetOrderedObjectList() const override { return m_ObjectList; }
};

using DataAssetTest = EngineTest;

TEST_F(DataAssetTest, LoadsItsReferencesOnDemand) {
    WriteData("texts/story.json", "[]");
    // The null entry makes sure that a search by name steps over gaps in the list.
    WriteData("settings/shelf.json",
              R"({"m_ObjectList": [null, {"FileName": "Tales", "bodyInfo": {"ResourcePath": "story"}}]})");
    const auto shelf = Resources::Load<Shelf>("shelf");
    EXPECT_EQ(shelf->GetObjectByName("Other"), nullptr);
    const auto book = shelf->GetObjectByName("Tales");
    ASSERT_NE(book, nullptr);

    // A name that no field has loads nothing and raises no error. Without a name, Load fills body,
    // although notes has no info.
    book->Load("unknown");
    EXPECT_EQ(book->body, nullptr);
    book->Load();
    book->Unload("notes");
    // Loading the path directly gives the same object, not a second copy.
    EXPECT_EQ(book->body, Resources::Load<TextAsset>("story"));
    book->Unload();
    EXPECT_EQ(book->body, nullptr);
}

TEST_F(DataAssetTest, CutsAnAssetPathDownToItsName) {
    // Everything up to Resources and the last extension goes. A dot in a folder's name is no
    // extension, and a path without Resources stays whole.
    EXPECT_EQ(Book::AssetToResourcePath("Assets/Art/Resources/Icons/coin.v2.png"), "Icons/coin.v2");
    EXPECT_EQ(Book::AssetToResourcePath("Assets/v1.0/Resources/coin"), "coin");
    EXPECT_EQ(Book::AssetToResourcePath("Assets/Art/coin.png"), "Assets/Art/coin.png");
}

}  // namespace
}  // namespace Orvane::DataAssetSuite
