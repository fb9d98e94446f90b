// The grid end to end, as a served application shows a large table: the
// form of rows.xfdl (a grid bound to dsRows, its Formats holding a number
// cell in a fixed left column, a currency, a date and a text-mask cell)
// asks the serving peer on 127.0.0.1 for 100,000 rows (id, name, amount,
// day, code) by transaction, in SSV and in the binary format. The wheel
// and the scroll bar, driven through the headless window layer, bring row
// 50,000 to the top; the top row, the texts the visible rows show and the
// window (scenes/endtoend.png; endtoend-gtk.png is the same scene taken
// under Xvfb) are checked. A second transaction that delivers 1,000 rows
// more, announced as rows appended (load reason 1), must leave the rows
// on screen alone: the new rows lie below the view.
#include "GridServedRows.h"

#include "lumsheet/Registration/Cy_SheetLoadTime.h"
#include "lumsheet/Core/Cy_Grid.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace road = cy_transaction_road;
using lumtest::ScriptedHttpPeer;

constexpr int kRows = 100000;
constexpr int kMore = 1000;

std::string Folder() { return std::string(LUM_ENGINE_SOURCE_DIR) + "lumsheet/tests/EndToEnd/"; }

using grid_served_rows::ReadFile;

// What row i of the server's table holds, as the server writes it.
struct Row {
    int32_t id;
    std::string name, amount, day, code;
};

Row ServerRow(int i)
{
    char amount[32], day[16], code[16];
    std::snprintf(amount, sizeof amount, "%d.%02d", i * 3, i % 100);
    std::snprintf(day, sizeof day, "2024%02d%02d", i % 12 + 1, i % 28 + 1);
    std::snprintf(code, sizeof code, "%06d", (i * 7919) % 1000000);
    return {i, "item " + std::to_string(i), amount, day, code};
}

// The server's answers, written once for the program: the table's first
// 100,000 rows as the server's dataset "out" in SSV and in the binary
// envelope, and in SSV with 1,000 rows more.
struct Answers {
    std::string ssv, bin, moreSsv;
};

const Answers& ServerAnswers()
{
    static const Answers answers = [] {
        Cy_ObjectPtrT<Cy_NormalDataset> out(new Cy_NormalDataset);
        out->SetName(Cy_XString("out"));
        out->AddColumn(Cy_XString("id"), CY_COLTYPE_INT, 4, 0);
        out->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
        out->AddColumn(Cy_XString("amount"), CY_COLTYPE_BIGDECIMAL, 16, 0);
        out->AddColumn(Cy_XString("day"), CY_COLTYPE_DATE, 8, 0);
        out->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 6, 0);
        auto append = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                const Row row = ServerRow(i);
                const int at = out->AppendRow(CY_ROWTYPE_NORMAL);
                out->SetColumn(at, 0, Cy_Variant(row.id));
                out->SetColumn(at, 1, Cy_Variant(Cy_XString(row.name.c_str())));
                out->SetColumn(at, 2, Cy_Variant(Cy_XString(row.amount.c_str())));
                out->SetColumn(at, 3, Cy_Variant(Cy_XString(row.day.c_str())));
                out->SetColumn(at, 4, Cy_Variant(Cy_XString(row.code.c_str())));
            }
        };
        auto write = [&](bool binary) {
            Cy_VariableArray variables;
            Cy_DatasetArray datasets;
            (void)datasets.Add("out", out.Get());
            Cy_Buffer bytes;
            if (binary)
                (void)CyBinStreamSave(variables, datasets, bytes, 65001, 0);
            else
                (void)CySsvStreamSave(variables, datasets, bytes, 65001, 0);
            return road::Bytes(bytes);
        };
        Answers made;
        append(0, kRows);
        made.ssv = write(false);
        made.bin = write(true);
        append(kRows, kRows + kMore);
        made.moreSsv = write(false);
        return made;
    }();
    return answers;
}

// The texts a body row shows, cell by cell.
std::vector<std::string> Shown(Cy_Grid& grid, int row)
{
    std::vector<std::string> texts;
    for (int cell = 0; cell < grid.GetBodyBand()->Count(); ++cell)
        texts.push_back(road::Text(grid.GetCellDispText(grid.GetBodyBand()->Get(cell), row, 0, 0, 1)));
    return texts;
}

