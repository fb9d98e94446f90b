// The colour value: its text forms, what Save writes back and the name
// tables behind it.
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <gtest/gtest.h>

namespace {

// Drives the colour value through its text and numeric entry points and compares the channels, the
// kind number and the text Save writes back. One Cy_Color object takes the rows one after another,
// so each row also shows what a load does to the state left before it. The later tests cover the
// packed number layouts, the setters that refuse a text, the positions in the two name tables and
// the free functions GetColorValue and GetColorValueARGB, which return a packed number without a
// colour object.
struct ColorRow {
    const char* text;
    int32_t result;
    int r, g, b, a;
    int kind;
    const char* saved;
};

TEST(ColorValueTest, LoadAndSaveForms)
{
    // A failed load returns -1 and leaves zero channels, kind -9 and an empty text. Digits give
    // kind -1 and @gradation gives -2, while a name gets a positive number. Saving normalises: hex
    // comes back in lower case with its alpha written out, and "cyan" comes back as "aqua".
    const ColorRow rows[] = {
        {"#FF0000", 0, 255, 0, 0, 255, -1, "#ff0000ff"},
        {"#ff000080", 0, 255, 0, 0, 0x80, -1, "#ff000080"},
        {"  #00Ff00 ", 0, 0, 255, 0, 255, -1, "#00ff00ff"},
        {"#GG0000", 0, 16, 0, 0, 255, -1, "#100000ff"},
        {"#f00", -1, 0, 0, 0, 0, -9, ""},
        {"transparent", 0, 0, 0, 0, 0, 1, "transparent"},
        {"blueviolet", 0, 0x8A, 0x2B, 0xE2, 255, 12, "blueviolet"},
        {"cyan", 0, 0, 255, 255, 255, 22, "aqua"},
        {"magenta", 0, 255, 0, 255, 255, 81, "fuchsia"},
        {"lightgrey", 0, 0xD3, 0xD3, 0xD3, 255, 70, "lightgrey"},
        {"lightgray", -1, 0, 0, 0, 0, -9, ""},
        {"grey", -1, 0, 0, 0, 0, -9, ""},
        {"Red", -1, 0, 0, 0, 0, -9, ""},
        {"window", -1, 0, 0, 0, 0, -9, ""},
        {"rgb(255,0,0)", -1, 0, 0, 0, 0, -9, ""},
        {"@Gradation", 0, 0, 0, 0, 0, -2, "@gradation"},
        {"@grad", -1, 0, 0, 0, 0, -9, ""},
        {"WINDOW", 0, 255, 255, 255, 255, 261, "WINDOW"},
        {"HIGHLIGHT", 0, 0, 0x78, 0xD7, 255, 269, "HIGHLIGHT"},
        // Same colour as an earlier entry: written under the earlier name.
        {"WINDOWTEXT", 0, 0, 0, 0, 255, 264, "BACKGROUND"},
        {"   ", -1, 0, 0, 0, 0, -9, ""},
        {"", -1, 0, 0, 0, 0, -9, ""},
    };
    Cy_ObjectPtrT<Cy_Color> color(new Cy_Color);
    for (const ColorRow& row : rows) {
        // Start from red each time: a failed or system load keeps none of it.
        ASSERT_EQ(color->Load(Cy_XString("red")), 0);
        EXPECT_EQ(color->Load(Cy_XString(row.text)), row.result) << row.text;
        const Cy_Colorref& c = color->GetColorref();
        EXPECT_EQ(c.r, row.r) << row.text;
        EXPECT_EQ(c.g, row.g) << row.text;
        EXPECT_EQ(c.b, row.b) << row.text;
        EXPECT_EQ(c.a, row.a) << row.text;
        EXPECT_EQ(color->GetKind(), row.kind) << row.text;
        // Save must overwrite its target even when there is nothing to print; "stale" would show
        // up in the failed rows, which expect an empty text.
        Cy_XString saved("stale");
        EXPECT_EQ(color->Save(saved, Cy_XString(" ")), 0);
        EXPECT_STREQ(saved.GetString(), row.saved) << row.text;
    }
}

TEST(ColorValueTest, NumbersAndTheDrawnDefault)
{
    Cy_ObjectPtrT<Cy_Color> color(new Cy_Color);
    color->Init(0x80FF0000u);  // red in the low byte: this is blue
    // GetValue packs the other way round from Init: 0x80FF0000 goes in as alpha 80, blue FF, and
    // comes out as 0x800000FF with blue in the low byte. The text puts alpha last, hence
    // #0000ff80.
    EXPECT_EQ(color->GetColorref().GetValue(), 0x800000FFu);
    EXPECT_STREQ(color->GetValueStr().GetString(), "#0000ff80");

    // A drawn default gives the channels a colour (low byte FF, so red is 255) but the value still
    // counts as default and prints as empty text.
    EXPECT_EQ(color->SetDefaultColor(0xFF0000FFu), 1);
    EXPECT_TRUE(color->ChkDefault());
    EXPECT_EQ(color->GetColorref().r, 255);
    EXPECT_STREQ(color->GetValueStr().GetString(), "");

    // The text setters leave the value alone when the text is not theirs.
    color->Init(Cy_XString("navy"));
    // Here 0 means the text was not taken, unlike Load, where 0 is success. Kind 97 from "navy"
    // has to survive both calls.
    EXPECT_EQ(color->SetRGBAColor(Cy_XString("navy")), 0);
    EXPECT_EQ(color->SetSystemColor(Cy_XString("navy")), 0);
    EXPECT_EQ(color->GetKind(), 97);
    Cy_XString unchanged("kept");
    color->Init(Cy_XString("#12345678"));
    // A hex colour has no name, so the call returns 0 and leaves the caller's string as it was.
    EXPECT_EQ(color->GetNamedColor(unchanged), 0);
    EXPECT_STREQ(unchanged.GetString(), "kept");
}

TEST(ColorValueTest, NameTables)
{
    EXPECT_EQ(g_Enum_NamedColor.GetCount(), 141);
    EXPECT_EQ(g_Enum_SystemColor.GetCount(), 25);
    // Find gives a zero-based position, so 140 of 141 and 24 of 25 are the last entries; an entry
    // added or lost before them fails here.
    EXPECT_EQ(g_Enum_NamedColor.Find("yellowgreen"), 140);
    EXPECT_EQ(g_Enum_SystemColor.Find("INFOBK"), 24);
}

// The exported colour readers: two layouts, two name tables that differ in
// two spellings and in INFOBK, and the reading of digits.
TEST(ColorTextTest, ColourReferenceAndArgbReaders)
{
    struct Row {
        const char* text;
        // Red sits in the low byte and the alpha of a hex text is dropped: #ff800080 gives
        // 0x000080FF. Short hex fills from the left, so #123 reads as red 12, green 30, blue 0.
        uint32_t colorref;
        // Alpha sits in the top byte: #ff800080 gives 0x80FF8000. Short hex such as #123 is
        // refused with 0xFFFFFFFF. System colours carry 0x80000000 plus their position in both
        // layouts, as in 0x80000017 for "infotext".
        uint32_t argb;
    } rows[] = {
        {"#FF8000", 0x000080FFu, 0xFFFF8000u},
        {"#ff800080", 0x000080FFu, 0x80FF8000u},
        {"#F", 0x000000F0u, 0xFFFFFFFFu},
        {"#12345678", 0x00563412u, 0x78123456u},
        {"#123", 0x00003012u, 0xFFFFFFFFu},
        {"#FFG000", 0x000000FFu, 0xFFFF0000u},
        {"#", 0x00000000u, 0xFFFFFFFFu},
        {"0x10", 0u, 0u},
        {"16777215", 0x00FFFFFFu, 0x00FFFFFFu},
        {"4294967295", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"99999999999", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"12.9", 12u, 12u},
        {"1e3", 1000u, 1000u},
        {"1e-999", 0u, 0u},
        {"-1", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"-12", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"ScrollBar", 0x80000000u, 0x80000000u},
        {"infotext", 0x80000017u, 0x80000017u},
        {"INFOBK", 0x80000018u, 0xFFFFFFFFu},
        {"transparent", 0xFFFFFFFFu, 0x00000000u},
        {"fuchia", 0x00FF00FFu, 0xFFFFFFFFu},
        {"fuchsia", 0xFFFFFFFFu, 0xFFFF00FFu},
        {"Cornflower", 0x00ED9564u, 0xFFFFFFFFu},
        {"cornflowerblue", 0xFFFFFFFFu, 0xFF6495EDu},
        {"White", 0x00FFFFFFu, 0xFFFFFFFFu},
        {"navy", 0x00800000u, 0xFF000080u},
        {"yellowgreen", 0x0032CD9Au, 0xFF9ACD32u},
        {"aliceblue", 0x00FFF8F0u, 0xFFF0F8FFu},
        {"nocolour", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"", 0xFFFFFFFFu, 0xFFFFFFFFu},
    };
    for (const Row& row : rows) {
        // The readers return signed numbers; the cast lets the refusal value -1 compare equal to
        // 0xFFFFFFFF in the table.
        EXPECT_EQ(uint32_t(GetColorValue(row.text)), row.colorref) << row.text;
        EXPECT_EQ(uint32_t(GetColorValueARGB(row.text)), row.argb) << row.text;
    }
    EXPECT_EQ(GetColorValue(nullptr), -1);
    EXPECT_EQ(GetColorValueARGB(nullptr), -1);
    // The low byte 0x56 is red, so the text starts with 56, and the alpha prints as ff although
    // the top byte of the number is 0.
    EXPECT_STREQ(GetRGBColorValue(0x00123456u).GetString(), "#563412ff");
}

}  // namespace
