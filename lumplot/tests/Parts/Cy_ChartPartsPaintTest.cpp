// The title and the legend on a chart a form shows: measured, placed where
// the chart layout puts them (placed here by the test, by their boxes),
// drawn across and turned, and clicked through the window.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "tests/Chart/ChartScene.h"

#include "lumbase/object/Cy_EventObject.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes the name of its event, and the point its info read, in a log.
class EventNote : public Cy_Object {
public:
    EventNote(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        Cy_Variant x;
        (void)info->GetProperty(Cy_XString("canvasX"), x);
        m_log.push_back(m_name + "@" + x.ToString().GetString());
        kept = info;
        return 0;
    }
    Cy_ObjectPtr kept;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

const char kFormats[] =
    "<Formats><Format id=\"default\">"
    "<ChartTitle id=\"title\" text=\"Sales\" subtext=\"2026\" background=\"#dce6f2\" color=\"#1a3a5c\" font=\"bold 12 DejaVu Sans\""
    " subcolor=\"#6a7a8a\" subfont=\"9 DejaVu Sans\" padding=\"2 4 2 4\"/>"
    "<ChartLegend id=\"legend\" background=\"#ffffff\" border=\"1px solid #8896a4\" padding=\"3\""
    " itemfont=\"9 DejaVu Sans\" itemcolor=\"#333333\" itemborder=\"1px solid #d0d6dc\" itempadding=\"1 2 1 2\"/>"
    "<ChartSeriesSet id=\"seriesset\"><ChartSeries id=\"north\" label=\"North\"/>"
    "<ChartSeries id=\"south\" label=\"South\"/></ChartSeriesSet>"
    "</Format></Formats>";

class ChartPartsPaint : public chart_scene::ChartScene {
protected:
    std::string ChartElement(const char* id, int left)
    {
        return std::string("<Chart id=\"") + id + "\" left=\"" + std::to_string(left) +
               "\" top=\"8\" width=\"148\" height=\"112\" background=\"#f8f9fb\" font=\"10 DejaVu Sans\">" +
               kFormats + "</Chart>";
    }

    // Measures the title and the legend in the chart's client area and
    // moves them to their boxes: the title on its side, the legend at the
    // bottom across or on the right, top.
    void Place(Cy_Chart& chart, const char* titleSide, const char* legendSide)
    {
        Cy_ChartTitle* title = chart.GetTitle();
        Cy_ChartLegend* legend = chart.GetLegend();
        ASSERT_TRUE(title && legend);
        (void)title->SetProperty(Cy_XString("location"), Cy_Variant(Cy_XString(titleSide)));
        (void)legend->SetProperty(Cy_XString("location"), Cy_Variant(Cy_XString(legendSide)));
        const Cy_Rect client(0, 0, 148, 112);
        PartBox t, l;
        ASSERT_EQ(title->MeasureTitleBox(client, &t), 1);
        ASSERT_EQ(legend->MeasureLegendBox(client, &l), 1);
        const int32_t tw = cy_chart_box_width(&t), th = cy_chart_box_height(&t);
        const int32_t lw = cy_chart_box_width(&l), lh = cy_chart_box_height(&l);
        const std::string side(titleSide);
        Cy_Rect titleAt = side == "top"    ? Cy_Rect((148 - tw) / 2, 0, (148 - tw) / 2 + tw, th)
                          : side == "left" ? Cy_Rect(0, (112 - th) / 2, tw, (112 - th) / 2 + th)
                                           : Cy_Rect(148 - tw, (112 - th) / 2, 148, (112 - th) / 2 + th);
        const Cy_Rect legendAt = std::string(legendSide) == "bottom"
                                     ? Cy_Rect((148 - lw) / 2, 112 - lh, (148 - lw) / 2 + lw, 112)
                                     : Cy_Rect(148 - lw, 0, 148, lh);
        title->MovePosition(titleAt);
        legend->MovePosition(legendAt);
    }

    void Listen(Cy_Component& part, std::initializer_list<const char*> events)
    {
        for (const char* name : events) {
            Cy_Variant made;
            ASSERT_EQ(part.GetProperty(Cy_XString(name), made), 0) << name;
            auto* event = dynamic_cast<Cy_EventObject*>(made.ToObject());
            ASSERT_NE(event, nullptr) << name;
            m_notes.emplace_back(new EventNote(name, log));
            event->AddHandler(m_notes.back().Get(), CyEventHandler(&EventNote::Handle));
        }
    }

