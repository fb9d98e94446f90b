// The IDE's message boxes on the headless back end: the button sets and
// their answers, Escape, the icons, the sizes the message gives the box,
// the places of its controls, the list box, the keys, and each face
// against its reference picture in tests/scenes/ (drawn with the bundled
// font set; LUM_UPDATE_REFERENCES=1 writes them anew).
#include "lumdesignkit/dialogs/messagebox/CTiMessageBox.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

namespace CTiMessageBoxTest {

namespace headless = plat::headless;

// Copies the caption by pointer and length, so the comparison covers the whole string the window
// returns.
std::u16string TextOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return std::u16string(text.GetString(), text.GetLength());
}

// GetWindowRect answers in screen coordinates. ScreenToClient converts one point at a time, so the
// top left and bottom right corners go through it separately, each read in place as a POINT from
// the rectangle's adjacent fields.
CRect ClientPlace(HWND dialog, int id)
{
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&r.left));
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&r.right));
    return r;
}

// The message's size as the box measures it.
CSize MeasureText(HWND dialog, const CString& message)
{
    CWnd* text = CWnd::FromHandle(::GetDlgItem(dialog, IDC_TI_MSGBOX_TEXT));
    // A fresh DC does not carry the control's font. Without selecting it, the measure would follow
    // another font and every size derived from it would be off.
    CClientDC dc(text);
    CFont* previous = dc.SelectObject(text->GetFont());
    // DT_CALCRECT draws nothing and grows this empty rectangle to the text. With no word break
    // flag, only line feeds start new lines, so the width is that of the longest line.
    CRect r(0, 0, 0, 0);
    dc.DrawText(message, &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    // The DC must not be released with the control's font still selected, so the earlier font goes
    // back first.
    dc.SelectObject(previous);
    return r.Size();
}

// Goes through the simulated pointer at the button's centre instead of sending the button a
// message, so the button's place and the mouse handling take part in the test.
void ClickButton(HWND dialog, int id)
{
    const POINT at = TiBoxAnswer::ControlCentre(dialog, id);
    headless::Click(at.x, at.y);
}

// Runs the box; `whileShown` runs once it waits for the user and must end
// it (or script what does).
INT_PTR RunBox(CTiMessageBox& box, std::function<void(HWND)> whileShown)
{
    // The step is queued before DoModal, which does not return until the box ends. The window
    // handle is read inside the step because no window exists yet when it is queued. Capturing the
    // box by reference holds since the step runs within this call.
    headless::ScriptWhenBlocked([&box, whileShown] { whileShown(box.GetSafeHwnd()); });
    return box.DoModal();
}

class CTiMessageBoxSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        // Clears the recorded boxes too, so a test that counts BoxesShown sees only its own.
        TiBoxAnswer::ResetBoxes();
    }
    void TearDown() override { headless::Reset(); }
};

