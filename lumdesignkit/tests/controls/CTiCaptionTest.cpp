// Captions, group boxes and the code edit field: the caption theme's
// colours and white text, the fonts' "MS Shell Dlg" description through
// the setters, the filled group box with its caption gap, and the edit's
// refused control characters and Ctrl+A.
#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lumdesignkit/controls/caption/CTiBrowseEdit.h"
#include "lumdesignkit/controls/caption/CTiCaption.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/window/CPaintDC.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lummfc/dialog/CFileDialog.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace CTiCaptionTest {

// Checks the caption controls by painting them on a headless host and reading pixels, and by
// calling their setters and looking at the fonts, texts and selections that result. The fixture
// gives each test a visible 400 by 300 host window and resets the headless state before and after
// it. The browse edit tests put a PathOwner between host and field: the field sends it
// WM_BROWSE_PATH_CHOSEN with the path, and its answer decides whether the path is shown. The
// chooser's reply has to be scripted before the click that opens it.
class CTiCaptionSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        plat::headless::Reset();
    }
    TiHostWindow host{0};
};

TEST_F(CTiCaptionSuite, CaptionThemeColoursAndWhiteCentredText)
{
    CTiCaptionTheme theme;
    theme.RefreshMetrics();
    EXPECT_EQ(XTPColorManager()->GetColor(COLOR_BTNSHADOW), COLORREF(theme.m_clrFace));
    EXPECT_EQ(XTPColorManager()->GetColor(COLOR_BTNHIGHLIGHT), COLORREF(theme.m_clrEdge));

    CTiCaption caption;
    ASSERT_TRUE(caption.Create(u"Properties", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 22), &host, 2001));
    caption.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(caption.GetSafeHwnd(), &image));
    ASSERT_EQ(200, image.width);
    // White ink only in the middle third of the caption: the text is centred.
    int left = image.width, right = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
            // Three pixels on each side are left out so that a light edge is not taken for text.
            if (p[0] > 240 && p[1] > 240 && p[2] > 240 && x > 2 && x < image.width - 3 && y > 2 &&
                y < image.height - 3) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    // Guards the next check: with no white pixel, left stays 200 and right -1, whose midpoint 99
    // would pass as centred.
    ASSERT_GE(right, left);
    EXPECT_LE(std::abs((left + right) / 2 - 100), 3);
}

TEST_F(CTiCaptionSuite, FontsStartFromTheShellDialogDescription)
{
    CTiResizeGroupBox box;
    ASSERT_TRUE(box.Create(u"Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 200, 100), &host, 2002));
    EXPECT_EQ(nullptr, box.GetOwnFont()) << "no font until a setter asks";
    LOGFONTW other = TiShellDlgFont();
    other.lfHeight = -20;
    const char16_t face[] = u"Serif";
    // The array's end includes the terminator, so the face name is closed.
    std::copy(std::begin(face), std::end(face), other.lfFaceName);
    box.SetLogFont(other);
    ASSERT_NE(nullptr, box.GetOwnFont());
    box.SetWeight(700);
    LOGFONTW made{};
    // Both setters have run by now, yet face and height are those of the shell dialog description
    // and not Serif and -20; only the weight follows what was asked.
    ASSERT_TRUE(box.GetOwnFont()->GetLogFont(&made));
    EXPECT_EQ(std::u16string(u"MS Shell Dlg"), std::u16string(made.lfFaceName));
    EXPECT_EQ(-11, made.lfHeight);
    EXPECT_EQ(700, made.lfWeight);
    EXPECT_EQ(129, made.lfCharSet);

    CTiCaption caption;
    caption.SetWeight(700);
    EXPECT_EQ(700, caption.GetLogFont().lfWeight);
    EXPECT_EQ(-11, caption.GetLogFont().lfHeight);
}

TEST_F(CTiCaptionSuite, FilledGroupBoxKeepsTheCaptionGap)
{
    CTiGroupboxAbout box;
    ASSERT_TRUE(box.Create(u"About", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 200, 100), &host, 2003));
    box.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(box.GetSafeHwnd(), &image));
    ASSERT_EQ(200, image.width);
    // The picture holds blue, green, red, alpha, so the bytes are swapped for RGB.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
        return RGB(p[2], p[1], p[0]);
    };
    EXPECT_EQ(RGB(206, 206, 206), pixel(100, 60));
    EXPECT_EQ(RGB(206, 206, 206), pixel(190, 90));
    // The inside shows: the box keeps no shape (also after a new font).
    box.SendMessage(WM_SETFONT, 0, TRUE);
    // GetWindowRgn copies into a region that must already exist; RGN_ERROR is its answer for a
    // window without one. The test still owns the handle and deletes it.
    HRGN shape = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(RGN_ERROR, ::GetWindowRgn(box.GetSafeHwnd(), shape));
    ::DeleteObject(shape);
}

