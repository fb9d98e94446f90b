// The firing rule of the grid's events: no info is made unless the event
// can fire, cancellable events stop at the first false, and the click
// events are picked by the row.
#include "GridCursorFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace grid_cursor_test;
using grid_test::InfoLog;

namespace {

class Answer : public Cy_Object {
public:
    explicit Answer(int32_t value) : value(value) {}
    int32_t Handle(const Cy_Object*, Cy_Object*)
    {
        ++calls;
        return value;
    }
    int32_t value;
    int calls = 0;
};

}  // namespace

TEST(CyGridEvents, EventObjectsAreMadeOnceAndKeepTheirName)
{
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Cy_Variant first, second;
    ASSERT_EQ(g->GetProperty(Cy_XString("oncellclick"), first), 0);
    ASSERT_NE(first.ToObject(), nullptr);
    static_cast<Cy_EventObject*>(first.ToObject())->SetName("renamed");
    ASSERT_EQ(g->GetProperty(Cy_XString("oncellclick"), second), 0);
    EXPECT_EQ(first.ToObject(), second.ToObject());
    EXPECT_STREQ(static_cast<Cy_EventObject*>(second.ToObject())->GetName(), "oncellclick");
}

TEST(CyGridEvents, NoInfoIsMadeUnlessTheEventCanFire)
{
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    int made = 0;
    const auto make = [&made] {
        ++made;
        return new Cy_GridEditEventInfo;
    };
    // Never read: no object, nothing fires.
    g->enableEvent = 1;
    EXPECT_EQ(g->FireGridEvent(g->m_evtOnDropDown.Get(), 0, make, 1), -1);
    Cy_EventObject* event = g->GetEventObject(Cy_XString("ondropdown"));
    EXPECT_EQ(g->FireGridEvent(event, 0, make, 1), -1);  // no handler yet
    Cy_ObjectPtrT<Answer> no(new Answer(0)), yes(new Answer(1));
    event->AddHandler(no.Get(), CyEventHandler(&Answer::Handle));
    event->AddHandler(yes.Get(), CyEventHandler(&Answer::Handle));
    g->enableEvent = 0;
    EXPECT_EQ(g->FireGridEvent(event, 0, make, 1), -1);
    EXPECT_EQ(made, 0);

    // Cancellable: the first false ends it.
    g->enableEvent = 1;
    EXPECT_EQ(g->FireGridEvent(event, Cy_Grid::kFiringItemChange, make, 1), 0);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(no->calls, 1);
    EXPECT_EQ(yes->calls, 0);
    EXPECT_FALSE(g->m_wEventFireStatus.Has(Cy_Grid::kFiringItemChange));
    // Not cancellable: every handler runs.
    EXPECT_EQ(g->FireGridEvent(event, 0, make, 0), 1);
    EXPECT_EQ(yes->calls, 1);
}

// The event follows the clicked position: its band, or the no-data area
// for a position outside the rows, the pivots or the cells; the info
// carries the clicked and the previous clicked position.
TEST(CyGridEvents, ClickEventsByClickedPosition)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    g->enableEvent = 1;
    const char* names[] = {"oncellclick", "oncelldblclick", "onheadclick", "onheaddblclick", "onsummclick",
                           "onsummdblclick", "onnodataareaclick", "onnodataareadblclick"};
    std::vector<Cy_ObjectPtrT<InfoLog>> logs;
    for (const char* name : names) {
        logs.emplace_back(new InfoLog);
        logs.back()->Listen(*g, name);
    }
    struct Row {
        int32_t row, pivot, cell;
        int dbl;
        int heard;  // index into names, -1 for none
    };
    const Row cases[] = {
        {5, 0, 1, 0, 0},   {5, 0, 1, 1, 1},  {-1, 0, 0, 0, 2},  {-1, 0, 0, 1, 3}, {-2, 0, 0, 0, 4},
        {-2, 0, 0, 1, 5},  {20, 0, 0, 0, 6}, {5, 0, -1, 1, 7},  {5, -9, 0, 0, 6}, {5, 1, 0, 0, 6},
        {-9, 0, 0, 1, 7},  {-3, 0, 0, 0, -1},
    };
    for (const Row& c : cases) {
        std::vector<size_t> before;
        for (const auto& log : logs)
            before.push_back(log->infos.size());
        const int32_t clicked[10] = {c.row, c.pivot, c.cell, 2, 0, 4, 0, 1, 1, 0};
        std::copy(clicked, clicked + 10, g->m_clicked);
        EXPECT_EQ(g->FireClickEvent(c.dbl, nullptr), 0);
        for (size_t i = 0; i < logs.size(); ++i)
            EXPECT_EQ(logs[i]->infos.size() - before[i], int(i) == c.heard ? 1u : 0u)
                << names[i] << " at " << c.row << "," << c.pivot << "," << c.cell;
    }
    ASSERT_FALSE(logs[0]->infos.empty());
    Cy_Object* info = logs[0]->infos[0].Get();
    const std::pair<const char*, int32_t> fields[] = {{"row", 5},    {"pivotindex", 0}, {"cell", 1},
                                                      {"col", 2},    {"subrow", 0},     {"oldrow", 4},
                                                      {"oldcell", 1}, {"oldcol", 1}};
    for (const auto& [name, value] : fields) {
        Cy_Variant read;
        EXPECT_EQ(info->GetProperty(Cy_XString(name), read), 0) << name;
        EXPECT_EQ(read.ToInt32(), value) << name;
    }
}

