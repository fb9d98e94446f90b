// What the list box paints, read back from the window: each row in its
// state's item style (normal, selected, hovered), the focus mark only on
// the index row of a focused list, rows cut at the client bottom with the
// vertical bar beside them, and a multiple selection. The scene is
// compared with scenes/listbox.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen (scenes/
// listbox-gtk.png is such a screenshot, taken under Xvfb); a scene that
// differs writes what the window showed to listbox-actual.png in the
// working folder.
#include "lumwidgets/List/Cy_ListBox.h"

#include "tests/Button/ButtonScene.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_button_test;

namespace {

constexpr uint32_t kBack = 0xFFF4F1EA;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kSelected = 0xFF2B6CB0;
constexpr uint32_t kHover = 0xFFE2E8F0;

std::string Rows(int count)
{
    const char* names[] = {"Apple", "Apricot", "Banana", "Cherry", "Damson", "Elderberry", "Fig", "Grape"};
    std::string xml = "&lt;Dataset&gt;&lt;ColumnInfo&gt;&lt;Column id=&quot;code&quot; type=&quot;STRING&quot; "
                      "size=&quot;4&quot;/&gt;&lt;Column id=&quot;data&quot; type=&quot;STRING&quot; "
                      "size=&quot;20&quot;/&gt;&lt;/ColumnInfo&gt;&lt;Rows&gt;";
    for (int i = 0; i < count; ++i)
        xml += "&lt;Row&gt;&lt;Col id=&quot;code&quot;&gt;" + std::to_string(i) +
               "&lt;/Col&gt;&lt;Col id=&quot;data&quot;&gt;" + names[i % 8] + "&lt;/Col&gt;&lt;/Row&gt;";
    return xml + "&lt;/Rows&gt;&lt;/Dataset&gt;";
}

class ListBoxPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        const std::string look =
            R"( codecolumn="code" datacolumn="data" itemheight="20" font="antialias 11 DejaVu Sans")"
            R"( color="#1a202c" align="left middle" itempadding="0 6 0 6" border="1px solid #4a5568")"
            R"( background="#ffffff" style="itembackground:#ffffff; :selected{itembackground:#2b6cb0;color:#ffffff})"
            R"( :mouseover{itembackground:#e2e8f0}")";
        const std::string layout =
            R"(<ListBox id="single" left="8" top="8" width="130" height="90" index="1" innerdataset=")" + Rows(8) +
            "\"" + look + "/>" +
            R"(<ListBox id="multi" left="150" top="8" width="130" height="90" multiselect="true" innerdataset=")" +
            Rows(4) + "\"" + look + "/>";
        Build(290, 106, layout);
        Cy_ListBox* multi = Get<Cy_ListBox>("multi");
        multi->SetSelect(0, 1);
        multi->SetSelect(2, 1);
        multi->SetMouseOverIndex(3);
        // The bar's parts in colours of their own, as a theme would give.
        Cy_ScrollBar* bar = Get<Cy_ListBox>("single")->GetVScrollBar();
        for (const auto& [part, colour] : {std::pair<Cy_Component*, const char*>{bar, "#d8dde3"},
                                           {bar->GetTrackBar(), "#5a6470"},
                                           {bar->GetDecButton(), "#9aa5b1"},
                                           {bar->GetIncButton(), "#9aa5b1"}})
            ASSERT_EQ(part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(colour))), 0);
        (void)Get<Cy_ListBox>("single")->SetFocus();
        Pump();
        PaintAll();
    }

    // The window point of a spot in a row of box: dx from the row's left,
    // dy from its top.
    static Cy_Point At(Cy_ListBox* box, int row, int dx, int dy)
    {
        Cy_Point centre;
        (void)box->IndexToPos(row, centre);
        const Cy_Point window = box->Component2Window(centre);
        const Cy_Rect client = box->GetRect();
        return Cy_Point(client.left + 1 + dx, window.y - 10 + dy);
    }
};

TEST_F(ListBoxPaint, RowsInTheirStatesWithTheFocusMarkAndTheBar)
{
    Cy_ListBox* single = Get<Cy_ListBox>("single");
    Cy_ListBox* multi = Get<Cy_ListBox>("multi");
    ASSERT_TRUE(single->IsFocused());
    ASSERT_TRUE(single->GetVScrollBar()->IsEnabled()) << "8 rows of 20 in 88 pixels need the bar";

    // Row 0 normal, row 1 the index: selected, with the focus mark one
    // pixel inside its rectangle (dotted: some of its top line is not
    // the selection colour).
    Cy_Point p = At(single, 0, 3, 10);
    EXPECT_EQ(PixelAt(p.x, p.y), kWhite);
    p = At(single, 1, 3, 10);
    EXPECT_EQ(PixelAt(p.x, p.y), kSelected);
    int marked = 0;
    for (int dx = 2; dx < 40; ++dx) {
        const Cy_Point line = At(single, 1, dx, 1);
        marked += PixelAt(line.x, line.y) != kSelected;
    }
    EXPECT_GT(marked, 0) << "the focus mark on the index row";

    // The multiple selection: rows 0 and 2 selected, 3 hovered; an
    // unfocused list draws no mark.
    EXPECT_EQ(PixelAt(At(multi, 0, 3, 10).x, At(multi, 0, 3, 10).y), kSelected);
    EXPECT_EQ(PixelAt(At(multi, 1, 3, 10).x, At(multi, 1, 3, 10).y), kWhite);
    EXPECT_EQ(PixelAt(At(multi, 2, 3, 10).x, At(multi, 2, 3, 10).y), kSelected);
    EXPECT_EQ(PixelAt(At(multi, 3, 3, 10).x, At(multi, 3, 3, 10).y), kHover);
    for (int dx = 2; dx < 40; ++dx) {
        const Cy_Point line = At(multi, 0, dx, 1);
        EXPECT_EQ(PixelAt(line.x, line.y), kSelected) << dx;
    }
    // The bar at the right edge, its thumb at the top for position 0.
    const Cy_Rect box = single->GetRect();
    const Cy_Rect bar = single->GetVScrollBar()->GetRect();
    EXPECT_EQ(bar.Height(), box.Height() - 2);
    EXPECT_LT(At(single, 1, 3, 10).x, box.right - 1 - bar.Width());
    // Below the last row of the short list: its background only.
    EXPECT_EQ(PixelAt(At(multi, 4, 3, 5).x, At(multi, 4, 3, 5).y), kWhite);
    EXPECT_EQ(PixelAt(2, 2), kBack);

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/List/scenes/listbox.png";
    if (const char* save = std::getenv("LUM_LISTBOX_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("listbox-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in listbox-actual.png";
    }
}

}  // namespace
