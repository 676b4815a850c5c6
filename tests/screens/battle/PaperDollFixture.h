// A paper doll on a canvas, made from the shipped template, atlases and empty-slot sprite, in a
// scratch asset root whose equipment tables are the shipped ones plus a few pieces the shipped
// content does not have (an odd weapon type, clothing without shoulders, half-missing records).
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "config/ConfigReset.h"
#include "core/AssetSystem.h"
#include "core/Global.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Paths.h"
#include "platform/packages/AssetPackages.h"
#include "platform/packages/HostPlayModeParameters.h"
#include "platform/packages/PackageManifest.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/ui/Image.h"
#include "screens/battle/UIRoleDressUp.h"
#include "testing/TempAssets.h"
#include "testing/UIFrameworkFixture.h"

// Builds a fresh paper doll for each test on top of a scratch asset root. SetUp copies the listed
// assets, adds rows to two config tables, cuts the package manifest down, and only then starts the
// asset packages, instantiates the role template and wakes the doll. Tests dress _doll and read
// the outcome back through ImageAt and Shown. TearDown undoes the shared state in turn: the doll,
// the global asset system pointer, the config, and last the scratch root.
class PaperDollFixture : public UIFrameworkTest {
protected:
    // Pieces beyond the shipped ones: 901 a weapon of type 7; 902 clothing without a spinePath;
    // 903 a weapon record without its gift; 904 a gift without its weapon record.
    static constexpr int kOddWeapon = 901;
    static constexpr int kClothingWithoutShoulders = 902;
    static constexpr int kWeaponWithoutGift = 903;
    static constexpr int kGiftWithoutWeapon = 904;
    // Has no row in either batch of appended lines, so both the gift and the equipment lookup
    // miss.
    static constexpr int kUnknown = 999;

    void SetUp() override {
        UIFrameworkTest::SetUp();
        ResetConfigForTests();
        _assets = std::make_unique<TempAssets>();
        for (const char* file :
             {"Prefab/UI/Role/Role_Root.json", "UI/DressUp/Role.controller.json",
              "UI/Common/Nothing.png", "GameRes/UI/Common/Nothing.png", "Atlas/Skin.atlas.json",
              "Atlas/Skin.png", "Atlas/Hair.atlas.json", "Atlas/Hair.png",
              "Atlas/Weapons.atlas.json", "Atlas/Weapons.png", "Atlas/Helmet.atlas.json",
              "Atlas/Helmet.png", "Atlas/Armor.atlas.json", "Atlas/Armor.png",
              "Atlas/Back.atlas.json", "Atlas/Back.png", "TextAsset/Config/CfgGift.txt",
              "TextAsset/Config/CfgEquip.txt"}) {
            _assets->Copy(file);
        }
        // Must follow the copy loop: Append reads the scratch copy and writes it back with the new
        // rows at the end.
        Append("TextAsset/Config/CfgGift.txt",
               Gift(kOddWeapon, "Weapon_101", "") +
                   Gift(kClothingWithoutShoulders, "Armor_115", "") +
                   Gift(kGiftWithoutWeapon, "Weapon_108", ""));
        // The numbers are weaponsType, then equipType: 901 is a weapon (0) of type 7, 902 is
        // clothing (2), 903 a weapon of type 1. 904 has no row here on purpose.
        Append("TextAsset/Config/CfgEquip.txt", Equip(kOddWeapon, 7, 0) +
                                                    Equip(kClothingWithoutShoulders, 0, 2) +
                                                    Equip(kWeaponWithoutGift, 1, 0));

        // The shipped package manifest, down to the one file copied here.
        auto shipped = platform::FileSystem::ReadFile(platform::Paths::DefaultAssetRoot() /
                                                      "GameRes/PackageManifest.json");
        // A failed ASSERT leaves SetUp at once; the test body is then skipped but TearDown still
        // runs, so TearDown has to cope with an unset _doll.
        ASSERT_TRUE(shipped.has_value());
        auto manifest = platform::PackageManifest::Parse(*shipped, true, nullptr);
        ASSERT_TRUE(manifest.has_value());
        std::erase_if(manifest->entries, [](const platform::PackageEntry& e) {
            return e.location != UIRoleDressUp::kNothingSprite;
        });
        // Exactly one entry may remain; zero would mean the empty-slot sprite is no longer listed
        // under kNothingSprite.
        ASSERT_EQ(manifest->entries.size(), 1u);
        _assets->Write("GameRes/PackageManifest.json", manifest->ToJson());

        // The trimmed manifest has to be written before this call. The operation is expected to
        // finish inside it, as no frames are stepped to wait for it.
        ASSERT_TRUE(platform::AssetPackages::InitializeAsync(platform::HostPlayModeParameters{})
                        .IsCompleted());
        // Points the global at a member of this fixture, so it has to be cleared before the
        // fixture is destroyed.
        Global::AssetSys = &_assetSystem;

        _canvas = MakeCanvas();
        _root = platform::NodeTemplate::Instantiate("Prefab/UI/Role/Role_Root", _canvas);
        ASSERT_NE(_root, nullptr);
        _doll = std::make_shared<UIRoleDressUp>();
        _doll->Awake(_root);
    }

    void TearDown() override {
        // The doll goes first, while the scene and the asset system it was built with still exist.
        _doll.reset();
        Global::AssetSys = nullptr;
        ResetConfigForTests();
        UIFrameworkTest::TearDown();
        _assets.reset();
    }

    // Gives null both for a path that does not exist and for a node without an Image.
    platform::Image* ImageAt(const std::string& path) const {
        platform::GameObject* go = _doll->FindGameObject(path);
        return go == nullptr ? nullptr : go->GetComponent<platform::Image>();
    }

    // The sprite a slot shows: its name, "" for the empty-slot sprite.
    std::string Shown(const std::string& path) const {
        platform::Image* image = ImageAt(path);
        if (image == nullptr)
            return "<no slot>";
        if (!image->GetSprite())
            return "<no sprite>";
        const std::string& name = image->GetSprite()->Name();
        // An emptied slot reads as "", which differs from the two bracketed texts, so a mistyped
        // path cannot pass as an empty slot.
        return name == "Nothing" ? "" : name;
    }

    std::unique_ptr<TempAssets> _assets;
    AssetSystem _assetSystem;
    platform::GameObject* _canvas = nullptr;
    platform::GameObject* _root = nullptr;
    std::shared_ptr<UIRoleDressUp> _doll;

private:
    // One table line, such as 901={"id": 901, "gid": "901", ...}: gid is the id as a string.
    // Arguments are pasted in unescaped, so they must hold no quotes or backslashes.
    static std::string Gift(int id, const std::string& icon, const std::string& spine) {
        const std::string n = std::to_string(id);
        return n + R"(={"id": )" + n + R"(, "gid": ")" + n +
               R"(", "name": "试制", "listType": 1, "iconPath": ")" + icon +
               R"(", "spinePath": ")" + spine + "\"}\n";
    }
    static std::string Equip(int id, int weaponsType, int equipType) {
        const std::string n = std::to_string(id);
        return n + R"(={"id": )" + n + R"(, "name": "试制", "weaponsType": )" +
               std::to_string(weaponsType) + R"(, "equipType": )" + std::to_string(equipType) +
               "}\n";
    }
    void Append(const std::string& relative, const std::string& lines) const {
        std::ifstream in(_assets->Dir() / relative, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Without this newline the first added row would be joined to the last shipped one and
        // both would be spoilt.
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        _assets->Write(relative, text + lines);
    }
};
