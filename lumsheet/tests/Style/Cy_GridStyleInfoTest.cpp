// The grid style record: a fresh record has every entry unset and its
// accessibility value made, an entry holding a value at its default counts
// as unset as a missing one does, and the record releases what it holds.
#include "lumsheet/Format/Cy_GridStyleInfo.h"

#include <gtest/gtest.h>

TEST(CyGridStyleInfo, FreshRecordIsUnset)
{
    Cy_GridStyleInfo record;
    EXPECT_EQ(record.bindState, Cy_GridStyleInfo::kNoBind);
    EXPECT_EQ(record.pseudo, 0);
    const bool unset[] = {
        record.background.IsUnset(), record.gradation.IsUnset(),   record.color.IsUnset(),
        record.font.IsUnset(),       record.background2.IsUnset(), record.gradation2.IsUnset(),
        record.color2.IsUnset(),     record.border.IsUnset(),      record.spare1.IsUnset(),
        record.line.IsUnset(),       record.linetype.IsUnset(),    record.padding.IsUnset(),
        record.align.IsUnset(),      record.spare2.IsUnset(),      record.wordwrap.IsUnset(),
        record.spare3.IsUnset(),     record.linespace.IsUnset(),
    };
    for (bool each : unset)
        EXPECT_TRUE(each);
    EXPECT_EQ(record.background.bound, 0);
    ASSERT_NE(record.accessibility.Get(), nullptr);
    EXPECT_TRUE(record.accessibility->ChkDefault());
    EXPECT_TRUE(record.accessibilitySource.IsNull());
}

TEST(CyGridStyleInfo, DefaultValueCountsAsUnset)
{
    Cy_GridStyleInfo record;
    Cy_ObjectPtrT<Cy_Color> color(new Cy_Color(nullptr));
    record.color.value = color.Get();
    EXPECT_TRUE(record.color.IsUnset());
    color->Init(Cy_XString("pink"));
    EXPECT_FALSE(record.color.IsUnset());
    // Shared with the record: the record's reference goes with it.
    record.color2.value = color;
    EXPECT_FALSE(record.color2.IsUnset());
}
