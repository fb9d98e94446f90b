// The IDE's controls end to end, as a user drives a dialog that holds them:
// the project tree filled from the fixture project, a split bar between it
// and a check list of the project's files, and two themed buttons. The bar
// dragged 40 pixels right moves both panes and posts WM_SPLITBAR_MOVED;
// two rows selected and one's box clicked tick both (WM_CHECKLIST_CHANGED
// three times); Delete on a tree item asks through ConfirmMsgBox, the
// IDE's own box, answered "&No" by a click on its first button (13020),
// then the Delete button asks again and "&Yes" (its second button) removes
// the item. The dialog's pictures before and after equal the references.
//
// The road runs headless with injected input, then on the GTK back end
// under Xvfb with real X input through xdotool (skipped without a display),
// where the pictures must equal the headless ones.
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/dialogs/messagebox/CTiMessageBox.h"
#include "lumdesignkit/ide/CTiApp.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lumdesignmodel/util/TiMessages.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinUser.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiHostWindow.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace TiControlsEndToEndTest {

namespace fs = std::filesystem;

constexpr UINT kAskDelete = WM_APP + 41;
constexpr int kDeleteButton = 3101;
constexpr int kCloseButton = 3102;

struct Heard {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The dialog under test: it logs what its controls tell it and asks
// before it deletes a tree item.
class ControlsDialog : public CWnd {
public:
    CTiTreeCtrl tree;
    CTiSplitBar bar;
    CTiCheckListCtrl files;
    CTiStyleButtonControl remove;
    CTiButtonControl close{LUM_RUNTIME_CLASS(CTiButtonTheme2)};
    std::vector<Heard> heard;
    std::vector<int> answers;

    bool Make()
    {
        if (!CreateEx(0, nullptr, u"Project files", WS_POPUP | WS_VISIBLE, CRect(40, 40, 560, 360), nullptr, 0))
            return false;
        const DWORD treeStyle = DWORD(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP) | TVS_HASBUTTONS |
                                TVS_LINESATROOT | TVS_SHOWSELALWAYS;
        if (!tree.Create(treeStyle, CRect(10, 10, 200, 270), this, 3001) ||
            !files.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS,
                          CRect(210, 10, 510, 270), this, 3002) ||
            !bar.Create(WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 5, 5), this, 3003, 0) ||
            !remove.Create(u"Delete", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(340, 282, 420, 306), this,
                           kDeleteButton) ||
            !close.Create(u"Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(430, 282, 510, 306), this, kCloseButton))
            return false;
        bar.SetPanes(&tree, &files);
        files.InitControl(TRUE);
        files.InsertColumn(0, u"     File", LVCFMT_LEFT, 180);
        files.InsertColumn(1, u"Kind", LVCFMT_LEFT, 90);
        return true;
    }

    // The fixture project: the project (bold), its application file and
    // its form folder with the forms; the list holds the same files.
    void Fill(const fs::path& project)
    {
        const HTREEITEM root = tree.InsertItem(u"app", 0, nullptr, 0, TVI_ROOT);
        tree.InsertItem(u"app.jadl", 21, nullptr, 0, root);
        const HTREEITEM base = tree.InsertItem(u"Base", 4, nullptr, 0, root);
        std::vector<std::string> forms;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(project / "Base", missing))
            forms.push_back(entry.path().filename().string());
        std::sort(forms.begin(), forms.end());
        int index = 0;
        for (const std::string& form : forms)
            tree.InsertItem(CString(form.c_str()).GetString(), 38, nullptr, index++, base);
        tree.Expand(root, TVE_EXPAND);
        tree.Expand(base, TVE_EXPAND);
        int row = 0;
        const auto add = [&](const char16_t* name, const char16_t* kind) {
            files.InsertItem(row, name);
            files.SetItemText(row, 1, kind);
            files.SetItemData(row, DWORD_PTR(100 + row));
            files.SetCheck(row, FALSE);
            ++row;
        };
        add(u"app.jprj", u"project");
        add(u"app.jadl", u"application");
        for (const std::string& form : forms)
            add(CString(form.c_str()).GetString(), u"form");
        files.SetUseCheckAllButton();
    }

