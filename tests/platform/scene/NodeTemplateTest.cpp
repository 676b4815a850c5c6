/*
 * Turns JSON templates into node trees and clones such trees, then checks the nodes, fields,
 * references and hooks that result. NodeTemplate::Parse reads the text once and Instantiate can be
 * called on it repeatedly; GameObject::Instantiate copies a live tree instead. Probe is a
 * component registered for these tests that holds plain fields and weak references and logs when
 * it wakes. Faulty template data is looked for in the captured log, because loading goes on past
 * it. Two tests also use the UIRoot template loaded by its path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/TypeFactory.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

std::vector<std::string> gEvents;

// A behaviour a template can carry, to watch fields, references and hooks.
class Probe : public Behaviour {
public:
    std::string label;
    int32_t count = 0;
    WeakRef<Image> peer;
    WeakRef<GameObject> node;

    // The names given here are the keys a template uses for this component, as in the first
    // component of kDialog. Fields carry values, while references are written as paths to nodes.
    void VisitFields(FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("count", count);
        v.Reference("peer", peer);
        v.Reference("node", node);
    }

protected:
    void Awake() override {
        // Every component of the instance exists before the first one wakes.
        bool peerReady = peer && peer->GetSprite() == nullptr;
        // The suffix proves that the reference was already resolved at this moment; a later check
        // could not tell when it was filled in.
        gEvents.push_back(label + ".Awake" + (peerReady ? "+peer" : ""));
    }
    void OnEnable() override { gEvents.push_back(label + ".OnEnable"); }
};

class NodeTemplateTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Templates create components by their registered name. Without this entry "Probe" would
        // be reported as an unknown type and skipped, just as "Nonsense" is below.
        TypeFactory<Component>::Register<Probe>("Probe");
        gEvents.clear();
    }
};

// Reference paths start below the root and do not include its name, whichever node holds the
// component: the Button on "Sure" names its own node as "Box/Sure". The key "type_" is wrong on
// purpose, to see it reported.
const char* kDialog = R"({
  "name": "UIMsgBoxPanel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [
    {"type": "Probe", "label": "panel", "count": 3, "peer": "Box/Sure", "node": "Box/Sure/Text"}
  ],
  "children": [
    {"name": "Box", "rect": {"sizeDelta": [800, 500]}, "scale": [0.5, 0.5, 1],
     "components": [{"type": "Image", "color": "#20304080", "type_": 1}],
     "children": [
       {"name": "Content", "rect": {"anchoredPosition": [0, 80], "sizeDelta": [700, 200]},
        "components": [{"type": "Text", "text": "hello", "fontSize": 40,
                        "alignment": "MiddleCenter"}]},
       {"name": "Sure", "rect": {"anchoredPosition": [-135, 100], "sizeDelta": [240, 90]},
        "components": [{"type": "Image", "imageType": "Sliced", "raycastTarget": false},
                       {"type": "Button", "transition": "None", "targetGraphic": "Box/Sure"}],
        "children": [
          {"name": "Text", "rect": {}, "components": [{"type": "Text", "text": "确定"}]}
        ]},
       {"name": "Cancel", "active": false, "rect": {}}
     ]}
  ]
})";

TEST_F(NodeTemplateTest, ANestedTemplateLoadsInstantiatesAndFindsItsNodes) {
    Log::Capture log;
    // The second argument is the name used for this template in log messages.
    auto t = NodeTemplate::Parse(kDialog, "Prefab/UI/Common/UIMsgBoxPanel");
    ASSERT_NE(t, nullptr);
    GameObject* layer = GameObject::CreateUI("Top");
    GameObject* panel = t->Instantiate(layer);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Parent(), layer);
    EXPECT_EQ(panel->Name(), "UIMsgBoxPanel");

    GameObject* label = panel->Find("Box/Sure/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "确定");
    Text* content = panel->Find("Box/Content")->GetComponent<Text>();
    EXPECT_EQ(content->FontSize(), 40);
    EXPECT_EQ(content->Alignment(), TextAnchor::MiddleCenter);

    GameObject* sure = panel->Find("Box/Sure");
    EXPECT_EQ(sure->GetRectTransform()->AnchoredPosition(), Vector2(-135, 100));
    Image* sureImage = sure->GetComponent<Image>();
    EXPECT_EQ(sureImage->GetType(), Image::Type::Sliced);
    EXPECT_FALSE(sureImage->RaycastTarget());
    Button* button = sure->GetComponent<Button>();
    EXPECT_EQ(button->GetTransition(), Button::Transition::None);
    // The path names a node, but the field wants a graphic, so it resolves to the Image on that
    // node.
    EXPECT_EQ(button->TargetGraphic(), sureImage);

    Image* box = panel->Find("Box")->GetComponent<Image>();
    // In "#20304080" the pairs are red, green, blue and alpha, so green is 0x30, or 48 / 255 =
    // 0.188, and alpha is 0x80, or 128 / 255 = 0.502.
    EXPECT_NEAR(box->GetColor().g, 0x30 / 255.0f, 1e-6f);
    EXPECT_NEAR(box->GetColor().a, 0x80 / 255.0f, 1e-6f);
    EXPECT_EQ(panel->Find("Box")->GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 1));
    // Find also returns inactive nodes; otherwise this would be a null pointer.
    EXPECT_FALSE(panel->Find("Box/Cancel")->ActiveSelf());

    Probe* probe = panel->GetComponent<Probe>();
    EXPECT_EQ(probe->count, 3);
    // The two references use the same path syntax but differ in type: peer gets the Image on its
    // node, and node gets the node itself.
    EXPECT_EQ(probe->peer.Get(), sureImage);
    EXPECT_EQ(probe->node.Get(), label);
    // The root's component wakes with its peer ready, although the peer sits two levels deeper and
    // comes later in the text.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"panel.Awake+peer", "panel.OnEnable"}));
    // The misspelt key is reported, not silently dropped.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no field \"type_\""));

    // Each instance is its own tree.
    GameObject* second = t->Instantiate(layer);
    // Changing the second instance must leave the first one's label alone, so the template and its
    // instances share no nodes.
    second->Find("Box/Sure/Text")->GetComponent<Text>()->SetText("OK");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "确定");
}

TEST_F(NodeTemplateTest, AnInactiveTemplateWakesNothingUntilActivated) {
    auto t = NodeTemplate::Parse(R"({"name": "Hidden", "active": false,
        "components": [{"type": "Probe", "label": "p"}]})", "hidden");
    GameObject* go = t->Instantiate();
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_TRUE(gEvents.empty());
    // The hooks were held back, not lost: the first activation runs both in the usual order.
    go->SetActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(NodeTemplateTest, BadDataIsReportedAndSkipped) {
    Log::Capture log;
    // Valid JSON that is not an object is refused just like text that cannot be parsed.
    EXPECT_EQ(NodeTemplate::Parse("[1, 2]", "list"), nullptr);
    EXPECT_EQ(NodeTemplate::Parse("{oops", "broken"), nullptr);
    // Counted before the two Load calls, so that whatever they log does not change the number.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(NodeTemplate::Load("Prefab/UI/NoSuchPanel"), nullptr);
    EXPECT_EQ(NodeTemplate::Load("../outside"), nullptr);

    // Each mistake should cost only the part it is in. The unknown component is skipped, the Image
    // and Probe are created without their bad fields, and the child with the unknown key still
    // exists.
    auto t = NodeTemplate::Parse(R"({"name": "N", "rect": {"pivot": "middle"},
        "components": [{"type": "Nonsense"}, {"type": "Image", "fillAmount": "full",
                        "imageType": "Sideways", "sprite": "UI/Missing"},
                       {"type": "Probe", "peer": "Nowhere"}],
        "children": [{"name": "C", "colour": 1}]})", "bad");
    GameObject* go = t->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Find("C")->Name(), "C");
    Image* image = go->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    // A field whose value has the wrong type or an unknown name keeps the component's default,
    // here a full fill and the Simple type.
    EXPECT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(image->GetType(), Image::Type::Simple);
    EXPECT_EQ(go->GetComponent<Probe>()->peer.Get(), nullptr);
    // Each mistake needs its own warning, precise enough to find the spot in the template.
    for (const char* expected :
         {"no component type 'Nonsense'", "\"fillAmount\" should be a number",
          "no sprite 'UI/Missing'", "no node 'Nowhere'", "no node field \"colour\"",
          "rect field \"pivot\" should be [x, y]",
         // A node is named by its path from the root.
         "template 'bad', node 'N/C': no node field \"colour\""}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, expected)) << expected;
    }
}

TEST_F(NodeTemplateTest, TheUIRootTemplateHasItsCanvasScalerAndCamera) {
    GameObject* root = NodeTemplate::Instantiate("Prefab/UI/UIRoot", nullptr);
    ASSERT_NE(root, nullptr);
    std::vector<Canvas*> canvases;
    // Searches the whole tree because the test does not assume which node carries the canvas.
    // Exactly one is expected.
    root->GetComponentsInChildren(canvases);
    ASSERT_EQ(canvases.size(), 1u);
    Canvas* canvas = canvases[0];
    EXPECT_EQ(canvas->GetRenderMode(), Canvas::RenderMode::ScreenSpaceCamera);
    ASSERT_NE(canvas->WorldCamera(), nullptr);
    // The canvas finds its camera through a reference inside the template, so it must be the
    // camera of this very instance.
    EXPECT_EQ(canvas->WorldCamera(), root->Find("UICamera")->GetComponent<Camera>());
    CanvasScaler* scaler = canvas->GetGameObject().GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->ReferenceResolution().y, 1920.0f);
    EXPECT_NE(canvas->GetGameObject().GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_EQ(canvas->GetGameObject().GetRectTransform()->GetRect().Size(), Vector2(1080, 1920));
}

TEST_F(NodeTemplateTest, ACloneIsIndependentAndPointsInsideItself) {
    // The handle returned by Parse is dropped at the end of this statement, and the page goes on
    // being used without it.
    GameObject* page = NodeTemplate::Parse(kDialog, "page")->Instantiate();
    GameObject* outside = GameObject::Create("Outside");
    Probe* probe = page->GetComponent<Probe>();
    // This and the scale below are changed after loading, so they reach the copy only if the live
    // tree is copied and not the template again.
    probe->label = "original";
    page->Find("Box/Cancel")->GetTransform().SetLocalScale({3, 3, 3});
    // A reference that leaves the copied subtree stays as it is.
    page->Find("Box")->AddComponent<Probe>()->node = outside;

    // Drops what the original page logged, so that the first event afterwards belongs to the copy.
    gEvents.clear();
    GameObject* copy = GameObject::Instantiate(*page, page->Parent());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, page);
    EXPECT_EQ(copy->Name(), page->Name());
    Probe* copied = copy->GetComponent<Probe>();
    EXPECT_EQ(copied->label, "original");
    EXPECT_EQ(copied->count, 3);
    // References to nodes inside the copied tree must move to the matching nodes of the copy. If
    // they still pointed at the original, changing or destroying the page would affect the copy.
    EXPECT_EQ(copied->peer.Get(), copy->Find("Box/Sure")->GetComponent<Image>());
    EXPECT_EQ(copied->node.Get(), copy->Find("Box/Sure/Text"));
    EXPECT_EQ(copy->Find("Box")->GetComponent<Probe>()->node.Get(), outside);
    EXPECT_EQ(copy->Find("Box/Sure")->GetComponent<Button>()->TargetGraphic(),
              copy->Find("Box/Sure")->GetComponent<Image>());
    EXPECT_FALSE(copy->Find("Box/Cancel")->ActiveSelf());
    EXPECT_EQ(copy->Find("Box/Cancel")->GetTransform().LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(copy->Find("Box/Sure")->GetRectTransform()->AnchoredPosition(), Vector2(-135, 100));
    // The label was set and the peer resolved before the copy woke. Only the first event is
    // compared, because the second Probe, on "Box", logs as well.
    EXPECT_EQ(gEvents.front(), "original.Awake+peer");

    copy->Find("Box/Sure/Text")->GetComponent<Text>()->SetText("changed");
    EXPECT_EQ(page->Find("Box/Sure/Text")->GetComponent<Text>()->GetText(), "确定");
    // A weak reference can be tested after the page is destroyed, where a plain pointer to a
    // destroyed node could not. The copy must survive and keep its own text.
    WeakRef<GameObject> copyRef(copy);
    GameObject::DestroyImmediate(page);
    ASSERT_TRUE(copyRef);
    EXPECT_EQ(copy->Find("Box/Sure/Text")->GetComponent<Text>()->GetText(), "changed");
}

TEST_F(NodeTemplateTest, CloningUnderItselfCopiesOnlyWhatWasThere) {
    GameObject* node = GameObject::Create("N");
    GameObject::Create("Child", node);
    // The copy is placed under the node being copied, so the list of children grows during the
    // work. A walk that took in the new child would copy the copy as well.
    GameObject* copy = GameObject::Instantiate(*node, node);
    // The node now has "Child" and the copy, while the copy has only "Child".
    EXPECT_EQ(node->ChildCount(), 2);
    EXPECT_EQ(copy->ChildCount(), 1);

    struct Unregistered : Behaviour {};
    node->AddComponent<Unregistered>();
    Log::Capture log;
    // The type has no registered name to create it by, so the clone goes on without that component
    // and logs a warning.
    GameObject* again = GameObject::Instantiate(*node);
    EXPECT_EQ(again->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not registered"));
}

TEST_F(NodeTemplateTest, ASceneLoadKeepsOnlyTheNodesKeptOnLoad) {
    GameObject* root = NodeTemplate::Instantiate("Prefab/UI/UIRoot", nullptr);
    // Marking the root is enough for this tree. The second node gets no mark, so unloading the
    // scene must destroy it.
    Scene::DontDestroyOnLoad(root);
    WeakRef<GameObject> other(GameObject::Create("SceneOnly"));
    Scene::UnloadScene();
    // The weak reference is already empty right after UnloadScene, with no frame stepped in
    // between.
    EXPECT_FALSE(other);
    // Comparing the pointer shows that the same root survived and was not created anew.
    EXPECT_EQ(Scene::FindRoot("UIRoot"), root);
}

}  // namespace
