/*
 * Checks how UI components manage their children: the order in which enabling, disabling and
 * destroying walk a view's child list, the factories that bind a child to a node, the look-ups by
 * path and the node's active flag. The small component classes write to a shared log from their
 * lifecycle overrides, and tests compare that log with an expected sequence. Most tests work
 * through a host view that makes the protected factories public and is bound to a node with Awake
 * before it is used. Pooled instances carry state from one use to the next, which some
 * expectations rely on.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "platform/base/InvalidCastError.h"
#include "platform/base/TypeFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/UIBaseComp.h"
#include "ui/UIBaseView.h"
#include "ui/UIButtonComp.h"
#include "ui/UIEngineComp.h"

namespace {

using namespace platform;

// Filled in call order by the overrides below. Some tests clear it between two phases, so that
// each comparison covers one phase only.
std::vector<std::string> gLog;

// Gives "?" for a component that has no node, so logging never dereferences a null node.
std::string NameOf(const UIBaseComp& c) {
    const GameObject* go = c.gameObject.Get();
    return go == nullptr ? "?" : go->Name();
}

// A leaf that logs its lifecycle.
class Leaf : public UIBaseComp {
public:
    // The entry is written before the base runs, so it precedes anything the base call sets off.
    void Enable() override {
        gLog.push_back("enable " + NameOf(*this));
        UIBaseComp::Enable();
    }
    void Disable() override {
        gLog.push_back("disable " + NameOf(*this));
        UIBaseComp::Disable();
    }
    // Logs on each call without a guard, which is what makes a repeated destroy visible.
    void Destroy() override {
        gLog.push_back("destroy " + NameOf(*this));
        UIBaseComp::Destroy();
    }
    // Keeps only the number of arguments. The count is 0 both when this never ran and when it ran
    // with an empty list.
    void OnReusing(const PoolArgs& args) override { reusingArgs = args.size(); }

    size_t reusingArgs = 0;
};

// A view over "Leaf" with a nested view "Inner" that holds "Inner/Deep".
class InnerView : public UIBaseView {
protected:
    // The path is relative to this view's own node. If there is no "Deep" below it, nothing is
    // added and the view simply has no children.
    void InitProperties() override { AddComp<Leaf>("Deep"); }
    void RegisterEvents() override { gLog.push_back("register " + NameOf(*this)); }
    void UnregisterEvents() override { gLog.push_back("unregister " + NameOf(*this)); }
};

class OuterView : public UIBaseView {
protected:
    void InitProperties() override {
        // The order of these two calls becomes the order of the child list, and so of the walks:
        // everything under "Inner" is handled before "Leaf".
        AddComp<InnerView>("Inner");
        AddComp<Leaf>("Leaf");
    }
    void RegisterEvents() override { gLog.push_back("register " + NameOf(*this)); }
    void UnregisterEvents() override { gLog.push_back("unregister " + NameOf(*this)); }
};

// Opens the protected creation operations to the tests.
class Host : public UIBaseView {
public:
    using UIBaseComp::AddButtonComp;
    using UIBaseComp::AddComp;
    using UIBaseComp::GetChildCount;

    // The factories return null without listing anything when they fail, so an empty entry has to
    // be put in through the container itself. Such an entry still counts in CompCount.
    void AddNull() { BaseContainer::AddComp(std::shared_ptr<BaseComp>()); }
};

class UIBaseCompTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        gLog.clear();
    }

    // Outer > (Inner > Deep, Leaf).
    static GameObject* MakeTree() {
        // These names have to match the paths that the two views pass to AddComp, since a path
        // without a node adds no child.
        GameObject* outer = GameObject::CreateUI("Outer");
        GameObject* inner = GameObject::CreateUI("Inner", outer);
        GameObject::CreateUI("Deep", inner);
        GameObject::CreateUI("Leaf", outer);
        return outer;
    }
};

TEST_F(UIBaseCompTest, ChildrenAreEnabledBeforeTheirViewRegistersAndDisabledAfterItUnregisters) {
    auto outer = std::make_shared<OuterView>();
    outer->Awake(MakeTree());
    ASSERT_EQ(outer->CompCount(), 2u);

    // Enabling goes depth first. Inner enables Deep and then registers, Leaf follows, and Outer
    // registers last, when all below it is ready.
    outer->Enable();
    EXPECT_EQ(gLog, (std::vector<std::string>{"enable Deep", "register Inner", "enable Leaf",
                                              "register Outer"}));
    gLog.clear();
    // On the way down a view unregisters before its children are disabled, but siblings keep list
    // order instead of being reversed: Inner and its Deep still come before Leaf.
    outer->Disable();
    EXPECT_EQ(gLog, (std::vector<std::string>{"unregister Outer", "unregister Inner",
                                              "disable Deep", "disable Leaf"}));
    // Enabling and disabling leave the nodes' active flags alone.
    EXPECT_TRUE(outer->ActiveSelf());
}

TEST_F(UIBaseCompTest, AViewWithoutChildrenStillRegistersAndUnregisters) {
    auto view = std::make_shared<InnerView>();
    // "Lonely" has no "Deep" node, so the child list stays empty. The view's own hooks must run
    // all the same.
    view->Awake(GameObject::CreateUI("Lonely"));
    view->Enable();
    view->Disable();
    EXPECT_EQ(gLog, (std::vector<std::string>{"register Lonely", "unregister Lonely"}));
}

TEST_F(UIBaseCompTest, DestroyKeepsTheChildListSoASecondDestroyReachesTheSameChildren) {
    auto outer = std::make_shared<OuterView>();
    outer->Awake(MakeTree());
    // Only leaves log their destruction, so the views leave no entry. Deep appears because Inner
    // passes the call on to its own child. The second call gives the same two entries again, as
    // neither list was emptied; the count of 2 stands for Inner and Leaf.
    outer->Destroy();
    outer->Destroy();
    EXPECT_EQ(gLog, (std::vector<std::string>{"destroy Deep", "destroy Leaf", "destroy Deep",
                                              "destroy Leaf"}));
    EXPECT_EQ(outer->CompCount(), 2u);
}

// Adds a sibling the first time it is enabled.
class Spawner : public Leaf {
public:
    // Not owned. The test holds the host in a shared_ptr for as long as this child is used.
    Host* host = nullptr;
    GameObject* spawnOn = nullptr;

    void Enable() override {
        Leaf::Enable();
        if (host != nullptr && spawnOn != nullptr) {
            GameObject* node = spawnOn;
            // Cleared before the child is added, so enabling this component again adds no further
            // sibling. The new child goes onto the host's list while the host is still walking it.
            spawnOn = nullptr;
            host->AddComp<Leaf>(node);
        }
    }
};

TEST_F(UIBaseCompTest, TheWalkVisitsAChildAddedDuringItAndSkipsNullEntries) {
    GameObject* root = GameObject::CreateUI("Root");
    auto host = std::make_shared<Host>();
    host->Awake(root);
    // The list starts as null, Spawner, null. Enabling Spawner appends Late at index 3, which
    // makes the 4 entries counted below. A walk that fixed its length at the start, at 3, would
    // miss Late, and one that held on to iterators could be left with invalid ones when the list
    // grows.
    host->AddNull();
    Spawner* spawner = host->AddComp<Spawner>(GameObject::CreateUI("Spawner", root));
    spawner->host = host.get();
    spawner->spawnOn = GameObject::CreateUI("Late", root);
    host->AddNull();

    host->Enable();
    EXPECT_EQ(gLog, (std::vector<std::string>{"enable Spawner", "enable Late"}));
    EXPECT_EQ(host->CompCount(), 4u);
    gLog.clear();
    host->Disable();
    host->Destroy();
    EXPECT_EQ(gLog, (std::vector<std::string>{"disable Spawner", "disable Late", "destroy Spawner",
                                              "destroy Late"}));
}

// Records, while it binds, whether its parent already lists it.
class SelfChecking : public UIBaseComp {
public:
    // Static because the child is created and bound inside AddComp, so the test has no instance to
    // prepare before InitProperties runs.
    static inline const Host* parent = nullptr;
    static inline bool listedWhileBinding = false;
    static inline bool boundWhileBinding = false;

protected:
    void InitProperties() override {
        // The count is checked first, so index 0 is read only when the list has an entry.
        listedWhileBinding = parent != nullptr && parent->CompCount() == 1 &&
                             parent->GetCompByIndex<SelfChecking>(0) == this;
        boundWhileBinding = gameObject.Get() != nullptr && rectTransform.Get() != nullptr;
    }
};

TEST_F(UIBaseCompTest, AChildIsInItsParentsListWhenItsOwnInitPropertiesRuns) {
    GameObject* root = GameObject::CreateUI("Root");
    auto host = std::make_shared<Host>();
    host->Awake(root);
    SelfChecking::parent = host.get();
    SelfChecking* child = host->AddComp<SelfChecking>(GameObject::CreateUI("Child", root));
    // The static pointer would otherwise outlive the host it points to.
    SelfChecking::parent = nullptr;
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(SelfChecking::listedWhileBinding);
    EXPECT_TRUE(SelfChecking::boundWhileBinding);
}

TEST_F(UIBaseCompTest, FactoriesOnAMissingNodeReturnNullAndAddNothing) {
    GameObject* root = GameObject::CreateUI("Root");
    auto host = std::make_shared<Host>();
    host->Awake(root);
    bool clicked = false;

    // Each call lacks one input: the path matches nothing, the node is null or the type is empty.
    // All of them must fail by returning null, not by throwing.
    EXPECT_EQ(host->AddButtonComp("Missing", [&] { clicked = true; }), nullptr);
    EXPECT_EQ(host->AddButtonComp("Missing"), nullptr);
    // The cast states that the overload taking a node is meant, not the one taking a path.
    EXPECT_EQ(host->AddButtonComp(static_cast<GameObject*>(nullptr), [&] { clicked = true; }),
              nullptr);
    EXPECT_EQ(host->AddComp<Leaf>("Missing/Deeper"), nullptr);
    EXPECT_EQ(host->AddComp(typeid(UIButtonComp), nullptr), nullptr);
    EXPECT_EQ(host->AddComp(std::nullopt, root), nullptr);
    EXPECT_EQ(host->CompCount(), 0u);
    // Nothing was taken from the pool for them either.
    EXPECT_EQ(ObjectPool::QueuedCount(typeid(UIButtonComp)), 0u);
    EXPECT_FALSE(clicked);
}

TEST_F(UIBaseCompTest, AButtonKeepsItsClickActionWhenAFactoryGivesNone) {
    GameObject* root = GameObject::CreateUI("Root");
    GameObject* node = GameObject::CreateUI("Sure", root);
    node->AddComponent<Button>();
    auto host = std::make_shared<Host>();
    host->Awake(root);
    int first = 0;
    int second = 0;

    // A wrapper that comes back from the pool keeps the action it had.
    auto pooled = ObjectPool::Get<UIButtonComp>();
    // Puts a wrapper with an action into the pool, so that the next button the host asks for is
    // this same instance.
    pooled->onClick = [&] { ++first; };
    ObjectPool::Retrieve<UIButtonComp>(pooled);
    UIButtonComp* kept = host->AddButtonComp("Sure");
    ASSERT_EQ(kept, pooled.get());
    // Drops the test's own reference. From here on the host's child list has to keep the wrapper
    // alive, and "kept" is valid only as long as it does.
    pooled.reset();
    ASSERT_TRUE(kept->onClick);
    kept->onClick();
    EXPECT_EQ(first, 1);

    // An action that is given is set on the wrapper returned here. The first wrapper stays listed
    // although both are on the same node, hence the count of 2.
    UIButtonComp* replaced = host->AddButtonComp(node, [&] { ++second; });
    ASSERT_NE(replaced, nullptr);
    replaced->onClick();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(host->CompCount(), 2u);
}

TEST_F(UIBaseCompTest, LookUpsFindNodesRectanglesAndComponentsBelowTheRectangle) {
    GameObject* root = GameObject::CreateUI("Root");
    GameObject* box = GameObject::CreateUI("Box", root);
    GameObject* sure = GameObject::CreateUI("Sure", box);
    Text* label = GameObject::CreateUI("Text", sure)->AddComponent<Text>();
    GameObject* a = GameObject::CreateUI("A", box);
    // Made with Create instead of CreateUI, so this node has a plain transform and no rectangle.
    GameObject::Create("Plain", box);
    auto host = std::make_shared<Host>();
    host->Awake(root);

    EXPECT_EQ(host->FindGameObject("Box/Sure"), sure);
    EXPECT_EQ(host->FindGameObject("Box/Nope"), nullptr);
    EXPECT_EQ(UIBaseComp::FindGameObject(&box->GetTransform(), "Sure/Text"),
              &label->GetGameObject());
    EXPECT_EQ(UIBaseComp::FindGameObject(nullptr, "Sure"), nullptr);
    EXPECT_EQ(host->FindRectTransform("Box/A"), a->GetRectTransform());
    EXPECT_EQ(host->FindRectTransform("Box/Nope"), nullptr);
    // A missing node gives null, but a node that exists without a rectangle raises.
    EXPECT_THROW(host->FindRectTransform("Box/Plain"), InvalidCastError);

    // Returns the child nodes themselves, not a number, in sibling order. Only direct children are
    // listed: "Text", one level further down below "Sure", is not among them.
    std::vector<GameObject*> children = host->FindGameObjectChildCount("Box");
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], sure);
    EXPECT_EQ(children[1], a);
    EXPECT_EQ(children[2]->Name(), "Plain");
    EXPECT_TRUE(host->FindGameObjectChildCount("Nope").empty());

    EXPECT_EQ(host->GetEngineComp<Text>("Box/Sure/Text"), label);
    // Only the named node is searched. Its child "Text" holds the component, so the result here is
    // null.
    EXPECT_EQ(host->GetEngineComp<Text>("Box/Sure"), nullptr);
    EXPECT_EQ(host->GetEngineComp<Text>("Nope"), nullptr);
    EXPECT_EQ(UIBaseComp::GetEngineComp<Text>(&label->GetGameObject()), label);
    EXPECT_EQ(host->GetEngineCompInChildren<Text>("Box/Sure/Text"), label);
}

TEST_F(UIBaseCompTest, ANodeWithoutALayoutRectangleIsLookedUpFromItsTransform) {
    GameObject* root = GameObject::Create("World");
    Text* label = GameObject::CreateUI("Label", root)->AddComponent<Text>();
    auto host = std::make_shared<Host>();
    host->Awake(root);
    // Path look-ups start from the host's rectangle, which is null here, so they find nothing even
    // though "Label" exists. The search in children starts from the transform and still reaches
    // it.
    EXPECT_EQ(host->rectTransform.Get(), nullptr);
    EXPECT_EQ(host->FindGameObject("Label"), nullptr);
    EXPECT_EQ(host->GetEngineComp<Text>("Label"), nullptr);
    EXPECT_EQ(host->GetEngineCompInChildren<Text>("Label"), label);
}

TEST_F(UIBaseCompTest, GetChildCountBindsOneChildPerChildNodeInOrder) {
    GameObject* root = GameObject::CreateUI("Root");
    GameObject* grid = GameObject::CreateUI("Grid", root);
    for (const char* name : {"0", "1", "2"}) GameObject::CreateUI(name, grid);
    GameObject* empty = GameObject::CreateUI("Empty", root);
    auto host = std::make_shared<Host>();
    host->Awake(root);

    // Makes one pooled child for each child node of the grid and appends them to the host's list,
    // so index i in the result, in the list and among the nodes all agree.
    std::vector<Leaf*> items = host->GetChildCount<Leaf>(grid->GetRectTransform());
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[static_cast<size_t>(i)]->gameObject.Get(), grid->GetChild(i));
        EXPECT_EQ(host->GetCompByIndex<Leaf>(i), items[static_cast<size_t>(i)]);
        EXPECT_EQ(items[static_cast<size_t>(i)]->reusingArgs, 0u);
    }
    EXPECT_TRUE(host->GetChildCount<Leaf>(empty->GetRectTransform()).empty());

    // Binds the nodes of several parents in one call. Empty gives 0 and Grid gives 3 new leaves;
    // the 3 from the first call stay listed, so the host ends with 6.
    std::vector<Leaf*> both = host->GetChildCount<Leaf>(
        std::vector<RectTransform*>{empty->GetRectTransform(), grid->GetRectTransform()});
    EXPECT_EQ(both.size(), 3u);
    EXPECT_EQ(host->CompCount(), 6u);
}

// Can be created from its run-time type but is no UIBaseComp, so it gets past creation and fails
// at the cast.
class NotAComponent : public BaseComp {};

TEST_F(UIBaseCompTest, ARunTimeTypeMakesAPooledChildOrRaisesForAnotherKindOfObject) {
    // Makes the types known by their run-time type. Host is left unregistered, and the same call
    // raises for it below.
    TypeFactory<ObjectPoolItem>::Register<Leaf>("Leaf");
    TypeFactory<ObjectPoolItem>::Register<NotAComponent>("NotAComponent");
    GameObject* root = GameObject::CreateUI("Root");
    GameObject* node = GameObject::CreateUI("Node", root);
    auto host = std::make_shared<Host>();
    host->Awake(root);

    // The arguments reach the child's OnReusing: two values go in, so its count reads 2.
    UIBaseComp* made = host->AddComp(typeid(Leaf), node, PoolArgs{std::any(1), std::any(true)});
    ASSERT_NE(dynamic_cast<Leaf*>(made), nullptr);
    EXPECT_EQ(made->gameObject.Get(), node);
    EXPECT_EQ(static_cast<Leaf*>(made)->reusingArgs, 2u);
    UIBaseComp* button = host->AddComp(typeid(UIButtonComp), node);
    EXPECT_NE(dynamic_cast<UIButtonComp*>(button), nullptr);

    EXPECT_THROW(host->AddComp(typeid(NotAComponent), node), InvalidCastError);
    EXPECT_THROW(host->AddComp(typeid(Host), node), InvalidCastError);  // not a pooled type
    // Leaf and the button. The calls that raised left nothing in the list.
    EXPECT_EQ(host->CompCount(), 2u);
}

class TextWrapper : public UIEngineComp<Text> {
public:
    Text* Held() const { return _engineComp.Get(); }
};

TEST_F(UIBaseCompTest, AnEngineWrapperFindsItsWidgetOnceAndKeepsIt) {
    GameObject* root = GameObject::CreateUI("Root");
    Text* first = GameObject::CreateUI("First", root)->AddComponent<Text>();
    Text* second = GameObject::CreateUI("Second", root)->AddComponent<Text>();
    GameObject* bare = GameObject::CreateUI("Bare", root);
    auto host = std::make_shared<Host>();
    host->Awake(root);

    // A node without the widget still gets its wrapper, which then holds null.
    EXPECT_EQ(host->AddComp<TextWrapper>("Bare")->Held(), nullptr);
    auto wrapper = ObjectPool::Get<TextWrapper>();
    wrapper->Awake(&first->GetGameObject());
    EXPECT_EQ(wrapper->Held(), first);
    // Bound again, it keeps the widget it holds.
    wrapper->Awake(&second->GetGameObject());
    EXPECT_EQ(wrapper->Held(), first);
    // Once that widget is gone it finds the new node's.
    GameObject::DestroyImmediate(&first->GetGameObject());
    wrapper->Awake(&second->GetGameObject());
    EXPECT_EQ(wrapper->Held(), second);
    (void)bare;
}

TEST_F(UIBaseCompTest, SetActiveWorksTheNodesOwnFlag) {
    GameObject* root = GameObject::CreateUI("Root");
    GameObject* child = GameObject::CreateUI("Child", root);
    auto host = std::make_shared<Host>();
    host->Awake(root);
    Leaf* leaf = host->AddComp<Leaf>(child);
    // ActiveSelf reads the node's own flag, so an inactive parent does not change the child's
    // answer.
    root->SetActive(false);
    EXPECT_TRUE(leaf->ActiveSelf());
    leaf->SetActive(false);
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveSelf());

    // A component whose node is gone reads inactive and changes nothing.
    GameObject::DestroyImmediate(child);
    EXPECT_EQ(leaf->gameObject.Get(), nullptr);
    EXPECT_FALSE(leaf->ActiveSelf());
    // There is no state left to compare; the call only has to return without reaching for the
    // missing node.
    leaf->SetActive(true);
}

}  // namespace
