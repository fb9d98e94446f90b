// The Chart as a form shows it: a chart element of a definition, its
// canvas in the form's, its background, its text and, when focused, the
// focus rectangle one pixel inside; compared with the reference image.
#include "lumplot/Chart/Cy_Chart.h"

#include "ChartScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ChartPaint : public chart_scene::ChartScene {};

constexpr char kStyle[] = R"( background="#ffffff" color="#1a202c" font="antialias 11 DejaVu Sans")";

}  // namespace

TEST_F(ChartPaint, AChartShowsItsBackgroundTextAndFocus)
{
    Build(240, 80,
          std::string(R"(<Chart id="plain" left="8" top="8" width="108" height="64" text="Sales")") + kStyle + "/>" +
              R"(<Chart id="focused" left="124" top="8" width="108" height="64" text="Focused" align="left top")" +
              kStyle + "/>");
    Cy_Chart* plain = Chart("plain");
    Cy_Chart* focused = Chart("focused");
    ASSERT_TRUE(plain && focused);
    // Its canvas holds the detail overlay and the x axis's scroll bar.
    EXPECT_NE(plain->GetChildObject("detail"), nullptr);
    EXPECT_NE(plain->GetChildObject("xaxisscroll"), nullptr);
    Cy_Variant scroll;
    ASSERT_EQ(plain->GetProperty(Cy_XString("xaxisscroll"), scroll), 0);
    EXPECT_EQ(scroll.Deref().ToObject(), plain->GetChildObject("xaxisscroll"));

    focused->focusStatus = CY_STATUS_FOCUSED;
    PaintAll();
    CompareWith("Chart", "charts");
}
