// The design surface end to end, driven only by input at the screen: on
// the gestures form, a Button drawn in insert mode is dragged until it
// snaps beside the Static (the guide line shows during the drag and is gone
// after it), Shift-resized by a corner (the ratio kept), two components
// band-selected and moved with the arrows, the Button Ctrl-dragged into a
// copy, and the copy and the Edit deleted with the host vetoing the Edit.
// The hook log and every rectangle are exact, and the window's final
// picture equals a fresh surface's given the same rectangles and
// selection. The same steps run headless (injected input) and, as a display
// test under xvfb-run, on GTK with real X input from xdotool; after a
// deletion the mouse moves and the window paints, which the address
// sanitizer watches for the deleted main selection.
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/designsurface/TiRecordingSurface.h"
#include "tests/designsurface/TiScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace PIDSurfaceEndToEndTest {

using Names = std::vector<std::string>;

using TiScreen::OnGtk;
using TiScreen::Screen;

constexpr int kZero = 10;  // the margin, rulers hidden
constexpr uint32_t kGuide = 0xFF664433u;  // (102, 68, 51) as BGRA bytes read little-endian

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> bgra;
    int Count(uint32_t colour) const
    {
        int n = 0;
        for (size_t i = 0; i + 3 < bgra.size(); i += 4) {
            uint32_t pixel;
            std::memcpy(&pixel, &bgra[i], 4);
            n += pixel == colour;
        }
        return n;
    }
};

Picture Painted(TiRecordingSurface* surface, Screen& screen)
{
    const plat::WindowPixels shown = TiScreen::Repainted(surface->GetFormBaseWnd(), screen);
    return Picture{shown.width, shown.height, shown.bgra};
}

// The client point of a form point.
int P(int form) { return form + kZero; }

class PIDSurfaceEndToEndDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (OnGtk() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the GTK back end";
        if (OnGtk() && std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "needs xdotool";
        Open();
    }
    void TearDown() override
    {
        if (screen) {
            for (UINT key : {VK_SHIFT, VK_CONTROL})
                screen->Hold(key, false);
        }
        screen.reset();
        scene.reset();
    }
    void Open()
    {
        scene.emplace();
        ASSERT_EQ(scene->InitSurface(640, 480), 1);
        surface = scene->Surface();
        surface->ShowRuler(0);
        ASSERT_EQ(scene->Load(TiSurfaceScene::Fixture("gestures.jfdl")), 1);
        surface->SetZoom(100);
        screen.emplace(surface->GetWindowHandle());
        screen->Pump(500);
        ASSERT_EQ(surface->GetZeroPos(), Cy_Point(kZero, kZero));
    }
    Cy_Object* Get(const char* id) const { return surface->GetComponentObject(Cy_XString(id)); }
    Cy_Rect RectOf(const char* id) const
    {
        Cy_Object* object = Get(id);
        return object ? Cy_PIDFormBase::GetRect(object) : Cy_Rect(-1, -1, -1, -1);
    }
    Names Hooks() const
    {
        Names out;
        for (const std::string& line : surface->m_log)
            for (const char* name : {"OnCreated", "OnDeleted", "OnUpdateSelection", "OnUpdateProperty", "OnUndoPoint"})
                if (line.rfind(name, 0) == 0)
                    out.push_back(line);
        return out;
    }
    Names Selection() const
    {
        Names out;
        for (int i = 0; i < surface->GetTrackerCount(); ++i) {
            Cy_Object* object = surface->GetTracker(i)->GetComponent();
            out.emplace_back(object ? object->GetName() : "form");
        }
        return out;
    }

    std::optional<TiSurfaceScene> scene;
    std::optional<Screen> screen;
    TiRecordingSurface* surface = nullptr;
};

