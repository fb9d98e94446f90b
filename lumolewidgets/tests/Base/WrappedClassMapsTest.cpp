// Loading the control's class into a wrapped component: the instance maps
// copy the class's tables, the surfaced control event's row takes the place
// of the static row of its name, IsHandledEvent admits that event only,
// and ClearClassInfo gives the static maps back. Control events named in
// other letter cases, repeated or named exactly as a static row stay
// inside the row block.
#include "tests/Base/ShapedControlLib.h"
#include "tests/Base/WrappedProbe.h"

#include "lumwidgets/ActiveX/Cy_AxEventObject.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using wrapped_test::WrappedScene;

constexpr const char* kProbe = R"(<WrappedProbe id="p" left="10" top="10" width="100" height="60"/>)";

class WrappedClassMaps : public WrappedScene {
protected:
    // A probe of the shaped class, its class loaded, outside any form.
    Cy_ObjectPtrT<Cy_WrappedProbe> LoadedShape(const wrapped_test::ControlShape& shape)
    {
        EXPECT_TRUE(wrapped_test::RegisterShapedControl(shape));
        Cy_ObjectPtrT<Cy_WrappedProbe> probe(new Cy_WrappedProbe);
        probe->m_strProgId = Cy_XString(wrapped_test::kShapedClassId);
        EXPECT_EQ(probe->BuildAxClassMaps(), 0);
        return probe;
    }
    void TearDown() override
    {
        wrapped_test::RevokeShapedControl();
        WrappedScene::TearDown();
    }
};

int IndexOfRow(const Cy_ObjectMapPtr& map, const char* name)
{
    for (int i = 0; map && i < map->GetCount(); ++i)
        if (const _MAP_OBJITEM_INFO* row = map->GetRow(i); row && std::string(row->name) == name)
            return i;
    return -1;
}

}  // namespace

TEST_F(WrappedClassMaps, TheControlEventRowTakesTheStaticRowsPlace)
{
    Build(kProbe);
    Cy_WrappedProbe* probe = Probe("p");
    ASSERT_NE(probe, nullptr);
    const Cy_ObjectMapPtr& own = Cy_WrappedProbe::GetPropertyMapList();
    const int ownRows = CyObjMapCount(own);
    ASSERT_EQ(probe->m_bClassLoaded, 1);
    EXPECT_EQ(probe->GetObjPropMapCount(), ownRows);
    EXPECT_EQ(IndexOfRow(probe->m_mapInstProp, "clicked"), IndexOfRow(own, "clicked"));

    const _MAP_OBJPROP_INFO* row = probe->FindObjPropInfo("clicked");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->item.kind, 0x13u);
    EXPECT_EQ(row->info.callKind, 2);
    EXPECT_EQ(row->info.propertyId, ax_test::kClickedId);
    EXPECT_EQ(row->info.reserved7, 1);
    EXPECT_EQ(row->info.designFlag, 1);
    EXPECT_EQ(row->info.flags, 0x1000u);
    EXPECT_EQ(row->info.typeCode, 37);
    EXPECT_STREQ(row->info.helpText, "clicked(obj:Object,e:ProbeClickInfo)");
    EXPECT_EQ(row->info.category, 6);
    EXPECT_TRUE(row->info.setter.byValue == nullptr);
    // The class's own map, which the designer reads, keeps its static row.
    const _MAP_OBJPROP_INFO* stat = CyObjMapFindProp(own, "clicked");
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->item.kind, 0x11u);
    EXPECT_STREQ(stat->info.helpText, "clicked(static)");

    // Reading the row gives the control-event array's object.
    Cy_Variant value;
    ASSERT_EQ(probe->GetProperty(Cy_XString("clicked"), value), 0);
    ASSERT_TRUE(probe->m_arAxEvent);
    const int index = probe->m_arAxEvent->IndexOfName("clicked");
    ASSERT_GE(index, 0);
    EXPECT_EQ(value.Deref().ToObject(), probe->m_arAxEvent->GetObjectAt(index));
    EXPECT_EQ(probe->clicked.Get(), nullptr);

    // Counts as the design tools expect: every control property and event
    // whose name is no static row ("Text" is one).
    const Cy_AxTypeInfo& members = probe->m_AxClass->GetTypeDescription();
    const Cy_AxTypeInfo& events = probe->m_AxClass->GetEventDescription();
    ASSERT_NE(members.GetProperty("Text"), nullptr);
    EXPECT_EQ(probe->m_nPropRows, ownRows + members.GetPropertyCount() - 1 + events.GetMethodCount());
    EXPECT_EQ(probe->m_nMethodRows, CyObjMapCount(Cy_WrappedProbe::GetMethodMapList()) + members.GetMethodCount());
    EXPECT_EQ(probe->GetObjMethodMapCount(), CyObjMapCount(Cy_WrappedProbe::GetMethodMapList()));
    // No control property or method has a row of its own.
    EXPECT_EQ(probe->FindObjPropInfo("BackColor"), nullptr);
    EXPECT_EQ(probe->FindObjMethodInfo("Append"), nullptr);
}

