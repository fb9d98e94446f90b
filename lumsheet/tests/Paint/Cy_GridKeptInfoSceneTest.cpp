// Event infos a handler keeps past their firing, on a grid in a window
// worked by injected input: read back after the message is gone, after the
// grid scrolled and moved, and after the form is destroyed, they report
// what the firing saw, whether the handler read them while they fired or
// not.
#include "GridRowsScene.h"
#include "../Core/GridInputFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumdata/Cy_FilteredDataset.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Columns of 40, 80 and 70 at the grid's (10, 10) in the window; a head
// row of 24, body rows of 22, a summary row of 22 at the bottom.
constexpr char kKeptGrid[] = R"(<Grid id="grid" left="10" top="10" width="220" height="150"><Formats><Format id="default">
<Columns><Col size="40"/><Col size="80"/><Col size="70"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/><Row band="summ" size="22"/></Rows>
<Band id="head" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="id"/><Cell col="1" text="name"/><Cell col="2" text="amount"/></Band>
<Band id="body" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/></Band>
<Band id="summ" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="sum"/><Cell col="1"/><Cell col="2"/></Band>
</Format></Formats></Grid>)";

std::string Text(Cy_Object* info, const char* name)
{
    Cy_Variant value;
    if (info->GetProperty(Cy_XString(name), value) != 0)
        return "<none>";
    return grid_scene::Str(value.Deref().ToString());
}

// A handler that keeps every info it is handed and, when told to, reads
// the named properties while the info fires.
class Keeper : public Cy_Object {
public:
    Keeper(std::vector<const char*> names, bool readWhileFiring) : m_names(std::move(names)), m_read(readWhileFiring)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        kept.emplace_back(info);
        if (m_read)
            during.push_back(Read(info));
        return 0;
    }
    std::map<std::string, std::string> Read(Cy_Object* info) const
    {
        std::map<std::string, std::string> values;
        for (const char* name : m_names)
            values[name] = Text(info, name);
        return values;
    }
    std::vector<Cy_ObjectPtr> kept;
    std::vector<std::map<std::string, std::string>> during;

private:
    std::vector<const char*> m_names;
    bool m_read;
};

class GridKeptInfo : public grid_scene::GridRowsScene {
protected:
    Cy_Grid* BuildGrid() { return BuildRows(30, kKeptGrid, 240, 170); }
};

using Values = std::map<std::string, std::string>;
struct Case {
    const char* event;
    void (*act)();
    Values expected;
};

// With the grid's rows in descending order of id, the window point
// (60, 60), the grid's (50, 50), is body row 1: dataset row 28, cell 1.
const Case kCases[] = {
    {"onlbuttondown", [] { plat::headless::MouseDown(60, 60); plat::headless::MouseUp(60, 60); },
     {{"row", "28"}, {"cell", "1"}, {"col", "1"}, {"subrow", "0"}, {"pivotindex", "0"},
      {"clientX", "50"}, {"clientY", "50"}, {"canvasX", "50"}, {"button", "lbutton"}}},
    // A hover over the third body row (window 100, 82 is the grid's 90, 72).
    {"onmousemove", [] { plat::headless::MouseMove(100, 82); },
     {{"row", "27"}, {"cell", "1"}, {"col", "1"}, {"subrow", "0"}, {"pivotindex", "0"},
      {"clientX", "90"}, {"clientY", "72"}, {"button", "none"}}},
    {"oncellclick", [] { plat::headless::Click(70, 67); },
     {{"row", "28"}, {"cell", "1"}, {"col", "1"}, {"subrow", "0"}, {"pivotindex", "0"},
      {"clientX", "60"}, {"clientY", "57"}, {"button", "lbutton"}}},
    {"onheadclick", [] { plat::headless::Click(30, 20); },
     {{"row", "-1"}, {"cell", "0"}, {"col", "0"}, {"clientX", "20"}, {"clientY", "10"}, {"button", "lbutton"}}},
    // The summary row's 22 pixels end the grid's 150.
    {"onsummclick", [] { plat::headless::Click(30, 150); },
     {{"row", "-2"}, {"cell", "0"}, {"col", "0"}, {"clientX", "20"}, {"clientY", "140"}, {"button", "lbutton"}}},
    {"onmousewheel", [] { plat::headless::MouseWheel(60, 60, -120); },
     {{"amount", "-120"}, {"clientX", "50"}, {"clientY", "50"}, {"canvasX", "50"}}},
};

