// The firing rule of the grid's events: no info is made unless the event
// can fire, cancellable events stop at the first false, and the click
// events are picked by the row.
#include "GridCursorFixture_p.h"

#include "lumsheet/Class/Cy_GridEventInfos.h"

#include <gtest/gtest.h>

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

TEST(CyGridEvents, ClickEventsByRow)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    g->enableEvent = 1;
    Cy_ObjectPtrT<InfoLog> cell(new InfoLog), head(new InfoLog), summ(new InfoLog), dbl(new InfoLog);
    cell->Listen(*g, "oncellclick");
    head->Listen(*g, "onheadclick");
    summ->Listen(*g, "onsummclick");
    dbl->Listen(*g, "oncelldblclick");
    (void)g->ChangeCurrent(1, 4, 0);
    (void)g->ChangeCurrent(2, 5, 0);
    (void)g->FireClickEvent(0, 5);
    (void)g->FireClickEvent(1, 5);
    (void)g->FireClickEvent(0, -1);
    (void)g->FireClickEvent(0, -2);
    (void)g->FireClickEvent(0, -9);
    ASSERT_EQ(cell->infos.size(), 1u);
    EXPECT_EQ(dbl->infos.size(), 1u);
    EXPECT_EQ(head->infos.size(), 1u);
    EXPECT_EQ(summ->infos.size(), 1u);
    Cy_Variant value;
    auto* info = static_cast<Cy_GridClickEventInfo*>(cell->infos[0].Get());
    EXPECT_EQ(info->GetProperty(Cy_XString("row"), value), 0);
    EXPECT_EQ(value.ToInt32(), 5);
    EXPECT_EQ(info->GetProperty(Cy_XString("oldrow"), value), 0);
    EXPECT_EQ(value.ToInt32(), 4);
    EXPECT_EQ(info->GetProperty(Cy_XString("oldcell"), value), 0);
    EXPECT_EQ(value.ToInt32(), 1);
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
