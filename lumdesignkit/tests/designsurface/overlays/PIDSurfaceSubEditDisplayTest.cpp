// Sub-editing end to end, by input at the screen: on the form "subedit.jfdl" (the edit modes' form in colour)
// the Div is opened for editing, a Button is dropped into it in insert
// mode and given its text in place (a second click on it, typed letters,
// Enter), the Div's children get their tab order by clicks and one child
// its fixed-resize flag (the modes switched as the IDE's toolbar does),
// and Enter completes the sub-edit; opened again, Ctrl+Enter saves it. Injected on the
// headless back end and as real X input from xdotool on GTK under
// xvfb-run: the hooks the host hears, the parent window's messages and
// every text written are exact, and the final picture equals both a fresh
// surface given the same values and the committed one the headless run
// draws.
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "platform/image/PngWrite.h"
#include "tests/designsurface/TiRecordingSurface.h"
#include "tests/designsurface/TiScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace PIDSurfaceSubEditDisplayTest {

using TiScreen::OnGtk;
using TiScreen::Screen;
using Names = std::vector<std::string>;

// Zero (25, 25) with the rulers shown.
int P(int form)
{
    return form + 25;
}

// The texts the road writes, by component id and property.
struct Written {
    std::string id, name, text;
    bool operator==(const Written&) const = default;
};

std::string Text(TiRecordingSurface* surface, const std::string& id, const char* name)
{
    Cy_Object* div = surface->GetComponentObject(Cy_XString("div"));
    Cy_Object* object = surface->GetComponentObject(Cy_XString(id.c_str()));
    for (int i = 0; !object && div && i < div->GetChildCount(); ++i)
        if (Cy_Object* child = div->GetChild(i); child && child->GetName() && id == child->GetName())
            object = child;
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) != 0)
        return "<none>";
    return value.GetTag() == CY_VT_EMPTY ? std::string() : std::string(value.ToString().GetString());
}

// The picture with the pointer at one spot, so the rulers mark it alike.
std::string Painted(TiRecordingSurface* surface, Screen& screen)
{
    screen.Move(P(330), P(250));
    const plat::WindowPixels shown = TiScreen::Repainted(surface->GetFormBaseWnd(), screen);
    return plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA,
                           false);
}

