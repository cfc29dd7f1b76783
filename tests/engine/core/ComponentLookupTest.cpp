// Components found by type from the object's lookup cache, and the cached activity in the hierarchy: the
// answers must follow every add, removal, activation and re-parenting.

#include "support/EngineFixture.h"

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Two siblings under one base let a lookup by Weapon have several matches, while Shield is a
// Behaviour that must never match it.
class Weapon : public Behaviour {};
class Sword : public Weapon {};
class Bow : public Weapon {};
class Shield : public Behaviour {};

class ComponentLookupTest : public testsupport::EngineFixture {};

// Repeats the same lookups around each change, so an answer kept from before the change would show
// up as a wrong pointer.
TEST_F(ComponentLookupTest, FindsDerivedTypesAndFollowsAddsAndRemovals) {
    GameObject* go = CreateGameObject("knight");
    EXPECT_EQ(go->GetComponent<Weapon>(), nullptr);  // an answer of none is cached too

    auto* sword = go->AddComponent<Sword>();
    EXPECT_EQ(go->GetComponent<Weapon>(), sword);
    EXPECT_EQ(go->GetComponent<Sword>(), sword);
    EXPECT_EQ(go->GetComponent<Bow>(), nullptr);
    EXPECT_EQ(go->GetComponent<Behaviour>(), sword);
    // The transform comes before any added component, so it is the first match for the common
    // base. It is no Behaviour, which is why the lookup above gives the sword.
    EXPECT_EQ(go->GetComponent<Component>(), go->transform());

    auto* bow = go->AddComponent<Bow>();
    auto* shield = go->AddComponent<Shield>();
    EXPECT_EQ(go->GetComponent<Bow>(), bow);
    EXPECT_EQ(go->GetComponent<Shield>(), shield);
    EXPECT_EQ(go->GetComponent<Weapon>(), sword);  // the first in order

    // Destroy only marks the component. Lookups keep finding it until the Tick, after which the
    // bow, next in order, takes its place.
    Destroy(sword);
    EXPECT_EQ(go->GetComponent<Weapon>(), sword);  // until the end of the frame
    Tick();
    EXPECT_EQ(go->GetComponent<Weapon>(), bow);
    EXPECT_EQ(go->GetComponent<Sword>(), nullptr);
    // Asking through a sibling component gives the same answer as asking the object.
    EXPECT_EQ(shield->GetComponent<Weapon>(), bow);

    // This removal takes effect without a Tick, so the very next lookup must already miss the bow.
    app->DestroyImmediate(bow);
    EXPECT_EQ(go->GetComponent<Weapon>(), nullptr);
    EXPECT_EQ(go->GetComponents<Behaviour>(), (std::vector<Behaviour*>{shield}));

    GameObject* child = CreateGameObject("page", go->transform());
    auto* spare = child->AddComponent<Bow>();
    // The object itself has no weapon left, so the search has to go down to the child. The next
    // line goes the other way, from a child without a shield up to its parent.
    EXPECT_EQ(go->GetComponentInChildren<Weapon>(), spare);
    EXPECT_EQ(child->GetComponentInParent<Shield>(), shield);

    // The Ref does not keep the object alive; it turns false once the object is destroyed. The raw
    // pointer go must not be used after the Tick.
    Ref<GameObject> gone(go);
    Destroy(go);
    Tick();
    EXPECT_FALSE(gone);
}

// An object counts as active only if it and all its ancestors are switched on. No Tick runs
// between steps, so each change must be visible at once.
TEST_F(ComponentLookupTest, ActivityInTheHierarchyFollowsActivationAndReparenting) {
    GameObject* root = CreateGameObject("root");
    GameObject* mid = CreateGameObject("mid", root->transform());
    GameObject* leaf = CreateGameObject("leaf", mid->transform());
    GameObject* other = CreateGameObject("other");
    auto active = [&] {
        return std::vector<bool>{root->activeInHierarchy(), mid->activeInHierarchy(), leaf->activeInHierarchy(),
                                 other->activeInHierarchy()};
    };
    struct Step {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing and get the four
        // objects as arguments.
        void (*apply)(GameObject* root, GameObject* mid, GameObject* leaf, GameObject* other);
        std::vector<bool> expected;  // root, mid, leaf, other
    };
    // The steps build on each other, so their order matters. The leaf switched off under an
    // inactive root stays off when the root returns, because its own flag is separate. Moving mid
    // under the inactive other also turns the leaf off, though neither flag changed, and moving it
    // back restores both.
    const Step steps[] = {
        {"all active", [](GameObject*, GameObject*, GameObject*, GameObject*) {}, {true, true, true, true}},
        {"root off", [](GameObject* r, GameObject*, GameObject*, GameObject*) { r->SetActive(false); }, {false, false, false, true}},
        {"leaf off under an inactive root", [](GameObject*, GameObject*, GameObject* l, GameObject*) { l->SetActive(false); },
         {false, false, false, true}},
        {"root on, leaf stays off", [](GameObject* r, GameObject*, GameObject*, GameObject*) { r->SetActive(true); },
         {true, true, false, true}},
        {"leaf on", [](GameObject*, GameObject*, GameObject* l, GameObject*) { l->SetActive(true); }, {true, true, true, true}},
        {"other off", [](GameObject*, GameObject*, GameObject*, GameObject* o) { o->SetActive(false); }, {true, true, true, false}},
        {"mid moved under the inactive other", [](GameObject*, GameObject* m, GameObject*, GameObject* o) { m->transform()->SetParent(o->transform()); },
         {true, false, false, false}},
        {"mid moved back to the root", [](GameObject* r, GameObject* m, GameObject*, GameObject*) { m->transform()->SetParent(r->transform()); },
         {true, true, true, false}},
        {"leaf to the top level", [](GameObject*, GameObject*, GameObject* l, GameObject*) { l->transform()->SetParent(nullptr); },
         {true, true, true, false}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.apply(root, mid, leaf, other);
        EXPECT_EQ(active(), s.expected);
    }
}

}  // namespace
