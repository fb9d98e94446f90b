// The gradient editor and the colour picker end to end, in a dialog laid
// out as the style editor's background page (the editor with only side B
// shown, the picker below it). A user double-clicks the bar twice to add
// two pegs (the dialog inserts them when asked), drags the first past the
// second, recolours it with a click in the picker's field and deletes the
// other with a click and Delete. The records, the final pegs and the
// picture after each step are asserted; the pictures are the references
// beside the test.
//
// The road runs headless with injected input, then on the GTK back end
// under Xvfb with real X input through xdotool (skipped without a
// display), where each picture must equal the headless one.
#include "GradientScene.h"

#include "lumide/controls/colour/CQdColorPickerCtrl.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lumuikit/tests/controls/ControlsScene.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/controls/ControlScenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace gradient_end_to_end_test {

using gradient_scene::Note;

constexpr UINT kGradientId = 1713;
constexpr UINT kPickerId = 1714;

class BackgroundDialog : public gradient_scene::LogParent {
public:
    CGradientCtrl gradient;
    CQdColorPickerCtrl picker;
    std::vector<COLORREF> picked;

    bool Make()
    {
        LumRegisterControlClasses();
        if (!CreateEx(0, nullptr, u"Background", WS_POPUP | WS_VISIBLE, 40, 40, 300, 190, nullptr, nullptr))
            return false;
        gradient.ShowSide(lumide::gradient::kSideA, 0);
        gradient.ShowSide(lumide::gradient::kSideB, 1);
        insertInto = &gradient;
        return gradient.Create(CRect(10, 10, 283, 57), this, kGradientId) &&
               picker.Create(u"", WS_CHILD | WS_VISIBLE, CRect(10, 74, 210, 174), this, kPickerId);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CQdColorPickerCtrl::kColorChanged && lParam == CQdColorPickerCtrl::kColorChangedTag) {
            const COLORREF colour = static_cast<COLORREF>(wParam) & 0xFFFFFF;
            picked.push_back(colour);
            gradient.RecolourSelectedPeg(colour, TRUE);
            return 0;
        }
        if (message == WM_NOTIFY) {
            // A peg selected shows its colour in the picker.
            const auto* record = reinterpret_cast<const PegNMHDR*>(lParam);
            if (record->nmhdr.code == CGradientCtrl::kSelChange && record->index >= 0)
                picker.SetColor(record->peg.colour);
        }
        return LogParent::WindowProc(message, wParam, lParam);
    }
};

// Runs the loop for about `ms` of real time (a display test waiting for
// the screen to show what was sent).
void PumpFor(HWND hwnd, UINT ms)
{
    constexpr UINT_PTR kStop = 4244;
    ::SetTimer(hwnd, kStop, ms, nullptr);
    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kStop)
            break;
        if (LumPreTranslateMessage(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::KillTimer(hwnd, kStop);
}

// How the user's input reaches the dialog, in screen coordinates.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void Click(POINT at) = 0;
    virtual void DoubleClick(POINT at) = 0;
    virtual void Drag(POINT from, POINT to) = 0;
    virtual void Delete() = 0;
    // Rests the pointer away from both controls and lets the screen show.
    virtual void Settle(POINT away) = 0;
};

class HeadlessDriver : public Driver {
public:
    void Click(POINT at) override
    {
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::Click(at.x, at.y);
        controls_scene::Pump();
        plat::headless::AdvanceClock(1000);
    }
    void DoubleClick(POINT at) override
    {
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::Click(at.x, at.y);
        plat::headless::Click(at.x, at.y);
        controls_scene::Pump();
        plat::headless::AdvanceClock(1000);
    }
    void Drag(POINT from, POINT to) override
    {
        plat::headless::MouseMove(from.x, from.y);
        plat::headless::MouseDown(from.x, from.y);
        controls_scene::Pump();
        plat::headless::MouseMove((from.x + to.x) / 2, from.y);
        controls_scene::Pump();
        plat::headless::MouseMove(to.x, to.y);
        controls_scene::Pump();
        plat::headless::MouseUp(to.x, to.y);
        controls_scene::Pump();
        plat::headless::AdvanceClock(1000);
    }
    void Delete() override
    {
        plat::headless::KeyDown(VK_DELETE);
        plat::headless::KeyUp(VK_DELETE);
        controls_scene::Pump();
    }
    void Settle(POINT away) override
    {
        plat::headless::MouseMove(away.x, away.y);
        controls_scene::Pump();
    }
};

class XDriver : public Driver {
public:
    explicit XDriver(HWND dialog) : m_dialog(dialog) {}
    void Click(POINT at) override { Run("mousemove " + Point(at) + " click 1"); }
    void DoubleClick(POINT at) override { Run("mousemove " + Point(at) + " click --repeat 2 --delay 80 1", 700); }
    void Drag(POINT from, POINT to) override
    {
        Run("mousemove " + Point(from) + " mousedown 1");
        Run("mousemove " + Point(POINT{(from.x + to.x) / 2, from.y}));
        Run("mousemove " + Point(to));
        Run("mouseup 1", 600);
    }
    void Delete() override { Run("key Delete", 600); }
    void Settle(POINT away) override
    {
        Run("mousemove " + Point(away), 300);
        PumpFor(m_dialog, 300);
    }

private:
    static std::string Point(POINT at) { return std::to_string(at.x) + " " + std::to_string(at.y); }
    // The step runs beside the loop, which takes what the display sends.
    void Run(const std::string& step, UINT settle = 400)
    {
        const std::string command = "xdotool " + step;
        std::thread driver([command] { (void)std::system(command.c_str()); });
        PumpFor(m_dialog, settle);
        driver.join();
        PumpFor(m_dialog, 150);
    }

