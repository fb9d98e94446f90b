// Frame sets as they are drawn inside a window of the scene: three child
// frames cascaded by "arrange", each hiding what lies under it, and a tile
// set of four children in two rows with one minimised into the bar at the
// bottom, compared with
// scenes/frameset-cascade.png and scenes/frameset-tile.png on the headless
// back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on the screen.
#include "tests/Frame/FrameSetScene.h"

#include "tests/Display/DisplayScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include <gtest/gtest.h>

namespace {

using lum_frameset_test::FrameSetScene;

class FrameSetPaint : public FrameSetScene {
protected:
    // Each child's title bar and client in the colours of the scenes.
    void Dress(Cy_FrameSet* set)
    {
        for (Cy_FrameBase* child : set->Children()) {
            Write(child, "border", "1px solid #5a6b80");
            Write(child, "background", "#f4f6f9");
            Write(child, "color", "#303030");
            Write(child, "font", "antialias 9 DejaVu Sans");
            Write(child, "text", child->GetName());
            auto* title = dynamic_cast<Cy_TitlebarForm*>(child->GetTitlebar());
            ASSERT_NE(title, nullptr);
            Write(title, "background", "#2b4c7e");
            Write(title, "color", "#ffffff");
            Write(title, "font", "antialias 8 DejaVu Sans");
            const char* marks[] = {"_", "o", "[]", "x"};
            int mark = 0;
            for (Cy_Button* button :
                 {title->GetMinButton(), title->GetRestoreButton(), title->GetMaxButton(), title->GetCloseButton()}) {
                const char* text = marks[mark++];
                if (!button)
                    continue;
                Write(button, "text", text);
                Write(button, "background", "#dfe6ee");
                Write(button, "color", "#1b2a40");
                Write(button, "font", "antialias 7 DejaVu Sans");
            }
            (void)title->OnRecalcLayout();
        }
        Write(set, "background", "#c9d1da");
    }
};

TEST_F(FrameSetPaint, ThreeChildrenCascaded)
{
    Cy_ContainerCanvas* root = MakeWindow(320, 240, 0xFFC9D1DA);
    Cy_FrameSet* set = Make(SetOf("FrameSet", 3, "", "titletext=\"Document\""), Cy_Rect(0, 0, 320, 240), root);
    ASSERT_NE(set, nullptr);
    Dress(set);
    Cy_Variant result;
    ASSERT_EQ(Run(set, "arrange", {Cy_Variant(Cy_XString("cascade"))}, result), 0);
    EXPECT_EQ(RectOf(Child(set, "c0")), Cy_Rect(0, 0, 260, 180));
    EXPECT_EQ(RectOf(Child(set, "c2")), Cy_Rect(40, 40, 300, 220));
    PaintAll();
    // Each child's client is its own background, hiding the set's.
    EXPECT_EQ(PixelAt(10, 150), 0xFFF4F6F9u);
    lum_display_test::ExpectScene(Presented(), "frameset-cascade");
}

TEST_F(FrameSetPaint, FourChildrenTiledWithOneMinimised)
{
    Cy_ContainerCanvas* root = MakeWindow(320, 240, 0xFFC9D1DA);
    Cy_FrameSet* set = Make(SetOf("TileFrameSet", 4, "separatecount=\"2\"", "titletext=\"Sheet\""),
                            Cy_Rect(0, 0, 320, 240), root);
    ASSERT_NE(set, nullptr);
    Dress(set);
    Cy_FrameBase* minimised = Child(set, "c2");
    ASSERT_EQ(minimised->onminimize(minimised, nullptr), 0);
    // The bar is as high as a title bar and its border.
    EXPECT_EQ(RectOf(minimised), Cy_Rect(0, 218, 150, 240));
    EXPECT_EQ(RectOf(Child(set, "c3")), Cy_Rect(0, 109, 160, 218));
    PaintAll();
    lum_display_test::ExpectScene(Presented(), "frameset-tile");
}

}  // namespace
