// The project combo's entries as drawn into a memory picture: the name
// bold, the rest (its blanks kept) two average character widths later in
// normal weight, an entry without a blank all bold, a selected entry dark
// red on the highlight colour.
#include "lumdesignkit/controls/lists/CTiProjectCombo.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

namespace CTiProjectComboTest {

// Checks an owner-drawn combo's entries by measuring pixels. Draw hands the combo a hand-built
// draw request aimed at a memory bitmap, Ink finds the columns that differ from the ground, and
// Extent and AverageWidth measure text in the combo's own face, so the expected columns follow the
// font instead of fixed numbers. The helpers share one device context, so the two that measure put
// back the font they found. The last test paints the real window through Repaint and hands it to
// the scene check.
void Repaint(CWnd& host)
{
    TiPumpMessages();
    ::RedrawWindow(host.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    TiPumpMessages();
}

constexpr int kWidth = 240, kHeight = 20;

class CTiProjectComboSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 260, 200), nullptr, 0));
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                 CRect(10, 10, 250, 150), &host, 1902));
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight));
        // Until a bitmap is selected a memory context has only a one-pixel surface, so this must
        // come before Draw or GetPixel.
        dc.SelectObject(&bitmap);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        plat::headless::Reset();
    }
    // Draws entry `index` into the picture.
    void Draw(int index, bool selected)
    {
        // Green differs from the grounds the tests look for, so a pixel that DrawItem leaves
        // unpainted counts as ink.
        dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(0, 255, 0));
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_COMBOBOX;
        item.itemID = static_cast<UINT>(index);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = selected ? ODS_SELECTED : 0;
        item.hwndItem = combo.GetSafeHwnd();
        item.hDC = dc.GetSafeHdc();
        item.rcItem = CRect(0, 0, kWidth, kHeight);
        combo.DrawItem(&item);
    }
    // The first and last column holding a pixel other than the ground,
    // from column `from` on; -1, -1 for none.
    std::pair<int, int> Ink(int from, COLORREF ground) const
    {
        // One differing pixel settles a column; first is set once, while last moves on with each
        // later column that has ink.
        int first = -1, last = -1;
        for (int x = from; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y)
                if (dc.GetPixel(x, y) != ground) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    int Extent(const CString& text, int weight)
    {
        LOGFONTW face{};
        if (CFont* font = combo.GetFont())
            font->GetLogFont(&face);
        // Only the weight is replaced, so bold and normal are measured in the same face and size.
        face.lfWeight = weight;
        CFont font;
        font.CreateFontIndirect(&face);
        CFont* old = dc.SelectObject(&font);
        const int cx = dc.GetTextExtent(text).cx;
        // The local font has to leave the context before it is destroyed at the end of the
        // function.
        dc.SelectObject(old);
        return cx;
    }
    int AverageWidth()
    {
        LOGFONTW face{};
        if (CFont* font = combo.GetFont())
            font->GetLogFont(&face);
        face.lfWeight = FW_NORMAL;
        CFont font;
        font.CreateFontIndirect(&face);
        CFont* old = dc.SelectObject(&font);
        TEXTMETRICW metrics{};
        dc.GetTextMetrics(&metrics);
        dc.SelectObject(old);
        return metrics.tmAveCharWidth;
    }

    TiHostWindow host{WM_DRAWITEM};
    CTiProjectCombo combo;
    CDC dc;
    CBitmap bitmap;
};

TEST_F(CTiProjectComboSuite, TheNameIsBoldAndTheRestFollowsTwoAverageWidthsLater)
{
    combo.AddString(u"Button00 (Button)");
    combo.AddString(u"Button00  (Button)");
    combo.AddString(u"Alone");
    const COLORREF ground = ::GetSysColor(COLOR_WINDOW);
    const int head = Extent(u"Button00", FW_BOLD);
    ASSERT_GT(head, Extent(u"Button00", FW_NORMAL)) << "the bundled face has a bold weight";
    // The text starts at column 2. With a bold name 60 wide and an average width of 6, the rest
    // would start at 2 + 60 + 12 = 74 and its ink one blank later.
    const int restStart = 2 + head + 2 * AverageWidth();
    const int blank = Extent(u" ", FW_NORMAL);

    Draw(0, false);
    EXPECT_EQ(ground, dc.GetPixel(0, 0)) << "filled with the window colour";
    auto [first, last] = Ink(0, ground);
    EXPECT_GE(first, 2);
    EXPECT_LT(Ink(0, ground).first, 2 + head);
    // Starting at 2 + head skips the bold name, so the first ink found belongs to the rest.
    const auto rest = Ink(2 + head, ground);
    ASSERT_GE(rest.first, 0);
    EXPECT_GE(rest.first, restStart + blank) << "the rest starts with its blank";
    EXPECT_LE(rest.first, restStart + blank + 2);
    EXPECT_LE(last, restStart + Extent(u" (Button)", FW_NORMAL));
    const int oneBlankRest = rest.first;

    Draw(1, false);
    // The name is the same, so head still holds, and the second blank must shift the ink by
    // exactly one blank width.
    EXPECT_EQ(oneBlankRest + blank, Ink(2 + head, ground).first) << "both blanks kept";

    Draw(2, false);
    const auto alone = Ink(0, ground);
    // Ink reaching beyond the normal-weight width can only come from the wider bold face.
    EXPECT_GT(alone.second, 2 + Extent(u"Alone", FW_NORMAL) - 2) << "drawn bold";
    EXPECT_LE(alone.second, 2 + Extent(u"Alone", FW_BOLD));
}

TEST_F(CTiProjectComboSuite, ASelectedEntryIsDarkRedOnTheHighlight)
{
    combo.AddString(u"Button00 (Button)");
    Draw(0, true);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(highlight, dc.GetPixel(0, 0));
    int red = 0;
    // Only exact matches count, so pixels blended with the highlight at glyph edges would not add
    // to the sum.
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            red += dc.GetPixel(x, y) == CTiProjectCombo::kSelectedText;
    EXPECT_GT(red, 10);
    // Index -1 only fills.
    Draw(-1, false);
    // Finding no ink also shows that the green was painted over everywhere.
    EXPECT_EQ(-1, Ink(0, ::GetSysColor(COLOR_WINDOW)).first);
}

TEST_F(CTiProjectComboSuite, AsDrawnWithASelectedEntry)
{
    // The combo has no CBS_SORT, so entries keep this order and index 1 is the Edit00 entry.
    for (const char16_t* text : {u"Button00 (Button)", u"Edit00 (Edit)", u"main (Form)"})
        combo.AddString(text);
    combo.SetCurSel(1);
    combo.SetFocus();
    Repaint(host);
    TiScenes::ExpectScene(combo.GetSafeHwnd(), "lists/project_combo");
}

}  // namespace CTiProjectComboTest
