// Property pages and sheets: a wizard moved by Next, Back and Finish with
// the pages steering, a sheet's OK, Cancel and Apply, and a page made as a
// child of a dialog of the program's, whose keys that dialog runs.
#include "DialogTestSupport.h"

#include "lummfc/dialog/CPropertySheet.h"

#include <cstdlib>
#include <string>

using namespace dialogtest;

namespace CPropertySheetTest {

// Runs property sheets, wizards and a lone child page on headless input and checks which calls the
// pages get. StepPage writes activations, deactivations and wizard answers to one log shared by
// the pages, so their order across pages can be compared as a single list; applies and resets are
// counted for each page. The tests rely on queued scripts running in order, one each time the
// modal loop waits, so a key pressed in one script has been handled when the next one looks.
constexpr UINT kPageIds[] = {4401, 4402, 4403};
constexpr int kPageEditId = 3201;
constexpr UINT kHostId = 4410;

DialogTemplate PageTable(const char16_t* label)
{
    DialogTemplate t;
    t.caption = label;
    // These styles suit a window of its own; a page made inside a dialog must lose the caption and
    // popup bits and become a child, which the last test checks.
    t.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
    t.cx = 150;
    t.cy = 60;
    t.items = {{WC_EDITW, kPageEditId, label, 7, 7, 100, 14, DWORD(WS_VISIBLE | WS_TABSTOP | WS_GROUP)}};
    return t;
}

// What the pages heard, in order: "set 1", "kill 1", "next 1", ...
std::vector<std::string>& Heard()
{
    // One list serves the whole process, so SetUp clears it or entries of an earlier test would
    // lead the next one's list.
    static std::vector<std::string> heard;
    return heard;
}

class StepPage : public CPropertyPage {
public:
    // Steps count from 1, so step 1 takes kPageIds[0], and a step outside 1 to 3 would read past
    // the table.
    StepPage(int step, CPropertySheet* sheet) : CPropertyPage(kPageIds[step - 1]), step(step), sheet(sheet) {}
    int step;
    // Not owned. OnSetActive calls through it, so it must point to a living sheet whenever the
    // page becomes active.
    CPropertySheet* sheet;
    // What the page answers to Next: 0 moves to the following page, -1 stays, and a page's id goes
    // to that page.
    LRESULT nextAnswer = 0;
    int applied = 0;
    int reset = 0;

    BOOL OnSetActive() override
    {
        Heard().push_back("set " + std::to_string(step));
        // The buttons belong to the sheet, not to the page, so each page sets them again on every
        // activation: Next alone on the first, Back and Finish on the third, Back and Next
        // between.
        if (sheet->IsWizard())
            sheet->SetWizardButtons(step == 1       ? PSWIZB_NEXT
                                        : step == 3 ? PSWIZB_BACK | PSWIZB_FINISH
                                                    : PSWIZB_BACK | PSWIZB_NEXT);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        Heard().push_back("kill " + std::to_string(step));
        return CPropertyPage::OnKillActive();
    }
    LRESULT OnWizardNext() override
    {
        Heard().push_back("next " + std::to_string(step));
        return nextAnswer;
    }
    BOOL OnWizardFinish() override
    {
        Heard().push_back("finish " + std::to_string(step));
        return TRUE;
    }
    BOOL OnApply() override
    {
        ++applied;
        return CPropertyPage::OnApply();
    }
    void OnReset() override { ++reset; }
};

void Press(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
}

void Click(HWND sheet, int id)
{
    // Sends the notification a button would send, so the sheet has acted when this returns and
    // several clicks can follow each other in one script. It does not look at whether the button
    // is shown or enabled.
    SendMessageW(sheet, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, id)));
}

void SavePicture(HWND window, const char* name)
{
    const char* folder = std::getenv("LUM_TEST_PICTURES");
    if (folder == nullptr)
        return;
    // Pending painting is done first, so the picture holds the window's present state.
    UpdateWindow(window);
    plat::headless::Image image;
    if (plat::headless::GetComposedImage(window, &image))
        plat::headless::SaveImagePng(image, std::string(folder) + "/" + name);
}

