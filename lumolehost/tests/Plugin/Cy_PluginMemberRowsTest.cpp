// The rows a class load builds on a plug-in component from its control's
// type description: one table of the control's members against the rows
// they get (or the component's own row they leave in place), the
// enumeration table, the event objects and their getter, a class change,
// and type information with names no row may take.
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include "tests/Plugin/PluginTestLibrary.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumwidgets/ActiveX/Cy_AxEventObject.h"

#include <string>

#include <gtest/gtest.h>

using namespace plugin_test;

namespace {

// The component with its class load reachable: the class information as
// the class wrapper reads it, then the rows as the component builds them.
class RowsProbe : public Cy_PluginComponent {
public:
    using Cy_PluginComponent::FillInstanceMaps;

    bool Describe(const char* classId)
    {
        m_AxClass->DetachObject();
        m_AxClass->ClearTypeInfo();
        if (m_AxClass->GetClassInfoFromCLSID(classId) != 0)
            return false;
        FillInstanceMaps();
        return true;
    }
};

class PluginMemberRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        probe = new RowsProbe;
        ASSERT_TRUE(probe->Describe(kRowsClassId));
    }

    const _MAP_OBJITEM_INFO* Row(const char* name) const
    {
        return probe->m_mapInstProp ? probe->m_mapInstProp->FindRow(name) : nullptr;
    }
    const _MAP_OBJPROP_INFO* PropRow(const char* name) const
    {
        return reinterpret_cast<const _MAP_OBJPROP_INFO*>(Row(name));
    }
    bool InBlock(const _MAP_OBJITEM_INFO* row) const
    {
        const auto* first = &probe->m_pPropRows[0].item;
        const auto* end = &probe->m_pPropRows[probe->m_nPropRows - 32].item;
        return row >= first && row < end;
    }

    PluginClassRegistry registry;
    Cy_ObjectPtrT<RowsProbe> probe;
};

struct RowCase {
    const char* name;
    uint32_t kind;
    int32_t callKind;
    uint32_t flags;
    int32_t editType;
    int32_t index;
    int32_t parameters;
    int32_t group;
    const char* help;
};

// Edit types of settable properties are the core's table (GetCyVarType):
// a text 1, an enumeration 21, an object 100.
const RowCase kRowCases[] = {
    {"Caption", 0x11, 1, 0, 1, kCaptionId, 0, 8, nullptr},
    {"Hidden", 0x11, 1, 0x20, 37, kHiddenId, 0, 8, nullptr},
    {"ReadOnly", 0x11, 1, 0x40, 37, kReadOnlyId, 0, 8, nullptr},
    {"Item", 0x11, 1, 0x40, 37, kItemId, 1, 8, nullptr},
    {"Mode", 0x11, 1, 0, 21, kModeId, 0, 8, nullptr},
    {"Object", 0x11, 1, 0, 100, kObjectId, -1, 8, nullptr},
    {"Changed", 0x11, 1, 0, 1, kChangedId, 0, 8, nullptr},
    {"Fired", 0x13, 2, 0x1000, 37, kFiredEventId, 2, 6, "Fired()"},
};

TEST_F(PluginMemberRows, EachMemberGetsItsRow)
{
    for (const RowCase& want : kRowCases) {
        SCOPED_TRACE(want.name);
        const _MAP_OBJPROP_INFO* row = PropRow(want.name);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(InBlock(&row->item));
        EXPECT_EQ(row->item.kind, want.kind);
        EXPECT_EQ(row->info.callKind, want.callKind);
        EXPECT_EQ(row->info.flags, want.flags);
        EXPECT_EQ(row->info.typeCode, want.editType);
        EXPECT_EQ(row->info.propertyId, want.index);
        EXPECT_EQ(row->info.reserved7, want.parameters);
        EXPECT_EQ(row->info.designFlag, 1);
        EXPECT_EQ(row->info.category, want.group);
        EXPECT_STREQ(row->info.helpText, want.help);
        EXPECT_EQ(row->info.defaultText, nullptr);
        EXPECT_FALSE(CyHasSetter(&row->info));
        EXPECT_EQ(CyHasGetter(&row->info), want.kind == 0x13);
    }
}

// The component's own "left", "visible" and "name" stay its own rows; the
// event named like a property gets no row and no event object.
TEST_F(PluginMemberRows, OwnNamesAndTakenNamesGetNoRow)
{
    for (const char* own : {"left", "visible", "name"}) {
        SCOPED_TRACE(own);
        EXPECT_EQ(Row(own), Cy_PluginComponent::GetPropertyMapList()->FindRow(own));
        EXPECT_FALSE(InBlock(Row(own)));
    }
    EXPECT_EQ(PropRow("Changed")->item.kind, 0x11u);
    ASSERT_TRUE(probe->m_arAxEvent);
    EXPECT_EQ(probe->m_arAxEvent->GetCount(), 1);
    EXPECT_LT(probe->m_arAxEvent->IndexOfName("Changed"), 0);
    EXPECT_GE(probe->m_arAxEvent->IndexOfName("Fired"), 0);

    // 10 properties less the 3 own names, plus 2 events: 9 rows, one
    // (the event "Changed") left zero.
    EXPECT_EQ(probe->m_nPropRows, 32 + 9);
    EXPECT_EQ(CyObjMapCount(probe->m_mapInstProp), 32 + 8);
    EXPECT_EQ(probe->m_pPropRows[8].item.kind, 0u);
    EXPECT_EQ(probe->m_pPropRows[8].item.name, nullptr);
    // Names compare exactly.
    EXPECT_EQ(Row("caption"), nullptr);
}

