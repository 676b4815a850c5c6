// The pooler by template name: reuse after deactivation, no reuse of active or destroyed ones.
#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/ObjectPooler.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

class ObjectPoolerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        RegisterPlatformTypes();
        pooler = GameObject::Create("Pool")->AddComponent<ObjectPooler>();
        pooler->AddTemplate("card", NodeTemplate::Parse(R"({"name": "Card"})", "card"));
        pooler->AddTemplate("pack", NodeTemplate::Parse(R"({"name": "Pack"})", "pack"));
    }
    // Belongs to the "Pool" node created in SetUp, so the fixture does not delete it.
    ObjectPooler* pooler = nullptr;
};

TEST_F(ObjectPoolerTest, ADeactivatedInstanceIsReusedWithoutAPut) {
    GameObject* first = pooler->Get("card");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Card");
    GameObject* second = pooler->Get("card");
    EXPECT_NE(second, first) << "an active instance is in use";
    first->SetActive(false);
    EXPECT_EQ(pooler->Get("card"), first);
    // Three calls made only two instances, since the third handed back the deactivated one.
    EXPECT_EQ(pooler->CountOf("card"), 2);
    EXPECT_EQ(pooler->Get("pack")->Name(), "Pack") << "names keep their own instances";
}

TEST_F(ObjectPoolerTest, DestroyedInstancesAreSkipped) {
    GameObject* first = pooler->Get("card");
    first->SetActive(false);
    GameObject::DestroyImmediate(first);
    GameObject* next = pooler->Get("card");
    ASSERT_NE(next, nullptr);
    // The destroyed instance has left the count, so this is the replacement alone.
    EXPECT_EQ(pooler->CountOf("card"), 1);
    // Destruction asked but not yet done counts as gone too.
    next->SetActive(false);
    GameObject::Destroy(next);
    // The node was deactivated first, so it would qualify for reuse; only the pending destruction
    // rules it out.
    EXPECT_NE(pooler->Get("card"), next);
}

TEST_F(ObjectPoolerTest, TemplatesComeFromDataByNameAndPath) {
    // Names and templates pair up by position: "a" takes the first path and "b" the second, which
    // does not exist.
    auto t = NodeTemplate::Parse(R"({"name": "Root", "components": [
        {"type": "ObjectPooler", "names": ["a", "b"], "templates": ["Prefab/UI/UIRoot", "Prefab/Missing"]}]})",
                                 "root");
    GameObject* root = t->Instantiate();
    auto* p = root->GetComponent<ObjectPooler>();
    ASSERT_NE(p, nullptr);
    GameObject* a = p->Get("a");
    ASSERT_NE(a, nullptr);
    // Instances are placed under the node that carries the pooler.
    EXPECT_EQ(a->Parent(), root);
    Log::Capture log;
    // Both calls return null, but for different reasons, each with its own warning: "b" is known
    // and its template fails to load, while "c" was never named.
    EXPECT_EQ(p->Get("b"), nullptr);
    EXPECT_EQ(p->Get("c"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the template of \"b\" cannot be loaded"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no template named \"c\""));
}

}  // namespace
