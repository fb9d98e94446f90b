// Print Set-up over the print options and the printer: what the dialog is
// given (the options' margins only when set, the printer's unprintable
// margins and paper in the user's units), what a confirmed dialog leaves
// (margins and the printer's page) and a cancel that leaves nothing; the
// framework's dialog on that road, and its picture under the bundled
// font set.
#include "lumide/printing/PageSetup.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/print/CPageSetupDialog.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/controls/ControlScenes.h"
#include "lumuikit/tests/controls/ControlsScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace page_setup_test {

using namespace lumide::printing;

// Same order as the braces that fill a PrintMargins; a vector lets a failed check print all four
// sides.
std::vector<int> Values(const PrintMargins& m)
{
    return {m.left, m.top, m.right, m.bottom};
}

std::u16string Text(HWND dialog, int id)
{
    // Zeroed, so a control without text gives an empty string; text beyond 63 units would be cut.
    char16_t text[64] = {};
    ::GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

TEST(PageSetupSuite, TheDialogGetsTheOptionsAndThePrinterInTheUsersUnits)
{
    struct Case {
        const char* what;
        PrintMargins margins;
        bool metric;
        bool confirm;
        DWORD flags;
        // The 25 unprintable pixels in the user's units, rounded to the nearest: 25 * 2540 / 150 =
        // 423.3 gives 423, and 25 * 1000 / 150 = 166.7 gives 167. The paper follows the same way
        // from 1240 pixels: 20997 in metric, 8267 in inches.
        std::vector<int> minimum;
        int paperWidth, paperHeight;
    };
    // A4 at 150 dpi, 25 pixels unprintable all round.
    for (const Case& c : {Case{"all 0, metric", {}, true, false, 0, {423, 423, 423, 423}, 20997, 29701},
                          Case{"set, inches", {1000, 500, 1000, 500}, false, false, PSD_MARGINS,
                               {167, 167, 167, 167}, 8267, 11693},
                          Case{"set, confirmed", {2000, 2000, 2000, 2000}, true, true, PSD_MARGINS,
                               {423, 423, 423, 423}, 20997, 29701}}) {
        // A copy, so that c.margins still holds the values from before the call for the check
        // after a cancel.
        PrintMargins margins = c.margins;
        PrinterGeometry printer;
        PageSetupRecord seen;
        const bool done = RunPageSetup(margins, printer, c.metric, nullptr, [&](PageSetupRecord& record) {
            // Copied before the record is changed, or the checks below would see the answer
            // instead of what the dialog was given. The changes are made in the cancelled cases
            // too, which shows that they are dropped there.
            seen = record;
            record.margins = {1000, 1500, 2000, 2500};
            record.paperWidth = 27940;  // Letter, landscape
            record.paperHeight = 21590;
            return c.confirm;
        });
        EXPECT_EQ(c.confirm, done) << c.what;
        EXPECT_EQ(c.flags, seen.flags) << c.what;
        EXPECT_EQ(c.metric, seen.metric) << c.what;
        EXPECT_EQ(c.minimum, Values(seen.minimum)) << c.what;
        EXPECT_EQ(c.paperWidth, seen.paperWidth) << c.what;
        EXPECT_EQ(c.paperHeight, seen.paperHeight) << c.what;
        if (!c.confirm) {
            EXPECT_EQ(Values(c.margins), Values(margins)) << c.what << ": cancelled, nothing stored";
            // The default geometry's width, so the paper written by the hook did not reach the
            // printer.
            EXPECT_EQ(1240, printer.physicalWidth) << c.what;
            continue;
        }
        EXPECT_EQ((std::vector<int>{1000, 1500, 2000, 2500}), Values(margins)) << c.what;
        // 27940 * 150 / 2540 = 1650 and 21590 * 150 / 2540 = 1275. Taking 25 pixels off each side
        // leaves 1600 by 1225.
        EXPECT_EQ(1650, printer.physicalWidth) << c.what << ": the paper chosen";
        EXPECT_EQ(1275, printer.physicalHeight) << c.what;
        EXPECT_EQ(1600, printer.printableWidth) << c.what << ": the unprintable margins kept";
        EXPECT_EQ(1225, printer.printableHeight) << c.what;
        EXPECT_EQ(25, printer.offsetX) << c.what;
    }
}

TEST(PageSetupSuite, TheFrameworksDialogRaisesMarginsAndCancelChangesNothing)
{
    PrintMargins margins{1000, 1000, 1000, 1000};
    PrinterGeometry printer;
    std::u16string left, group;
    // Queued before RunPageSetup, which does not return until the dialog closes; the script runs
    // while it waits. It writes left and group by reference, and they are checked only after the
    // dialog has gone.
    plat::headless::ScriptWhenBlocked([&] {
        HWND dialog = ::GetActiveWindow();
        left = Text(dialog, lummfc::kPageSetupLeftId);
        group = Text(dialog, lummfc::kPageSetupMarginsGroupId);
        ::SetDlgItemTextW(dialog, lummfc::kPageSetupLeftId, u"1");  // below the printer's 4.23 mm
        ::SetDlgItemTextW(dialog, lummfc::kPageSetupBottomId, u"15.5");
        ::SendDlgItemMessageW(dialog, lummfc::kPageSetupLandscapeId, BM_CLICK, 0, 0);
        ::SendDlgItemMessageW(dialog, IDOK, BM_CLICK, 0, 0);
    });
    // An empty hook makes RunPageSetup bring up the framework's dialog.
    ASSERT_TRUE(RunPageSetup(margins, printer, true, nullptr, {}));
    // 1000 hundredths of a millimetre are shown as whole millimetres, without decimals.
    EXPECT_EQ(u"10", left);
    EXPECT_EQ(u"Margins (millimeters)", group);
    // The typed 1 mm is 100 and is raised to the minimum of 423; 15.5 mm become 1550. The top and
    // right were not touched and keep 1000.
    EXPECT_EQ((std::vector<int>{423, 1000, 1000, 1550}), Values(margins)) << "raised as printing would";
    EXPECT_EQ(1754, printer.physicalWidth) << "A4 turned";
    EXPECT_EQ(1240, printer.physicalHeight);

    // Taken after the landscape choice, so a Portrait click that got through the cancel would show
    // as a changed width or height.
    const PrinterGeometry before = printer;
    plat::headless::ScriptWhenBlocked([&] {
        HWND dialog = ::GetActiveWindow();
        ::SetDlgItemTextW(dialog, lummfc::kPageSetupLeftId, u"40");
        ::SendDlgItemMessageW(dialog, lummfc::kPageSetupPortraitId, BM_CLICK, 0, 0);
        ::SendDlgItemMessageW(dialog, IDCANCEL, BM_CLICK, 0, 0);
    });
    EXPECT_FALSE(RunPageSetup(margins, printer, true, nullptr, {}));
    // Still the first run's result: the 40 mm typed before the cancel would have been 4000.
    EXPECT_EQ((std::vector<int>{423, 1000, 1000, 1550}), Values(margins));
    EXPECT_EQ(before.physicalWidth, printer.physicalWidth);
    EXPECT_EQ(before.printableHeight, printer.printableHeight);
}

TEST(PageSetupSuite, ThePictureOfTheDialog)
{
    const DialogTemplate table = lummfc::PageSetupDialogTemplate();
    // The flags state which fields of m_psd count and their unit, here hundredths of a millimetre,
    // so the 2500 below reads as "25".
    CPageSetupDialog dialog(PSD_MARGINS | PSD_MINMARGINS | PSD_INHUNDREDTHSOFMILLIMETERS);
    // The structure is filled before CreateIndirect, so the controls have these values to start
    // from.
    dialog.m_psd.ptPaperSize = {21000, 29700};
    dialog.m_psd.rtMargin = {2000, 1500, 2000, 2500};
    dialog.m_psd.rtMinMargin = {423, 423, 423, 423};
    ASSERT_TRUE(dialog.CreateIndirect(&table));
    dialog.ShowWindow(SW_SHOW);
    dialog.UpdateWindow();
    // Lets pending messages run before the texts are read and the picture is compared.
    controls_scene::Pump();
    EXPECT_EQ(u"A4", Text(dialog.m_hWnd, lummfc::kPageSetupPaperId));
    EXPECT_EQ(u"25", Text(dialog.m_hWnd, lummfc::kPageSetupBottomId));
    controlscenes::ExpectShownReference(dialog.m_hWnd, "printing/pagesetup");
    // The dialog was created without a modal loop, so the test closes it itself.
    dialog.DestroyWindow();
}

}  // namespace page_setup_test
