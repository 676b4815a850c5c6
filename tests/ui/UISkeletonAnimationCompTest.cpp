/*
 * Loads a skeleton figure into the world and dresses it slot by slot, checking the skins,
 * attachments, atlas and timers that result. SetSkeletonPlayer loads the data, sets skin and
 * animation, and starts a short wait. When the wait ends, or at the first ChangeShin, the player
 * copies the template skin into an equips skin of its own and the figure wears that. Sprites put
 * on the equips skin are then packed with the remaining parts into one runtime atlas. The role
 * tests reach the same path through RoleSkeleton, which turns item numbers into sprite paths by
 * asking the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/ObjectPool.h"
#include "core/Observable.h"
#include "platform/assets/Sprite.h"
#include "platform/base/Log.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "testing/TempAssets.h"
#include "testing/TestPng.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/RoleSkeleton.h"
#include "ui/SkeletonAnimationPlayer.h"
#include "ui/UIBaseComp.h"
#include "ui/UISkeletonAnimationComp.h"

namespace {

using namespace platform;

// Names both the files copied into the scratch root and the asset loaded from it, so the two have
// to stay in step.
constexpr const char* kRed = "Spine/UI/Monster/Red";

// The using-declaration makes the base's method public, so that the tests can call it from
// outside.
class Host : public UIBaseComp {
public:
    using UIBaseComp::AddSkeletonAnimationComp;
};

// A world figure "Figure" under a UI root, over a scratch asset root that holds the red monster
// skeleton and whatever sprites a test writes.
class UISkeletonAnimationCompTest : public UIFrameworkTest {
protected:
    // The order matters: the scratch assets must be in place before a figure loads from them, and
    // the nodes must exist before the host is woken and looks up "Figure" by name.
    void SetUp() override {
        UIFrameworkTest::SetUp();
        _assets.emplace();
        for (const char* ext : {".skel.json", ".atlas.json", ".png"}) {
            _assets->Copy(std::string(kRed) + ext);
        }
        GameObject* root = GameObject::CreateUI("Root");
        GameObject::Create("Figure", root);
        _host = ObjectPool::Get<Host>();
        _host->Awake(root);
        _comp = _host->AddSkeletonAnimationComp("Figure");
    }
    // Undone in reverse: the host lets go first, then the assets it loaded from, then the scene of
    // the base fixture.
    void TearDown() override {
        _host.reset();
        _assets.reset();
        UIFrameworkTest::TearDown();
    }

    SkeletonAnimationPlayer& Player() const { return *_comp->GetPlayer(); }
    // Neither accessor checks for null. The figure exists once data is loaded, so call this after
    // SetSkeletonPlayer.
    Skeleton& Figure() const { return *_comp->skeleton()->GetSkeleton(); }
    // An unknown name gives -1, as the log test below relies on.
    int32_t Slot(const char* name) const { return Figure().FindSlotIndex(name); }
    // Reads the skin in the shared skeleton data, not what the figure wears now, so it stays the
    // yardstick after a change of dress. The slot's name doubles as the attachment's name, and the
    // skin must exist.
    std::shared_ptr<const Attachment> Template(const char* slot, const char* skin = "101") const {
        return Figure().Data()->FindSkin(skin)->GetAttachment(Slot(slot), slot);
    }

    std::optional<TempAssets> _assets;
    std::shared_ptr<Host> _host;
    // Borrowed through the host; not to be used once TearDown has reset _host.
    UISkeletonAnimationComp* _comp = nullptr;
};

TEST_F(UISkeletonAnimationCompTest, AWorldFigureLoadsItsSkinAndPlacesSortsAndTurns) {
    ASSERT_NE(_comp, nullptr);
    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    ASSERT_TRUE(_comp->IsHasSkeletonData());
    EXPECT_EQ(_comp->skeleton()->InitialSkinName(), "101");
    EXPECT_EQ(Figure().GetSkin()->Name(), "101");
    EXPECT_EQ(_comp->skeleton()->GetAnimationState()->GetCurrent(0)->AnimationName(), "moren");

    _comp->SetPosition(3, 4);
    EXPECT_EQ(_comp->SkeletonTransform()->LocalPosition(), Vector3(3, 4, 0));
    _comp->SetSortingLayer(7);
    // Despite the method's name, the number ends up as the renderer's sorting order.
    EXPECT_EQ(_comp->skeleton()->GetGameObject().GetComponent<MeshRenderer>()->SortingOrder(), 7);
    _comp->SetRotate(true);
    EXPECT_NEAR(_comp->SkeletonTransform()->Rotation().EulerAngles().y, 180.0f, 1e-3f);
    _comp->SetRotate(false);
    EXPECT_EQ(_comp->SkeletonTransform()->Rotation(), Quaternion::Identity());
    // Takes a number where the load took a string; 102 selects the skin named "102".
    _comp->SetSkin(102);
    EXPECT_EQ(Figure().GetSkin()->Name(), "102");

    // Unlike the UI form, the world form always goes to the player: the same path is a no-op
    // load, and then the skin and the animation are set.
    _comp->SetSkeletonPlayer(kRed, "attack", "103", false);
    EXPECT_EQ(Figure().GetSkin()->Name(), "103");
    EXPECT_EQ(_comp->skeleton()->GetAnimationState()->GetCurrent(0)->AnimationName(), "attack");
}

TEST_F(UISkeletonAnimationCompTest, DressUpStartsAFifthOfASecondAfterTheLoadOrAtTheFirstChange) {
    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    EXPECT_TRUE(Player().IsDressUpPending());
    // Just past the wait of a fifth of a second, so the dress-up has begun without any change
    // being asked for.
    StepSeconds(0.25f);
    EXPECT_FALSE(Player().IsDressUpPending());
    EXPECT_EQ(Player().templateSkinName, "101");
    // The figure has left the shared skin "101" for the player's own copy. Equal counts on the
    // next line show that the copy starts out with as many attachments as its template.
    EXPECT_EQ(Figure().GetSkin(), Player().EquipsSkin());
    EXPECT_EQ(Player().EquipsSkin()->Count(), Figure().Data()->FindSkin("101")->Count());

    // A second load restarts the wait; a change before the wait is over starts at once.
    int timers = Observable::LiveTimerCount();
    // Loading the same path again is a no-op for a figure in use; after Disable it counts as a new
    // load and the wait starts over.
    _comp->Disable();
    _comp->SetSkeletonPlayer("Spine/UI/Monster/Red", "moren", "102", true);
    EXPECT_EQ(Observable::LiveTimerCount(), timers + 1);
    _comp->ChangeShin("body", "body", "");
    EXPECT_FALSE(Player().IsDressUpPending());
    // Starting early must also cancel the waiting timer, or the dress-up would begin a second time
    // when it ran out.
    EXPECT_EQ(Observable::LiveTimerCount(), timers);
    EXPECT_EQ(Player().templateSkinName, "102");
}

TEST_F(UISkeletonAnimationCompTest,
       ASpriteIsRepackedIntoOneAtlasAndAnEmptyPathRestoresTheTemplate) {
    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    StepSeconds(0.25f);
    // 80 x 60 pixels; the width is recognised again below as the width of the attachment.
    _assets->Write("Dress/Cape.png", testing_png::Solid(80, 60, 10, 200, 30));

    _comp->ChangeShin("body", "body", "Dress/Cape");
    auto atlas = Player().RuntimeAtlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_LE(atlas->Width(), 1024);
    EXPECT_LE(atlas->Height(), 1024);
    // The material has to draw from the new atlas, or the repacked regions would point into the
    // wrong picture.
    EXPECT_EQ(Player().RuntimeMaterial()->MainTexture(), atlas);
    // The repacked skin is separate from the equips skin, which stays behind as the record of what
    // is worn.
    EXPECT_EQ(Figure().GetSkin()->Name(), "Repacked skin");
    auto* body = dynamic_cast<const RegionAttachment*>(
        Figure().Slots()[static_cast<size_t>(Slot("body"))].attachment.get());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->region->GetTexture(), atlas);
    EXPECT_FLOAT_EQ(body->width, 80.0f);
    // The shared parts of the default skin are in the same atlas.
    auto* shadow = dynamic_cast<const RegionAttachment*>(
        Figure().Slots()[static_cast<size_t>(Slot("shadow"))].attachment.get());
    EXPECT_EQ(shadow->region->GetTexture(), atlas);

    _comp->ChangeShin("body", "body", "");
    // The pointers are equal: the template's own attachment is put back, not a copy of it.
    EXPECT_EQ(Player().EquipsSkin()->GetAttachment(Slot("body"), "body"), Template("body"));
    // With no foreign sprite left, the figure goes back to the unpacked equips skin, while the
    // atlas made earlier is kept.
    EXPECT_EQ(Figure().GetSkin(), Player().EquipsSkin());
    EXPECT_EQ(Player().RuntimeAtlas(), atlas);  // no repack
}

TEST_F(UISkeletonAnimationCompTest, AMissingTemplateOrAFailedRepackIsLoggedAndLeavesTheEquips) {
    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    StepSeconds(0.25f);
    Log::Capture log;
    // There is no slot "Hat", so its index is -1 and an empty path finds no template to restore.
    // The log line carries the skin, the index and the name.
    _comp->ChangeShin("Hat", "Hat", "");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "skin :101 slotIndex :-1 attachmentName :Hat ==》attachment=null"));

    // At 1100 pixels wide the sprite cannot fit an atlas of at most 1024, which makes the repack
    // fail.
    _assets->Write("Dress/Huge.png", testing_png::Solid(1100, 8, 1, 2, 3));
    _comp->ChangeShin("head", "head", "Dress/Huge");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OptimizeSkin 异常："));
    // After the failure the figure wears the equips skin directly. The change itself is kept: the
    // head below is 1100 wide, although no atlas was made.
    EXPECT_EQ(Figure().GetSkin(), Player().EquipsSkin());
    EXPECT_EQ(Player().RuntimeAtlas(), nullptr);
    auto* head = dynamic_cast<const RegionAttachment*>(
        Player().EquipsSkin()->GetAttachment(Slot("head"), "head").get());
    EXPECT_FLOAT_EQ(head->width, 1100.0f);
}

TEST_F(UISkeletonAnimationCompTest, DestroyingTheFigureCancelsAPendingDressUp) {
    int timers = Observable::LiveTimerCount();
    _comp->SetSkeletonPlayer(kRed, "moren", "101", true);
    EXPECT_EQ(Observable::LiveTimerCount(), timers + 1);
    // Nothing is stepped in between, so the timer has to be dropped during the destruction itself.
    GameObject::DestroyImmediate(&_comp->GetPlayer()->GetGameObject());
    EXPECT_EQ(Observable::LiveTimerCount(), timers);

    // Also for a figure whose node never became active.
    GameObject* asleep = GameObject::Create("Asleep", _host->gameObject.Get());
    // Switched off before the component is added, so the cancelling may not depend on the node
    // ever having been active.
    asleep->SetActive(false);
    UISkeletonAnimationComp* dormant = _host->AddSkeletonAnimationComp("Asleep");
    dormant->SetSkeletonPlayer(kRed, "moren", "101", true);
    EXPECT_TRUE(dormant->IsHasSkeletonData());
    EXPECT_EQ(Observable::LiveTimerCount(), timers + 1);
    GameObject::DestroyImmediate(asleep);
    EXPECT_EQ(Observable::LiveTimerCount(), timers);
    // Runs past the wait; a timer still holding a destroyed player would go off here.
    StepSeconds(0.5f);
}

// A hero figure: one bone, a slot per dressed part, each showing region "a" in the skin
// "moren"; the items of the fake record store point at sprites of their own.
class RoleSkeletonTest : public UISkeletonAnimationCompTest, public IGiftPathSource {
protected:
    // Each name serves as slot, attachment and look-up key alike, which Template and Worn count
    // on.
    static constexpr const char* kSlots[] = {
        "Head",       "Body",       "L_Hand",  "R_Hand",  "L_Leg", "R_Leg",  "Hair",  "TK_Head",
        "L_Shoulder", "R_Shoulder", "KJ_Body", "R_Sword", "R_Bow", "R_Ward", "R_Axe", "Back_Body"};

    void SetUp() override {
        UISkeletonAnimationCompTest::SetUp();
        nlohmann::json slots = nlohmann::json::array();
        nlohmann::json attachments = nlohmann::json::object();
        for (const char* s : kSlots) {
            // A braced list made up of name and value pairs becomes a JSON object, so each pass
            // adds one slot object.
            slots.push_back({{"name", s}, {"bone", "root"}, {"attachment", s}});
            attachments[s][s] = {{"region", "a"}};
        }
        nlohmann::json hero = {{"bones", {{{"name", "root"}}}},
                               {"slots", slots},
                               {"skins", {{{"name", "moren"}, {"attachments", attachments}}}},
                               {"animations", {{"Idle", {{"duration", 1}}}}}};
        _assets->Write("Hero/Role.skel.json", hero.dump());
        _assets->Write("Hero/Role.atlas.json",
                       R"({"sprites": [{"name": "a", "rect": [0, 0, 8, 8]}]})");
        _assets->Write("Hero/Role.png", testing_png::Solid(8, 8, 9, 9, 9));
        for (const char* path :
             {"Items/Armor7", "Items/Shoulder7", "Items/Bow8", "Items/Helm5", "Items/Hair1",
              "Items/Back6", "UI/DressUp/Body/1001/Head", "UI/DressUp/Body/1001/Body",
              "UI/DressUp/Body/1001/Hand", "UI/DressUp/Body/1001/Leg"}) {
            _assets->Write(std::string(path) + ".png", testing_png::Solid(12, 12, 200, 10, 10));
        }
        // The second string depends on the kind of item: for 7 and 9 it is a shoulder sprite, for
        // weapon 8 the name of the slot to dress. Item 9 has no first path, and 404 is left out on
        // purpose of the unknown-item check.
        _gifts = {{7, {"Items/Armor7", "Items/Shoulder7"}},
                  {8, {"Items/Bow8", "R_Bow"}},
                  {5, {"Items/Helm5", ""}},
                  {6, {"Items/Back6", ""}},
                  {9, {"", "Items/Shoulder7"}}};
        RoleSkeleton::SetGiftSource(this);
        _comp->GetPlayer()->applyPma = false;
        _comp->SetSkeletonPlayer("Hero/Role", "Idle", "moren", true);
        // Past the wait, so the equips skin that Worn reads exists before a test body begins.
        StepSeconds(0.25f);
    }

    std::optional<GiftPaths> GetGiftPaths(int32_t id) const override {
        auto it = _gifts.find(id);
        if (it == _gifts.end()) return std::nullopt;
        return it->second;
    }

    // The sprite the slot wears now: a path, or "template".
    std::string Worn(const char* slot) const {
        // Reads the equips skin and not the repacked one, whose regions lie in the atlas. The
        // sprite is recognised by identity, so this relies on Sprite::Load giving the same object
        // for the same path.
        auto a = std::dynamic_pointer_cast<const RegionAttachment>(
            Player().EquipsSkin()->GetAttachment(Slot(slot), slot));
        if (a == Template(slot, "moren")) return "template";
        for (const auto& path : _paths) {
            if (a->region == Sprite::Load(path)) return path;
        }
        return "?";
    }

    std::map<int32_t, GiftPaths> _gifts;
    // The Body and Leg sprites of 1001 are not listed, so Worn would answer "?" for slots that
    // wear them.
    const std::vector<std::string> _paths = {"Items/Armor7",
                                             "Items/Shoulder7",
                                             "Items/Bow8",
                                             "Items/Helm5",
                                             "Items/Hair1",
                                             "Items/Back6",
                                             "UI/DressUp/Body/1001/Head",
                                             "UI/DressUp/Body/1001/Hand"};
};

TEST_F(RoleSkeletonTest, ItemsDressTheirSlotsAndAnEmptyItemGivesTheTemplateBack) {
    RoleSkeleton::Stature(*_comp, 1001, "Items/Hair1");
    EXPECT_EQ(Worn("Head"), "UI/DressUp/Body/1001/Head");
    // One Hand sprite serves both hands.
    EXPECT_EQ(Worn("L_Hand"), "UI/DressUp/Body/1001/Hand");
    EXPECT_EQ(Worn("R_Hand"), "UI/DressUp/Body/1001/Hand");
    EXPECT_EQ(Worn("Hair"), "Items/Hair1");

    RoleSkeleton::ChangeClothing(*_comp, 7);
    EXPECT_EQ(Worn("KJ_Body"), "Items/Armor7");
    EXPECT_EQ(Worn("L_Shoulder"), "Items/Shoulder7");
    EXPECT_EQ(Worn("R_Shoulder"), "Items/Shoulder7");
    RoleSkeleton::ChangeClothing(*_comp, 9);  // no sprite of its own: no shoulders either
    EXPECT_EQ(Worn("KJ_Body"), "template");
    EXPECT_EQ(Worn("L_Shoulder"), "template");
    // Dressed again first, so that item 0 has something to take off.
    RoleSkeleton::ChangeClothing(*_comp, 7);
    RoleSkeleton::ChangeClothing(*_comp, 0);
    EXPECT_EQ(Worn("KJ_Body"), "template");
    EXPECT_EQ(Worn("R_Shoulder"), "template");

    RoleSkeleton::ChangeWeapons(*_comp, 8);
    // The record's second string, "R_Bow", picked the slot; the sword's slot is left with its
    // template.
    EXPECT_EQ(Worn("R_Bow"), "Items/Bow8");
    EXPECT_EQ(Worn("R_Sword"), "template");
    RoleSkeleton::ChangeWeapons(*_comp, 0);
    EXPECT_EQ(Worn("R_Bow"), "template");

    RoleSkeleton::ChangeHead(*_comp, 5, "Items/Hair1");
    EXPECT_EQ(Worn("TK_Head"), "Items/Helm5");
    // A helmet takes the hair away even though a hair path is passed. With item 0 the same path
    // puts the hair back.
    EXPECT_EQ(Worn("Hair"), "template");
    RoleSkeleton::ChangeHead(*_comp, 0, "Items/Hair1");
    EXPECT_EQ(Worn("TK_Head"), "template");
    EXPECT_EQ(Worn("Hair"), "Items/Hair1");

    RoleSkeleton::ChangeBack(*_comp, 6);
    EXPECT_EQ(Worn("Back_Body"), "Items/Back6");
    RoleSkeleton::ChangeBack(*_comp, 404);  // no such item: its paths read empty
    EXPECT_EQ(Worn("Back_Body"), "template");
}

}  // namespace
