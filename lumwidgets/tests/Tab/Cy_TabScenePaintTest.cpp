// The script Tab on screen, one scene per tab position: a form definition
// with a Tab of three pages, each holding a button, the second selected,
// compared with tests/Tab/scenes/tab-<position>.png (on the GTK back end
// too, where the screenshot must match the same file).
#include "lumwidgets/Tab/Cy_Tab.h"

#include "tests/Form/FormScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lum_form_test;

class TabFormPaint : public FormScene {
protected:
    void Show(const std::string& position)
    {
        std::string pages;
        const char* titles[] = {"General", "Details", "Notes"};
        for (int i = 0; i < 3; ++i)
            pages += "<Tabpage id=\"p" + std::to_string(i) + "\" text=\"" + titles[i] +
                     "\" background=\"#ffffff\"><Layout><Button id=\"b" + std::to_string(i) +
                     "\" left=\"16\" top=\"16\" width=\"90\" height=\"26\" text=\"" + titles[i] +
                     "\" font=\"antialias 11 DejaVu Sans\" border=\"1px solid #4a5568\" background=\"#edf2f7\"/>"
                     "</Layout></Tabpage>";
        Build(300, 200,
              "<Tab id=\"t\" left=\"10\" top=\"10\" width=\"280\" height=\"180\" tabindex=\"1\" tabposition=\"" +
                  position +
                  "\" background=\"#ffffff\" border=\"1px solid #4a5568\" buttonborder=\"1px solid #4a5568\" "
                  "buttonbackground=\"#e2e8f0\" buttonpadding=\"2 6\" font=\"antialias 11 DejaVu Sans\" "
                  "color=\"#1a202c\"><Tabpages>" +
                  pages + "</Tabpages></Tab>");
        auto* tab = Get<Cy_Tab>("t");
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->GetTabPageCount(), 3);
        EXPECT_EQ(tab->GetTabIndex(), 1);
        ASSERT_NE(Get<Cy_Button>("b1", tab->TabpageAt(1)), nullptr);
        EXPECT_EQ(tab->TabpageAt(1)->IsVisible(), 1);
        EXPECT_EQ(tab->TabpageAt(0)->IsVisible(), 0);
        PaintAll();
        ExpectFormScene(Presented(), "tab-" + position, "Tab");
    }
};

TEST_F(TabFormPaint, Top) { Show("top"); }
TEST_F(TabFormPaint, Left) { Show("left"); }
TEST_F(TabFormPaint, Right) { Show("right"); }
TEST_F(TabFormPaint, Bottom) { Show("bottom"); }

}  // namespace
