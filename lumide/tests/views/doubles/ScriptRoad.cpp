// The script panel's road (ScriptRoad.h).
#include "lumide/tests/views/doubles/ScriptRoad.h"

#include "tests/controls/ControlScenes.h"

#include "lumide/views/base/CQDFrameWnd.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace lumide::views::tests {

// Drives a script panel through one fixed scenario, with input either fed to the headless platform
// or run as commands on a display. RunScriptRoad builds the scenario as a list of steps, and
// RunSteps hands them one by one to the driver from a timer while it pumps messages itself. A step
// first checks what the previous input did and then sends the next, so their order matters. The
// steps share the locals of RunScriptRoad by reference, and the timer reaches its handler through
// a global, so one road runs at a time.
void HeadlessRoadDriver::Click(POINT at)
{
    plat::headless::Click(at.x, at.y);
    // Puts a second of the headless clock between this click and whatever follows.
    plat::headless::AdvanceClock(1000);
}

void HeadlessRoadDriver::Type(const std::string& text)
{
    plat::headless::Characters(CString::FromUtf8(text).GetString());
}

void HeadlessRoadDriver::Keys(std::vector<UINT> keys, const char*)
{
    // Pressed in order and released in reverse: for Alt and Down, Alt goes down first and comes up
    // last, so it is held during the other key.
    for (UINT key : keys)
        plat::headless::KeyDown(key);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        plat::headless::KeyUp(*key);
}

void XRoadDriver::Click(POINT at)
{
    m_x.Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.1 click 1", "0.3");
}

void XRoadDriver::Type(const std::string& text) { m_x.Run("type --delay 30 '" + text + "'", "0.3"); }

// Uses the names and ignores the codes, the reverse of the headless driver, so a caller must pass
// the same chord in both forms.
void XRoadDriver::Keys(std::vector<UINT>, const char* names) { m_x.Run(std::string("key ") + names, "0.3"); }

namespace {

constexpr UINT_PTR kRoadTimer = 4246;

using Step = std::function<void(RoadDriver&)>;

std::string Read(const std::filesystem::path& path)
{
    // Binary mode keeps the byte order mark and line ends for an exact comparison; a file that
    // can't be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

CString Title(CQDView* view)
{
    CString title;
    view->GetWindowText(title);
    return title;
}

POINT ScreenPoint(HWND window, int x, int y)
{
    POINT p{x, y};
    ::ClientToScreen(window, &p);
    return p;
}

// The window's picture held to its reference: as composed headless, and
// on a display as it reached the screen or, where the place asks for it,
// as the window presented it to the display.
void ExpectPicture(const ScriptRoadPlace& place, HWND window, const std::string& name)
{
    if (place.presented)
        controlscenes::ExpectPresentedReference(window, name);
    else
        controlscenes::ExpectShownReference(window, name);
}

// A timer callback is a plain function and can't carry captures. This points at a local of
// RunSteps, so it is set before the timer starts and cleared after it is killed.
std::function<void()>* g_onTick = nullptr;

void Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_onTick != nullptr && *g_onTick)
        (*g_onTick)();
}