TEST_F(PIDSurfaceEndToEndDisplay, GesturesFromDrawingToDeleting)
{
    Screen& at = *screen;
    surface->m_log.clear();

    // Draw a Button with a click in insert mode: the default 100 x 40.
    surface->SetInputMode(1, Cy_XString("Button"), Cy_XString(""));
    at.Click(P(40), P(40));
    ASSERT_EQ(RectOf("Button00"), Cy_Rect(40, 40, 140, 80));

    // Drag it 55 right and 3 down: its right edge comes 3 short of the
    // Static's left less the margin (192) and its top 3 below the Static's
    // top; both snap. The guide lines show while the mouse is down.
    at.Down(P(90), P(60));
    at.Move(P(120), P(62));
    at.Move(P(145), P(63));
    EXPECT_GT(Painted(surface, at).Count(kGuide), 0) << "the guide line during the drag";
    at.Up(P(145), P(63));
    EXPECT_EQ(RectOf("Button00"), Cy_Rect(92, 40, 192, 80));
    EXPECT_EQ(Painted(surface, at).Count(kGuide), 0) << "no guide line after the release";

    // Shift on the bottom-right handle (window 202 - 208, 90 - 96): the
    // 5 : 2 ratio is kept.
    at.Hold(VK_SHIFT, true);
    at.Drag(P(194), P(82), P(244), P(92));
    at.Hold(VK_SHIFT, false);
    // The corner follows the pointer across (scale 1.52), the height the
    // scale: 40 x 1.52, truncated.
    const Cy_Rect resized = RectOf("Button00");
    EXPECT_EQ(resized, Cy_Rect(92, 40, 244, 100));

    // A band from the empty form around the Edit and the Button, then the
    // arrows: 8 right twice, 1 down with Ctrl.
    at.Drag(P(30), P(190), P(300), P(240));
    EXPECT_EQ(Selection(), (Names{"edt00", "btn00"}));
    at.Key(VK_RIGHT);
    at.Key(VK_RIGHT);
    at.Hold(VK_CONTROL, true);
    at.Key(VK_DOWN);
    at.Hold(VK_CONTROL, false);
    EXPECT_EQ(RectOf("edt00"), Cy_Rect(56, 201, 156, 225));
    EXPECT_EQ(RectOf("btn00"), Cy_Rect(216, 201, 296, 225));

    // Select the drawn Button and Ctrl-drag a copy about 150 down.
    at.Click(P(100), P(50));
    at.Wait(700);  // not a double click
    at.Hold(VK_CONTROL, true);
    at.Drag(P(100), P(50), P(100), P(200));
    at.Hold(VK_CONTROL, false);
    ASSERT_NE(Get("Button01"), nullptr);
    // 150 down its middle (220) is 7 below the Edit's (213) and snaps.
    Cy_Rect copy = resized;
    copy.Offset(0, 143);
    EXPECT_EQ(RectOf("Button01"), copy);
    EXPECT_EQ(RectOf("Button00"), resized);
    EXPECT_EQ(Selection(), Names{"Button01"});

    // Shift-click the Edit into the selection and delete: the host keeps
    // the Edit. Afterwards the mouse moves over where the copy was and the
    // window paints: nothing reaches the deleted object.
    at.Hold(VK_SHIFT, true);
    at.Click(P(60), P(210));
    at.Hold(VK_SHIFT, false);
    EXPECT_EQ(Selection(), (Names{"Button01", "edt00"}));
    surface->m_keep = {"edt00"};
    at.Key(VK_DELETE);
    EXPECT_EQ(Get("Button01"), nullptr);
    EXPECT_NE(Get("edt00"), nullptr);
    EXPECT_EQ(Selection(), Names{"form"});
    at.Move(P(100), P(200));
    at.Move(P(120), P(210));
    (void)Painted(surface, at);
    // The drawn Button, selected again, shows its marks in the picture.
    at.Wait(700);
    at.Click(P(100), P(50));
    EXPECT_EQ(Selection(), Names{"Button00"});
    const Picture final = Painted(surface, at);

    const Names expected{
        "OnCreatedComponent Button00 null",
        "OnUpdateSelection",
        "OnUndoPoint",
        // The drag of the selected Button: the release moves it.
        "OnUpdateProperty \"position1\" \"\"",
        "OnUndoPoint",
        // The resize.
        "OnUpdateProperty \"position1\" \"\"",
        "OnUndoPoint",
        // The band: the press on the form selects it, the release the two.
        "OnUpdateSelection",
        "OnUpdateSelection",
        // Three keyboard moves.
        "OnUpdateProperty \"position1\" \"\"",
        "OnUndoPoint",
        "OnUpdateProperty \"position1\" \"\"",
        "OnUndoPoint",
        "OnUpdateProperty \"position1\" \"\"",
        "OnUndoPoint",
        // The click on the Button, then the copy.
        "OnUpdateSelection",
        "OnCreatedComponent Button01 null",
        "OnUpdateSelection",
        "OnUpdateProperty \"position1\" \"\"",
        "OnUndoPoint",
        // Shift-click, then the deletion with the veto.
        "OnUpdateSelection",
        "OnDeletedComponent Button01",
        "OnDeletedComponent edt00",
        "OnUpdateSelection",
        "OnUndoPoint",
        "OnUpdateSelection",
    };
    EXPECT_EQ(Hooks(), expected);

    // A fresh surface given the same rectangles and selection shows the
    // same picture.
    const Cy_Rect rects[] = {RectOf("sta00"), RectOf("edt00"), RectOf("btn00")};
    screen.reset();
    scene.reset();
    Open();
    Cy_PIDFormBase::MovePosition(Get("sta00"), rects[0]);
    Cy_PIDFormBase::MovePosition(Get("edt00"), rects[1]);
    Cy_PIDFormBase::MovePosition(Get("btn00"), rects[2]);
    ASSERT_NE(surface->CreateComponent(Cy_XString("Button"), Cy_XString("Button00"), resized.left, resized.top,
                                       resized.right, resized.bottom, nullptr, 0),
              nullptr);
    (void)surface->AddTracker(CYTRCK_COMPONENT, nullptr, Get("Button00"), 0);
    const Picture fresh = Painted(surface, *screen);
    ASSERT_EQ(final.width, fresh.width);
    ASSERT_EQ(final.height, fresh.height);
    EXPECT_TRUE(final.bgra == fresh.bgra) << "the final picture differs from a fresh surface's";

    // And it is the picture the headless run committed, on every back end.
    const std::string png = plat::EncodePng(final.bgra.data(), final.width, final.height, final.width * 4,
                                            plat::PixelOrder::BGRA, false);
    TiScreen::ExpectCommittedPicture(png, "gestures");
}

}  // namespace PIDSurfaceEndToEndTest
