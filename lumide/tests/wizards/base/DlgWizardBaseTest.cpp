// The wizard frame: its layout after OnInitDialog, showing pages (caption,
// header image, Previous and Next), the button rules, Finish and Cancel in
// the modal loop, the rules after typing and a page switch, and the
// separator's colour.
#include "TestWizard.h"
#include "WizardHarness.h"

#include "lumide/resources/IdeResources.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <array>
#include <string>

using namespace wizardharness;
using namespace testwizard;

namespace DlgWizardBaseTest {

using Buttons = std::array<bool, 3>;  // Finish, Previous, Next enabled

// The order of the three answers has to match Buttons. Comparing with FALSE turns each BOOL, an
// int, into a real bool; without it the braced list would be a narrowing conversion and not
// compile.
Buttons ButtonStates(HWND dlg)
{
    return {IsWindowEnabled(GetDlgItem(dlg, IDOK)) != FALSE,
            IsWindowEnabled(GetDlgItem(dlg, lumide::kIdWizardPrevious)) != FALSE,
            IsWindowEnabled(GetDlgItem(dlg, lumide::kIdWizardNext)) != FALSE};
}

// Lets the frame see one message, as its modal loop would.
void OfferMessage(CDlgWizardBase& dlg)
{
    // WM_NULL asks for no action and is never dispatched here, so a button that changes across
    // this call was changed by the frame's own look at its page, not by the message.
    MSG msg{dlg.GetSafeHwnd(), WM_NULL, 0, 0, 0, {0, 0}};
    dlg.PreTranslateMessage(&msg);
}

// The click is placed by screen position, at the middle of the control: one that spans x 100 to
// 150 is clicked at 125. The dialog therefore has to be on screen before this is used.
void ClickControl(HWND dlg, int id)
{
    RECT r{};
    GetWindowRect(GetDlgItem(dlg, id), &r);
    plat::headless::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Takes a position and a size in dialog units and gives pixels. (324, 232, 50, 14) becomes the
// rectangle 324, 232, 374, 246 before mapping. The mapping depends on the dialog's font, so the
// dialog must already have its window.
CRect Mapped(const CDialog& dlg, int x, int y, int cx, int cy)
{
    CRect r(x, y, x + cx, y + cy);
    dlg.MapDialogRect(&r);
    return r;
}

// Gives the handle the header holds at the moment. The tests compare handles and not pixels, so
// equality means the very same bitmap object.
HBITMAP HeaderImage(HWND dlg)
{
    return reinterpret_cast<HBITMAP>(SendDlgItemMessageW(dlg, lumide::kIdWizardHeader, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

class DlgWizardBaseSuite : public WizardTest {};

TEST_F(DlgWizardBaseSuite, InitialisationLinesUpButtonsLineAndPageArea)
{
    TestWizard dlg;
    ASSERT_TRUE(dlg.Create(lumide::kIdWizardDialog));
    const HWND hwnd = dlg.GetSafeHwnd();
    EXPECT_EQ(dlg.initAnswer, FALSE);
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(client.Size(), Mapped(dlg, 0, 0, 380, 250).Size());

    const CRect cancel = ChildRect(hwnd, IDCANCEL);
    EXPECT_EQ(cancel, Mapped(dlg, 324, 232, 50, 14)) << "Cancel keeps its place";
    // The walk goes leftwards from Cancel: Finish, Next, Previous, each as wide as Cancel and one
    // pixel short of its right neighbour. With Cancel at 600 to 700, Finish lies at 499 to 599 and
    // Next at 398 to 498.
    int right = cancel.left - 1;
    for (int id : {int(IDOK), lumide::kIdWizardNext, lumide::kIdWizardPrevious}) {
        const CRect r = ChildRect(hwnd, id);
        EXPECT_EQ(r, CRect(right - cancel.Width(), cancel.top, right, cancel.bottom)) << "button " << id;
        right = r.left - 1;
    }
    const CRect line = ChildRect(hwnd, lumide::kIdWizardSeparator);
    // Only the top of the mapped rectangle counts. The line is one pixel high whatever the font,
    // and stays 2 pixels clear of both sides of the client area.
    EXPECT_EQ(line, CRect(2, Mapped(dlg, 0, 227, 1, 1).top, client.right - 2, Mapped(dlg, 0, 227, 1, 1).top + 1));
    // In dialog units the area runs from 52 to 52 + 175 = 227, which is where the separator
    // starts. The 2 pixels taken off each side come after mapping and so do not scale with the
    // font.
    CRect page = Mapped(dlg, 0, 52, 379, 175);
    page.DeflateRect(2, 2);
    EXPECT_EQ(dlg.GetPageRect(), page);
    EXPECT_EQ(RectInParent(dlg.pages[0].GetSafeHwnd()), page) << "the first page lies on the page area";
    EXPECT_NE(dlg.GetIcon(FALSE), nullptr);
    EXPECT_EQ(dlg.GetIcon(FALSE), lumide::LoadAppIcon(16));
    EXPECT_EQ(dlg.GetIcon(TRUE), nullptr);
}

TEST_F(DlgWizardBaseSuite, WithoutPagesTheTemplateShows)
{
    CDlgWizardBase dlg;
    ASSERT_TRUE(dlg.Create(lumide::kIdWizardDialog));
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"New Wizard Template"));
    EXPECT_EQ(dlg.GetCurrentPage(), nullptr);
    EXPECT_NE(HeaderImage(dlg.GetSafeHwnd()), nullptr) << "bitmap 913";
    // A null page must leave the caption alone, even though a new one is passed along with it.
    dlg.ShowPage(nullptr, u"ignored");
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"New Wizard Template"));
}

TEST_F(DlgWizardBaseSuite, PagesBringCaptionHeaderAndNeighbourButtons)
{
    TestWizard dlg;
    dlg.pages[0].SetSolidImage(RGB(200, 0, 0));
    dlg.pages[1].SetSolidImage(RGB(0, 200, 0));
    dlg.pages[1].value = u"two";
    ASSERT_TRUE(dlg.Create(lumide::kIdWizardDialog));
    // IsWindowVisible also looks at the parent windows, so the checks on Previous and Next below
    // mean something only once the frame itself is shown.
    dlg.ShowWindow(SW_SHOW);
    const HWND hwnd = dlg.GetSafeHwnd();
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Test wizard"));
    EXPECT_EQ(HeaderImage(hwnd), HBITMAP(*dlg.pages[0].GetPageImage()));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(hwnd, lumide::kIdWizardPrevious)));
    EXPECT_EQ(ButtonStates(hwnd), (Buttons{true, false, true}));

    ClickControl(hwnd, lumide::kIdWizardNext);
    Pump();
    ASSERT_EQ(dlg.GetCurrentPage(), &dlg.pages[1]);
    EXPECT_EQ(HeaderImage(hwnd), HBITMAP(*dlg.pages[1].GetPageImage()));
    ClickControl(hwnd, lumide::kIdWizardNext);
    Pump();
    ASSERT_EQ(dlg.GetCurrentPage(), &dlg.pages[2]);
    // The header keeps the image of the page before; it does not go back to the template's bitmap.
    EXPECT_EQ(HeaderImage(hwnd), HBITMAP(*dlg.pages[1].GetPageImage())) << "page 3 has no image";
    ClickControl(hwnd, lumide::kIdWizardPrevious);
    Pump();
    EXPECT_EQ(dlg.GetCurrentPage(), &dlg.pages[1]);
    // Read after page 3 has been left again, so neither showing nor hiding it may have initialised
    // it a second time.
    EXPECT_EQ(dlg.pages[2].inits, 1);

    TestWizard alone;
    // Without links the two buttons are hidden altogether, which differs from the disabled state
    // they have at the ends of a linked chain.
    alone.linkPages = false;
    ASSERT_TRUE(alone.Create(lumide::kIdWizardDialog));
    alone.ShowWindow(SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(alone.GetSafeHwnd(), lumide::kIdWizardPrevious)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(alone.GetSafeHwnd(), lumide::kIdWizardNext)));
    EXPECT_NE(HeaderImage(alone.GetSafeHwnd()), nullptr) << "no page image: bitmap 913 stays";
}

