// The tab and zoom windows: Ctrl+Page cycling with the owner's answer,
// tab tooltips, the zoom strip's scrolls, the zoom button's menu (its
// table, a choice, the current zoom, a custom value) and its plain click,
// and its charcoal face.
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignkit/controls/zoom/CTiZoomButton.h"
#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/controls/tab/QdZoomButton.h"
#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/controls/CScrollBar.h"
#include "lummfc/controls/CToolTipCtrl.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

using namespace wizardharness;
using namespace lumide::controls;

namespace QdTabCtrlTest {

// Puts a zoom tab control, a scroll bar and a zoom button under one owner window, drives them with
// messages and checks that form, bar and button caption agree afterwards. The owner's window
// procedure answers the view-switch question from g_answer and counts it in g_asked; SetUp zeroes
// both. The tab control gets form, bar and button from the view, while the button uses two
// pointers that a test has to set first. The popup menu and the custom zoom prompt are overridden,
// so no test waits for a user.
LRESULT g_answer = 0;
int g_asked = 0;

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CQdTabCtrl::kMsgAskViewSwitch) {
        ++g_asked;
        return g_answer;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

struct RecordingForm : CQdZoomForm {
    int zoom = 100;
    int focused = 0;
    // Logs each call, so setting the same zoom again can be told from not setting it at all.
    std::vector<int> set;
    int GetZoom() override { return zoom; }
    void SetZoom(int percent) override
    {
        // Stored without clamping, so a value out of bounds would show up in the checks.
        zoom = percent;
        set.push_back(percent);
    }
    void SetFocus() override { ++focused; }
};

// The button with its menu and custom dialog answered by the test.
class ScriptedZoomButton : public CQdZoomButton {
public:
    // The command id the scripted menu returns; 0 means it was dismissed.
    UINT choice = 0;
    int custom = 0;
    std::vector<std::pair<UINT, std::string>> shown;
    using CQdZoomButton::OnDraw;

protected:
    // Stands in for the modal menu. Entries are read by position because the separator has no id
    // to look it up by; it is recorded as 0 with an empty text.
    UINT TrackZoomMenu(CMenu& popup, CPoint) override
    {
        // Holds the last menu only, and stays empty as long as none was opened.
        shown.clear();
        for (UINT i = 0; i < popup.GetMenuItemCount(); ++i) {
            CString text;
            popup.GetMenuString(i, text, MF_BYPOSITION);
            shown.emplace_back(popup.GetMenuItemID(int(i)), text.ToUtf8());
        }
        return choice;
    }
    int AskCustomZoom(int) override { return custom; }
};

// The design view: the zoom strip's parent, holding bar and button.
class ZoomView : public CWnd, public CQdZoomView {
public:
    RecordingForm form;
    CScrollBar bar;
    ScriptedZoomButton button;
    // When false, only the form disappears; bar and button are still handed out.
    bool hasForm = true;
    CQdZoomForm* GetZoomForm() override { return hasForm ? &form : nullptr; }
    CScrollBar* GetZoomBar() override { return &bar; }
    CQdZoomButton* GetZoomButton() override { return &button; }
};

class QdTabSuite : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        g_answer = 0;
        g_asked = 0;
        // Subclassing leaves OwnerProc behind the view's own handling, so the question the tabs
        // send to their parent still arrives there.
        view.SubclassWindow(controlsharness::MakeTestWindow(u"QdTabOwner", OwnerProc, 400, 300));
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 200), &view, 4001));
        for (int i = 0; i < 3; ++i) {
            // Created hidden, with the tab control as parent, before being added as a view.
            pages[i].CreateEx(0, u"Static", u"", WS_CHILD, 0, 0, 10, 10, tabs.GetSafeHwnd(), nullptr);
            const std::u16string caption = u"Page " + std::u16string(1, char16_t(u'1' + i));
            tabs.AddControl(caption.c_str(), &pages[i]);
        }
        ASSERT_TRUE(view.bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 210, 240, 226), &view, 4002));
        // The scale's full range, whose middle, 120, is 100 %.
        view.bar.SetScrollRange(0, 240, FALSE);
        view.bar.SetScrollPos(120);
        ASSERT_TRUE(view.button.Create(u"100%", WS_CHILD | WS_VISIBLE, CRect(250, 205, 330, 231), &view, 4003));
        // The split style gives the button two zones: the right edge opens the menu and the rest
        // is a plain click.
        view.button.SetPushButtonStyle(xtpButtonSplitDropDown);
    }
    void TearDown() override
    {
        // Children go before the parent window.
        tabs.DestroyWindow();
        view.DestroyWindow();
        WizardTest::TearDown();
    }
    BOOL Key(WPARAM key)
    {
        // The message carries no modifier state, so Ctrl has to be pressed through the headless
        // keyboard beforehand. The return value tells whether the control took the key.
        MSG msg{tabs.GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {}};
        return tabs.PreTranslateMessage(&msg);
    }
    void ClickButton(int x)
    {
        // The x coordinate picks the zone of the split button; y stays at 10, inside its height of
        // 26.
        view.button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
        view.button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, 10));
        Pump();
    }
    std::string ButtonText()
    {
        CString text;
        view.button.GetWindowText(text);
        return text.ToUtf8();
    }

    ZoomView view;
    CQdZoomTabCtrl tabs;
    CWnd pages[3];
};

