// A tab frame of three pages under a main frame as it is drawn: the title
// bar, the strip's buttons along the top with the current (middle) page's
// button joined to the page area, and the current page's own background,
// compared with tests/Display/scenes/tabframe.png headless and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen (tabframe-gtk.png
// is that screenshot, taken under Xvfb).
#include "tests/Frame/TabFrameScene.h"

#include "tests/Display/DisplayScene.h"

#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include <gtest/gtest.h>

namespace {

using lum_tabframe_test::TabFrameScene;

void Style(Cy_Object* object, std::initializer_list<std::pair<const char*, const char*>> values)
{
    for (const auto& [name, value] : values)
        EXPECT_EQ(object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
}

class TabFramePaint : public TabFrameScene {};

constexpr const char* kOrders =
    "<MainFrame titletext=\"Orders\"><TabFrame id=\"tabs\"><Frames>"
    "<TabFramePage id=\"open\" text=\"Open\"/>"
    "<TabFramePage id=\"shipped\" text=\"Shipped\"/>"
    "<TabFramePage id=\"returns\" text=\"Returns\"/>"
    "</Frames></TabFrame></MainFrame>";

TEST_F(TabFramePaint, ThreePagesUnderAMainFrame)
{
    Cy_ContainerCanvas* root = MakeWindow(360, 220, 0xFFF4F1EA);
    Cy_MainFrame* main = MakeShown(kOrders, Cy_Rect(0, 0, 360, 220), root);
    ASSERT_NE(main, nullptr);
    auto* frame = dynamic_cast<Cy_TabFrame*>(main->GetContentFrame());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetPageCount(), 3);
    if (auto* title = dynamic_cast<Cy_TitlebarForm*>(main->GetTitlebar()))
        Style(title, {{"background", "#2b4c7e"}, {"color", "#ffffff"}, {"font", "antialias 9 DejaVu Sans"}});
    Style(frame, {{"font", "antialias 9 DejaVu Sans"},
                  {"color", "#1b2a40"},
                  {"buttonbackground", "#dfe6ee"},
                  {"buttonborder", "1 solid #7a8ca0"},
                  {"buttonpadding", "3 10 3 10"},
                  {"tabborder", "1 solid #7a8ca0"}});
    const char* backgrounds[] = {"#fdf3e1", "#e6f2e6", "#f7e4e4"};
    // Each page holds a form of its own colour.
    for (int i = 0; i < 3; ++i) {
        Cy_ObjectPtrT<Cy_Form> form(new Cy_Form());
        form->SetPlatformGlobal(m_global);
        ASSERT_EQ(frame->GetPage(i)->SetMainForm(form.Get()), 0);
        ASSERT_EQ(frame->GetPage(i)->GetMainForm(), form.Get());
        Style(form.Get(), {{"background", backgrounds[i]}});
    }
    Cy_TabBase* tab = frame->GetTab();
    ASSERT_EQ(tab->SelectTab(1), 0);
    (void)main->OnRecalcLayout();
    (void)frame->OnRecalcLayout();
    PaintAll();
    EXPECT_EQ(frame->GetMainForm(), frame->GetPage(1));
    lum_display_test::ExpectScene(Presented(), "tabframe");
}

// A page with no form to show paints its own background under its text.
TEST_F(TabFramePaint, APageWithoutAFormShowsItsBackground)
{
    Cy_ContainerCanvas* root = MakeWindow(360, 220, 0xFFF4F1EA);
    Cy_MainFrame* main = MakeShown(kOrders, Cy_Rect(0, 0, 360, 220), root);
    ASSERT_NE(main, nullptr);
    auto* frame = dynamic_cast<Cy_TabFrame*>(main->GetContentFrame());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetPageCount(), 3);
    Style(frame->GetPage(1), {{"background", "#e6f2e6"}});
    ASSERT_EQ(frame->GetTab()->SelectTab(1), 0);
    (void)main->OnRecalcLayout();
    (void)frame->OnRecalcLayout();
    PaintAll();
    EXPECT_EQ(PixelAt(180, 160), 0xFFE6F2E6u);
}

}  // namespace