TEST_F(DlgWizardBaseSuite, ButtonRulesTable)
{
    struct Row {
        const char* what;
        int current;  // -1: no current page; 0..3 the page reached by Next
        bool destroyWindow;
        BOOL complete;
        Buttons expected;
    } rows[] = {
        {"no current page", -1, false, TRUE, {true, true, false}},
        {"a page without a window", 0, true, TRUE, {true, true, false}},
        {"P1 complete, next only", 0, false, TRUE, {true, false, true}},
        {"P2 incomplete", 1, false, FALSE, {false, true, false}},
        {"P4, the last, complete", 3, false, TRUE, {true, true, false}},
    };
    // The row with the destroyed window is a complete first page, which would otherwise give
    // {true, false, true} like the row after it. It expects the answer of the frame without a page
    // instead, so a current page counts only while it has a window.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.current < 0) {
            CDlgWizardBase plain;
            ASSERT_TRUE(plain.Create(lumide::kIdWizardDialog));
            OfferMessage(plain);
            EXPECT_EQ(ButtonStates(plain.GetSafeHwnd()), row.expected);
            plain.DestroyWindow();
            continue;
        }
        TestWizard dlg;
        dlg.pages[1].value = u"two";
        ASSERT_TRUE(dlg.Create(lumide::kIdWizardDialog));
        // SendMessageW returns after the command has been handled, so no pumping is needed between
        // the steps. Row value 3 sends Next three times, from pages[0] to pages[3].
        for (int i = 0; i < row.current; ++i)
            SendMessageW(dlg.GetSafeHwnd(), WM_COMMAND, lumide::kIdWizardNext, 0);
        ASSERT_EQ(dlg.GetCurrentPage(), &dlg.pages[row.current]);
        // The page is changed without telling the frame; OfferMessage below gives the frame the
        // occasion to look at it again before the buttons are read.
        dlg.pages[row.current].complete = row.complete;
        if (row.destroyWindow)
            dlg.pages[row.current].DestroyWindow();
        OfferMessage(dlg);
        EXPECT_EQ(ButtonStates(dlg.GetSafeHwnd()), row.expected);
        dlg.DestroyWindow();
    }
}

