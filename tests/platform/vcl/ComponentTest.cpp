// Ownership, naming, free notification, component state, run-time type information and
// collections.

#include "TestComponents.h"

#include <gtest/gtest.h>

using namespace zp;
using namespace zp::test;

TEST(Component, OwnerKeepsComponentsInCreationOrderAndFreesThem)
{
    TCounted::destroyed = 0;
    {
        TComponent owner(nullptr);
        auto* a = new TCounted(&owner);
        auto* b = new TCounted(&owner);
        auto* c = new TCounted(&owner);
        ASSERT_EQ(owner.ComponentCount(), 3);
        EXPECT_EQ(owner.Components(0), a);
        EXPECT_EQ(owner.Components(2), c);
        EXPECT_EQ(b->Owner(), &owner);
        EXPECT_EQ(b->ComponentIndex(), 1);
    }
    EXPECT_EQ(TCounted::destroyed, 3);
}

TEST(Component, DeletingAnOwnedComponentTakesItOutOfItsOwner)
{
    TCounted::destroyed = 0;
    TComponent owner(nullptr);
    new TCounted(&owner);
    auto* b = new TCounted(&owner);
    delete b;
    EXPECT_EQ(TCounted::destroyed, 1);
    ASSERT_EQ(owner.ComponentCount(), 1);
    // RemoveComponent hands ownership back.
    std::unique_ptr<TComponent> taken = owner.RemoveComponent(owner.Components(0));
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(taken->Owner(), nullptr);
    owner.InsertComponent(taken.release());
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner)
{
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Button1");
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"Button2", true},
        {"_x9", true},
        {"", true},
        {"1abc", false},
        {"a b", false},
        {"a.b", false},
        {"button1", false}, // taken, whatever the letter case
        {"BUTTON1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ok) {
            EXPECT_NO_THROW(b->SetName(c.name));
        } else {
            EXPECT_THROW(b->SetName(c.name), EComponentError);
        }
    }
    EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
    EXPECT_EQ(owner.FindComponent("nothing"), nullptr);
    a->SetName("Button1"); // renaming to its own name is fine
}

TEST(Component, FreeingAReferencedComponentClearsTheReference)
{
    // Across owners: only free notification can tell.
    TTestForm formA, formB;
    auto* target = new TTestNode(&formB);
    auto* holder = new TTestNode(&formA);
    holder->SetPeer(target);
    delete target;
    EXPECT_EQ(holder->Peer(), nullptr);

    // Within one owner, destroyed together: whichever goes first, no dangling pointer is touched
    // (the sanitizer build checks).
    {
        TTestForm form;
        auto* x = new TTestNode(&form);
        auto* y = new TTestNode(&form);
        x->SetPeer(y);
        y->SetPeer(x);
        form.SetPeer(x);
    }
}

// Regression: with one shared link per pair, the second component clearing its own reference
// also cancelled the first one's request, and the first kept a dangling pointer.
TEST(Component, MutualReferencesAreEachClearedWhenTheOtherGoes)
{
    TTestForm formA, formB;
    auto* x = new TTestNode(&formA);
    auto* y = new TTestNode(&formB);
    x->SetPeer(y);
    y->SetPeer(x);
    delete y; // its destructor clears its own reference first
    EXPECT_EQ(x->Peer(), nullptr);
}

// Regression: two references to one target; letting go of one must keep the other covered.
TEST(Component, FreeNotificationRequestsCount)
{
    struct Watcher : TComponent {
        using TComponent::TComponent;
        int removed = 0;
        void Notification(TComponent* c, TOperation op) override
        {
            TComponent::Notification(c, op);
            if (op == opRemove)
                ++removed;
        }
    };
    Watcher watcher(nullptr);
    auto target = std::make_unique<TComponent>(nullptr);
    target->FreeNotification(&watcher); // say, SkinData
    target->FreeNotification(&watcher); // and MenusSkinData
    target->RemoveFreeNotification(&watcher);
    target.reset();
    EXPECT_EQ(watcher.removed, 1);

    // A watcher that goes first leaves nothing behind in its target.
    auto target2 = std::make_unique<TComponent>(nullptr);
    {
        Watcher shortLived(nullptr);
        target2->FreeNotification(&shortLived);
    }
    target2.reset(); // would touch the freed watcher
}

