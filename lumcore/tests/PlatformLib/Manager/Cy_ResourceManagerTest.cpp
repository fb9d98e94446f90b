// The named-resource cache: use counts, the move to the released table and
// the operations on live and released items.
#include "lumcore/PlatformLib/Manager/Cy_ResourceManager.h"

#include <gtest/gtest.h>

namespace {

class PlainManager : public Cy_ResourceManager {
public:
    // Append adds no use of its own, so the count set here is what ReleaseItem counts down: an
    // item made with 2 uses takes two releases to leave the live table.
    Cy_ResourceItemPtr NewItem(const char* name, int32_t uses)
    {
        Cy_ResourceItemPtr item(CreateItem());
        item->SetName(name);
        for (int32_t i = 0; i < uses; ++i)
            item->AddUse();
        return item;
    }

protected:
    Cy_ResourceItem* CreateItem() override { return new Cy_ResourceItem; }
};

}  // namespace

TEST(Cy_ResourceManager, ReleaseMovesAnItemAtZeroUsesAndClearDropsItFromEitherTable)
{
    PlainManager manager;
    Cy_ObjectPtr payload(new Cy_ResourceItem);  // any counted object
    // The temporary pointer from NewItem dies with this statement, so the later lookups rely on
    // the manager holding its own reference.
    EXPECT_EQ(manager.Append("a", manager.NewItem("a", 2).Get()), 0);
    EXPECT_EQ(manager.Append("a", manager.NewItem("a", 1).Get()), -1);  // the first item stays
    EXPECT_EQ(manager.Append("b", nullptr), -1);
    EXPECT_EQ(manager.SetObject("a", payload.Get()), 0);
    EXPECT_EQ(manager.SetObject("missing", payload.Get()), -1);
    EXPECT_EQ(manager.GetItem("a")->GetState(), CY_RESOURCE_READY);
    EXPECT_EQ(manager.GetItem("a")->GetObject(), payload.Get());

    // The result is the uses left: 2 becomes 1, so the item stays live. Had the rejected one-use
    // duplicate replaced it, this would be 0.
    EXPECT_EQ(manager.ReleaseItem("a"), 1);
    EXPECT_EQ(manager.GetItemCount(), 1);
    EXPECT_EQ(manager.ReleaseItem("a"), 0);
    EXPECT_EQ(manager.GetItemCount(), 0);
    EXPECT_EQ(manager.GetItem("a"), nullptr);
    EXPECT_EQ(manager.GetReleasedCount(), 1);
    EXPECT_EQ(manager.IsReleasedName("a"), 1);
    EXPECT_EQ(manager.ReleaseItem("a"), -1);  // no longer live

    // By now the item is only in the released table; 1 reports a drop, and the repeat below finds
    // nothing.
    EXPECT_EQ(manager.ClearItem("a"), 1);
    EXPECT_EQ(manager.GetReleasedCount(), 0);
    EXPECT_EQ(manager.IsReleasedName("a"), 0);
    EXPECT_EQ(manager.ClearItem("a"), 0);
}

TEST(Cy_ResourceManager, AReleasedNameRegisteredAnewReplacesTheStaleReleasedItem)
{
    PlainManager manager;
    ASSERT_EQ(manager.Append("a", manager.NewItem("a", 1).Get()), 0);
    ASSERT_EQ(manager.ReleaseItem("a"), 0);
    // A released name is free to register again, whereas a live duplicate gets -1.
    ASSERT_EQ(manager.Append("a", manager.NewItem("a", 1).Get()), 0);
    EXPECT_EQ(manager.ReleaseItem("a"), 0);
    // Two releases under one name leave one entry, not two.
    EXPECT_EQ(manager.GetReleasedCount(), 1);
    EXPECT_EQ(manager.GetItemCount(), 0);

    manager.ResetContent();
    EXPECT_EQ(manager.GetReleasedCount(), 0);
    EXPECT_EQ(manager.IsReleasedName("a"), 0);
}