TEST_F(DlgWizardBaseSuite, FinishClosesOnlyWhenTheWizardSucceeds)
{
    struct Row {
        BOOL finishAnswer;
        int pressed;
        INT_PTR result;
        std::vector<std::string> finishes;
    } rows[] = {
        {TRUE, IDOK, IDOK, {"finish"}},
        {TRUE, IDCANCEL, IDCANCEL, {}},
        {FALSE, IDOK, IDCANCEL, {"finish"}},  // stays open; then cancelled
    };
    for (const Row& row : rows) {
        TestWizard dlg;
        dlg.finishAnswer = row.finishAnswer;
        dlg.pages[1].value = u"two";
        // The scripts have to be queued before DoModal, which does not return until the dialog
        // closes. Each runs when the loop has nothing left to do, so the effect of a click is
        // checked in the script after it.
        plat::headless::ScriptWhenBlocked([&] {
            ClickControl(dlg.GetSafeHwnd(), lumide::kIdWizardNext);
        });
        plat::headless::ScriptWhenBlocked([&] {
            ASSERT_EQ(dlg.GetCurrentPage(), &dlg.pages[1]);
            ClickControl(dlg.GetSafeHwnd(), row.pressed);
        });
        // Only a refused Finish leaves the dialog open, so only that row needs a further script;
        // without it nothing would end the modal loop.
        if (!row.finishAnswer) {
            plat::headless::ScriptWhenBlocked([&] {
                EXPECT_TRUE(IsWindow(dlg.GetSafeHwnd()));
                EXPECT_EQ(dlg.GetCurrentPage(), &dlg.pages[1]);
                EXPECT_TRUE(dlg.pages[1].IsWindowVisible());
                // Page 2 is complete and has a neighbour on both sides, so the refusal must leave
                // all three buttons usable.
                EXPECT_EQ(ButtonStates(dlg.GetSafeHwnd()), (Buttons{true, true, true}));
                ClickControl(dlg.GetSafeHwnd(), IDCANCEL);
            });
        }
        EXPECT_EQ(dlg.DoModal(), row.result);
        std::vector<std::string> finishes;
        // Other entries of the log are passed over; the row fixes just how often the wizard was
        // asked to finish.
        for (const std::string& entry : dlg.log)
            if (entry == "finish")
                finishes.push_back(entry);
        EXPECT_EQ(finishes, row.finishes);
    }
}