    int Count(UINT message) const
    {
        return int(std::count_if(heard.begin(), heard.end(), [message](const Heard& h) { return h.message == message; }));
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_SPLITBAR_MOVED:
        case WM_CHECKLIST_CHANGED: heard.push_back({message, wParam, lParam}); return 0;
        case WM_NOTIFY: {
            // The project pane asks once the tree's key is handled.
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->hwndFrom == tree.GetSafeHwnd() && header->code == TVN_KEYDOWN &&
                reinterpret_cast<const NMTVKEYDOWN*>(lParam)->wVKey == VK_DELETE)
                PostMessage(kAskDelete);
            break;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == kDeleteButton && HIWORD(wParam) == BN_CLICKED)
                PostMessage(kAskDelete);
            break;
        case kAskDelete: AskDelete(); return 0;
        case WM_PAINT: {
            CPaintDC dc(this);
            CRect client;
            GetClientRect(&client);
            dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
            return 0;
        }
        default: break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    void AskDelete()
    {
        const HTREEITEM item = tree.GetSelectedItem();
        if (!item)
            return;
        const Cy_XString text = tree.GetItemText(item);
        const std::string name(static_cast<const char*>(text));
        const int answer = ConfirmMsgBox(MB_YESNO | MB_ICONQUESTION, CString(u"Delete %s from the project?"),
                                         {name.c_str()});
        answers.push_back(answer);
        if (answer == IDYES)
            tree.DeleteItem(item);
    }
};

// How the road's input reaches the dialog: injected headless events, or
// real X input.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void Click(POINT screen, bool control = false) = 0;
    virtual void Drag(POINT from, POINT to) = 0;
    virtual void Key(UINT key, const char* xName) = 0;
    // The next box is answered by a click on its control `id`; its text
    // is kept.
    virtual void AnswerNextBox(int id) = 0;
    // Lets the dialog take what is queued.
    virtual void Settle() = 0;
    std::vector<std::u16string> boxTexts;

protected:
    // The box's text, and the screen centre of its control `id`.
    POINT OnBox(int id)
    {
        const HWND box = ::GetActiveWindow();
        if (!dynamic_cast<CTiMessageBox*>(CWnd::FromHandlePermanent(box))) {
            ADD_FAILURE() << "no IDE message box is active";
            return POINT{};
        }
        CString text;
        CWnd::FromHandle(::GetDlgItem(box, IDC_TI_MSGBOX_TEXT))->GetWindowText(text);
        boxTexts.emplace_back(text.GetString(), text.GetLength());
        return TiBoxAnswer::ControlCentre(box, id);
    }
};

class HeadlessDriver : public Driver {
public:
    void Click(POINT at, bool control) override { TiClickWithKeys(at, control); }
    void Drag(POINT from, POINT to) override
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(from.x, from.y);
        plat::headless::MouseDown(from.x, from.y);
        TiPumpMessages();
        plat::headless::MouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        TiPumpMessages();
        plat::headless::MouseMove(to.x, to.y);
        TiPumpMessages();
        plat::headless::MouseUp(to.x, to.y);
        TiPumpMessages();
    }
    void Key(UINT key, const char*) override
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        TiPumpMessages();
    }
    void AnswerNextBox(int id) override
    {
        plat::headless::ScriptWhenBlocked([this, id] {
            const POINT at = OnBox(id);
            plat::headless::Click(at.x, at.y);
        });
    }
    void Settle() override { TiPumpMessages(); }
};

// Runs the thread's loop for a while, as the IDE's loop reads the
// display's events. The stop timer repeats, so a modal loop that takes
// one tick leaves the next for here.
using TiScenes::PumpFor;

