// The editor dialogs on a real display (the GTK back end under Xvfb,
// skipped elsewhere). The text value editor as shown equals its headless
// picture, and xdotool clicks into the field, replaces the text and
// presses Return, which confirms with the typed value and no line break.
// The end to end from the property grid's rows runs as headless with the
// dialogs answered by xdotool: the font dialog's face and size typed and
// its anti-alias box clicked and toggled by Alt+A, the user property's
// suggested name taken by Return and its value typed into the new row,
// the chart's series editor with a row clicked (its picture equals the
// headless one), Add clicked and OK, the legend's part editor and the
// splitter's and the panel's items likewise; the saved form is the headless one.
#include "lumdesignkit/dialogs/string/CTiDlgEditString.h"

#include "lumdesignkit/dialogs/entries/TiEditorDialogEntries.h"
#include "lumdesignkit/dialogs/font/CTiFontDialog.h"
#include "lumdesignkit/propgrid/TiPropGridResources.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lummfc/dialog/CFontDialog.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/WinControls.h"
#include "tests/TiDesignForm.h"
#include "tests/TiXmlLint.h"
#include "tests/endtoend/TiEditorDialogsEndToEnd.h"
#include "tests/propgrid/TiGridScene.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinUser.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace TiEditorDialogsDisplayTest {

constexpr UINT_PTR kShownTimer = 4301;
constexpr UINT_PTR kGiveUpTimer = 4302;
constexpr UINT kPhaseDone = WM_APP + 57;

std::string MoveTo(CPoint at) { return "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y); }

CRect ScreenRectOf(HWND dialog, int id)
{
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    return r;
}

// The grid's owner as a user at the screen: once a modal dialog shows, each
// phase reads it (on the UI thread) and gives the xdotool steps to run on a
// thread of their own; the next phase comes when those are done and the
// dialog has had time to take them. A dialog the phases never end is
// cancelled after 30 s.
class ScreenUser : public TiGridOwner {
public:
    using Phase = std::function<std::vector<std::string>(HWND dialog)>;

    void Script(std::vector<Phase> phases)
    {
        m_phases = std::move(phases);
        m_next = 0;
        SetTimer(kShownTimer, 700, nullptr);
        SetTimer(kGiveUpTimer, 30000, nullptr);
    }
    void Finish()
    {
        if (m_user.joinable())
            m_user.join();
        KillTimer(kShownTimer);
        KillTimer(kGiveUpTimer);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == kShownTimer) {
            KillTimer(kShownTimer);
            RunPhase();
            return 0;
        }
        if (message == kPhaseDone) {
            if (m_user.joinable())
                m_user.join();
            SetTimer(kShownTimer, 400, nullptr);
            return 0;
        }
        if (message == WM_TIMER && wParam == kGiveUpTimer) {
            KillTimer(kGiveUpTimer);
            ::PostMessageW(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
            return 0;
        }
        return TiGridOwner::WindowProc(message, wParam, lParam);
    }

private:
    void RunPhase()
    {
        if (m_next >= m_phases.size())
            return;
        const std::vector<std::string> steps = m_phases[m_next++](::GetActiveWindow());
        HWND self = GetSafeHwnd();
        m_user = std::thread([steps, self] {
            for (const std::string& step : steps)
                (void)std::system(step.c_str());
            ::PostMessageW(self, kPhaseDone, 0, 0);
        });
    }

    std::vector<Phase> m_phases;
    size_t m_next = 0;
    std::thread m_user;
};

// Once shown and placed, the dialog takes its picture and hands xdotool
// the user's steps on a thread of their own; a dialog the steps never end
// ends itself with -1 after 20 s.
class DisplayedEditString : public CTiDlgEditString {
public:
    bool shown = false;
    std::thread user;

protected:
    BOOL OnInitDialog() override
    {
        CTiDlgEditString::OnInitDialog();
        SetTimer(kShownTimer, 500, nullptr);
        SetTimer(kGiveUpTimer, 20000, nullptr);
        return FALSE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == kGiveUpTimer) {
            KillTimer(kGiveUpTimer);
            EndDialog(-1);
            return 0;
        }
        if (message == WM_TIMER && wParam == kShownTimer) {
            KillTimer(kShownTimer);
            TiScenes::ExpectShownScene(GetSafeHwnd(), "dialogs/edit_string");
            shown = true;
            CRect field;
            ::GetWindowRect(::GetDlgItem(GetSafeHwnd(), IDC_TI_EDIT_STRING_VALUE), &field);
            const CPoint at = field.CenterPoint();
            const std::vector<std::string> steps = {
                "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y), "xdotool click 1",
                "xdotool key ctrl+a", "xdotool type --delay 30 typed", "xdotool key Return"};
            user = std::thread([steps] {
                for (const std::string& step : steps)
                    (void)std::system(step.c_str());
            });
            return 0;
        }
        return CTiDlgEditString::WindowProc(message, wParam, lParam);
    }
};