TEST_F(CTiMessageBoxSuite, ButtonSetsCaptionsAndAnswers)
{
    // Captions and answers share one index. A null caption marks a button that must be hidden, and
    // the 0 beside it is a filler that is not compared.
    struct Row {
        UINT set;
        int count;
        const char16_t* captions[3];  // third, second, first
        int answers[3];
    };
    // Buttons fill from BTN1 upwards, and BTN1 carries the last caption: set 1 has Cancel on BTN1,
    // OK on BTN2 and nothing on BTN3.
    const Row rows[] = {
        {0, 1, {nullptr, nullptr, u"OK"}, {0, 0, IDOK}},
        {1, 2, {nullptr, u"OK", u"Cancel"}, {0, IDOK, IDCANCEL}},
        {2, 3, {u"&Abort", u"&Retry", u"&Ignore"}, {IDABORT, IDRETRY, IDIGNORE}},
        {3, 3, {u"&Yes", u"&No", u"Cancel"}, {IDYES, IDNO, IDCANCEL}},
        {4, 2, {nullptr, u"&Yes", u"&No"}, {0, IDYES, IDNO}},
        {5, 2, {nullptr, u"&Retry", u"Cancel"}, {0, IDRETRY, IDCANCEL}},
        {6, 3, {u"Cancel", u"&Try Again", u"&Continue"}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}},
    };
    // Same order as the captions and answers above; changing one order without the others would
    // check the wrong button.
    const int ids[3] = {IDC_TI_MSGBOX_BTN3, IDC_TI_MSGBOX_BTN2, IDC_TI_MSGBOX_BTN1};
    for (const Row& row : rows)
        for (int pressed = 0; pressed < 3; ++pressed) {
            // Hidden buttons cannot be clicked, so the seven sets give 16 runs, one for each shown
            // button.
            if (!row.captions[pressed])
                continue;
            CTiMessageBox box(CString(u"Text"), CString(u"Caption"), row.set);
            const INT_PTR result = RunBox(box, [&](HWND dialog) {
                for (int i = 0; i < 3; ++i) {
                    const HWND button = ::GetDlgItem(dialog, ids[i]);
                    EXPECT_EQ(row.captions[i] != nullptr, ::IsWindowVisible(button) != FALSE) << row.set << i;
                    if (row.captions[i])
                        EXPECT_EQ(row.captions[i], TextOf(button)) << row.set << i;
                }
                ClickButton(dialog, ids[pressed]);
            });
            // DoModal reports IDOK for a click on whichever button; which one it was comes from
            // GetReturn. Cancel in set 1 gives IDOK here and IDCANCEL below.
            EXPECT_EQ(IDOK, result) << row.set;
            EXPECT_EQ(row.count, box.GetButtonCount()) << row.set;
            EXPECT_EQ(row.answers[pressed], box.GetReturn()) << row.set << pressed;
        }
}

TEST_F(CTiMessageBoxSuite, UnknownSetsShowOneEmptyButtonAndAForeignCaptionLeavesTheResult)
{
    // Values 7 to 15 are the rest of what the low four bits can hold. The count stays 0 although
    // BTN1 is still there to be clicked.
    for (UINT set = 7; set < 16; ++set) {
        CTiMessageBox box(CString(u"Text"), CString(u"Caption"), set);
        const INT_PTR result = RunBox(box, [&](HWND dialog) {
            EXPECT_EQ(u"", TextOf(::GetDlgItem(dialog, IDC_TI_MSGBOX_BTN1)));
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, IDC_TI_MSGBOX_BTN2)));
            ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
        });
        EXPECT_EQ(IDOK, result);
        EXPECT_EQ(0, box.GetButtonCount());
        EXPECT_EQ(0, box.GetReturn());
    }
    // A caller's caption outside the answers: IDOK, the result as it was.
    CTiMessageBox box(CString(u"Text"), CString(u"Caption"), MB_OKCANCEL);
    // The answer follows the caption the button has when clicked, not its id: BTN1 of this set
    // would answer IDCANCEL, but as "Later" it matches nothing and the result stays 0.
    EXPECT_EQ(IDOK, RunBox(box, [](HWND dialog) {
                  ::SetWindowTextW(::GetDlgItem(dialog, IDC_TI_MSGBOX_BTN1), u"Later");
                  ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
              }));
    EXPECT_EQ(0, box.GetReturn());
}

TEST_F(CTiMessageBoxSuite, EscapeClosesOnlySetsWithAWayOut)
{
    // The result is what GetReturn must give after Escape; it is compared only where the box
    // closes.
    struct Row {
        UINT style;
        bool closes;
        int result;
    };
    // Escape gives IDOK in set 0 and also in set 2, which has no OK button. The 0x10 on set 4 adds
    // an icon and leaves the button set as it is.
    const Row rows[] = {{0, true, IDOK},          {1, true, IDCANCEL},  {2, true, IDOK},
                        {3, true, IDCANCEL},      {4 | 0x10, false, 0}, {5, true, IDCANCEL},
                        {6, true, IDCANCEL},      {7, false, 0},        {15, false, 0}};
    for (const Row& row : rows) {
        CTiMessageBox box(CString(u"Text"), CString(u"Caption"), row.style);
        headless::ScriptWhenBlocked([] {
            headless::KeyDown(VK_ESCAPE);
            headless::KeyUp(VK_ESCAPE);
        });
        // Queued only where Escape must be ignored. It runs at the box's next wait, shows that the
        // box is still up, and ends it by a click; without it DoModal would have nothing to end
        // it.
        if (!row.closes)
            headless::ScriptWhenBlocked([&box] {
                EXPECT_TRUE(::IsWindowVisible(box.GetSafeHwnd()));
                ClickButton(box.GetSafeHwnd(), IDC_TI_MSGBOX_BTN1);
            });
        const INT_PTR result = box.DoModal();
        // Escape and a click differ in DoModal's own value. For set 0, Escape gives IDCANCEL here
        // while GetReturn gives IDOK.
        EXPECT_EQ(row.closes ? IDCANCEL : IDOK, result) << row.style;
        if (row.closes)
            EXPECT_EQ(row.result, box.GetReturn()) << row.style;
    }
}