TEST_F(WrappedClassMaps, OnlyTheSurfacedEventIsHandled)
{
    Build(kProbe);
    Cy_WrappedProbe* probe = Probe("p");
    ASSERT_NE(probe, nullptr);
    const struct {
        int32_t dispid;
        const char* name;
        int handled;
    } cases[] = {
        {ax_test::kClickedId, "Clicked", 1},  // the type information's name
        {ax_test::kClickedId, "clicked", 1},
        {ax_test::kChangedId, "Changed", 0},  // no row: not surfaced
        {77, "Clicked", 0},                   // no row of that id
        {ax_test::kClickedId, "Changed", 0},  // a row, but no such script event
    };
    for (const auto& c : cases)
        EXPECT_EQ(probe->IsHandledEvent(c.dispid, Cy_XString(c.name)), c.handled) << c.dispid << " " << c.name;
}

TEST_F(WrappedClassMaps, BeforeTheLoadAndAfterClearingTheStaticRowsAnswer)
{
    Build("");
    Cy_ObjectPtrT<Cy_WrappedProbe> probe(new Cy_WrappedProbe);
    // Before: the static row's getter makes the component's own object.
    Cy_Variant value;
    ASSERT_EQ(probe->GetProperty(Cy_XString("clicked"), value), 0);
    ASSERT_NE(probe->clicked.Get(), nullptr);
    EXPECT_EQ(value.Deref().ToObject(), probe->clicked.Get());
    EXPECT_STREQ(probe->clicked->GetName(), "clicked");
    EXPECT_EQ(probe->IsHandledEvent(ax_test::kClickedId, Cy_XString("Clicked")), 0);

    probe->m_strProgId = Cy_XString(Cy_WrappedProbe::kWindowlessClassId);
    ASSERT_EQ(probe->BuildAxClassMaps(), 0);
    EXPECT_EQ(probe->FindObjPropInfo("clicked")->item.kind, 0x13u);
    ASSERT_EQ(probe->ClearClassInfo(), 0);
    EXPECT_EQ(probe->FindObjPropInfo("clicked"), CyObjMapFindProp(Cy_WrappedProbe::GetPropertyMapList(), "clicked"));
    EXPECT_FALSE(probe->m_pPropRows || probe->m_pMethodRows || probe->m_mapInstProp || probe->m_arAxEvent);
    EXPECT_EQ(probe->IsHandledEvent(ax_test::kClickedId, Cy_XString("Clicked")), 0);
}

TEST_F(WrappedClassMaps, NoClassOrAnUnknownOneLoadsNothing)
{
    Build("");
    Cy_ObjectPtrT<Cy_WrappedProbe> probe(new Cy_WrappedProbe);
    EXPECT_EQ(probe->BuildAxClassMaps(), -1);
    probe->m_strProgId = Cy_XString("No.Such.Control");
    EXPECT_LT(probe->BuildAxClassMaps(), 0);
    EXPECT_FALSE(probe->m_mapInstProp || probe->m_arAxEvent);
    EXPECT_EQ(probe->m_bClassLoaded, 0);
    EXPECT_EQ(probe->GetObjPropMapCount(), CyObjMapCount(Cy_WrappedProbe::GetPropertyMapList()));
}

// Case twins of the surfaced event each take a row and the place of the
// one before; the last one's dispatch id and parameter count stand. An
// event named exactly as the static row (so not counted for the block)
// still gets a row inside the block.
TEST_F(WrappedClassMaps, RepeatedAndOwnNamedEventsStayInTheirBlock)
{
    Build("");
    wrapped_test::ControlShape shape;
    shape.properties = {u"Text", u"Caption"};
    shape.events = {{u"clicked", 3}, {u"CLICKED", 0}, {u"Clicked", 2}, {u"Other", 1}};
    Cy_ObjectPtrT<Cy_WrappedProbe> probe = LoadedShape(shape);
    ASSERT_TRUE(probe->m_pPropRows);
    const int ownRows = CyObjMapCount(Cy_WrappedProbe::GetPropertyMapList());
    // "Caption", "CLICKED", "Clicked", "Other" are no static rows.
    EXPECT_EQ(probe->m_nPropRows, ownRows + 4);
    EXPECT_EQ(probe->GetObjPropMapCount(), ownRows);

    const _MAP_OBJPROP_INFO* row = probe->FindObjPropInfo("clicked");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->item.kind, 0x13u);
    EXPECT_EQ(row->info.propertyId, wrapped_test::kFirstEventId + 2);
    EXPECT_EQ(row->info.reserved7, 2);
    EXPECT_EQ(row, &probe->m_pPropRows[2]);
    // Three rows filled, the rest of the block zero.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(probe->m_pPropRows[i].item.kind, 0x13u) << i;
    EXPECT_EQ(probe->m_pPropRows[3].item.kind, 0u);

    ASSERT_TRUE(probe->m_arAxEvent);
    EXPECT_EQ(probe->m_arAxEvent->GetCount(), 1);
    EXPECT_EQ(probe->IsHandledEvent(wrapped_test::kFirstEventId + 2, Cy_XString("Clicked")), 1);
    // The replaced rows are out of the map: their ids no longer count.
    EXPECT_EQ(probe->IsHandledEvent(wrapped_test::kFirstEventId, Cy_XString("clicked")), 0);
    EXPECT_EQ(probe->IsHandledEvent(wrapped_test::kFirstEventId + 3, Cy_XString("Other")), 0);
}
