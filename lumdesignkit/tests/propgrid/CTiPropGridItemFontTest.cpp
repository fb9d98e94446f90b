// Font texts as functions, then the font row: composing at 96 pixels per
// inch, decoding through the engine's font value (effect words only before
// the size, long face lists up to the limit), typed texts committed as the
// row stores them, and the font dialog through the grid's dialog entry.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropFontText.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace CTiPropGridItemFontTest {

// Converts between font texts and LOGFONTW values, then runs the same conversions through a row by
// typing and by a replaced font dialog. Text sizes are points, while heights are pixels at the
// given resolution, negative when they came from points: at 96 per inch, 12 points are 12 * 96 /
// 72 = 16, stored as -16. The row keeps its text and its font side by side, so a text that can't
// be decoded may stand beside the previous font.
LOGFONTW Font(LONG height, const char16_t* face, LONG weight = 400)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    // Stops one short of the array; the zeroed struct supplies the closing null even for a cut
    // name.
    for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i)
        font.lfFaceName[i] = face[i];
    return font;
}

TEST(TiPropFontText, ComposedAtNinetySixPixelsPerInch)
{
    // 16 * 72 / 96 = 12 points.
    EXPECT_EQ(CString(u"12 Arial"), TiFontToText(Font(-16, u"Arial"), 0, 96));
    // Bold starts just above the normal weight of 400.
    EXPECT_EQ(CString(u"bold 12 Arial"), TiFontToText(Font(-16, u"Arial", 401), 0, 96));
    // A positive height goes into the text unconverted: 14 stays 14.
    LOGFONTW all = Font(14, u"Tahoma", 700);
    all.lfItalic = all.lfUnderline = all.lfStrikeOut = 1;
    EXPECT_EQ(CString(u"bold italic underline strikeout antialias 14 Tahoma"), TiFontToText(all, 1, 96));
    // A height of 0 has no size to write, so the whole text is empty, whatever the face.
    EXPECT_TRUE(TiFontToText(Font(0, u"Arial"), 0, 96).IsEmpty());
    EXPECT_EQ(16, TiMulDiv(12, 96, 72));
    // -2.5 is rounded away from zero to -3, and a divisor of 0 gives 0 instead of a division
    // error.
    EXPECT_EQ(-3, TiMulDiv(-5, 1, 2));
    EXPECT_EQ(0, TiMulDiv(5, 1, 0));
}

TEST(TiPropFontText, DecodedWithEffectsOnlyBeforeTheSize)
{
    // Sizes are rounded: 10 * 96 / 72 = 13.33 gives -13. A negative size is taken as the height
    // itself, so -20 stays -20, and a size of 0 gives -12. Of a face list the first name is used.
    // Without "bold" the weight is 0, not 400.
    struct Case {
        const char16_t* text;
        LONG height;
        const char16_t* face;
        LONG weight;
        int italic;
        int antiAlias;
    } cases[] = {
        {u"bold 10 Arial Black", -13, u"Arial Black", 700, 0, 0},
        {u"12 Arial,Tahoma", -16, u"Arial", 0, 0, 0},
        {u"0 Arial", -12, u"Arial", 0, 0, 0},
        {u"-20 Arial", -20, u"Arial", 0, 0, 0},
        {u"12 Bolder Sans", -16, u"Bolder Sans", 0, 0, 0},  // no effect from the face's letters
        {u"12 Sans Italic", -16, u"Sans Italic", 0, 0, 0},
        {u"italic antialias 9 Sans", -12, u"Sans", 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        LOGFONTW font{};
        // Starts at -1, so an expected 0 shows that the function wrote it.
        int antiAlias = -1;
        ASSERT_TRUE(TiFontFromText(c.text, 96, font, antiAlias));
        EXPECT_EQ(c.height, font.lfHeight);
        EXPECT_EQ(std::u16string(c.face), std::u16string(font.lfFaceName));
        EXPECT_EQ(c.weight, font.lfWeight);
        EXPECT_EQ(c.italic, font.lfItalic);
        EXPECT_EQ(c.antiAlias, antiAlias);
        EXPECT_EQ(1, font.lfCharSet);
    }
    // Filled beforehand to show that a failed decode changes neither output. "bold" has no size,
    // and the second text is too long with 3 + 4094 = 4097 characters.
    LOGFONTW kept = Font(-16, u"Kept");
    int antiAlias = 7;
    EXPECT_FALSE(TiFontFromText(u"bold", 96, kept, antiAlias));
    EXPECT_FALSE(TiFontFromText(CString(u"12 ") + CString(std::u16string(4094, u'a').c_str()), 96, kept, antiAlias));
    EXPECT_EQ(std::u16string(u"Kept"), std::u16string(kept.lfFaceName));
    EXPECT_EQ(7, antiAlias);
    // A long face list within the limit still decodes (to its first face).
    std::u16string faces = u"12 Arial";
    // Each round adds 7 characters to the first 8, ending at 204.
    while (faces.size() < 200)
        faces += u",Tahoma";
    ASSERT_TRUE(TiFontFromText(faces.c_str(), 96, kept, antiAlias));
    EXPECT_EQ(std::u16string(u"Arial"), std::u16string(kept.lfFaceName));
    EXPECT_TRUE(TiFontTextIsDefault(u""));
    EXPECT_FALSE(TiFontTextIsDefault(u"12 Arial"));
}

class CTiPropGridFontRow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog table is shared by all callers, and a test puts a lambda with references to
        // its own locals into it. The saved copy must be put back before other code opens a
        // dialog.
        saved = TiGridDialogs();
        top = scene.AddRow(u"style");
        row = scene.grid.AddChildItemFont(top, u"font", u"", Font(-16, u"Arial"), Font(0, u""));
        ASSERT_NE(nullptr, row);
        top->Expand();
    }
    void TearDown() override { TiGridDialogs() = saved; }
    void TypeInto(const std::u16string& text) { scene.EnterText(row, text); }
    TiPropGridDialogs saved;
    TiGridScene scene;
    CTiPropGridItem* top = nullptr;
    CTiPropGridItemFont* row = nullptr;
};