// The design grid's sizing notice: "oncolresizing" when it has handlers,
// then "onformatchanged", both with kind, index, old and new size; nothing
// while events are off. A move notice fires only for a move that changed
// something.
TEST(CyGridEvents, SizingAndMovingNotices)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(3);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    Cy_ObjectPtrT<InfoLog> resizing(new InfoLog), format(new InfoLog);
    resizing->Listen(*g, "oncolresizing");
    format->Listen(*g, "onformatchanged");
    const auto fields = [](Cy_Object* info) {
        std::vector<int32_t> out;
        for (const char* name : {"reason", "index", "oldvalue", "newvalue"}) {
            Cy_Variant value;
            EXPECT_EQ(info->GetProperty(Cy_XString(name), value), 0) << name;
            out.push_back(value.Deref().ToInt32());
        }
        return out;
    };
    g->enableEvent = 0;
    EXPECT_EQ(g->FireSizingEvent(22, 1, 40, 60), 0);
    EXPECT_TRUE(resizing->infos.empty() && format->infos.empty());
    g->enableEvent = 1;
    EXPECT_EQ(g->FireSizingEvent(22, 1, 40, 60), 0);
    EXPECT_EQ(g->FireSizingEvent(23, 0, 22, 30), 0);  // no "onrowresizing" handler
    ASSERT_EQ(resizing->infos.size(), 1u);
    EXPECT_EQ(fields(resizing->infos[0].Get()), (std::vector<int32_t>{22, 1, 40, 60}));
    ASSERT_EQ(format->infos.size(), 2u);
    EXPECT_EQ(fields(format->infos[1].Get()), (std::vector<int32_t>{23, 0, 22, 30}));
    EXPECT_FALSE(g->m_wEventFireStatus.Has(Cy_Grid::kFiringSizing));

    g->m_mouseAction.source = g->m_mouseAction.target = 2;
    EXPECT_EQ(g->FireMovingEvent(21, 2, 2), 0);
    EXPECT_EQ(format->infos.size(), 2u);
    g->m_mouseAction.target = 0;
    EXPECT_EQ(g->FireMovingEvent(21, 2, 0), 0);
    ASSERT_EQ(format->infos.size(), 3u);
    EXPECT_EQ(fields(format->infos[2].Get()), (std::vector<int32_t>{21, -1, 2, 0}));
    EXPECT_FALSE(g->m_wEventFireStatus.Has(Cy_Grid::kFiringMoving));
}

TEST(CyGridEvents, InfoHoldersAndEditorCanvases)
{
    Cy_ObjectPtrT<Cy_GridEditEventInfo> holder;
    Cy_GridEditEventInfo* made = Cy_Grid::MakeEventInfo(holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRefCount(), 1);
    EXPECT_EQ(Cy_Grid::MakeEventInfo(holder), made);  // a filled holder stays

    // No control, or a control without a canvas, holds no message.
    Cy_ObjectPtrT<Cy_Grid> control(new Cy_Grid);
    EXPECT_FALSE(Cy_Grid::IsEditorCanvas(nullptr, control.Get()));
    EXPECT_FALSE(Cy_Grid::IsEditorCanvas(reinterpret_cast<const Cy_Canvas*>(&holder), nullptr));
    EXPECT_FALSE(Cy_Grid::IsEditorCanvas(reinterpret_cast<const Cy_Canvas*>(&holder), control.Get()));
}
