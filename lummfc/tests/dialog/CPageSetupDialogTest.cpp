// The page set-up dialog: lengths shown and read back in either unit, the
// caller's paper, orientation and margins shown, a choice made in the
// controls returned with margins below the minimum raised, a cancel that
// changes nothing, and a margin that is no number keeping the dialog open.
#include "DialogTestSupport.h"

#include "lummfc/print/CPageSetupDialog.h"

using namespace dialogtest;

namespace CPageSetupDialogTest {

// Works the page set-up dialog as a user would. A modal test queues a script with
// ScriptWhenBlocked before DoModal; the script reads and sets controls while the modal loop waits,
// copies what it saw into locals captured by reference, and ends the dialog through OK or Cancel.
// The assertions run after DoModal returns, on those locals and on m_psd. Lengths in m_psd are
// whole numbers, hundredths of a millimetre or thousandths of an inch as Flags says, while the
// edits hold decimal text.
std::u16string Text(HWND dialog, int id)
{
    char16_t text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

std::u16string SelectedPaper(HWND dialog)
{
    // With nothing selected the list answers CB_ERR, which is -1; the test on at keeps that from
    // being used as an index, and the result is then an empty string.
    const LRESULT at = SendDlgItemMessageW(dialog, lummfc::kPageSetupPaperId, CB_GETCURSEL, 0, 0);
    char16_t text[64] = {};
    // CB_GETLBTEXT takes no buffer length, so text must have room for the longest paper name and
    // its terminator.
    if (at >= 0)
        SendDlgItemMessageW(dialog, lummfc::kPageSetupPaperId, CB_GETLBTEXT, static_cast<WPARAM>(at),
                            reinterpret_cast<LPARAM>(text));
    return text;
}

void ChoosePaper(HWND dialog, WPARAM index)
{
    // A selection set by message sends the dialog no CBN_SELCHANGE, so the choice counts only if
    // the dialog reads the list itself.
    SendDlgItemMessageW(dialog, lummfc::kPageSetupPaperId, CB_SETCURSEL, index, 0);
}

// A4 portrait, 20 mm all round, at least 5 mm.
void FillMetric(CPageSetupDialog& dialog)
{
    // OR keeps the flags given to the constructor, such as PSD_MARGINS, and PSD_MINMARGINS is what
    // gives rtMinMargin a meaning.
    dialog.m_psd.Flags |= PSD_MINMARGINS | PSD_INHUNDREDTHSOFMILLIMETERS;
    dialog.m_psd.ptPaperSize = {21000, 29700};
    dialog.m_psd.rtMargin = {2000, 2000, 2000, 2000};
    dialog.m_psd.rtMinMargin = {500, 500, 500, 500};
}

}  // namespace CPageSetupDialogTest

using namespace CPageSetupDialogTest;

class PageSetupDialogSuite : public DialogTest {};

TEST_F(PageSetupDialogSuite, LengthsShowInMillimetresOrInchesAndReadBack)
{
    struct Case {
        int units;
        bool metric;
        const char16_t* shown;
    };
    // Millimetres divide by 100 and inches by 1000, without trailing zeros: 1250 shows as 12.5, 7
    // as 0.07 and 1000 thousandths as 1.
    for (const Case& c : {Case{2000, true, u"20"}, Case{1250, true, u"12.5"}, Case{635, true, u"6.35"},
                          Case{7, true, u"0.07"}, Case{0, true, u"0"}, Case{1000, false, u"1"},
                          Case{750, false, u"0.75"}, Case{167, false, u"0.167"}}) {
        EXPECT_EQ(lummfc::FormatPageLength(c.units, c.metric), c.shown) << c.units;
        // The shown text must parse back to the same units, or an OK without any edit would shift
        // the margins.
        EXPECT_EQ(lummfc::ParsePageLength(c.shown, c.metric), c.units) << c.units;
    }
    struct Read {
        const char16_t* text;
        bool metric;
        // An empty optional means the text was refused, which differs from 0, a valid length.
        std::optional<int> units;
    };
    // Digits finer than one unit round half up: 6.355 mm is 635.5 units and gives 636, while
    // 6.3549 gives 635. The row 100001 would be 10000100 units, which fits an int, so it meets a
    // limit of the parser's own and not an overflow.
    for (const Read& r : {Read{u" 12,5 ", true, 1250}, Read{u"6.355", true, 636}, Read{u"6.3549", true, 635},
                          Read{u"0.1675", false, 168}, Read{u".5", true, 50}, Read{u"", true, std::nullopt},
                          Read{u"-1", true, std::nullopt}, Read{u"1e3", true, std::nullopt},
                          Read{u"12 mm", true, std::nullopt}, Read{u".", true, std::nullopt},
                          Read{u"100001", true, std::nullopt}, Read{u"99999999999999999999", false, std::nullopt}})
        EXPECT_EQ(lummfc::ParsePageLength(r.text, r.metric), r.units) << CString(r.text).ToUtf8();

    const DialogTemplate t = lummfc::PageSetupDialogTemplate();
    for (int id : {1137, 1056, 1057, 1155, 1156, 1157, 1158, int(IDOK), int(IDCANCEL)})
        EXPECT_NE(t.FindItem(id), nullptr) << id;
}

TEST_F(PageSetupDialogSuite, TheChoiceComesBackWithMarginsRaisedToTheMinimum)
{
    HWND owner = MakeOwner();
    CPageSetupDialog dialog(PSD_MARGINS, CWnd::FromHandle(owner));
    FillMetric(dialog);
    std::u16string paper, left, unitsLabel;
    bool portrait = false;
    plat::headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        paper = SelectedPaper(h);
        left = Text(h, lummfc::kPageSetupLeftId);
        unitsLabel = Text(h, lummfc::kPageSetupMarginsGroupId);
        portrait = IsDlgButtonChecked(h, lummfc::kPageSetupPortraitId) == BST_CHECKED;
        // Index 1 ties this to the order of the paper list; the size checked at the end shows
        // whether it was Letter.
        ChoosePaper(h, 1);  // Letter
        // BM_CLICK acts as a user's click, so the radio buttons move their check and the dialog is
        // notified.
        SendDlgItemMessageW(h, lummfc::kPageSetupLandscapeId, BM_CLICK, 0, 0);
        SetDlgItemTextW(h, lummfc::kPageSetupLeftId, u"2");      // below 5 mm
        SetDlgItemTextW(h, lummfc::kPageSetupTopId, u"12.5");
        SetDlgItemTextW(h, lummfc::kPageSetupRightId, u"0");
        SetDlgItemTextW(h, lummfc::kPageSetupBottomId, u"30");
        SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(paper, u"A4");
    EXPECT_EQ(left, u"20");
    EXPECT_EQ(unitsLabel, u"Margins (millimeters)");
    EXPECT_TRUE(portrait);

    RECT margins{}, minimum{};
    dialog.GetMargins(&margins, &minimum);
    // In order: 2 mm is 200 units and rises to 500, 12.5 gives 1250, 0 rises to 500, and 30 gives
    // 3000.
    EXPECT_EQ((std::vector<LONG>{margins.left, margins.top, margins.right, margins.bottom}),
              (std::vector<LONG>{500, 1250, 500, 3000}));
    EXPECT_EQ(minimum.left, 500);
    // Letter is 8.5 by 11 inches, 21590 by 27940 units at 2540 an inch; landscape puts the longer
    // side first.
    EXPECT_EQ(dialog.GetPaperSize(), CSize(27940, 21590)) << "Letter, landscape";
    EXPECT_EQ(dialog.GetOrientation(), DMORIENT_LANDSCAPE);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(PageSetupDialogSuite, CancelChangesNothing)
{
    CPageSetupDialog dialog;
    FillMetric(dialog);
    const PAGESETUPDLGW before = dialog.m_psd;
    plat::headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        // Both changes come before the Cancel, so a dialog that wrote to m_psd as its controls
        // change would fail here.
        SetDlgItemTextW(h, lummfc::kPageSetupLeftId, u"40");
        SendDlgItemMessageW(h, lummfc::kPageSetupLandscapeId, BM_CLICK, 0, 0);
        SendDlgItemMessageW(h, IDCANCEL, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_psd.rtMargin.left, before.rtMargin.left);
    EXPECT_EQ(dialog.m_psd.ptPaperSize.x, before.ptPaperSize.x);
    EXPECT_EQ(dialog.m_psd.Flags, before.Flags);
    EXPECT_EQ(dialog.GetOrientation(), DMORIENT_PORTRAIT);
}

TEST_F(PageSetupDialogSuite, AMarginThatIsNoNumberOrLeavesNoPaperKeepsTheDialogOpen)
{
    CPageSetupDialog dialog;
    FillMetric(dialog);
    // Beeps are counted from this point, so earlier ones do not matter.
    const size_t beeps = plat::headless::MessageBeepsHeard().count;
    bool stillOpen = false, focusedLeft = false, openAfterWide = false;
    plat::headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        SetDlgItemTextW(h, lummfc::kPageSetupLeftId, u"ten");
        // The click is sent, not queued, so the refusal is complete when the next line looks at
        // the window and the focus.
        SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
        stillOpen = IsWindow(h) && IsWindowVisible(h);
        focusedLeft = GetFocus() == GetDlgItem(h, lummfc::kPageSetupLeftId);
        SetDlgItemTextW(h, lummfc::kPageSetupLeftId, u"150");
        SetDlgItemTextW(h, lummfc::kPageSetupRightId, u"60");  // 210 mm of 210
        SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
        openAfterWide = IsWindowVisible(h);
        // 150 and 59 leave 1 mm of the 210 mm width, which is enough for OK to be accepted.
        SetDlgItemTextW(h, lummfc::kPageSetupRightId, u"59");
        SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(focusedLeft);
    EXPECT_TRUE(openAfterWide);
    // One beep for each refused OK, the word and the full width; the accepted one adds none.
    EXPECT_EQ(plat::headless::MessageBeepsHeard().count - beeps, 2u);
    EXPECT_EQ(dialog.m_psd.rtMargin.right, 5900);
}

TEST_F(PageSetupDialogSuite, InchesWhenTheCallerAsksThem)
{
    CPageSetupDialog dialog(PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES);
    dialog.m_psd.ptPaperSize = {8500, 11000};
    dialog.m_psd.rtMargin = {1000, 750, 1000, 750};
    std::u16string paper, top, unitsLabel;
    plat::headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        paper = SelectedPaper(h);
        top = Text(h, lummfc::kPageSetupTopId);
        unitsLabel = Text(h, lummfc::kPageSetupMarginsGroupId);
        SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(paper, u"Letter");
    EXPECT_EQ(top, u"0.75");
    EXPECT_EQ(unitsLabel, u"Margins (inches)");
    // OK with nothing touched must give back the same thousandths, so a detour through millimetres
    // that lost a unit would show.
    EXPECT_EQ(dialog.GetPaperSize(), CSize(8500, 11000));
    EXPECT_FALSE(dialog.IsMetric());

    CPageSetupDialog odd(PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS);
    // 100 by 150 mm matches no listed paper. The list shows Custom for it, and OK must keep the
    // caller's size.
    odd.m_psd.ptPaperSize = {10000, 15000};
    plat::headless::ScriptWhenBlocked([&] {
        paper = SelectedPaper(odd.GetSafeHwnd());
        SendDlgItemMessageW(odd.GetSafeHwnd(), IDOK, BM_CLICK, 0, 0);
    });
    ASSERT_EQ(odd.DoModal(), IDOK);
    EXPECT_EQ(paper, u"Custom");
    EXPECT_EQ(odd.GetPaperSize(), CSize(10000, 15000)) << "a paper none of the table's is kept";
}