TEST_F(CTiPropGridFontRow, TypedTextsAreStoredAndTheFontFollows)
{
    // The text argument was empty, so this value comes from the first font passed to
    // AddChildItemFont.
    EXPECT_EQ(CString(u"12 Arial"), row->GetValue());
    TypeInto(u"bold 10 Arial Black");
    EXPECT_EQ(CString(u"bold 10 Arial Black"), row->GetValue());
    EXPECT_EQ(700, row->GetFont().lfWeight);
    EXPECT_EQ(std::u16string(u"Arial Black"), std::u16string(row->GetFont().lfFaceName));
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));

    // Not decodable: stored as typed, the font kept.
    TypeInto(u"bold");
    EXPECT_EQ(CString(u"bold"), row->GetValue());
    EXPECT_EQ(std::u16string(u"Arial Black"), std::u16string(row->GetFont().lfFaceName));

    // A long face list past 32 bytes is the typed font, not the default.
    const std::u16string faces = u"9 DejaVu Sans,Liberation Sans,Noto Sans,Arial";
    TypeInto(faces);
    EXPECT_EQ(CString(faces.c_str()), row->GetValue());
    EXPECT_EQ(std::u16string(u"DejaVu Sans"), std::u16string(row->GetFont().lfFaceName));

    // A binding text is stored as typed, like the texts above.
    TypeInto(u"bind:dataset.column");
    EXPECT_EQ(CString(u"bind:dataset.column"), row->GetValue());
}

TEST_F(CTiPropGridFontRow, TheFontDialogSetsTheFontAndItsAntiAlias)
{
    LOGFONTW offered{};
    int offeredAntiAlias = -1;
    // The font and the anti-alias flag go both ways: they arrive holding the row's current values
    // and take the chosen ones. The lambda records the first before writing the second.
    TiGridDialogs().chooseFont = [&](CWnd*, LOGFONTW& font, int& antiAlias) {
        offered = font;
        offeredAntiAlias = antiAlias;
        font = Font(-16, u"DejaVu Serif", 700);
        antiAlias = 1;
        return IDOK;
    };
    row->SetAntiAlias(0);
    CXTPPropertyGridInplaceButton button(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
    row->OnInplaceButtonDown(&button);
    EXPECT_EQ(std::u16string(u"Arial"), std::u16string(offered.lfFaceName));
    EXPECT_EQ(0, offeredAntiAlias);
    // Composed from the dialog's answer: weight 700 gives "bold", the flag "antialias", and -16
    // gives 12.
    EXPECT_EQ(CString(u"bold antialias 12 DejaVu Serif"), row->GetValue());
    EXPECT_EQ(1, row->GetAntiAlias());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));

    // On a cancel the text stays and the count remains at one.
    TiGridDialogs().chooseFont = [](CWnd*, LOGFONTW&, int&) { return IDCANCEL; };
    row->OnInplaceButtonDown(&button);
    EXPECT_EQ(CString(u"bold antialias 12 DejaVu Serif"), row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

}  // namespace CTiPropGridItemFontTest