class XDriver : public Driver {
public:
    explicit XDriver(HWND dialog) : m_dialog(dialog) {}
    ~XDriver() override
    {
        if (m_answer.joinable())
            m_answer.join();
    }
    void Click(POINT at, bool control) override
    {
        const std::string move = "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y);
        Run(control ? "xdotool keydown ctrl " + move + " click 1 keyup ctrl" : "xdotool " + move + " click 1");
    }
    void Drag(POINT from, POINT to) override
    {
        Run("xdotool mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) + " mousedown 1");
        Run("xdotool mousemove " + std::to_string((from.x + to.x) / 2) + " " + std::to_string(from.y));
        Run("xdotool mousemove " + std::to_string(to.x) + " " + std::to_string(to.y));
        Run("xdotool mouseup 1", 600);
    }
    void Key(UINT, const char* xName) override { Run(std::string("xdotool key ") + xName, 800); }
    void AnswerNextBox(int id) override
    {
        s_driver = this;
        s_id = id;
        ::SetTimer(nullptr, 0, 200, &XDriver::WhenBoxShows);
    }
    void Settle() override { PumpFor(m_dialog, 300); }

private:
    void Run(const std::string& step, UINT settle = 400)
    {
        std::thread driver([step] { (void)std::system(step.c_str()); });
        PumpFor(m_dialog, settle);
        driver.join();
        PumpFor(m_dialog, 100);
    }
    // Inside the box's modal loop: once the box is up, X clicks its button.
    static void WhenBoxShows(HWND, UINT, UINT_PTR timer, DWORD)
    {
        if (!dynamic_cast<CTiMessageBox*>(CWnd::FromHandlePermanent(::GetActiveWindow())))
            return;
        ::KillTimer(nullptr, timer);
        XDriver* self = s_driver;
        const POINT at = self->OnBox(s_id);
        if (self->m_answer.joinable())
            self->m_answer.join();
        self->m_answer = std::thread([at] {
            const std::string step =
                "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1";
            (void)std::system(step.c_str());
        });
    }

    HWND m_dialog;
    std::thread m_answer;
    static inline XDriver* s_driver = nullptr;
    static inline int s_id = 0;
};

POINT ScreenOf(CWnd& window, int x, int y)
{
    CPoint at(x, y);
    window.ClientToScreen(&at);
    return at;
}

CRect PlaceIn(CWnd& parent, CWnd& child)
{
    CRect r;
    child.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

// The road, on either back end.
void RunTheRoad(ControlsDialog& dialog, Driver& input)
{
    const fs::path project = fs::path(LUM_DESIGNKIT_FIXTURES) / "project";
    dialog.Fill(project);
    input.Settle();
    TiScenes::ExpectShownScene(dialog.GetSafeHwnd(), "controls-e2e-before");

    // The bar, 40 pixels right: both panes follow, the parent hears of it.
    const CRect barBefore = PlaceIn(dialog, dialog.bar);
    CRect barScreen;
    dialog.bar.GetWindowRect(&barScreen);
    const POINT grip{barScreen.left, barScreen.CenterPoint().y};
    input.Drag(grip, POINT{grip.x + 40, grip.y});
    ASSERT_EQ(1, dialog.Count(WM_SPLITBAR_MOVED));
    EXPECT_EQ(LPARAM(MAKELPARAM(40, 1)), dialog.heard.back().lParam);
    EXPECT_EQ(barBefore.left + 40, PlaceIn(dialog, dialog.bar).left);
    EXPECT_EQ(PlaceIn(dialog, dialog.bar).left, PlaceIn(dialog, dialog.tree).right);
    EXPECT_EQ(PlaceIn(dialog, dialog.bar).right, PlaceIn(dialog, dialog.files).left);

    // Rows 0 and 2 selected, row 2's box clicked: both ticked.
    dialog.heard.clear();
    const auto rowPoint = [&](int row, int x) {
        CRect r;
        dialog.files.GetItemRect(row, &r, LVIR_BOUNDS);
        return ScreenOf(dialog.files, r.left + x, r.CenterPoint().y);
    };
    input.Click(rowPoint(0, 60));
    input.Click(rowPoint(2, 60), true);
    input.Click(rowPoint(2, 10));
    EXPECT_TRUE(dialog.files.GetCheck(0));
    EXPECT_FALSE(dialog.files.GetCheck(1));
    EXPECT_TRUE(dialog.files.GetCheck(2));
    ASSERT_EQ(3, dialog.Count(WM_CHECKLIST_CHANGED));
    const std::pair<WPARAM, LPARAM> told[] = {{0, 2}, {1, 0}, {1, 2}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(told[i].first, dialog.heard[size_t(i)].wParam) << i;
        EXPECT_EQ(told[i].second, dialog.heard[size_t(i)].lParam) << i;
    }
    EXPECT_EQ(CTiCheckListCtrl::kSomeTicked, dialog.files.GetCheckAllState());

    // Delete on the last form asks; "&No" (13020) keeps it.
    const HTREEITEM base = dialog.tree.GetChildItem(dialog.tree.GetChildItem(TVI_ROOT), 2);
    ASSERT_NE(nullptr, base);
    const HTREEITEM form = dialog.tree.GetChildItem(base, 2);
    ASSERT_NE(nullptr, form);
    CRect label;
    dialog.tree.GetItemRect(form, &label, TRUE);
    input.Click(ScreenOf(dialog.tree, label.left + 4, label.CenterPoint().y));
    ASSERT_EQ(form, dialog.tree.GetSelectedItem());
    input.AnswerNextBox(IDC_TI_MSGBOX_BTN1);
    input.Key(VK_DELETE, "Delete");
    input.Settle();
    ASSERT_EQ(std::vector<int>({IDNO}), dialog.answers);
    EXPECT_EQ(2, dialog.tree.GetItemCount(base));
    // The Delete button asks again; "&Yes" removes it.
    input.AnswerNextBox(IDC_TI_MSGBOX_BTN2);
    input.Click(ScreenOf(dialog.remove, 20, 12));
    input.Settle();
    ASSERT_EQ(std::vector<int>({IDNO, IDYES}), dialog.answers);
    EXPECT_EQ(1, dialog.tree.GetItemCount(base));
    EXPECT_EQ(nullptr, dialog.tree.GetChildItem(base, 2));
    ASSERT_EQ(2u, input.boxTexts.size());
    EXPECT_EQ(u"Delete old.jfdl from the project?", input.boxTexts[0]);

    // Away from the buttons, so none is drawn hot.
    input.Click(ScreenOf(dialog, 100, 300));
    input.Settle();
    TiScenes::ExpectShownScene(dialog.GetSafeHwnd(), "controls-e2e-after");
}

class TiControlsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        m_app.m_name = u"Studio";
        m_previous = CTiApp::Set(&m_app);
    }
    void TearDown() override
    {
        if (dialog.GetSafeHwnd())
            dialog.DestroyWindow();
        CTiApp::Set(m_previous);
        plat::headless::Reset();
    }

    ControlsDialog dialog;
    CTiApp m_app;
    CTiApp* m_previous = nullptr;
};

TEST_F(TiControlsEndToEnd, TheTreeBarListAndButtonsTogether)
{
    ASSERT_TRUE(dialog.Make());
    m_app.m_safeOwner = dialog.GetSafeHwnd();
    HeadlessDriver input;
    RunTheRoad(dialog, input);
}

// The same road on a real display through X input.
TEST_F(TiControlsEndToEnd, TheSameRoadByXInputOnTheDisplay)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    ASSERT_TRUE(dialog.Make());
    m_app.m_safeOwner = dialog.GetSafeHwnd();
    XDriver input(dialog.GetSafeHwnd());
    PumpFor(dialog.GetSafeHwnd(), 600);  // mapped and placed
    RunTheRoad(dialog, input);
}

}  // namespace TiControlsEndToEndTest