bool OnDisplayWithXdotool()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0 && std::getenv("DISPLAY") &&
           std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

TEST(TiEditorDialogsDisplay, XdotoolTypesIntoTheTextValueEditor)
{
    if (!OnDisplayWithXdotool())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    DisplayedEditString dialog;
    dialog.m_strValue = u"a\r\nb";
    const INT_PTR answer = dialog.DoModal();
    if (dialog.user.joinable())
        dialog.user.join();
    EXPECT_EQ(IDOK, answer);
    EXPECT_EQ(CString(u"typed"), dialog.m_strValue);
    EXPECT_TRUE(dialog.shown);
}

TEST(TiEditorDialogsDisplay, TheGridsEditorsAnsweredByXInputSaveWhatHeadlessSaves)
{
    if (!OnDisplayWithXdotool())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    const TiPropGridDialogs saved = TiGridDialogs();
    lumdesignkit::RegisterTiEditorDialogs();
    TiDesignForm form;
    ASSERT_TRUE(form.AddModule("lumplot"));
    ASSERT_TRUE(form.Open(TiEditorDialogsEndToEnd::kForm));
    const std::string original = form.Saved();
    ScreenUser owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_POPUP | WS_VISIBLE, 40, 40, 400, 500, nullptr, nullptr));
    CTiPropGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 500), &owner, 7));
    grid.m_pPlatformGlobal = form.Global();
    grid.SetModeFlag(true, false, false);
    CTiObject* button = form.Item("btn00");
    TiEditorDialogsEndToEnd::Writer writer{&grid, button, form.FormItem()};
    owner.during = [&writer](WPARAM code, LPARAM param) { writer(code, param); };
    ASSERT_EQ(1, grid.ShowProperties(button, true, true, false));
    TiScenes::PumpFor(owner.GetSafeHwnd(), 500);

    // The font: face and size typed into their fields, the box clicked on,
    // Alt+A off and on again, Return.
    CTiPropGridItem* font = grid.FindItem(CString(u"font"), 0);
    ASSERT_NE(font, nullptr);
    bool checkedAfterClick = false, clearedByAlt = false;
    owner.Script({
        [](HWND d) {
            const CRect face = ScreenRectOf(d, lummfc::kFontFaceId);
            const CRect size = ScreenRectOf(d, lummfc::kFontSizeId);
            return std::vector<std::string>{MoveTo(CPoint(face.left + 10, face.top + 6)), "xdotool click 1",
                                            "xdotool key ctrl+a", "xdotool type --delay 30 'DejaVu Sans'",
                                            MoveTo(CPoint(size.left + 10, size.top + 6)), "xdotool click 1",
                                            "xdotool key ctrl+a", "xdotool type --delay 30 10",
                                            MoveTo(ScreenRectOf(d, IDC_TI_FONT_ANTIALIAS).CenterPoint()),
                                            "xdotool click 1"};
        },
        [&checkedAfterClick](HWND d) {
            checkedAfterClick = ::IsDlgButtonChecked(d, IDC_TI_FONT_ANTIALIAS) == BST_CHECKED;
            return std::vector<std::string>{"xdotool key alt+a"};
        },
        [&clearedByAlt](HWND d) {
            clearedByAlt = ::IsDlgButtonChecked(d, IDC_TI_FONT_ANTIALIAS) == BST_UNCHECKED;
            return std::vector<std::string>{"xdotool key alt+a", "xdotool key Return"};
        },
    });
    font->OnInplaceButtonDown(font->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_EXPANDBUTTON));
    owner.Finish();
    EXPECT_TRUE(checkedAfterClick);
    EXPECT_TRUE(clearedByAlt);

    // The user property under its suggested name (Return), then its value.
    owner.Script({[](HWND) { return std::vector<std::string>{"xdotool key Return"}; }});
    grid.SendMessage(WM_COMMAND, ID_PROP_POPUP_ADDUSERPROP, 0);
    owner.Finish();
    CTiPropGridItem* user = grid.FindItem(CString(u"userdata"), 0);
    ASSERT_NE(user, nullptr);
    TiScenes::PumpFor(owner.GetSafeHwnd(), 400);
    CRect value = user->GetValueRect();
    CPoint at(value.left + 20, value.CenterPoint().y);
    grid.GetGridView().ClientToScreen(&at);
    for (const std::string& step : {MoveTo(at), std::string("xdotool click 1"), std::string("xdotool key ctrl+a"),
                                    std::string("xdotool type v1"), std::string("xdotool key Return")}) {
        std::thread run([&step] { (void)std::system(step.c_str()); });
        TiScenes::PumpFor(owner.GetSafeHwnd(), 400);
        run.join();
    }
    owner.during = nullptr;
    grid.ResetContent(true, false);
    const std::string edited = form.Saved();
    EXPECT_EQ(TiEditorDialogsEndToEnd::AfterButtonEdits(original), edited);
    EXPECT_EQ(0, TiXmlLintText(edited));

    // The chart's series: the first row clicked, the picture, Add, OK.
    CTiPropGridItem* series = TiEditorDialogsEndToEnd::ShowChartWithSeriesRow(grid, form.Item("cht00"));
    ASSERT_NE(series, nullptr);
    bool shown = false;
    owner.Script({
        [](HWND d) {
            HWND list = ::GetDlgItem(d, IDC_TI_ITEMS_LIST);
            RECT r{LVIR_LABEL, 0, 0, 0};
            ::SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
            POINT p{r.left + 10, (r.top + r.bottom) / 2};
            ::ClientToScreen(list, &p);
            return std::vector<std::string>{MoveTo(CPoint(p.x, p.y)), "xdotool click 1"};
        },
        [&shown](HWND d) {
            TiScenes::ExpectShownScene(d, "dialogs/edit_chart");
            shown = true;
            return std::vector<std::string>{MoveTo(ScreenRectOf(d, IDC_TI_ITEMS_ADD).CenterPoint()), "xdotool click 1",
                                            MoveTo(ScreenRectOf(d, IDC_TI_ITEMS_OK).CenterPoint()), "xdotool click 1"};
        },
    });
    CXTPPropertyGridInplaceButton expand(XTP_ID_PROPERTYGRID_EXPANDBUTTON);
    series->OnInplaceButtonDown(&expand);
    owner.Finish();
    EXPECT_EQ(CString(u"Collection:3"), series->GetViewValue());
    EXPECT_TRUE(shown);
    grid.ResetContent(true, false);

    // The legend's text set in the part editor's grid, OK clicked.
    CTiPropGridItem* legend = TiEditorDialogsEndToEnd::ShowWithRow(grid, form.Item("cht00"), u"legend", 119);
    ASSERT_NE(legend, nullptr);
    bool typed = false;
    owner.Script({[&typed](HWND d) {
        typed = TiEditorDialogsEndToEnd::SetEditorGridValue(d, u"text", u"Sales and cost");
        return std::vector<std::string>{MoveTo(ScreenRectOf(d, IDC_TI_ITEMS_OK).CenterPoint()), "xdotool click 1"};
    }});
    legend->OnInplaceButtonDown(&expand);
    owner.Finish();
    EXPECT_TRUE(typed);
    grid.ResetContent(true, false);

    // The splitter's and the panel's items: Add and OK clicked.
    for (const char* id : {"spl00", "pnl00"}) {
        CTiPropGridItem* items = TiEditorDialogsEndToEnd::ShowWithRow(grid, form.Item(id), u"items", 108);
        ASSERT_NE(items, nullptr);
        // The pointer first goes into the list, so the dialog sees it
        // arrive before Add is clicked.
        owner.Script({[](HWND d) {
                          return std::vector<std::string>{
                              MoveTo(ScreenRectOf(d, IDC_TI_ITEMS_LIST).CenterPoint())};
                      },
                      [](HWND d) {
                          return std::vector<std::string>{MoveTo(ScreenRectOf(d, IDC_TI_ITEMS_ADD).CenterPoint()),
                                                          "xdotool click 1",
                                                          MoveTo(ScreenRectOf(d, IDC_TI_ITEMS_OK).CenterPoint()),
                                                          "xdotool click 1"};
                      }});
        items->OnInplaceButtonDown(&expand);
        owner.Finish();
        grid.ResetContent(true, false);
    }
    grid.m_pTiObject = nullptr;
    const std::string collections = form.Saved();
    EXPECT_EQ(TiEditorDialogsEndToEnd::AfterCollectionEdits(edited), collections);
    EXPECT_EQ(0, TiXmlLintText(collections));
    grid.DestroyWindow();
    owner.DestroyWindow();
    TiGridDialogs() = saved;
}

}  // namespace TiEditorDialogsDisplayTest
