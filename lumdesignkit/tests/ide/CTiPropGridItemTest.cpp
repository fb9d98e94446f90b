// The grid row model: dotted ids through parent rows, the kind bits, and
// finding rows by name.
#include "lumdesignkit/ide/CTiPropGridItem.h"

#include <gtest/gtest.h>

namespace {

// Builds a three-level chain of rows and checks the ids, parents, kind bits and lookups that
// follow from it.
TEST(CTiPropGridItem, IdsKindsAndLookup)
{
    CTiPropGrid grid;
    CTiPropGridItem* style = grid.AddItem(u"style");
    CTiPropGridItem* font = style->AddChild(u"font");
    CTiPropGridItem* size = font->AddChild(u"size");
    EXPECT_TRUE(size->GetPropID(1) == u"style.font.size");
    EXPECT_TRUE(size->GetPropID(0) == u"size");
    EXPECT_EQ(font, size->GetParentItem());
    EXPECT_EQ(nullptr, style->GetParentItem());

    // Each call replaces the kind: after 0x02 the style bit from 0x08 is gone.
    size->SetPropType(0x08);
    EXPECT_EQ(1, size->IsStyleItem());
    EXPECT_EQ(0, size->IsBindItem());
    size->SetPropType(0x02);
    EXPECT_EQ(0, size->IsStyleItem());
    EXPECT_EQ(1, size->IsBindItem());

    // Names match whatever their case; with 1 the search also enters child rows, with 0 it misses
    // the nested size.
    EXPECT_EQ(style, grid.FindItem(u"Style", 1));
    EXPECT_EQ(size, grid.FindItem(u"size", 1));
    EXPECT_EQ(nullptr, grid.FindItem(u"size", 0));
    EXPECT_EQ(nullptr, grid.FindItem(u"left", 1));
}

} // namespace