TEST_F(QdTabSuite, CtrlPageCyclesAfterAskingTheOwner)
{
    tabs.SetActiveView(2);
    EXPECT_FALSE(Key(VK_NEXT)) << "without Ctrl the key passes";
    EXPECT_EQ(tabs.GetCurSel(), 2);
    // Held down for the whole table and released near the end of the test, so that it does not
    // leak into later ones.
    plat::headless::KeyDown(VK_CONTROL);
    Pump();
    struct Row {
        WPARAM key;
        LRESULT answer;
        int from, expected;
    } rows[] = {
        {VK_NEXT, 0, 2, 0},   // last to first
        {VK_PRIOR, 0, 0, 2},  // first to last
        {VK_NEXT, 1, 2, 0},   // the owner lets the view list switch
        {VK_PRIOR, 1, 1, 0},
        {VK_NEXT, -1, 1, 1},  // the owner refuses: the tab stays
    };
    for (const Row& row : rows) {
        // Each row sets its own start tab, so rows do not depend on the result of the one before.
        tabs.SetActiveView(row.from);
        g_answer = row.answer;
        const int asked = g_asked;
        // The key is consumed even when the owner refuses the switch.
        EXPECT_TRUE(Key(row.key));
        // Exactly one question per key press, whatever the answer.
        EXPECT_EQ(g_asked, asked + 1);
        EXPECT_EQ(tabs.GetCurSel(), row.expected) << row.from;
        EXPECT_EQ(tabs.GetActiveView(), &pages[row.expected]) << row.from;
    }
    // With the switch off the key passes although Ctrl is still down.
    tabs.m_bCtrlPageSwitch = FALSE;
    EXPECT_FALSE(Key(VK_NEXT));
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    // No tip was set for this tab, so its caption serves.
    EXPECT_EQ(tabs.GetTabTip(1), CString(u"Page 2"));
    // An index past the last tab yields an empty text.
    EXPECT_EQ(tabs.GetTabTip(7), CString());
}

TEST(QdSubTabSuite, KeepsItsOwnTipsAndDropsThemWithTheTabs)
{
    CQdSubTabCtrl tabs;
    tabs.UpdateToolTip(0, u"second");
    // Writing to index 0 again inserts rather than replaces: "second" moves to index 1. No window
    // exists yet, so the texts are kept apart from the tooltip control.
    tabs.UpdateToolTip(0, u"first");
    EXPECT_EQ(tabs.GetTabTip(0), CString(u"first"));
    EXPECT_EQ(tabs.GetTabTip(1), CString(u"second"));
    // Repeated calls return the same tooltip control instead of making a new one.
    EXPECT_EQ(tabs.GetTips(), tabs.GetTips());
    tabs.RemoveAllTabs();
    EXPECT_EQ(tabs.GetTabTip(0), CString());
}

TEST_F(QdTabSuite, HoverShowsTheTabsTipAndPopsItOutsideTheTabs)
{
    CQdSubTabCtrl sub;
    ASSERT_TRUE(sub.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &view, 4010));
    CWnd page;
    page.CreateEx(0, u"Static", u"", WS_CHILD, 0, 0, 10, 10, sub.GetSafeHwnd(), nullptr);
    sub.AddControl(u"Layout", &page);
    sub.UpdateToolTip(0, u"The form's layout");
    CToolTipCtrl* tips = sub.GetTips();
    ASSERT_NE(tips->GetSafeHwnd(), nullptr);
    EXPECT_EQ(tips->GetMaxTipWidth(), 32767);
    CRect tab;
    sub.GetItemRect(0, &tab);
    MSG over{sub.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y), 0, {}};
    EXPECT_FALSE(sub.PreTranslateMessage(&over));  // the move goes on
    CString text;
    tips->GetText(text, &sub);
    EXPECT_EQ(text, CString(u"The form's layout"));
    // Shows the tip at once, without waiting for the hover delay.
    tips->Popup();
    // Has to be read before the next move, which hides the tip.
    const bool shown = tips->IsWindowVisible() != FALSE;
    // Inside the control's 300 by 100 area but clear of its only tab.
    MSG outside{sub.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(250, 80), 0, {}};
    EXPECT_FALSE(sub.PreTranslateMessage(&outside));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(tips->IsWindowVisible());
    sub.DestroyWindow();
}