TEST_F(PluginMemberRows, EnumerationTableNumbersMembersByPosition)
{
    const auto* table = static_cast<const Cy_EnumInfo*>(PropRow("Mode")->info.valueTable);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetCount(), 4);
    EXPECT_EQ(table->ConvToValue("CY_ENUM_EX", -1), 0xABCDEF);
    EXPECT_EQ(table->ConvToValue("a", -1), 0);
    EXPECT_EQ(table->ConvToValue("b", -1), 1);
    EXPECT_EQ(table->ConvToValue("c", -1), 2);
    EXPECT_STREQ(table->ConvToName(0xABCDEF).GetString(), "CY_ENUM_EX");
    // No other row carries a table.
    EXPECT_EQ(PropRow("Caption")->info.valueTable, nullptr);
}

TEST_F(PluginMemberRows, MethodRows)
{
    // Run, init, and the indexed Item's get_Item and set_Item: init is the
    // component's own.
    EXPECT_EQ(probe->m_nMethodRows, 36 + 3);
    EXPECT_EQ(CyObjMapCount(probe->m_mapInstMethod), 39);
    const _MAP_OBJMETHOD_INFO* run = CyObjMapFindMethod(probe->m_mapInstMethod, "Run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->item.kind, 0x12u);
    EXPECT_EQ(run->info.callKind, 1);
    EXPECT_FALSE(CyHasHandler(&run->info));
    EXPECT_EQ(run->info.methodTag, kRunId);
    EXPECT_EQ(run->info.methodCount, 2);
    EXPECT_EQ(run->info.methodFlag, 1);
    EXPECT_EQ(run->info.accessFlags, 0u);
    EXPECT_STREQ(run->info.helpText, "Run()");
    EXPECT_EQ(CyObjMapFindMethod(probe->m_mapInstMethod, "init"),
              CyObjMapFindMethod(Cy_PluginComponent::GetMethodMapList(), "init"));
    EXPECT_NE(CyObjMapFindMethod(probe->m_mapInstMethod, "get_Item"), nullptr);
}

// The event rows' getter answers the event object of the row's name.
TEST_F(PluginMemberRows, EventRowGetterAnswersTheEventObject)
{
    const _MAP_OBJPROP_INFO* row = PropRow("Fired");
    Cy_Variant out;
    ASSERT_EQ(probe->InvokeGetProperty(const_cast<_OBJECTPROPINFO*>(&row->info), out), 0);
    Cy_Object* event = out.ToObject();
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->IsInstanceOf(Cy_AxEventObject::_TypeCode()));
    EXPECT_STREQ(event->GetName(), "Fired");

    Cy_Variant untouched(int32_t(5));
    EXPECT_EQ(probe->GetAxEventObject("", untouched), 0);
    EXPECT_EQ(untouched.ToInt32(), 5);
    Cy_Variant missing(int32_t(5));
    EXPECT_EQ(probe->GetAxEventObject("Nothing", missing), 0);
    EXPECT_EQ(missing.ToObject(), nullptr);
}

// A description cleared under the rows (an install does) leaves every row
// naming its own copy.
TEST_F(PluginMemberRows, RowsOutliveTheDescription)
{
    probe->m_AxClass->ClearTypeInfo();
    EXPECT_STREQ(PropRow("Caption")->item.name, "Caption");
    EXPECT_STREQ(PropRow("Fired")->info.helpText, "Fired()");
}

// Another class replaces every row and event object.
TEST_F(PluginMemberRows, AnotherClassReplacesRowsAndEvents)
{
    ASSERT_TRUE(probe->m_arAxEvent);
    Cy_ObjectPtr oldEvent(probe->m_arAxEvent->GetObjectAt(0));
    probe->ClearClassInfo();
    ASSERT_TRUE(probe->Describe(kOtherClassId));
    EXPECT_EQ(Row("Caption"), nullptr);
    EXPECT_EQ(Row("Fired"), nullptr);
    ASSERT_NE(PropRow("Volume"), nullptr);
    ASSERT_NE(PropRow("Ended"), nullptr);
    EXPECT_NE(CyObjMapFindMethod(probe->m_mapInstMethod, "Play"), nullptr);
    EXPECT_EQ(probe->m_nPropRows, 32 + 2);
    ASSERT_TRUE(probe->m_arAxEvent);
    EXPECT_EQ(probe->m_arAxEvent->GetCount(), 1);
    EXPECT_LT(probe->m_arAxEvent->IndexOfObject(oldEvent.Get()), 0);
}