// Each script notes the buttons first and acts afterwards, so an entry shows the result of the
// step before it: nothing typed, then the character, then the move to page 2.
TEST_F(DlgWizardBaseSuite, RulesFollowTypingAndPageSwitches)
{
    TestWizard dlg;
    dlg.pages[0].needsText = true;
    dlg.pages[1].complete = FALSE;
    std::vector<Buttons> seen;
    plat::headless::ScriptWhenBlocked([&] {
        seen.push_back(ButtonStates(dlg.GetSafeHwnd()));
        // Typed characters go to the window with the focus, so the edit needs it first.
        dlg.pages[0].GetDlgItem(kPageEdit)->SetFocus();
        plat::headless::Characters(u"a");
    });
    plat::headless::ScriptWhenBlocked([&] {
        seen.push_back(ButtonStates(dlg.GetSafeHwnd()));
        ClickControl(dlg.GetSafeHwnd(), lumide::kIdWizardNext);
    });
    plat::headless::ScriptWhenBlocked([&] {
        seen.push_back(ButtonStates(dlg.GetSafeHwnd()));
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const std::vector<Buttons> expected = {
        {false, false, false},  // page 1 empty
        {true, false, true},    // a character typed
        {false, true, false},   // page 2, incomplete
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(DlgWizardBaseSuite, SeparatorPaintsInItsOwnColour)
{
    TestWizard dlg;
    ASSERT_TRUE(dlg.Create(lumide::kIdWizardDialog));
    const HWND hwnd = dlg.GetSafeHwnd();
    const HWND line = GetDlgItem(hwnd, lumide::kIdWizardSeparator);
    HDC dc = GetDC(line);
    const LRESULT brush = SendMessageW(hwnd, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(line));
    EXPECT_NE(brush, 0);
    // The system does not free a brush returned for this message, so a new one for each request
    // would leak. The same handle twice shows that the dialog keeps one.
    EXPECT_EQ(SendMessageW(hwnd, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(line)), brush) << "one brush";
    EXPECT_EQ(CDC::FromHandle(dc)->GetBkColor(), RGB(157, 159, 161));
    const HWND header = GetDlgItem(hwnd, lumide::kIdWizardHeader);
    // The header is a static control too and sends the same message, so the handler has to tell
    // the controls apart by their handle.
    EXPECT_NE(SendMessageW(hwnd, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(header)), brush);
    ReleaseDC(line, dc);

    dlg.ShowWindow(SW_SHOW);
    dlg.UpdateWindow();
    Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(hwnd, &image));
    const CRect r = ChildRect(hwnd, lumide::kIdWizardSeparator);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    RECT window{};
    GetWindowRect(hwnd, &window);
    // The image covers the whole window with its frame, while the line's rectangle is relative to
    // the client area, so the offset of the client origin is added. With the window at 50, the
    // client origin at 53 and the line at 2, x is 3 + 2 + 100 = 105.
    const int x = origin.x - window.left + r.left + 100, y = origin.y - window.top + r.top;
    // Four bytes a pixel in the order blue, green, red, alpha, hence the reversed indices in RGB.
    const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
    EXPECT_EQ(RGB(p[2], p[1], p[0]), RGB(157, 159, 161));
    // One row further down the colour must be gone, which pins the painted line to a height of one
    // pixel.
    const uint8_t* below = &image.bgra[(size_t(y + 1) * image.width + x) * 4];
    EXPECT_NE(RGB(below[2], below[1], below[0]), RGB(157, 159, 161));
}

}  // namespace DlgWizardBaseTest