bool Shown(HWND sheet, int id)
{
    // Reads the control's own style bit; IsWindowVisible would also depend on its parents being
    // visible.
    return (GetWindowLongW(GetDlgItem(sheet, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace CPropertySheetTest

using namespace CPropertySheetTest;

class PropertySheet : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Heard().clear();
        lummfc::RegisterDialogTemplate(nullptr, kPageIds[0], PageTable(u"one"));
        lummfc::RegisterDialogTemplate(nullptr, kPageIds[1], PageTable(u"two"));
        lummfc::RegisterDialogTemplate(nullptr, kPageIds[2], PageTable(u"three"));
        owner = MakeOwner();
    }
    HWND owner = nullptr;
};

TEST_F(PropertySheet, AWizardMovesByNextBackAndFinishAsThePagesSay)
{
    CPropertySheet sheet(u"New project", CWnd::FromHandle(owner));
    StepPage one(1, &sheet), two(2, &sheet), three(3, &sheet);
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    sheet.AddPage(&three);
    sheet.SetWizardMode();
    two.nextAnswer = -1;  // the second page keeps the user once

    bool backOffFirst = true, finishShownLast = false, nextShownLast = true;
    // -1 is no page index, so a script that never ran would fail the check.
    int activeAfterStay = -1;
    plat::headless::ScriptWhenBlocked([&] {
        HWND h = sheet.GetSafeHwnd();
        backOffFirst = IsWindowEnabled(GetDlgItem(h, ID_WIZBACK)) == FALSE;
        Press(VK_RETURN);  // Next is the default: to page 2
    });
    plat::headless::ScriptWhenBlocked([&] {
        Press(VK_RETURN);  // page 2 answers -1: it stays
    });
    plat::headless::ScriptWhenBlocked([&] {
        activeAfterStay = sheet.GetActiveIndex();
        // Page 3 is also the next in order, so the log shows the same move as an answer of 0
        // would.
        two.nextAnswer = static_cast<LRESULT>(kPageIds[2]);  // straight to page 3 by its id
        Click(sheet.GetSafeHwnd(), ID_WIZNEXT);
        HWND h = sheet.GetSafeHwnd();
        finishShownLast = Shown(h, ID_WIZFINISH);
        nextShownLast = Shown(h, ID_WIZNEXT);
        Click(h, ID_WIZBACK);  // back to 2
        Click(h, ID_WIZBACK);  // and 1
        Click(h, ID_WIZNEXT);  // 2 again (its answer is still page 3's id)
        Press(VK_RETURN);      // Next to 3
    });
    plat::headless::ScriptWhenBlocked([&] {
        Press(VK_RETURN);  // Finish is the default on the last page
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_TRUE(backOffFirst);
    EXPECT_EQ(activeAfterStay, 1);
    EXPECT_TRUE(finishShownLast);
    EXPECT_FALSE(nextShownLast);
    // The doubled "next 2" is the answer of -1: OnWizardNext comes before OnKillActive, so staying
    // logs no "kill 2". Back logs a kill and a set without asking OnWizardNext, and Finish ends
    // the wizard with no "kill 3".
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"set 1", "next 1", "kill 1", "set 2", "next 2", "next 2", "kill 2", "set 3",
                                        "kill 3", "set 2", "kill 2", "set 1", "next 1", "kill 1", "set 2", "next 2",
                                        "kill 2", "set 3", "finish 3"}));
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(PropertySheet, ASheetAppliesItsPagesOnOkAndResetsThemOnCancel)
{
    CPropertySheet sheet(u"Options", CWnd::FromHandle(owner));
    StepPage one(1, &sheet), two(2, &sheet);
    sheet.AddPage(&one);
    sheet.AddPage(&two);

    bool applyOffAtFirst = false, applyOnAfterChange = false;
    plat::headless::ScriptWhenBlocked([&] {
        HWND h = sheet.GetSafeHwnd();
        applyOffAtFirst = !IsWindowEnabled(GetDlgItem(h, ID_APPLY_NOW));
        one.SetModified();
        applyOnAfterChange = IsWindowEnabled(GetDlgItem(h, ID_APPLY_NOW)) != FALSE;
        // Ctrl+Tab shows the second page.
        plat::headless::KeyDown(VK_CONTROL);
        // Tab must fall between Ctrl's press and release; with Ctrl left down, the later Enter
        // would arrive as Ctrl+Enter.
        Press(VK_TAB);
        plat::headless::KeyUp(VK_CONTROL);
    });
    int tabs = 0, tabAfterKeys = -1, activeAfterKeys = -1, activeAfterClick = -1;
    plat::headless::ScriptWhenBlocked([&] {
        HWND tab = GetDlgItem(sheet.GetSafeHwnd(), 0x3020);
        tabs = static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
        // The tab control's selection and the sheet's active index are separate states, and both
        // must follow the keys.
        tabAfterKeys = static_cast<int>(SendMessageW(tab, TCM_GETCURSEL, 0, 0));
        activeAfterKeys = sheet.GetActiveIndex();
        // A click on the first tab goes back to the first page.
        RECT first{};
        SendMessageW(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        POINT at{(first.left + first.right) / 2, (first.top + first.bottom) / 2};
        // The item's rectangle is in the tab control's client coordinates, while the click is
        // given in screen coordinates.
        ClientToScreen(tab, &at);
        plat::headless::Click(at.x, at.y);
    });
    plat::headless::ScriptWhenBlocked([&] {
        activeAfterClick = sheet.GetActiveIndex();
        SavePicture(sheet.GetSafeHwnd(), "property_sheet.png");
        Press(VK_RETURN);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(applyOffAtFirst);
    EXPECT_TRUE(applyOnAfterChange);
    EXPECT_EQ(tabs, 2);
    EXPECT_EQ(tabAfterKeys, 1);
    EXPECT_EQ(activeAfterKeys, 1);
    EXPECT_EQ(activeAfterClick, 0);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // OK applies both pages, although only the first was marked as modified.
    EXPECT_EQ(one.applied, 1);
    EXPECT_EQ(two.applied, 1);

    StepPage three(3, &sheet);
    CPropertySheet other(u"Options");
    other.AddPage(&three);
    plat::headless::ScriptWhenBlocked([] { Press(VK_ESCAPE); });
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    EXPECT_EQ(three.reset, 1);
    EXPECT_EQ(three.applied, 0);
}

TEST_F(PropertySheet, APageInsideAnotherDialogTakesPartInItsKeys)
{
    DialogTemplate host;
    host.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    host.cx = 200;
    host.cy = 120;
    host.items = {
        {WC_EDITW, kEditId, u"", 7, 90, 60, 14, DWORD(WS_VISIBLE | WS_TABSTOP | WS_GROUP)},
        {WC_BUTTONW, IDOK, u"OK", 140, 90, 50, 14, DWORD(WS_VISIBLE | WS_TABSTOP) | BS_DEFPUSHBUTTON},
    };
    lummfc::RegisterDialogTemplate(nullptr, kHostId, host);
    CDialog dialog(kHostId);
    ASSERT_TRUE(dialog.Create(kHostId));
    // The page is never added to this sheet; it is there so that the page has one to ask if it
    // becomes active.
    CPropertySheet none;
    StepPage page(1, &none);
    ASSERT_TRUE(page.Create(kPageIds[0], &dialog));
    // Of the three bits masked, WS_CHILD alone may be left.
    EXPECT_EQ(GetWindowLongW(page.GetSafeHwnd(), GWL_STYLE) & (WS_CAPTION | WS_POPUP | WS_CHILD), LONG(WS_CHILD));
    ::ShowWindow(page.GetSafeHwnd(), SW_SHOWNA);

    HWND pageEdit = GetDlgItem(page.GetSafeHwnd(), kPageEditId);
    HWND hostEdit = GetDlgItem(dialog.GetSafeHwnd(), kEditId);
    HWND ok = GetDlgItem(dialog.GetSafeHwnd(), IDOK);
    // Stands in for the program's message loop. LumPreTranslateMessage comes first because it lets
    // the dialog take its keys; a message it took must not be dispatched again.
    auto pump = [] {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!LumPreTranslateMessage(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
    };
    pump();
    SendMessageW(dialog.GetSafeHwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hostEdit), TRUE);
    std::vector<HWND> visited;
    for (int i = 0; i < 3; ++i) {
        Press(VK_TAB);
        pump();
        visited.push_back(GetFocus());
    }
    // The page was created after the host's controls, so Tab goes from OK into the page's edit and
    // then wraps to the host's edit.
    EXPECT_EQ(visited, (std::vector<HWND>{ok, pageEdit, hostEdit}));
    page.DestroyWindow();
    dialog.DestroyWindow();
}