TEST(Component, OwnerPassesInsertAndRemoveToItsComponents)
{
    struct Watcher : TComponent {
        using TComponent::TComponent;
        std::vector<std::pair<TComponent*, TOperation>> seen;
        void Notification(TComponent* c, TOperation op) override
        {
            TComponent::Notification(c, op);
            seen.emplace_back(c, op);
        }
    };
    TComponent owner(nullptr);
    auto* watcher = new Watcher(&owner);
    auto* other = new TComponent(&owner);
    delete other;
    ASSERT_EQ(watcher->seen.size(), 2u);
    EXPECT_EQ(watcher->seen[0].second, opInsert);
    EXPECT_EQ(watcher->seen[1].second, opRemove);
}

TEST(Component, StateAndClassInformation)
{
    TTestForm form;
    auto* node = new TTestNode(&form);
    form.SetDesigning(true);
    EXPECT_TRUE(node->ComponentState().Contains(csDesigning));
    form.SetDesigning(false);
    EXPECT_FALSE(node->ComponentState().Contains(csDesigning));

    EXPECT_EQ(form.ClassName(), "TTestForm");
    EXPECT_TRUE(form.InheritsFrom(TTestNode::StaticClass()));
    EXPECT_TRUE(form.InheritsFrom("tcomponent"));
    EXPECT_FALSE(node->InheritsFrom(TTestForm::StaticClass()));
    EXPECT_TRUE(form.Is<TPersistent>());
    // A derived class sees the inherited properties first, then its own.
    const auto& props = TTestNode::StaticClass().properties;
    ASSERT_FALSE(props.empty());
    EXPECT_EQ(props[0].name, "Tag");
    EXPECT_NE(TTestForm::StaticClass().FindProperty("caption"), nullptr);
}

TEST(Persistent, AssignRefusesUnrelatedClassesAndCopiesPublishedProperties)
{
    TTestFont a, b;
    a.SetName("Arial");
    a.SetHeight(20);
    TTestItems items(nullptr);
    EXPECT_THROW(a.Assign(items), EConvertError);
    AssignPublishedProperties(b, a);
    EXPECT_EQ(b.Name(), "Arial");
    EXPECT_EQ(b.Height(), 20);
}

TEST(Collection, AddInsertDeleteIndexAndUpdates)
{
    TTestItems items(nullptr);
    auto* a = static_cast<TTestItem*>(items.Add());
    a->SetName("a");
    auto* c = static_cast<TTestItem*>(items.Add());
    c->SetName("c");
    auto* b = static_cast<TTestItem*>(items.Insert(1));
    b->SetName("b");
    // An added item is reported once it is whole, so an update may read it.
    EXPECT_TRUE(items.itemsWhole);
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Items(1), b);
    EXPECT_EQ(b->Index(), 1);
    EXPECT_EQ(b->Collection(), &items);
    EXPECT_EQ(b->DisplayName(), "b");
    EXPECT_NE(a->ID(), b->ID());
    EXPECT_EQ(items.FindItemID(c->ID()), c);

    c->SetIndex(0);
    EXPECT_EQ(items.Items(0), c);

    items.updates.clear();
    items.BeginUpdate();
    items.Delete(0);
    delete a; // an item deleted directly leaves its collection
    EXPECT_TRUE(items.updates.empty());
    items.EndUpdate();
    EXPECT_EQ(items.updates, std::vector<std::string> {"all"});
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Items(0), b);
    EXPECT_THROW(items.Delete(5), EListError);

    TTestItems copy(nullptr);
    copy.Assign(items);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(static_cast<TTestItem*>(copy.Items(0))->Name(), "b");
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
}
