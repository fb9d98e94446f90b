// The main frame in its own window as it is drawn: the title bar over the
// client area, the content frame filling it and the status bar under it,
// compared with scenes/mainframe.png on the headless back end; and the
// same frame laid into a window of the scene, compared with
// scenes/mainframe-hosted.png headless; both again, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen.
#include "tests/Frame/MainFrameScene.h"

#include "tests/Display/DisplayScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include <gtest/gtest.h>

namespace {

using lum_mainframe_test::MainFrameScene;

void Style(Cy_Object* object, std::initializer_list<std::pair<const char*, const char*>> values)
{
    for (const auto& [name, value] : values)
        EXPECT_EQ(object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
}

class MainFramePaint : public MainFrameScene {
protected:
    plat::WindowPixels Shown(Cy_MainFrame* frame)
    {
        Cy_Window* window = frame->GetFormWindow();
        frame->GetComponentCanvas()->RedrawCanvas(4);
        window->UpdateWindow();
        Pump();
        plat::WindowPixels image;
        EXPECT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &image))
            << "last error " << plat::GetLastError();
        return image;
    }

    // The frame's bars and content in the colours of the scenes.
    void Dress(Cy_MainFrame* frame)
    {
        auto* title = dynamic_cast<Cy_TitlebarForm*>(frame->GetTitlebar());
        auto* status = dynamic_cast<Cy_StatusbarForm*>(frame->GetStatusbar());
        ASSERT_TRUE(title && status);
        Style(title, {{"background", "#2b4c7e"}, {"color", "#ffffff"}, {"font", "antialias 9 DejaVu Sans"}});
        const char* marks[] = {"_", "o", "[]", "x"};
        int i = 0;
        for (Cy_Button* button :
             {title->GetMinButton(), title->GetRestoreButton(), title->GetMaxButton(), title->GetCloseButton()})
            Style(button, {{"background", "#dfe6ee"}, {"color", "#1b2a40"}, {"font", "antialias 8 DejaVu Sans"},
                           {"text", marks[i++]}});
        Style(status, {{"background", "#e4e4e4"}, {"color", "#202020"}, {"font", "antialias 9 DejaVu Sans"}});
        Cy_FrameBase* content = frame->GetContentFrame();
        ASSERT_NE(content, nullptr);
        Style(content, {{"background", "#ffffff"}, {"color", "#303030"}, {"font", "antialias 10 DejaVu Sans"},
                        {"text", "Order list"}});
        (void)frame->OnRecalcLayout();
        (void)title->OnRecalcLayout();
        (void)status->OnRecalcLayout();
        EXPECT_EQ(RectOf(title), Cy_Rect(0, 0, 360, 30));
        EXPECT_EQ(RectOf(status), Cy_Rect(0, 190, 360, 220));
        EXPECT_EQ(RectOf(content), Cy_Rect(0, 0, 360, 160));
    }
};

constexpr const char* kOrders = "<MainFrame titletext=\"Orders\" statustext=\"Ready\" showstatusbar=\"true\" "
                                "background=\"#f4f1ea\"><ChildFrame/></MainFrame>";

TEST_F(MainFramePaint, TitleAndStatusBarAroundTheContentFrame)
{
    Cy_MainFrame* frame = MakeWindowed(kOrders, Cy_Rect(0, 0, 360, 220));
    ASSERT_NE(frame, nullptr);
    Dress(frame);
    lum_display_test::ExpectScene(Shown(frame), "mainframe");
}

TEST_F(MainFramePaint, TheSameFrameInAWindowOfTheScene)
{
    Cy_ContainerCanvas* root = MakeWindow(360, 220, 0xFFF4F1EA);
    Cy_MainFrame* frame = MakeShown(kOrders, Cy_Rect(0, 0, 360, 220), root);
    ASSERT_NE(frame, nullptr);
    Dress(frame);
    PaintAll();
    lum_display_test::ExpectScene(Presented(), "mainframe-hosted");
}

}  // namespace