// What the grid did at each announcement of appended rows (load reason
// 1), noted by a handler that runs after the grid's own: the rows it will
// repaint, its current row, and whether its rows on screen were marked
// for painting. After each note the window counts as painted, so that
// the next note sees only what that announcement asked for.
class AppendProbe : public Cy_Object {
public:
    int32_t OnLoad(const Cy_Object*, Cy_Object* info)
    {
        const auto* load = dynamic_cast<Cy_DSLoadEventInfo*>(info);
        if (!load || load->reason != 1 || !grid)
            return 0;
        ranges.push_back(grid->m_rangesRedraw);
        currentRows.push_back(grid->m_current.m_nRow);
        RECT dirty{};
        bodyDirty.push_back(GetUpdateRect(window, &dirty, FALSE) && dirty.left < body.right && body.left < dirty.right &&
                            dirty.top < body.bottom && body.top < dirty.bottom);
        (void)ValidateRect(window, nullptr);
        return 0;
    }

    Cy_Grid* grid = nullptr;
    HWND window = nullptr;
    RECT body{};  // the grid's rows in window coordinates, the bar left out
    std::vector<std::vector<int32_t>> ranges;
    std::vector<int32_t> currentRows;
    std::vector<bool> bodyDirty;
};

// A window holding the form of rows.xfdl with the component and grid
// libraries loaded by name, the process's load managers started and the
// peer serving the answers.
class GridEndToEnd : public grid_served_rows::ServedRowsScene {
protected:
    GridEndToEnd() : ServedRowsScene(Folder(), "rows.xfdl", "/tmp/lum-gridroad-XXXXXX") {}

    std::string Calls() { return Variable("calls"); }

    // The form's transaction for the served file at path, sent in format
    // (0 XML, 1 binary, 2 SSV), run until its callback; what it told.
    std::string Fetch(const std::string& path, int32_t format)
    {
        (void)form->SetVariable(Cy_XString("calls"), Cy_Variant(Cy_XString("")));
        const Cy_Variant arguments[] = {Cy_Variant(Cy_XString(peer.Url(path).c_str())), Cy_Variant(format)};
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("fetch"), arguments, 2, result), 0);
        EXPECT_TRUE(road::RunUntil([&] { return !Calls().empty(); }, 60000));
        road::RunPending();
        return Calls();
    }

    // The bar's thumb dragged to pos, as its track bar reports a drag.
    static void Track(Cy_ScrollBar* bar, int32_t pos)
    {
        Cy_ScrollEventInfo* own = bar->GetScrollEventInfo();
        ASSERT_NE(own, nullptr);
        (void)bar->GetScrollInfo(*own);
        own->SetType(12, "track");
        own->pos = pos;
        (void)bar->SetScrollInfo(*own);
        bar->FireScrollEvent();
    }

    static Cy_Rect OnWindow(Cy_Component* part)
    {
        Cy_Rect shown;
        (void)part->GetCanvasRect(shown, CY_COORD_ROOTWINDOW);
        return shown;
    }

    // The bar's parts in colours of their own, as a theme would give.
    static void ColourBar(Cy_ScrollBar* bar)
    {
        for (const auto& [part, colour] : {std::pair<Cy_Component*, const char*>{bar, "#d8dde3"},
                                           {bar->GetTrackBar(), "#5a6470"},
                                           {bar->GetDecButton(), "#9aa5b1"},
                                           {bar->GetIncButton(), "#9aa5b1"}})
            EXPECT_EQ(part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(colour))), 0);
    }
};

// What row 50,000 shows: the number grouped, the amount as currency (the
// C locale groups no money), the day through its mask, the code through
// the text mask.
const std::vector<std::string> kRow50000 = {"50,000", "item 50000", "150000.00", "21.09.2024", "95-0000"};

// Binary on the wire: the rows land, each cell laid out by its cell.
TEST_F(GridEndToEnd, AHundredThousandBinaryRowsReachTheGrid)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutFile("/data/rows.bin", ServerAnswers().bin));
    Cy_Grid* grid = Build();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Fetch("/data/rows.bin", 1), "rows|0|SUCCESS;");
    ASSERT_EQ(Rows()->GetRowCount(), kRows);
    EXPECT_EQ(grid->m_nRowCount, kRows);
    EXPECT_EQ(Shown(*grid, 50000), kRow50000);
    EXPECT_EQ(Shown(*grid, kRows - 1), (std::vector<std::string>{"99,999", "item 99999", "299997.99", "12.04.2024",
                                                                 "89-2081"}));
}