std::vector<const char*> NamesOf(const Values& values)
{
    std::vector<const char*> names;
    for (const auto& [name, value] : values)
        names.push_back(name.c_str());
    return names;
}

Cy_EventObject* EventOf(Cy_Grid& grid, const char* name)
{
    if (Cy_EventObject* event = grid.GetEventObject(Cy_XString(name)))
        return event;
    Cy_Variant row;  // the component's events the grid has no row of its own for
    if (grid.GetProperty(Cy_XString(name), row) != 0)
        return nullptr;
    return dynamic_cast<Cy_EventObject*>(row.Deref().ToObject());
}

TEST_F(GridKeptInfo, KeptInfosReportTheirFiringAfterTheMessageIsGone)
{
    Cy_Grid* g = BuildGrid();
    ASSERT_NE(g, nullptr);
    Cy_FilteredDataset* view = g->GetViewDataset();
    view->SetCurrentKeyStr(Cy_XString("S:-id"));
    ASSERT_EQ(view->SortOrGroup(), 1);
    PaintAll();
    ASSERT_EQ(g->GetRealRow(1), 28);

    // Each event once with a handler that reads the info while it fires
    // (the position found then) and once with one that only keeps it (the
    // position found as the firing ends).
    struct Fired {
        const Case* c;
        bool read;
        Cy_ObjectPtrT<Keeper> keeper;
    };
    std::vector<Fired> fired;
    for (bool read : {true, false})
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.event) + (read ? " read while firing" : " unread"));
            plat::headless::AdvanceClock(1000);  // no double click of the one before
            plat::headless::MouseMove(5, 168);   // off the grid
            Pump();
            (void)g->MoveVScrollCell(0, 1);  // the wheel scrolled the grid
            PaintAll();
            Cy_EventObject* event = EventOf(*g, c.event);
            ASSERT_NE(event, nullptr);
            const Cy_ObjectPtrT<Keeper> keeper(new Keeper(NamesOf(c.expected), read));
            event->AddHandler(keeper.Get(), CyEventHandler(&Keeper::Handle));
            c.act();
            Pump();
            event->RemoveHandler(keeper.Get());
            ASSERT_EQ(keeper->kept.size(), 1u);
            if (read)
                EXPECT_EQ(keeper->during[0], c.expected);
            fired.push_back({&c, read, keeper});
        }

    // Other messages over other places, the rows in their own order again,
    // the grid scrolled and moved: none of it is the firings'.
    plat::headless::MouseMove(150, 120);
    Pump();
    view->SetCurrentKeyStr(Cy_XString(""));
    (void)view->SortOrGroup();
    ASSERT_EQ(g->GetRealRow(1), 1);
    (void)g->MoveVScrollCell(5, 1);
    (void)g->SetProperty(Cy_XString("left"), Cy_Variant(int32_t(0)));
    (void)g->SetProperty(Cy_XString("top"), Cy_Variant(int32_t(0)));
    PaintAll();
    ASSERT_EQ(g->m_scroll.m_nTopRow, 5);
    const auto check = [&](const char* when) {
        for (const Fired& f : fired) {
            Cy_Object* info = f.keeper->kept[0].Get();
            EXPECT_EQ(f.keeper->Read(info), f.c->expected)
                << f.c->event << (f.read ? " read while firing" : " unread") << when;
            // The click item alone is worked out when read: the grid's
            // latest click, whichever info asks.
            if (dynamic_cast<Cy_GridClickEventInfo*>(info))
                EXPECT_EQ(Text(info, "clickitem"), grid_scene::Str(g->GetClickItem())) << f.c->event << when;
        }
    };
    check("");

    // The form and everything it showed are gone; the infos and the grid
    // they hold are not.
    form->Destroy();
    form = nullptr;
    check(", the form gone");
}