TEST_F(CTiMessageBoxSuite, KeysPressTheFocusedButtonAndTabCyclesTheShownOnes)
{
    // Each step sees the focus the key before it left, then presses the next
    // key: Tab from the first button wraps to the third, then the second,
    // the first and the third again, where Enter presses "&Yes".
    CTiMessageBox box(CString(u"Text"), CString(u"Caption"), MB_YESNOCANCEL);
    constexpr int steps = 5;
    // The focus expected at the start of each step, so the first entry is also the check of the
    // initial focus.
    const int order[steps] = {IDC_TI_MSGBOX_BTN1, IDC_TI_MSGBOX_BTN3, IDC_TI_MSGBOX_BTN2, IDC_TI_MSGBOX_BTN1,
                         IDC_TI_MSGBOX_BTN3};
    // All five steps are queued up front and run one per wait. The index is captured by value
    // because the loop has ended by the time they run; the box and the array outlive DoModal.
    for (int i = 0; i < steps; ++i)
        headless::ScriptWhenBlocked([&box, &order, i] {
            const HWND dialog = box.GetSafeHwnd();
            EXPECT_EQ(::GetDlgItem(dialog, order[i]), ::GetFocus()) << i;
            // Steps 0 to 3 send Tab; step 4, with the focus on BTN3, sends Enter and so ends the
            // box.
            const UINT key = i + 1 < steps ? VK_TAB : VK_RETURN;
            headless::KeyDown(key);
            headless::KeyUp(key);
        });
    EXPECT_EQ(IDOK, box.DoModal());
    EXPECT_EQ(IDYES, box.GetReturn());
}