bool SkipWithoutDisplay()
{
    return OnGtk() && (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null 2>&1") != 0);
}

TEST(PIDSurfaceSubEditDisplay, ADivEditedByScreenInputThenTheSamePictureReloaded)
{
    if (SkipWithoutDisplay())
        GTEST_SKIP() << "needs a display and xdotool for the GTK back end";
    std::vector<Written> written, placement;
    std::string made, png;
    {
        TiSurfaceScene scene;
        ASSERT_EQ(scene.InitSurface(640, 480), 1);
        ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("subedit.jfdl")), 1);
        TiRecordingSurface* surface = scene.Surface();
        surface->EnableMagnetic(0);
        surface->m_fixed = {"E"};
        Screen at(surface->GetWindowHandle());
        at.Pump(500);
        ASSERT_EQ(surface->GetZeroPos(), Cy_Point(25, 25));
        Cy_Object* div = surface->GetComponentObject(Cy_XString("div"));
        ASSERT_TRUE(div);

        // The IDE opens the Div; the rest is input at the screen.
        ASSERT_EQ(surface->SubEdit(div), 1);
        surface->GetSubEditLayoutPtr()->EditTabComponent(0);
        const size_t messagesFrom = scene.m_parent.m_log.size();
        surface->m_log.clear();

        // A Button dropped at (40, 110), inside the Div below D and E.
        surface->SetInputMode(1, Cy_XString("Button"), Cy_XString(""));
        at.Click(P(40), P(110));
        surface->SetInputMode(0, Cy_XString(""), Cy_XString(""));
        Cy_Object* button = surface->GetMainSelectedComp();
        ASSERT_TRUE(button);
        ASSERT_EQ(button->GetParentObject(), div);
        made = button->GetName();
        const Cy_Rect placed = surface->GetRectRoot(button, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        const int bx = P((placed.left + placed.right) / 2), by = P((placed.top + placed.bottom) / 2);

        // Its text in place: the second click on it, the half second, "Go", Enter.
        at.Wait(700);
        at.Click(bx, by);
        at.Wait(700);
        ASSERT_TRUE(surface->GetInplaceEdit());
        at.Type("Go");
        at.Key(VK_RETURN);
        ASSERT_FALSE(surface->GetInplaceEdit());

        // The tab order of the Div's children: the new Button, E, then D.
        // The IDE's toolbar switches the mode on and off; while a container
        // is open the keys are the sub-edit's.
        ASSERT_EQ(surface->TaborderEdit(), 1);
        at.Wait(700);
        at.Click(bx, by);
        at.Click(P(110), P(65));
        at.Click(P(35), P(35));
        ASSERT_EQ(surface->TaborderEdit(), 1);

        // D's fixed-resize flag toggled.
        ASSERT_EQ(surface->ResizeEdit(), 1);
        at.Wait(700);
        at.Click(P(35), P(35));
        ASSERT_EQ(surface->ResizeEdit(), 1);
        ASSERT_EQ(surface->IsSubEdit(), 1) << "the sub-edit runs through the other modes";

        at.Key(VK_RETURN);
        EXPECT_EQ(surface->IsSubEdit(), 0);
        // Opened again and left with Ctrl+Enter, which saves.
        ASSERT_EQ(surface->SubEdit(div), 1);
        surface->GetSubEditLayoutPtr()->EditTabComponent(0);
        at.Pump();
        at.Hold(VK_CONTROL, true);
        at.Key(VK_RETURN);
        at.Hold(VK_CONTROL, false);
        EXPECT_EQ(surface->IsSubEdit(), 0);
        // The host puts the rulers back on the form's origin when it hears
        // the end.
        surface->GetRulerLayoutPtr()->SetSubStartPos(0, 0);

        Names hooks;
        for (const std::string& line : surface->m_log)
            for (const char* name : {"OnCreatedComponent", "OnUpdateProperty", "OnUndoPoint", "SetFixedResize"})
                if (line.rfind(name, 0) == 0)
                    hooks.push_back(line);
        EXPECT_EQ(hooks, (Names{"OnCreatedComponent " + made + " null",
                                "OnUndoPoint",
                                "OnUpdateProperty \"text\" \"\"",
                                "OnUndoPoint",
                                "OnUpdateProperty \"taborder\" \"\"",
                                "OnUndoPoint",
                                "SetFixedResize " + made + " 0",
                                "SetFixedResize E 1",
                                "SetFixedResize D 1"}));
        Names messages;
        for (size_t i = messagesFrom; i < scene.m_parent.m_log.size(); ++i)
            if (const auto& m = scene.m_parent.m_log[i]; m.message != Cy_SubEditLayout::kDimmedMessage)
                messages.push_back(std::to_string(m.message) + "(" + std::to_string(m.wParam) + "," +
                                   std::to_string(m.lParam) + ")");
        EXPECT_EQ(messages, (Names{"2230(0,0)", "2228(0,0)", "2230(1,0)", "2228(1,0)"}));
        for (const std::string& id : {made, std::string("D"), std::string("E")})
            written.push_back({id, "taborder", Text(surface, id, "taborder")});
        written.push_back({made, "text", Text(surface, made, "text")});
        EXPECT_EQ(written, (std::vector<Written>{{made, "taborder", "0"},
                                                 {"D", "taborder", "2"},
                                                 {"E", "taborder", "1"},
                                                 {made, "text", "Go"}}));
        for (const char* name : {"left", "top", "width", "height"})
            placement.push_back({made, name, Text(surface, made, name)});
        (void)surface->ClearTracker();
        png = Painted(surface, at);
    }

    // A fresh surface given the same values.
    TiSurfaceScene again;
    ASSERT_EQ(again.InitSurface(640, 480), 1);
    ASSERT_EQ(again.Load(TiSurfaceScene::Fixture("subedit.jfdl")), 1);
    TiRecordingSurface* fresh = again.Surface();
    Screen at(fresh->GetWindowHandle());
    at.Pump(500);
    Cy_Object* div = fresh->GetComponentObject(Cy_XString("div"));
    ASSERT_TRUE(div);
    ASSERT_TRUE(fresh->CreateComponent(Cy_XString("Button"), Cy_XString(made.c_str()), 0, 0, 10, 10, div, 0));
    written.insert(written.begin(), placement.begin(), placement.end());
    for (const Written& w : written) {
        Cy_Object* object = nullptr;
        for (int i = 0; i < div->GetChildCount(); ++i)
            if (Cy_Object* child = div->GetChild(i); child && child->GetName() && w.id == child->GetName())
                object = child;
        ASSERT_TRUE(object) << w.id;
        ASSERT_EQ(object->SetProperty(Cy_XString(w.name.c_str()), Cy_Variant(Cy_XString(w.text.c_str()))), 0);
    }
    (void)fresh->ClearTracker();
    const std::string again_png = Painted(fresh, at);
    if (again_png != png) {
        std::ofstream(::testing::TempDir() + "subedit-road.png", std::ios::binary | std::ios::trunc) << png;
        std::ofstream(::testing::TempDir() + "subedit-fresh.png", std::ios::binary | std::ios::trunc) << again_png;
        ADD_FAILURE() << "the fresh surface paints otherwise; both pictures are in " << ::testing::TempDir();
    }
    TiScreen::ExpectCommittedPicture(png, "subedit");
}

}  // namespace PIDSurfaceSubEditDisplayTest