TEST_F(CTiCaptionSuite, CodeEditDropsControlCharactersAndSelectsAllOnCtrlA)
{
    // The literal is split because a hex escape takes every hex digit that follows: \x01c would be
    // one character. Tab, carriage return and line feed stay, \x01 and \x1f go, so eight
    // characters become six.
    CString text(u"a\tb\x01" u"c\r\n\x1f");
    EXPECT_TRUE(CLumcodeeditControl::DropControlCharacters(text));
    EXPECT_EQ(CString(u"a\tbc\r\n"), text);
    CString clean(u"plain");
    EXPECT_FALSE(CLumcodeeditControl::DropControlCharacters(clean));

    CLumcodeeditControl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 200, 60), &host, 2004));
    edit.SetWindowText(CString(u"a\tb\x01" u"c"));
    TiPumpMessages();
    CString shown;
    edit.GetWindowText(shown);
    EXPECT_EQ(CString(u"a\tbc"), shown);

    edit.SetFocus();
    // Starts from an empty selection, so 0 to 4, the length of a, tab, b, c, can only come from
    // Ctrl+A.
    edit.SetSel(0, 0);
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown('A');
    plat::headless::KeyUp('A');
    plat::headless::KeyUp(VK_CONTROL);
    TiPumpMessages();
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(0, start);
    EXPECT_EQ(4, end);
}

}  // namespace CTiCaptionTest

namespace CTiCaptionTest {

// An owner that answers the chosen path with a set value.
class PathOwner : public CWnd {
public:
    LRESULT answer = 0;
    CString asked;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_BROWSE_PATH_CHOSEN) {
            // wParam points at the sender's CString; the text is copied while the message is still
            // being handled.
            asked = *reinterpret_cast<CString*>(wParam);
            return answer;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Makes OnPathChosen public so a test can hand over a path without opening a dialog.
class ChosenPathEdit : public CTiBrowseEdit {
public:
    using CTiBrowseEdit::OnPathChosen;
};

TEST_F(CTiCaptionSuite, BrowseEditTakesThePathOnlyWhenTheOwnerSaysSo)
{
    PathOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_CHILD, CRect(0, 0, 10, 10), &host, 2005));
    ChosenPathEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 22), &owner, 2006));
    edit.SetWindowText(CString(u"kept"));
    struct Row {
        LRESULT answer;
        const char16_t* shown;
    };
    // Answer 0 runs first, while the field still holds its own text; -1 then lets the path in. The
    // owner is asked both times.
    for (const Row& row : {Row{0, u"kept"}, Row{-1, u"/work/project/forms"}}) {
        owner.answer = row.answer;
        edit.OnPathChosen(CString(u"/work/project/forms"));
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(CString(row.shown), text) << row.answer;
        EXPECT_EQ(CString(u"/work/project/forms"), owner.asked);
    }
}

// The "..." button runs the chooser of the field's style: a file dialog
// made from its settings, or the owner's own; the path chosen reaches the
// owner first.
TEST_F(CTiCaptionSuite, BrowseButtonOpensTheChooser)
{
    PathOwner owner;
    owner.answer = -1;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 40), &host, 2007));
    CTiBrowseEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 22), &owner, 2008));
    edit.SetDlgStyle(BES_XTP_CHOOSEFILE);
    edit.SetDlgTitle(u"Choose a form");
    CFileDialog theirs(TRUE);
    struct Row {
        CFileDialog* dialog;
        const char16_t* path;
    };
    // With no dialog set the field makes its own from the style and title; the second row lends it
    // one.
    for (const Row& row : {Row{nullptr, u"/work/project/Base/main.jfdl"}, Row{&theirs, u"/work/project/app.jadl"}}) {
        edit.SetFileDialog(row.dialog);
        // The answer must be queued before the click, since the dialog runs while the messages are
        // pumped.
        plat::headless::AnswerFileDialog({row.path});
        CRect button;
        edit.GetBrowseButton().GetWindowRect(&button);
        // Time passes on the virtual clock so the second row's click is not joined to the first as
        // a double click.
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(button.CenterPoint().x, button.CenterPoint().y);
        TiPumpMessages();
        EXPECT_EQ(CString(row.path), owner.asked);
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(CString(row.path), text);
        EXPECT_FALSE(edit.IsBrowsing());
    }
    ASSERT_EQ(2u, plat::headless::FileDialogsShown().size());
    EXPECT_EQ(owner.GetSafeHwnd(), plat::headless::FileDialogsShown()[0].owner);  // the field's parent
}

}  // namespace CTiCaptionTest