// Empty, repeated, overlong and control-character names: rows for the
// usable members only, the first of a repeated name winning.
TEST_F(PluginMemberRows, OddNamesGetNoRow)
{
    probe->ClearClassInfo();
    ASSERT_TRUE(probe->Describe(kOddClassId));
    const Cy_ObjectMapPtr& props = probe->m_mapInstProp;
    ASSERT_TRUE(props);
    EXPECT_EQ(CyObjMapCount(props), 32 + 3);  // Twice, Fine, Done
    ASSERT_NE(PropRow("Twice"), nullptr);
    EXPECT_EQ(PropRow("Twice")->info.propertyId, 2);
    EXPECT_EQ(PropRow("Fine")->item.kind, 0x11u);
    EXPECT_EQ(PropRow("Done")->info.propertyId, 13);
    EXPECT_EQ(props->FindRow(""), nullptr);
    EXPECT_EQ(props->FindRow("Bad\nName"), nullptr);
    const std::string overlong(300, 'x');
    EXPECT_EQ(props->FindRow(overlong.c_str()), nullptr);
    ASSERT_TRUE(probe->m_arAxEvent);
    EXPECT_EQ(probe->m_arAxEvent->GetCount(), 1);

    const Cy_ObjectMapPtr& methods = probe->m_mapInstMethod;
    EXPECT_EQ(CyObjMapCount(methods), 36 + 1);
    ASSERT_NE(CyObjMapFindMethod(methods, "Go"), nullptr);
    EXPECT_EQ(CyObjMapFindMethod(methods, "Go")->info.methodTag, 8);
}

// "classid" loads the class and builds the rows at every change; the
// member maps then answer the control's members as the component's own.
TEST(PluginMemberRowsLoad, ClassIdBuildsAndReplacesTheRows)
{
    PluginClassRegistry registry;
    Cy_ObjectPtrT<Cy_PluginComponent> plugin(new Cy_PluginComponent);
    ASSERT_EQ(plugin->SetProperty(Cy_XString("classid"), Cy_Variant(Cy_XString(kRowsClassId))), 0);
    EXPECT_EQ(plugin->m_bClassLoaded, 1);
    EXPECT_EQ(plugin->GetObjPropMapCount(), 40);
    ASSERT_NE(plugin->FindObjPropInfo("Caption"), nullptr);
    EXPECT_EQ(plugin->FindObjPropInfo("Caption")->info.propertyId, kCaptionId);
    EXPECT_EQ(plugin->GetObjMethodMapCount(), 39);
    ASSERT_NE(plugin->FindObjMethodInfo("Run"), nullptr);
    Cy_Variant text;
    ASSERT_EQ(plugin->GetProperty(Cy_XString("classid"), text), 0);
    EXPECT_STREQ(text.ToString().GetString(), kRowsClassId);

    // By ProgID, another control: its rows only.
    ASSERT_EQ(plugin->SetProperty(Cy_XString("classid"), Cy_Variant(Cy_XString("PluginRows.Other"))), 0);
    EXPECT_EQ(plugin->FindObjPropInfo("Caption"), nullptr);
    EXPECT_NE(plugin->FindObjPropInfo("Volume"), nullptr);
    EXPECT_EQ(plugin->GetObjPropMapCount(), 34);
    ASSERT_TRUE(plugin->m_arAxEvent);
    EXPECT_EQ(plugin->m_arAxEvent->GetCount(), 1);
    EXPECT_GE(plugin->m_arAxEvent->IndexOfName("Ended"), 0);

    // Empty: no class information, the class maps again.
    ASSERT_EQ(plugin->SetProperty(Cy_XString("classid"), Cy_Variant(Cy_XString(""))), 0);
    EXPECT_EQ(plugin->GetObjPropMapCount(), 32);
    EXPECT_EQ(plugin->GetObjMethodMapCount(), 36);
    EXPECT_FALSE(plugin->m_arAxEvent);
}

// A class without a description leaves the class maps in place.
TEST(PluginMemberRowsLoad, UnknownClassBuildsNothing)
{
    PluginClassRegistry registry;
    Cy_ObjectPtrT<RowsProbe> probe(new RowsProbe);
    EXPECT_FALSE(probe->Describe("{A70097FF-1111-2222-3333-444455556666}"));
    EXPECT_FALSE(probe->m_mapInstProp);
    EXPECT_EQ(probe->m_pPropRows, nullptr);
    EXPECT_EQ(probe->GetObjPropMapCount(), 32);
    EXPECT_EQ(probe->GetObjMethodMapCount(), 36);
}

}  // namespace