// No firing makes a sub-cell click info; one a native caller fires over a
// message keeps its click fields and the message's values as well.
TEST_F(GridKeptInfo, AKeptSubClickInfoKeepsItsClickFieldsAndMessage)
{
    Cy_Grid* g = BuildGrid();
    ASSERT_NE(g, nullptr);
    Cy_FilteredDataset* view = g->GetViewDataset();
    view->SetCurrentKeyStr(Cy_XString("S:-id"));
    ASSERT_EQ(view->SortOrGroup(), 1);
    const Cy_ObjectPtrT<Keeper> keeper(new Keeper({}, false));
    Cy_EventObject* event = g->GetEventObject(Cy_XString("oncellclick"));
    ASSERT_NE(event, nullptr);
    event->AddHandler(keeper.Get(), CyEventHandler(&Keeper::Handle));
    {
        const grid_input_test::Message click(CYWM_LBUTTONUP, g->GetComponentCanvas(), CY_MOUSE_LBUTTON, 60, 60);
        (void)g->FireGridEvent(
            event, 0,
            [&] {
                auto* info = new Cy_GridSubClickEventInfo;
                using C = Cy_GridClickEventInfo;
                info->TakeMouseRecord(&click.record);
                info->C::SetField(C::kRow, Cy_Variant(int32_t(1)));
                info->C::SetField(C::kCell, Cy_Variant(int32_t(1)));
                info->C::SetGrid(g);
                info->SetField(Cy_GridSubClickEventInfo::kSubcell, Cy_Variant(int32_t(4)));
                return info;
            },
            0);
    }
    ASSERT_EQ(keeper->kept.size(), 1u);
    view->SetCurrentKeyStr(Cy_XString(""));
    (void)view->SortOrGroup();
    const Values expected{{"row", "28"}, {"cell", "1"}, {"subcell", "4"}, {"clientX", "50"}, {"button", "lbutton"}};
    const Cy_ObjectPtrT<Keeper> reader(new Keeper(NamesOf(expected), false));
    EXPECT_EQ(reader->Read(keeper->kept[0].Get()), expected);
    form->Destroy();
    form = nullptr;
    EXPECT_EQ(reader->Read(keeper->kept[0].Get()), expected);
}

}  // namespace

namespace {

// The infos that read no message hold their grid as well: a select and an
// edit info kept past their firings read as they did once the form and
// its grid are gone.
TEST_F(GridKeptInfo, KeptSelectAndEditInfosOutliveTheirGridsForm)
{
    Cy_Grid* g = BuildGrid();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->SetProperty(Cy_XString("autoenter"), Cy_Variant(Cy_XString("select"))), 0);
    ASSERT_EQ(g->GetBodyBand()->Get(1)->SetProperty(Cy_XString("edittype"), Cy_Variant(Cy_XString("text"))), 0);
    const std::vector<const char*> names = {"row", "cell", "pivotindex", "oldrow", "selectstartrow", "selectendrow",
                                            "value"};
    const Cy_ObjectPtrT<Keeper> selects(new Keeper(names, true));
    const Cy_ObjectPtrT<Keeper> edits(new Keeper(names, true));
    EventOf(*g, "onselectchanged")->AddHandler(selects.Get(), CyEventHandler(&Keeper::Handle));
    EventOf(*g, "onenteredit")->AddHandler(edits.Get(), CyEventHandler(&Keeper::Handle));
    plat::headless::Click(60, 60);
    Pump();
    ASSERT_FALSE(selects->kept.empty());
    ASSERT_FALSE(edits->kept.empty());
    EXPECT_EQ(selects->during.back()["row"], "1");
    EXPECT_EQ(edits->during.back()["value"], "row 1");
    form->Destroy();
    form = nullptr;
    EXPECT_EQ(selects->Read(selects->kept.back().Get()), selects->during.back());
    EXPECT_EQ(edits->Read(edits->kept.back().Get()), edits->during.back());
}

}  // namespace