// SSV on the wire, then the user's way down: the thumb dragged, the bar's
// down button, two wheel turns; then 1,000 rows more.
class GridEndToEndPaint : public GridEndToEnd {};

TEST_F(GridEndToEndPaint, ScrolledToRowFiftyThousandAndAppendedBelowTheView)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutFile("/data/rows.ssv", ServerAnswers().ssv));
    ASSERT_TRUE(peer.PutFile("/data/more.ssv", ServerAnswers().moreSsv));
    Cy_Grid* grid = Build();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Fetch("/data/rows.ssv", 2), "rows|0|SUCCESS;");
    ASSERT_EQ(grid->m_nRowCount, kRows);
    Cy_ScrollBar* bar = grid->GetVScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsVisible());
    ColourBar(bar);
    PaintAll();

    Track(bar, 49993);
    Pump();
    EXPECT_EQ(grid->m_scroll.m_nTopRow, 49993);
    const Cy_Rect down = OnWindow(bar->GetIncButton());
    const int x = (down.left + down.right) / 2, y = (down.top + down.bottom) / 2;
    plat::headless::MouseMove(x, y);
    plat::headless::MouseDown(x, y);
    Pump();
    plat::headless::MouseUp(x, y);
    Pump();
    EXPECT_EQ(grid->m_scroll.m_nTopRow, 49994);
    const Cy_Rect rows = OnWindow(grid);
    for (int turn = 0; turn < 2; ++turn) {
        plat::headless::MouseMove(rows.left + 100, rows.top + 80);
        plat::headless::MouseWheel(rows.left + 100, rows.top + 80, -120);
        Pump();
    }
    ASSERT_EQ(grid->m_scroll.m_nTopRow, 50000);
    Cy_ScrollEventInfo range;
    (void)bar->GetScrollInfo(range);
    EXPECT_EQ(range.pos, 50000);
    EXPECT_EQ(Shown(*grid, grid->m_scroll.m_nTopRow), kRow50000);
    EXPECT_EQ(Shown(*grid, 50001), (std::vector<std::string>{"50,001", "item 50001", "150003.01", "22.10.2024",
                                                             "95-7919"}));
    PaintAll();
    CompareWith("endtoend");

    // The second answer holds the same rows and 1,000 more. The
    // transaction empties the dataset before the load starts; the dataset
    // then shows the answer's first 100,000 rows at once and the rest as
    // appended: the grid, told of rows appended (load reason 1), notes
    // their range. What the grid did is noted as each announcement
    // arrives.
    Cy_ObjectPtrT<AppendProbe> probe(new AppendProbe);
    probe->grid = grid;
    probe->window = Window()->GetWindowHandle();
    const Cy_Rect body = OnWindow(grid);
    const Cy_Rect track = OnWindow(bar);
    probe->body = RECT{body.left, body.top, track.left, body.bottom};
    Rows()->GetEventObject(CY_DSEVENT_ONLOAD, 1)->AddHandler(probe.Get(), CyEventHandler(&AppendProbe::OnLoad));
    ASSERT_EQ(Rows()->SetProperty(Cy_XString("firefirstcount"), Cy_Variant(int32_t(kRows))), 0);
    ASSERT_EQ(Rows()->SetProperty(Cy_XString("firenextcount"), Cy_Variant(int32_t(kMore))), 0);
    EXPECT_EQ(Fetch("/data/more.ssv", 2), "rows|0|SUCCESS;");
    // The grid let the emptied rows go when the load started, so the first
    // 100,000 rows are new to it: their range (first row, count less one)
    // is noted and the rows in view are painted again, whatever the answer
    // holds in them. Then the range of the 1,000 is noted after it (no
    // paint came between), and the current row stays.
    ASSERT_EQ(probe->ranges.size(), 2u);
    EXPECT_EQ(probe->ranges[0], (std::vector<int32_t>{0, kRows - 1}));
    EXPECT_EQ(probe->ranges[1], (std::vector<int32_t>{0, kRows - 1, kRows, kMore - 1}));
    EXPECT_TRUE(probe->bodyDirty[0]);
    EXPECT_EQ(probe->currentRows[1], probe->currentRows[0]);
    // The load's end lays the grid out afresh over all the rows.
    EXPECT_EQ(grid->m_nRowCount, kRows + kMore);
    Rows()->GetEventObject(CY_DSEVENT_ONLOAD, 1)->RemoveHandler(probe.Get());
}

}  // namespace
