// The design grid end to end in a headless window, as the grid contents
// dialog drives it: a two-format document loaded, painted, a click on each
// kind of label cell answered by its event in order, a column resized by a
// drag on its divider, and the contents written back equal to the
// document but for the resized width.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "DesignGridScene_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace design_grid_end_to_end_test {

using namespace design_grid_test;
using design_grid_scene::DesignGridScene;

// Notes every event it hears into one shared log, by name.
class Logged : public Cy_Object {
public:
    Logged(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        m_log.push_back(m_name);
        last = info;
        return 0;
    }
    Cy_ObjectPtr last;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

// Runs on the headless back end with injected input, and once more on the
// GTK back end under xvfb-run with the clicks and the drag as real X input
// through xdotool.
class DesignGridEndToEnd : public DesignGridScene {
protected:
    void SetUp() override
    {
        DesignGridScene::SetUp();
        if (!IsSkipped() && OnX() && !HaveXInput())
            GTEST_SKIP() << "needs xdotool on the display";
    }
};

TEST_F(DesignGridEndToEnd, ClicksAndAResizeReachTheRealContents)
{
    const std::string document = Fixture("two_formats.xml");
    Build(360, 220, document, "f1");
    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<Logged>> listeners;
    for (const char* name : {"oncolselect", "onrowselect", "oncellselect", "onheadselect", "onbodyselect",
                             "onsummselect", "oncolresizing"}) {
        listeners.emplace_back(new Logged(log, name));
        grid->GetEventObject(Cy_XString(name))->AddHandler(listeners.back().Get(), CyEventHandler(&Logged::Handle));
    }
    PaintAll();
    if (OnX())
        LetTheWindowMap();
    CompareWith("design-end-to-end");

    const struct {
        int32_t band;
        int row, col;
    } clicks[] = {{-1, 0, 2}, {0, 1, 0}, {-1, 1, 4}, {0, 0, 4}, {-2, 0, 4}, {0, 0, 2}};
    for (size_t i = 0; i < std::size(clicks); ++i)
        ClickAt(CellCentre(clicks[i].band, clicks[i].row, clicks[i].col), [&] { return log.size() > i; });
    // The top-left label cell: current, and nothing fires.
    const int corner = IndexAt(grid->GetDesignHeadBand(), 0, 0);
    ClickAt(CellCentre(-1, 0, 0), [&] { return grid->m_current.m_nRow == -1 && grid->m_current.m_nCell == corner; });
    EXPECT_EQ(log, (std::vector<std::string>{"oncolselect", "onrowselect", "onheadselect", "onbodyselect",
                                             "onsummselect", "oncellselect"}));

    // Real column 1 (design column 2) 20 pixels wider. The press selects
    // the column label it lands in, as any press does, before the drag.
    log.clear();
    DragBy(ColumnDivider(2), 20, [&] { return log.size() >= 2; });
    ASSERT_EQ(log, (std::vector<std::string>{"oncolselect", "oncolresizing"}));
    auto* info = dynamic_cast<Cy_GridFormatChangedEventInfo*>(listeners.back()->last.Get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kReason).ToInt32(), 22);
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kIndex).ToInt32(), 1);
    const int32_t width = info->GetField(Cy_GridFormatChangedEventInfo::kNewvalue).ToInt32();
    EXPECT_NEAR(width, 90, 1);

    std::string expected = Fixture("two_formats_saved.txt");
    const std::string before = "<Column size=\"70\" />";
    ASSERT_NE(expected.find(before), std::string::npos);
    expected.replace(expected.find(before), before.size(), "<Column size=\"" + std::to_string(width) + "\" />");
    EXPECT_EQ(Str(grid->getRealContents()), expected);
}

// The same picture on each window back end: scripts/test.sh runs this
// suite once more on the GTK back end under xvfb-run.
class DesignGridScenes : public DesignGridScene {};

TEST_F(DesignGridScenes, TheTwoFormatDocumentAsShown)
{
    Build(360, 220, Fixture("two_formats.xml"), "f1");
    PaintAll();
    CompareWith("design-end-to-end");
}

}  // namespace design_grid_end_to_end_test