TEST_F(QdTabSuite, ZoomStripScrollsSetFormBarAndButton)
{
    struct Row {
        // The first two rows run into the ends of the scale: 25 less a line step of 10 stops at
        // 20, and 380 plus a page step of 50 stops at 400.
        UINT code;
        int startPercent, track, expected;
    } rows[] = {
        {SB_LINELEFT, 25, 0, 20},
        {SB_PAGERIGHT, 380, 0, 400},
        {SB_LINERIGHT, 100, 0, 110},
    };
    for (const Row& row : rows) {
        // The step starts from the bar, not from the form: in the first row the form still holds
        // 100, which would give 90 instead of 20.
        view.bar.SetScrollPos(CTiZoomButton::GetSliderPos(row.startPercent));
        view.form.set.clear();
        tabs.SendMessage(WM_HSCROLL, MAKEWPARAM(row.code, row.track), reinterpret_cast<LPARAM>(view.bar.GetSafeHwnd()));
        // One element means the form was set exactly once per scroll.
        EXPECT_EQ(view.form.set, std::vector<int>{row.expected}) << row.startPercent;
        EXPECT_EQ(view.bar.GetScrollPos(), CTiZoomButton::GetSliderPos(row.expected));
        EXPECT_EQ(ButtonText(), std::to_string(row.expected) + "%");
    }
    // Without a design form, or from another bar, nothing happens.
    view.hasForm = false;
    view.form.set.clear();
    tabs.SendMessage(WM_HSCROLL, SB_LINELEFT, reinterpret_cast<LPARAM>(view.bar.GetSafeHwnd()));
    EXPECT_TRUE(view.form.set.empty());
}

TEST_F(QdTabSuite, ZoomButtonMenuAndPlainClick)
{
    ScriptedZoomButton& button = view.button;
    CRect client;
    button.GetClientRect(&client);
    // Three pixels in from the right edge, within the drop-down zone.
    const int dropDown = client.right - 3;
    // Without form and bar the button ignores clicks.
    button.choice = kZoomCommand200;
    ClickButton(dropDown);
    EXPECT_TRUE(button.shown.empty());
    // Plain pointers to members of the view, which outlives the button's use of them.
    button.m_pZoomForm = &view.form;
    button.m_pZoomBar = &view.bar;

    // Differs from the choice below, so choosing 100 % is a real change.
    view.form.zoom = 75;
    button.choice = kZoomCommand100;
    ClickButton(dropDown);
    // The ids do not follow the menu order (400% is 34722, 300% is 34712), so a percentage cannot
    // be worked out from an id's place.
    EXPECT_EQ(button.shown, (std::vector<std::pair<UINT, std::string>>{{34722, "400%"},
                                                                       {34712, "300%"},
                                                                       {34713, "200%"},
                                                                       {34721, "150%"},
                                                                       {34714, "100%"},
                                                                       {34717, "75%"},
                                                                       {34715, "50%"},
                                                                       {0, ""},
                                                                       {34718, "Custom.."}}));
    EXPECT_EQ(view.form.zoom, 100);
    EXPECT_EQ(view.bar.GetScrollPos(), 120);
    EXPECT_EQ(ButtonText(), "100%");

    // The current zoom, or nothing chosen: no change at all.
    view.form.set.clear();
    // A needless refresh would overwrite this text with "100%", which the form's log alone would
    // not reveal.
    button.SetWindowText(u"marker");
    for (UINT choice : {kZoomCommand100, 0u}) {
        button.choice = choice;
        ClickButton(dropDown);
    }
    EXPECT_TRUE(view.form.set.empty());
    EXPECT_EQ(ButtonText(), "marker");

    button.choice = kZoomCommandCustom;
    // A value that no menu entry offers, so it can only come from the custom prompt.
    button.custom = 137;
    ClickButton(dropDown);
    EXPECT_EQ(view.form.zoom, 137);
    EXPECT_EQ(ButtonText(), "137%");

    // The rest of the button: back to 100 % and the focus to the form.
    view.form.zoom = 250;
    ClickButton(5);
    EXPECT_EQ(view.form.zoom, 100);
    EXPECT_EQ(view.bar.GetScrollPos(), 120);
    EXPECT_EQ(ButtonText(), "100%");
    // The counter is not reset in this test, so 1 also shows that none of the menu choices moved
    // the focus.
    EXPECT_EQ(view.form.focused, 1);
}

TEST_F(QdTabSuite, ZoomButtonDrawsOnItsCharcoalFace)
{
    // In the design view's theme, whose face is the fill's colour.
    view.button.SetTheme(new CQdZoomButtonTheme);
    CRect client;
    view.button.GetClientRect(&client);
    CDC screen;
    // The screen DC is only borrowed: it is detached at the end and released, not deleted along
    // with the wrapper.
    screen.Attach(::GetDC(nullptr));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height()));
    CBitmap* old = memory.SelectObject(&bitmap);
    view.button.OnDraw(&memory);
    // Inside the kit's one-pixel frame.
    EXPECT_EQ(memory.GetPixel(3, 3), RGB(57, 57, 60));
    // A bitmap must not be selected into a DC when it is deleted, so the old one goes back first.
    memory.SelectObject(old);
    ::ReleaseDC(nullptr, screen.Detach());
}

}  // namespace QdTabCtrlTest