    // Far enough apart in time that no press makes a double click.
    void Click(int x, int y, int releaseX, int releaseY)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseDown(x, y);
        Pump();
        plat::headless::MouseUp(releaseX, releaseY);
        Pump();
    }

    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<EventNote>> m_notes;
};

// The same scene with input injected through the headless window layer;
// not one of the painting scenes the GTK back end runs again.
class ChartPartsInput : public ChartPartsPaint {};

}  // namespace

// Across on top with the legend's series side by side under the plot;
// turned by 270 degrees on the left and by 90 on the right, the legend
// stacked on the right. The markers are not drawn yet: their place stays
// free beside each label.
TEST_F(ChartPartsPaint, TitlesAcrossAndTurnedWithTheirLegends)
{
    Build(472, 128, ChartElement("top", 8) + ChartElement("left", 162) + ChartElement("right", 316));
    for (auto [id, titleSide, legendSide] : {std::tuple{"top", "top", "bottom"}, {"left", "left", "right"},
                                             {"right", "right", "bottom"}}) {
        Cy_Chart* chart = Chart(id);
        ASSERT_NE(chart, nullptr) << id;
        Place(*chart, titleSide, legendSide);
    }
    // Aligned left, a title turned by 270 degrees starts at the bottom of
    // its band, one turned by 90 at the top.
    for (const char* id : {"left", "right"}) {
        Cy_ChartTitle* title = Chart(id)->GetTitle();
        (void)title->SetProperty(Cy_XString("size"), Cy_Variant(Cy_XString("80")));
        (void)title->SetProperty(Cy_XString("align"), Cy_Variant(Cy_XString("left")));
    }
    Place(*Chart("left"), "left", "right");
    Place(*Chart("right"), "right", "bottom");
    PaintAll();
    CompareWith("Parts", "titles-legends");
}

TEST_F(ChartPartsInput, APressAndAReleaseInsideClick)
{
    Build(164, 128, ChartElement("top", 8));
    Cy_Chart* chart = Chart("top");
    ASSERT_NE(chart, nullptr);
    Place(*chart, "top", "bottom");
    PaintAll();
    Cy_ChartTitle* title = chart->GetTitle();
    Cy_ChartLegend* legend = chart->GetLegend();
    Listen(*title, {"onlbuttondown", "onlbuttonup", "onclick"});
    Listen(*legend, {"onlbuttondown", "onlbuttonup", "onclick"});
    const Cy_Rect t = title->GetRect(), l = legend->GetRect();
    const int tx = 8 + t.left + 10, ty = 8 + t.top + 5;
    const int lx = 8 + l.left + 10, ly = 8 + l.top + 5;

    Click(tx, ty, tx, ty);
    EXPECT_EQ(log, (std::vector<std::string>{"onlbuttondown@10", "onlbuttonup@10", "onclick@10"}));
    // The info a handler kept no longer reads the message that is gone.
    Cy_Variant x;
    ASSERT_EQ(m_notes[2]->kept->GetProperty(Cy_XString("canvasX"), x), 0);
    EXPECT_EQ(x.ToInt32(), -1);

    // A release outside the part clicks nothing, and leaves it unpressed:
    // a later release over it without a press of its own clicks nothing
    // either.
    log.clear();
    Click(tx, ty, 160, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"onlbuttondown@10", "onlbuttonup@" + std::to_string(160 - 8 - t.left)}));
    EXPECT_EQ(title->GetMouseStatus().status, ChartPartMouse::kNormal);
    log.clear();
    Click(lx, ly, tx, ty);
    EXPECT_EQ(log, (std::vector<std::string>{"onlbuttondown@10", "onlbuttonup@" + std::to_string(tx - 8 - l.left)}));

    log.clear();
    Click(lx, ly, lx, ly);
    EXPECT_EQ(log, (std::vector<std::string>{"onlbuttondown@10", "onlbuttonup@10", "onclick@10"}));

    // With enableevent off nothing fires; the press still counts.
    log.clear();
    ASSERT_EQ(title->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    Click(tx, ty, tx, ty);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(title->GetMouseStatus().previous, ChartPartMouse::kPressed);
}
