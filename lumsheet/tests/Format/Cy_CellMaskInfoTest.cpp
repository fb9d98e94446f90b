// The mask analysis: numeric masks give their digit layout and the text
// around it, other masks their kind and edit pattern, and the empty mask
// the values of no mask.
#include "lumsheet/Format/Cy_CellMaskInfo.h"

#include <gtest/gtest.h>

TEST(CyCellMaskInfo, Analyses)
{
    struct Case {
        const char* mask;
        int result;
        uint16_t kind;
        int16_t groupSize, intDigits, reqIntDigits, decDigits, reqDecDigits, zeroFill;
        const char* prefix;
        const char* suffix;
        const char* pattern;
    };
    // In "#,##0.00" the comma leaves 3 digits behind it, four integer places of which only the 0
    // is required, and two decimals that are both required. In "-$#.#9+" the signs reach neither
    // text, so the prefix is just "$", and its decimals count 2 with none required.
    const Case cases[] = {
        {"#,##0.00", 1, 0x1, 3, 4, 1, 2, 2, 1, "", "", ""},
        {"yyyy-MM-dd", 1, 0x4, 0, 0, 0, 0, 0, 0, "", "", "____-__-__"},
        {"(###)", 1, 0x1, 0, 3, 0, 0, 0, 0, "(", ")", ""},
        {"", 0, 0, 3, -1, 0, -1, 0, 0, "", "", ""},
        {"-$#.#9+", 1, 0x1, 0, 1, 0, 2, 0, 0, "$", "", ""},
        {"hh:mm:ss", 1, 0x8, 0, 0, 0, 0, 0, 0, "", "", "__:__:__"},
        {"{AAA}-'x'", 1, 0x20, 0, 0, 0, 0, 0, 0, "", "", "___-x"},
        {"@@-@@", 1, 0x2, 0, 0, 0, 0, 0, 0, "", "", "__-__"},
        {"999 won", 1, 0x1, 0, 3, 1, 0, 0, 0, "", " won", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // A fresh info for each mask, so that no field can carry over from the row before.
        Cy_CellMaskInfo info;
        EXPECT_EQ(info.Parse(Cy_XString(c.mask), Cy_XString("_")), c.result);
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.groupSize, c.groupSize);
        EXPECT_EQ(info.intDigits, c.intDigits);
        EXPECT_EQ(info.reqIntDigits, c.reqIntDigits);
        EXPECT_EQ(info.decDigits, c.decDigits);
        EXPECT_EQ(info.reqDecDigits, c.reqDecDigits);
        EXPECT_EQ(info.zeroFill, c.zeroFill);
        // EXPECT_STREQ tells a null pointer from "", so a null text is folded to "" before the
        // comparison.
        EXPECT_STREQ(info.prefix.GetString() ? info.prefix.GetString() : "", c.prefix);
        EXPECT_STREQ(info.suffix.GetString() ? info.suffix.GetString() : "", c.suffix);
        EXPECT_STREQ(info.editPattern.GetString() ? info.editPattern.GetString() : "", c.pattern);
    }
    // Only the first character of the second argument fills the pattern: "yyyy" with "*x" gives
    // four stars.
    Cy_CellMaskInfo star;
    star.Parse(Cy_XString("yyyy"), Cy_XString("*x"));
    EXPECT_STREQ(star.editPattern.GetString(), "****");
}
