// The font description value: its start values, its text form with the
// flags in their fixed order, and the operations that keep it unchanged.
#include "lumcore/PlatformLib/Form/Cy_FontInfo.h"

#include <gtest/gtest.h>

TEST(FontInfo, PrintsFaceSizeAndTheSetFlagsInTheirFixedOrder)
{
    struct Row {
        int32_t bold, underline, strikeout, italic;
        const char* text;
    };
    const Row rows[] = {
        {0, 0, 0, 0, "Default,-1"},
        {1, 1, 1, 1, "Default,-1,Bold,Italic,Underline,StrikeOut"},
        // Field order is bold, underline, strikeout, italic; the text keeps its own.
        {0, 1, 0, 1, "Default,-1,Italic,Underline"},
        {0, 0, 1, 0, "Default,-1,StrikeOut"},
    };
    for (const Row& row : rows) {
        Cy_FontInfo font;
        font.bold = row.bold;
        font.underline = row.underline;
        font.strikeout = row.strikeout;
        font.italic = row.italic;
        EXPECT_STREQ(font.GetStr().GetString(), row.text);
    }

    Cy_FontInfo named;
    named.face = Cy_XString("Dotum");
    named.size = 9;
    named.bold = 1;
    EXPECT_STREQ(named.GetStr().GetString(), "Dotum,9,Bold");
}

TEST(FontInfo, SetCopiesEveryFieldAndTheRestLeavesTheValueAlone)
{
    Cy_FontInfo source;
    source.face = Cy_XString("Gulim");
    source.size = 12;
    source.bold = source.underline = source.strikeout = source.italic = 1;
    Cy_FontInfo copy;
    copy.Set(source);
    EXPECT_STREQ(copy.GetStr().GetString(), "Gulim,12,Bold,Italic,Underline,StrikeOut");

    Cy_FontInfo plain;
    int length = 0;
    EXPECT_EQ(plain.SetStr("Gulim,12,Bold", length), 1);
    plain.ChangeSettedValue(&source);
    EXPECT_STREQ(plain.GetStr().GetString(), "Default,-1");
    // Two different descriptions still compare as no difference.
    EXPECT_EQ(plain.Compare(source), 0);
    EXPECT_EQ(plain.IsSetted(), 1);
    EXPECT_EQ(plain.IsDefault(), 1);
}