TEST_F(CTiMessageBoxSuite, SizesFollowTheMessageAndTheIcon)
{
    // th: the height of one line of the text control's font.
    int lineHeight = 0;
    int shortWidth = 0;
    {
        // The probe measures the font in use, so the later checks are written relative to its line
        // height instead of fixed text sizes.
        CTiMessageBox probe(CString(u"Saved."), CString(u"Caption"), MB_OK);
        RunBox(probe, [&](HWND dialog) {
            const CSize size = MeasureText(dialog, CString(u"Saved."));
            lineHeight = size.cy;
            shortWidth = size.cx;
            CRect window;
            ::GetWindowRect(dialog, &window);
            EXPECT_EQ(lineHeight + 119, window.Height());
            ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
        });
    }
    // The icon checks below need a line lower than 32, or the offset that centres it would not be
    // positive. A failed probe also stops here.
    ASSERT_GT(lineHeight, 0);
    ASSERT_LT(lineHeight, 32);
    ASSERT_GT(shortWidth, 0);

    // A short text with an icon: 151 high, moved down to the icon's middle.
    CTiMessageBox iconBox(CString(u"Saved."), CString(u"Caption"), MB_ICONINFORMATION);
    RunBox(iconBox, [&](HWND dialog) {
        CRect window;
        ::GetWindowRect(dialog, &window);
        EXPECT_EQ(151, window.Height());
        EXPECT_EQ((32 - lineHeight) / 2, iconBox.GetTextOffset());
        const CRect text = ClientPlace(dialog, IDC_TI_MSGBOX_TEXT);
        EXPECT_EQ(67, text.left);
        EXPECT_EQ(28 + (32 - lineHeight) / 2, text.top);
        ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
    });

    // Widths: one, two and three buttons widen the same text by 1, 77, 153;
    // a long line widens the box until it fits beside the icon indent.
    int widths[3] = {};
    // BTN1 is shown in each of these sets, so the same click ends all three boxes.
    const UINT sets[3] = {MB_OK, MB_OKCANCEL, MB_YESNOCANCEL};
    for (int i = 0; i < 3; ++i) {
        CTiMessageBox box(CString(u"Saved."), CString(u"Caption"), sets[i]);
        RunBox(box, [&](HWND dialog) {
            CRect window;
            ::GetWindowRect(dialog, &window);
            widths[i] = window.Width();
            ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
        });
    }
    // Subtracting the one-button width cancels the text and the margins. Each further button adds
    // 76: its width of 75 and a gap of 1.
    EXPECT_EQ(76, widths[1] - widths[0]);
    EXPECT_EQ(152, widths[2] - widths[0]);

    const CString longLine(u"A line long enough that the box must grow to hold all of it beside the icon, "
                           u"and then some more words to be sure.");
    CTiMessageBox wide(longLine, CString(u"Caption"), MB_ICONWARNING);
    RunBox(wide, [&](HWND dialog) {
        CRect window;
        ::GetWindowRect(dialog, &window);
        EXPECT_EQ(MeasureText(dialog, longLine).cx + 10, window.Width() - 87);
        ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
    });

    // Two lines, no icon: the text's height + 119.
    CTiMessageBox twoLines(CString(u"First line\nSecond line"), CString(u"Caption"), MB_OK);
    RunBox(twoLines, [&](HWND dialog) {
        CRect window;
        ::GetWindowRect(dialog, &window);
        EXPECT_EQ(2 * lineHeight + 119, window.Height());
        ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
    });
}

TEST_F(CTiMessageBoxSuite, ControlsKeepTheirPlacesAsTheBoxIsSized)
{
    CTiMessageBox box(CString(u"Text"), CString(u"Caption"), MB_YESNOCANCEL);
    RunBox(box, [&](HWND dialog) {
        ::SetWindowPos(dialog, nullptr, 0, 0, 600, 300, SWP_NOMOVE | SWP_NOZORDER);
        // Read after the resize, since all the places below are counted from the new edges.
        CRect client;
        ::GetClientRect(dialog, &client);
        const int w = client.Width();
        const int h = client.Height();
        // Buttons are 75 by 23 and hang from the bottom right corner. In a client area 590 wide,
        // BTN1 spans 505 to 580, BTN2 429 to 504 and BTN3 353 to 428.
        EXPECT_EQ(CRect(w - 85, h - 33, w - 10, h - 10), ClientPlace(dialog, IDC_TI_MSGBOX_BTN1));
        EXPECT_EQ(CRect(w - 161, h - 33, w - 86, h - 10), ClientPlace(dialog, IDC_TI_MSGBOX_BTN2));
        EXPECT_EQ(CRect(w - 237, h - 33, w - 162, h - 10), ClientPlace(dialog, IDC_TI_MSGBOX_BTN3));
        // The pane ends 10 above the buttons. The text lies inside it, 10 in from the sides and 18
        // from the top and bottom; this box has no icon, so its left edge is 20 and not 67.
        EXPECT_EQ(CRect(10, 10, w - 10, h - 43), ClientPlace(dialog, IDC_TI_MSGBOX_ICON));
        EXPECT_EQ(CRect(20, 28, w - 20, h - 61), ClientPlace(dialog, IDC_TI_MSGBOX_TEXT));
        ClickButton(dialog, IDC_TI_MSGBOX_BTN2);
    });
    EXPECT_EQ(IDNO, box.GetReturn());
}

