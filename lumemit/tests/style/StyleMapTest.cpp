// The style-type table and the style map built from property rows.
#include "lumemit/style/StyleMap.h"

#include "lumemit/tests/support/EngineClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace StyleMapTest {

using namespace lumemit;
using EngineClassesSupport::RowMap;

// Takes the text by its length, not up to the first zero, so the comparisons see all of it.
std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
Cy_XString X(const char* text) { return Cy_XString(text); }

// The style map is process-wide. Clearing it on both sides keeps records of other tests out of
// these and these out of later ones.
class EmitStyleMap : public ::testing::Test {
protected:
    void SetUp() override { ClearStyleMap(); }
    void TearDown() override { ClearStyleMap(); }
};

TEST_F(EmitStyleMap, TheTypeTableInOrder)
{
    const char* const names[] = {"Accessibility", "Align",     "ImageTextAlign", "ItemAlign", "Background",
                                 "Blur",          "Border",    "BorderType",     "Color",     "FillBrush",
                                 "Font",          "Glow",      "Gradations",     "Hatch",     "Line",
                                 "LineType",      "Margin",    "Padding",        "PointColor", "Shadow",
                                 "Stroke"};
    // Both checks are ASSERTs because the loop dereferences the table and reads entries 0 to 20.
    ASSERT_NE(g_StyleTypeNames, nullptr);
    ASSERT_EQ(g_StyleTypeNames->GetCount(), 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(S(g_StyleTypeNames->GetAt(i).name), names[i]);
    // The lookup goes by the type name as the table spells it, so the style name "gradation"
    // itself finds nothing. A style name isn't always the type name in lower case: Stroke gives
    // "strokepen", PointColor keeps its inner capital.
    EXPECT_EQ(S(GetStyleNameOfType(X("Gradations"))), "gradation");
    EXPECT_EQ(S(GetStyleNameOfType(X("gradation"))), "");
    EXPECT_EQ(S(GetStyleNameOfType(X("Stroke"))), "strokepen");
    EXPECT_EQ(S(GetStyleNameOfType(X("PointColor"))), "pointColor");
}

TEST_F(EmitStyleMap, RowsRecordedAndAmbiguousNames)
{
    // Each row after "align" varies one thing: a type outside the table, another last number,
    // other flags, or no type. Of these only "recorded" yields a style name.
    const RowMap first({{"background", 1, 0, 0, "Background", 5},
                        {"align", 1, 0, 0, "Align", 5},
                        {"odd", 1, 0, 0, "Unlisted", 5},
                        {"plain", 1, 0, 0, "Color", 8},
                        {"viewonly", 1, 0x1000, 0, "Color", 5},
                        {"recorded", 1, 0x1001, 0, "Color", 5},
                        {"untyped", 1, 0, 0, "", 5}});
    const RowMap second({{"background", 1, 0, 0, "Background", 5},
                         {"align", 1, 0, 0, "ImageTextAlign", 5}});
    // Once ambiguous, a name stays so, whatever type follows.
    const RowMap third({{"align", 1, 0, 0, "Align", 5}});
    // The order matters: the entries are read by index below. The first map leaves entries 0 to 3,
    // the second 4 and 5, the third 6.
    RecordStyleRows(first.map);
    RecordStyleRows(second.map);
    RecordStyleRows(third.map);
    EXPECT_EQ(S(GetStyleNameOfProperty(X("background"))), "background");
    // Recorded as Align, then as ImageTextAlign; with two types the name has no single style.
    EXPECT_EQ(S(GetStyleNameOfProperty(X("align"))), "");
    EXPECT_EQ(S(GetStyleNameOfProperty(X("odd"))), "");
    EXPECT_EQ(S(GetStyleNameOfProperty(X("plain"))), "");
    EXPECT_EQ(S(GetStyleNameOfProperty(X("viewonly"))), "");
    EXPECT_EQ(S(GetStyleNameOfProperty(X("recorded"))), "color");
    EXPECT_EQ(S(GetStyleNameOfProperty(X("untyped"))), "");
    // Property names are matched with their case, unlike "background" above.
    EXPECT_EQ(S(GetStyleNameOfProperty(X("Background"))), "");
    // Every record is appended; the first of a name carries the mark.
    ASSERT_EQ(g_StyleMap.size(), 7u);
    EXPECT_EQ(S(g_StyleMap[1].propertyName), "align");
    // The first entry of a name takes each new type met, marked.
    EXPECT_EQ(S(g_StyleMap[1].typeName), "Align");
    EXPECT_EQ(g_StyleMap[1].ambiguous, -1);
    // The second "background" has the same type as the first, so it isn't marked.
    EXPECT_EQ(g_StyleMap[4].ambiguous, 0);
    EXPECT_EQ(g_StyleMap[5].ambiguous, -1);
    EXPECT_EQ(S(g_StyleMap[6].typeName), "Align");
    EXPECT_EQ(g_StyleMap[6].ambiguous, -1);
}

TEST_F(EmitStyleMap, ClassListsAndNoEngine)
{
    EXPECT_EQ(BuildStyleMapOf(Cy_ObjectArray()), 0);
    EXPECT_EQ(BuildStyleMap(nullptr), 0);
    Cy_ObjectArray classes;
    // A null class is skipped without an error. The result is still 1, as the list isn't empty,
    // though nothing was recorded; so 1 doesn't mean that the map has entries.
    ASSERT_GE(classes.Add(nullptr), 0);
    EXPECT_EQ(BuildStyleMapOf(classes), 1);
    EXPECT_TRUE(g_StyleMap.empty());
}

}  // namespace StyleMapTest
