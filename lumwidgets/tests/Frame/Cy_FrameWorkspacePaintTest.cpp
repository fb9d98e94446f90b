// The served workspace as it is drawn: the main frame's title bar, its
// menu bar over rows of a dataset, the three child frames with their
// served forms cascaded by "arrange", and the status bar, read back from
// the main frame's own window and compared with scenes/frame-workspace.png
// on the headless back end and, with LUM_WINDOW_BACKEND=gtk on an X
// display, on the screen (frame-workspace-gtk.png is such a screenshot,
// taken under Xvfb). Driven through the frames' script methods only, so
// that it runs the same on either back end.
#include "tests/Frame/WorkspaceRoad.h"

#include "tests/Form/FormScene.h"
#include "tests/Menu/MenuScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace lum_workspace_test;

void Style(Cy_Object* object, std::initializer_list<std::pair<const char*, const char*>> values)
{
    ASSERT_NE(object, nullptr);
    for (const auto& [name, value] : values)
        EXPECT_EQ(object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
}

class FrameWorkspacePaint : public WorkspaceRoad {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        WorkspaceRoad::SetUp();
    }

    static void DressTitle(Cy_FormBase* bar, const char* font)
    {
        auto* title = dynamic_cast<Cy_TitlebarForm*>(bar);
        ASSERT_NE(title, nullptr);
        Style(title, {{"background", "#2b4c7e"}, {"color", "#ffffff"}, {"font", font}});
        const char* marks[] = {"_", "o", "[]", "x"};
        int i = 0;
        for (Cy_Button* button :
             {title->GetMinButton(), title->GetRestoreButton(), title->GetMaxButton(), title->GetCloseButton()}) {
            const char* mark = marks[i++];
            if (button)
                Style(button, {{"background", "#dfe6ee"}, {"color", "#1b2a40"},
                               {"font", "antialias 7 DejaVu Sans"}, {"text", mark}});
        }
        (void)title->OnRecalcLayout();
    }

    // The menu's rows in a dataset of the main frame.
    void FillMenu()
    {
        ASSERT_NE(main->CreateInvisibleObject(Cy_XString("dsMenu"), Cy_XString("Dataset")), nullptr);
        auto* dataset = dynamic_cast<Cy_NormalDataset*>(main->GetDatasetObject(Cy_XString("dsMenu")));
        ASSERT_NE(dataset, nullptr);
        const std::string xml = lum_menu_test::MenuDataset(
            {{0, "File"}, {1, "Open"}, {0, "Window"}, {1, "Cascade"}, {1, "Tile"}, {0, "Help"}});
        Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
        ASSERT_TRUE(document->LoadXML(xml.c_str(), int(xml.size())));
        const Cy_XmlNode root(document->GetRootNode());
        ASSERT_GE(dataset->LoadDOM(&root, 1), 0);
        Cy_Component* menu = main->GetApplicationMenu();
        ASSERT_NE(menu, nullptr);
        Style(menu, {{"innerdataset", "dsMenu"}, {"font", "antialias 9 DejaVu Sans"}, {"color", "#1a202c"},
                     {"background", "#edf2f7"}, {"itembackground", "#edf2f7"}, {"itempadding", "0 10 0 10"}});
    }

    // The bars, the menu and the children in the colours of the scenes.
    void Dress()
    {
        DressTitle(main->GetTitlebar(), "antialias 9 DejaVu Sans");
        auto* status = dynamic_cast<Cy_StatusbarForm*>(main->GetStatusbar());
        ASSERT_NE(status, nullptr);
        Style(status, {{"background", "#e4e4e4"}, {"color", "#202020"}, {"font", "antialias 9 DejaVu Sans"}});
        (void)status->OnRecalcLayout();
        FillMenu();
        Style(main->GetContentFrame(), {{"background", "#c9d1da"}});
        for (const char* name : {"orders", "stock", "notes"}) {
            Cy_FrameBase* child = Frame(name);
            ASSERT_NE(child, nullptr);
            Style(child, {{"border", "1px solid #5a6b80"}});
            DressTitle(child->GetTitlebar(), "antialias 8 DejaVu Sans");
        }
        (void)main->OnRecalcLayout();
    }

    plat::WindowPixels Shown()
    {
        Cy_Window* window = main->GetFormWindow();
        main->GetComponentCanvas()->RedrawCanvas(4);
        window->UpdateWindow();
        Pump();
        plat::WindowPixels image;
        EXPECT_TRUE(plat::ReadWindowPixels(window->GetWindowHandle(), &image));
        return image;
    }
};

TEST_F(FrameWorkspacePaint, CascadedChildrenUnderTheMenu)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(Start("start.jadl", {"orders", "stock", "notes"}));
    Dress();
    auto* set = dynamic_cast<Cy_FrameSet*>(main->GetContentFrame());
    ASSERT_NE(set, nullptr);
    const Cy_Variant kind{Cy_XString("cascade")};
    Cy_Variant result;
    ASSERT_EQ(set->CallMethod(Cy_XString("arrange"), &kind, 1, result), 0);
    Pump();
    EXPECT_EQ(RectOf(Frame("notes")), Cy_Rect(40, 40, 400, 220));
    lum_form_test::ExpectFormScene(Shown(), "frame-workspace", "Frame");
}

// A title bar's button shows the theme's icon until the application gives
// it a text; an image the application sets on the button shows with the
// text.
TEST_F(FrameWorkspacePaint, ATitleButtonsTextTakesThePlaceOfTheThemesIcon)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(Start("start.jadl", {"orders"}));
    auto* title = dynamic_cast<Cy_TitlebarForm*>(main->GetTitlebar());
    ASSERT_NE(title, nullptr);
    Cy_Button* close = title->GetCloseButton();
    Cy_Button* minimise = title->GetMinButton();
    ASSERT_NE(close, nullptr);
    ASSERT_NE(minimise, nullptr);
    Cy_Picture* themes = close->ShownImage();
    ASSERT_NE(themes, nullptr) << "the default theme gives the close button its icon";
    Style(close, {{"text", "x"}});
    EXPECT_EQ(close->ShownImage(), nullptr);
    Style(minimise, {{"text", "_"}, {"image", "URL('theme://tb_close.png')"}});
    EXPECT_NE(minimise->ShownImage(), nullptr) << "the application's own image";
    Style(close, {{"text", ""}});
    EXPECT_EQ(close->ShownImage(), themes);
}

}  // namespace