TEST_F(CTiMessageBoxSuite, ListBoxKeepsTheNonEmptyTextsInOrder)
{
    Cy_XStrArray texts;
    for (const char* text : {"a.jfdl", "", "b.jfdl", "", "c.jfdl"})
        ASSERT_GE(texts.Add(text), 0);
    CTiListMessageBox box(CString(u"Files changed:"), CString(u"Files"), MB_OKCANCEL | MB_ICONQUESTION);
    box.SetList(texts);
    // The two empty strings are dropped when the list is set, so "b.jfdl" moves from index 2 to
    // index 1.
    ASSERT_EQ(3, box.GetList().GetCount());
    EXPECT_STREQ("b.jfdl", box.GetList().GetAt(1));
    // The answer is named by caption and must be queued before DoModal, which waits for it.
    TiBoxAnswer::AnswerBox(u"OK");
    box.DoModal();
    EXPECT_EQ(IDOK, box.GetReturn());
    const auto shown = TiBoxAnswer::BoxesShown();
    // Must stop the test on a mismatch, because the next lines index the first record.
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ((std::vector<std::u16string>{u"a.jfdl", u"b.jfdl", u"c.jfdl"}), shown[0].list);
    EXPECT_EQ(static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION), shown[0].type);

    CTiListMessageBox sized(CString(u"Files changed:"), CString(u"Files"), MB_OK);
    RunBox(sized, [&](HWND dialog) {
        CRect window;
        ::GetWindowRect(dialog, &window);
        EXPECT_GE(window.Width(), CTiListMessageBox::kMinWidth);
        ::SetWindowPos(dialog, nullptr, 0, 0, 200, 200, SWP_NOMOVE | SWP_NOZORDER);
        ::GetWindowRect(dialog, &window);
        // Asking for 200 by 200 yields the minimum size, so the box holds its limits against a
        // resize from outside as well as at creation.
        EXPECT_EQ(CTiListMessageBox::kMinWidth, window.Width());
        EXPECT_EQ(CTiListMessageBox::kMinHeight, window.Height());
        CRect client;
        ::GetClientRect(dialog, &client);
        const int w = client.Width();
        const int h = client.Height();
        // Unlike the plain box, the pane has a fixed bottom at 80 and the list takes the height
        // that is left, from 90 down to 10 above the buttons. The text ends at 62, again 18 inside
        // the pane.
        EXPECT_EQ(CRect(10, 10, w - 10, 80), ClientPlace(dialog, IDC_TI_MSGBOX_ICON));
        EXPECT_EQ(CRect(10, 90, w - 10, h - 43), ClientPlace(dialog, IDC_TI_MSGBOX_LIST));
        EXPECT_EQ(62, ClientPlace(dialog, IDC_TI_MSGBOX_TEXT).bottom);
        ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
    });
}

TEST_F(CTiMessageBoxSuite, FacesMatchTheirPictures)
{
    const char16_t* const text = u"The project has changed.\nSave it before closing?";
    for (UINT set = 0; set < 7; ++set)
        for (UINT icon : {0u, 0x10u, 0x20u, 0x30u, 0x40u}) {
            // Every set with and without an icon; the four icons on set 0.
            if (icon != 0 && icon != 0x10 && set != 0)
                continue;
            CTiMessageBox box(CString(text), CString(u"Message"), set | icon);
            RunBox(box, [&](HWND dialog) {
                // The icon bits are shifted down for the name: set 3 with 0x10 is
                // "msgbox-set3-icon1". The picture is compared before the click, while the box is
                // still up.
                TiScenes::ExpectScene(dialog, "msgbox-set" + std::to_string(set) + "-icon" + std::to_string(icon >> 4));
                ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
            });
        }
    Cy_XStrArray texts;
    for (const char* name : {"form1.jfdl", "form2.jfdl", "common.jsl"})
        ASSERT_GE(texts.Add(name), 0);
    CTiListMessageBox list(CString(u"These files are read only:"), CString(u"Files"), MB_OK | MB_ICONWARNING);
    list.SetList(texts);
    RunBox(list, [&](HWND dialog) {
        TiScenes::ExpectScene(dialog, "msgbox-list");
        ClickButton(dialog, IDC_TI_MSGBOX_BTN1);
    });
}

}  // namespace CTiMessageBoxTest