// Each step once the input before it has arrived and the loop has been
// quiet for two ticks; the loop ends after the last.
void RunSteps(RoadDriver& input, HWND timerWindow, std::vector<Step>& steps, UINT tick)
{
    size_t next = 0;
    int quiet = 0;
    bool finished = false;
    std::function<void()> onTick = [&] {
        if (input.Busy()) {
            quiet = 0;
            return;
        }
        // The first quiet tick only counts, the second runs a step; a busy tick in between starts
        // the count again.
        if (++quiet < 2)
            return;
        quiet = 0;
        if (next < steps.size()) {
            // The index moves on before the step runs. A failed ASSERT leaves only that step's
            // lambda, and the later steps still run.
            steps[next++](input);
            return;
        }
        finished = true;
    };
    g_onTick = &onTick;
    ::SetTimer(timerWindow, kRoadTimer, tick, &Tick);
    MSG msg{};
    // Also ends on WM_QUIT (0) or an error (-1), which leaves next short of the step count and
    // fails the check below.
    while (!finished && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (LumPreTranslateMessage(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::KillTimer(timerWindow, kRoadTimer);
    g_onTick = nullptr;
    EXPECT_EQ(steps.size(), next) << "the road ended early";
}

}  // namespace

void RunScriptRoad(RoadDriver& input, ScriptRoadPlace& place, UINT tick)
{
    CQDView* view = place.view;
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, place.editor);
    ASSERT_NE(nullptr, place.panel);
    CLumcodeedit& editor = *place.editor;
    CScriptEditor& panel = *place.panel;
    ASSERT_EQ(place.title, Title(view).ToUtf8());
    // With the caret at the end, the typed text is appended, which is what saved expects.
    editor.SetCurrentPos(editor.GetLength());
    editor.SetFocus();

    const std::string typed = "function hello(x) { return x; }";
    const std::string saved = editor.GetTextUtf8() + typed;
    std::vector<Step> steps;
    HWND list = nullptr;
    steps.push_back([&](RoadDriver& in) { in.Type(typed); });
    steps.push_back([&](RoadDriver& in) {
        EXPECT_EQ(saved, editor.GetTextUtf8());
        EXPECT_EQ(place.title + " *", Title(view).ToUtf8());
        in.Keys({VK_MENU, VK_DOWN}, "alt+Down");
    });
    steps.push_back([&](RoadDriver& in) {
        CQDFindFunctionCombo& combo = panel.GetCombo();
        EXPECT_TRUE(combo.GetDroppedState()) << "Alt+Down drops the list";
        list = ::FindWindowW(u"ComboLBox", nullptr);
        ASSERT_NE(nullptr, list);
        // Searches from the bottom, so the lowest match wins; without a match row ends at -1 and
        // the assertion stops the step.
        int row = combo.GetCount() - 1;
        while (row >= 0 && combo.GetLBText(row).ToUtf8() != "hello(x)")
            --row;
        ASSERT_LE(0, row) << "the typed function is listed";
        ::UpdateWindow(list);
        ExpectPicture(place, list, place.pictures + "-1-list");
        // Half a row plus the heights above gives the middle of the wanted row: with rows 20 high
        // and row 2, 10 + 20 + 20 = 50. This needs the list to show from its first row.
        int y = combo.GetItemHeight(0) / 2;
        for (int above = 0; above < row; ++above)
            y += combo.GetItemHeight(above);
        in.Click(ScreenPoint(list, 40, y));
    });
    steps.push_back([&](RoadDriver& in) {
        EXPECT_FALSE(panel.GetCombo().GetDroppedState());
        // The caret is expected at the first statement of the body; if the editor started empty,
        // that is offset 20.
        EXPECT_EQ(static_cast<int>(saved.rfind("return")), editor.GetCurrentPos()) << "the jump";
        in.Keys({VK_CONTROL, 'S'}, "ctrl+s");
    });
    steps.push_back([&](RoadDriver& in) {
        EXPECT_EQ("\xEF\xBB\xBF" + saved, Read(place.file));
        EXPECT_EQ(place.title, Title(view).ToUtf8());
        // The picture without the caret, whose blink is the clock's: the
        // combo shows the choice.
        ::SetFocus(place.timerWindow);
        panel.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ExpectPicture(place, panel.GetSafeHwnd(), place.pictures + "-2-saved");
        editor.SetFocus();
        // The jump left the caret inside the function. The space goes at the end and modifies the
        // text again, so that closing has something to ask.
        editor.SetCurrentPos(editor.GetLength());
        in.Type(" ");
    });
    steps.push_back([&](RoadDriver& in) {
        EXPECT_EQ(place.title + " *", Title(view).ToUtf8());
        if (in.Headless())
            plat::headless::AnswerMessageBox(IDYES);
        // Posted rather than sent, so this step returns before the closing begins; headless, the
        // answer is already in place by then.
        view->GetParentFrame()->PostMessage(WM_CLOSE);
    });
    if (!input.Headless()) {
        // The question's drawn box: its Yes clicked.
        steps.push_back([&](RoadDriver& in) {
            HWND box = ::FindWindowW(nullptr, u"Confirm");
            ASSERT_NE(nullptr, box);
            HWND yes = ::GetDlgItem(box, IDYES);
            ASSERT_NE(nullptr, yes);
            RECT r;
            ::GetWindowRect(yes, &r);
            in.Click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        });
    }
    steps.push_back([&](RoadDriver&) {
        EXPECT_EQ(0, place.frameCount());
        // The extra space in the file shows that the Yes saved the last change.
        EXPECT_EQ("\xEF\xBB\xBF" + saved + " ", Read(place.file));
        view = nullptr;
        if (place.closed)
            place.closed();
    });
    RunSteps(input, place.timerWindow, steps, tick);
}

}  // namespace lumide::views::tests