    HWND m_dialog;
};

POINT ScreenOf(CWnd& window, POINT client)
{
    window.ClientToScreen(&client);
    return client;
}

std::vector<UINT> CodesOf(const std::vector<Note>& notes)
{
    std::vector<UINT> codes;
    for (const Note& n : notes)
        codes.push_back(n.code);
    return codes;
}

void RunTheRoad(BackgroundDialog& dialog, Driver& input)
{
    CGradientCtrl& gradient = dialog.gradient;
    CGradient& g = gradient.Gradient();
    const POINT away = ScreenOf(dialog, POINT{260, 150});
    input.Settle(away);

    // Two double clicks on the bar: each asks for a peg there, which the
    // dialog inserts.
    const POINT first = gradient_scene::BarPoint(gradient, 0.25f);
    const POINT second = gradient_scene::BarPoint(gradient, 0.6f);
    input.DoubleClick(ScreenOf(gradient, first));
    input.DoubleClick(ScreenOf(gradient, second));
    ASSERT_EQ(CodesOf(dialog.notes), (std::vector<UINT>{1, 5, 1, 5}));
    const float p1 = gradient.Renderer().PixelToPosition(first.x);
    const float p2 = gradient.Renderer().PixelToPosition(second.x);
    EXPECT_EQ(dialog.notes[1], (Note{5, 0, g.ColourAt(p1), p1}));
    ASSERT_EQ(g.PegCount(), 2);
    const CPeg a = g.PegAt(0), b = g.PegAt(1);
    EXPECT_EQ(a.position, p1);
    EXPECT_EQ(b.position, p2);
    input.Settle(away);
    controlscenes::ExpectShownReference(dialog.GetSafeHwnd(), "gradient/e2e-1-added");

    // The first peg dragged past the second: re-sorted, each step told.
    dialog.notes.clear();
    const POINT from = gradient_scene::MarkerPoint(gradient, 0);
    const int toX = gradient.Renderer().PositionToPixel(0.8f);
    input.Drag(ScreenOf(gradient, from), ScreenOf(gradient, POINT{toX, from.y}));
    const float p3 = gradient.Renderer().PixelToPosition(toX);
    ASSERT_GE(dialog.notes.size(), 7u);
    EXPECT_EQ(dialog.notes.front(), (Note{1, 0, a.colour, a.position}));
    EXPECT_EQ(dialog.notes[dialog.notes.size() - 4], (Note{2, 1, a.colour, p3}));
    EXPECT_EQ(dialog.notes[dialog.notes.size() - 3], (Note{7, 1, a.colour, p3}));
    EXPECT_EQ(dialog.notes[dialog.notes.size() - 2], (Note{3, 1, a.colour, p3}));
    EXPECT_EQ(dialog.notes.back(), (Note{7, 1, a.colour, p3}));
    EXPECT_EQ(g.PegAt(0).GetID(), b.GetID());
    EXPECT_EQ(g.PegAt(1).GetID(), a.GetID());
    input.Settle(away);
    controlscenes::ExpectShownReference(dialog.GetSafeHwnd(), "gradient/e2e-2-dragged");

    // A click in the picker's field recolours the selected (dragged) peg.
    dialog.notes.clear();
    input.Click(ScreenOf(dialog.picker, POINT{120, 30}));
    ASSERT_EQ(dialog.picked.size(), 1u);
    EXPECT_TRUE(dialog.notes.empty());
    EXPECT_EQ(g.PegAt(1).colour, dialog.picked[0]);
    EXPECT_NE(dialog.picked[0], a.colour);
    input.Settle(away);
    controlscenes::ExpectShownReference(dialog.GetSafeHwnd(), "gradient/e2e-3-recoloured");

    // The other peg clicked and deleted with the Delete key.
    dialog.notes.clear();
    input.Click(ScreenOf(gradient, gradient_scene::MarkerPoint(gradient, 0)));
    input.Delete();
    EXPECT_EQ(dialog.notes, (std::vector<Note>{{1, 0, b.colour, b.position},
                                               {3, 0, b.colour, b.position},
                                               {7, 0, b.colour, b.position},
                                               {4, 0, b.colour, b.position},
                                               {1, -3, g.GetStartPegColour(), 0.0f},
                                               {7, -1, 0, 0.0f}}));
    ASSERT_EQ(g.PegCount(), 1);
    EXPECT_EQ(g.PegAt(0).GetID(), a.GetID());
    EXPECT_EQ(g.PegAt(0).colour, dialog.picked[0]);
    EXPECT_EQ(g.PegAt(0).position, p3);
    input.Settle(away);
    controlscenes::ExpectShownReference(dialog.GetSafeHwnd(), "gradient/e2e-4-deleted");
}

class GradientEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { plat::headless::Reset(); }
    void TearDown() override
    {
        if (dialog.GetSafeHwnd())
            dialog.DestroyWindow();
        plat::headless::Reset();
    }
    BackgroundDialog dialog;
};

TEST_F(GradientEndToEnd, AddDragRecolourAndDelete)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the headless road";
    ASSERT_TRUE(dialog.Make());
    HeadlessDriver input;
    RunTheRoad(dialog, input);
}

TEST_F(GradientEndToEnd, TheSameRoadByXInputOnTheDisplay)
{
    if (!controlscenes::OnDisplay() || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    ASSERT_TRUE(dialog.Make());
    XDriver input(dialog.GetSafeHwnd());
    PumpFor(dialog.GetSafeHwnd(), 600);  // mapped and placed
    RunTheRoad(dialog, input);
}

}  // namespace gradient_end_to_end_test
