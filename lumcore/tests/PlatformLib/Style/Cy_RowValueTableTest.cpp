// The table a property row stores for its editor: a keyword row that a
// style sheet reads holds the style system's keyword table (an object
// model table's view of itself) and nothing else; other rows keep the
// table they name. Constant row tables are checked as they compile, so
// the same choices are asserted at compile time too.
#include "lumcore/PlatformLib/Style/Cy_RowValueTable.h"

#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"

#include <gtest/gtest.h>

namespace {

Cy_StyledEnumInfo g_styled(2, "Alpha", 0, 0, "beta", 1, 0);
Cy_EnumInfo g_plain(1, "one", 1, 0);

static_assert(CyIsStyleKeywordEditor("Enum") && CyIsStyleKeywordEditor("eNUM"));
static_assert(!CyIsStyleKeywordEditor(nullptr) && !CyIsStyleKeywordEditor("") && !CyIsStyleKeywordEditor("Enu") &&
              !CyIsStyleKeywordEditor("Enums") && !CyIsStyleKeywordEditor("Scalar"));
static_assert(CyRowValueTable(&g_styled).For("Enum") == &g_styled.style);
static_assert(CyRowValueTable(&g_styled).For("") == static_cast<const Cy_EnumInfo*>(&g_styled));
static_assert(CyRowValueTable(&g_Enum_WordWrapType).For("ENUM") == &g_Enum_WordWrapType);
static_assert(CyRowValueTable(&g_plain).For(nullptr) == &g_plain);
static_assert(CyRowValueTable(&g_Unit_Point).For("Scalar") == &g_Unit_Point);
static_assert(CyRowValueTable().For("Enum") == nullptr);

TEST(RowValueTableTest, AKeywordRowTakesNoOtherKindOfTable)
{
    // Made while the program runs, such a row goes without a table.
    volatile bool atRunTime = true;
    const char* editor = atRunTime ? "Enum" : "";
    EXPECT_EQ(CyRowValueTable(&g_plain).For(editor), nullptr);
    EXPECT_EQ(CyRowValueTable(&g_Unit_Point).For(editor), nullptr);
    EXPECT_EQ(CyRowValueTable("").For(editor), nullptr);
    EXPECT_EQ(CyRowValueTable(&g_styled).For(editor), &g_styled.style);
}

TEST(RowValueTableTest, TheStyleViewKeepsTheTablesOrderAndLetterCase)
{
    const Cy_StyleEnumInfo& view = g_styled.style;
    ASSERT_EQ(view.GetCount(), 2);
    EXPECT_STREQ(view.GetAt(0)->name, "Alpha");
    EXPECT_EQ(view.ConvToValue("ALPHA", -1), 0);
    EXPECT_EQ(view.ConvToValue("Beta", -1), 1);
    EXPECT_EQ(view.ConvToValue("gamma", -1), -1);
    EXPECT_STREQ(view.ConvToName(1), "beta");
}

}  // namespace
