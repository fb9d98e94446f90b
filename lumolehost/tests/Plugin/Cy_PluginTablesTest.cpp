// The plug-in component's own script tables: every property and method row
// with its exact words, in table order, as the class maps answer them; the
// plain texts and flags read back what was written; and the type identity
// and class object before the engine registers the class.
#include "lumolehost/Plugin/Cy_PluginComponent.h"

#include "lumolehost/Host/Cy_AxComponent.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

struct PropertyCase {
    const char* name;
    uint32_t flags;
    const char* typeName;
    int32_t editType;
    const void* table;
    const char* defaultText;
    const char* help;
    int32_t group;
    bool setter;
};

const PropertyCase kProperties[] = {
    {"parent", 0x20, "", 100, nullptr, "", "Parent Property", 19, false},
    {"position", 0, "", 21, &g_Enum_PositionType, "absolute", "Position Property", 3, true},
    {"left", 0, "", 0, &g_Unit_Position2Type, "", "Left Property", 3, true},
    {"top", 0, "", 0, &g_Unit_Position2Type, "", "Top Property", 3, true},
    {"right", 0, "", 0, &g_Unit_Position2Type, "", "Right Property", 3, true},
    {"bottom", 0, "", 0, &g_Unit_Position2Type, "", "Bottom Property", 3, true},
    {"width", 0, "", 0, &g_Unit_Position2Type, "", "Width Property", 3, true},
    {"height", 0, "", 0, &g_Unit_Position2Type, "", "Height Property", 3, true},
    {"enableevent", 0, "", 2, nullptr, "TRUE", "EnableEvent Property", 1, true},
    {"positionstep", 0, "", 0, &g_Unit_PositionStep, "0", "PositionStep Property", 3, true},
    {"name", 0x20, "", 1, nullptr, "", "Name Property", 8, true},
    {"enable", 0, "", 2, nullptr, "true", "Enable Property", 1, true},
    {"visible", 0, "", 2, nullptr, "true", "Visible Property", 1, true},
    {"archive", 0x100, "", 1, nullptr, "", "archive Property", 1, true},
    {"codebase", 0x100, "", 1, nullptr, "", "codebase Property", 1, true},
    {"code", 0x100, "", 1, nullptr, "", "code Property", 1, true},
    {"classid", 0x100, "", 29, nullptr, "", "classid Property", 1, true},
    {"popupstyle", 0x100, "", 2, nullptr, "false", "popupstyle Property", 1, true},
    {"adjustalpha", 0, "", 2, nullptr, "false", "alphaadjust Property", 1, true},
    {"windowed", 0, "", 2, nullptr, "false", "windowed Property", 1, true},
    {"mimetype", 0, "", 1, nullptr, "", "mimetype Property", 1, true},
    {"pluginname", 0, "", 1, nullptr, "", "pluginname Property", 1, true},
    {"pluginsrc", 0, "", 1, nullptr, "", "pluginsrc Property", 1, true},
    {"pluginpage", 0, "", 1, nullptr, "", "pluginpage Property", 1, true},
    {"usepersistdata", 0x100, "", 2, nullptr, "false", "usepersistdata Property", 1, true},
    {"contents", 0, "", 121, nullptr, "", "contents Property", 2, true},
    {"position2", 0x480, "", 100, nullptr, "-1", "Position2 Property", 3, true},
    {"positiontype", 0x481, "Enum", 21, &g_Enum_PositionUsingType, "position", "PositionType Property", 3, true},
    {"taborder", 0, "", 0, nullptr, "-9999", "TabOrder Property", 1, true},
    {"tabstop", 0, "", 2, nullptr, "true", "TabStop Property", 1, true},
    {"accessibility", 0x8, "Accessibility", 100, nullptr, "", "Accesibility Property", 5, true},
    {"position1", 0x4c0, "", 100, nullptr, "-1", "Position Property", 3, false},
};

struct MethodCase {
    const char* name;
    int32_t a, b, c, d;
    const char* help;
};

const MethodCase kMethods[] = {
    {"init", 0, 5, 1, 0, "init(strid[,nLeft,nTop,nRight,nBottm])"},
    {"getProperty", 0, 1, 1, 0, "getProperty(prop)"},
    {"setProperty", 0, 2, 1, 0, "setProperty(prop, value)"},
    {"callMethod", 0, 2, 1, 0, "callMethod(method, param)"},
    {"install", 0, 0, 1, 0, "install()"},
    {"isInstalled", 0, 0, 1, 0, "isInstalled()"},
    {"show", 0, 0, 1, 0, "show()"},
    {"isLoaded", 0, 0, 1, 0, "isLoaded()"},
    {"setParam", 0, 0, 1, 0, "setParam()"},
    {"getParam", 0, 0, 1, 0, "getParam()"},
    {"move", 1, 4, 1, 0, "move(nLeft,nTop[,nRight,nBottm])"},
    {"setFocus", 0, 1, 1, 0, "setFocus()"},
    {"sendToNext", 0, 1, 1, 0, "sendToNext()"},
    {"sendToBack", 0, 1, 1, 0, "sendToBack()"},
    {"bringToPrev", 0, 1, 1, 0, "bringToPrev()"},
    {"bringToFront", 0, 1, 1, 0, "bringToFornt()"},
    {"moveToNext", 0, 1, 1, 0, "moveToNext(objTarget)\nmoveToNext(strTargetid)"},
    {"moveToPrev", 0, 1, 1, 0, "moveToPrev(objTarget)\nmoveToPrev(strTargetid)"},
    {"getPixelLeft", 1, 0, 1, 0, "getPixelLeft()"},
    {"getPixelTop", 1, 0, 1, 0, "getPixelTop()"},
    {"getPixelRight", 1, 0, 1, 0, "getPixelRight()"},
    {"getPixelBottom", 1, 0, 1, 0, "getPixelBottom()"},
    {"getPixelWidth", 1, 0, 1, 0, "getPixelWidth()"},
    {"getPixelHeight", 1, 0, 1, 0, "getPixelHeight()"},
    {"getOffsetLeft", 1, 0, 1, 0, "getOffsetLeft()"},
    {"getOffsetTop", 1, 0, 1, 0, "getOffsetTop()"},
    {"getOffsetRight", 1, 0, 1, 0, "getOffsetRight()"},
    {"getOffsetBottom", 1, 0, 1, 0, "getOffsetBottom()"},
    {"getOffsetWidth", 1, 0, 1, 0, "getOffsetWidth()"},
    {"getOffsetHeight", 1, 0, 1, 0, "getOffsetHeight()"},
    {"setOffsetLeft", 1, 1, 1, 0, "setOffsetLeft(val)"},
    {"setOffsetTop", 1, 0, 1, 0, "setOffsetTop(val)"},
    {"setOffsetRight", 1, 0, 1, 0, "setOffsetRight(val)"},
    {"setOffsetBottom", 1, 0, 1, 0, "setOffsetBottom(val)"},
    {"setOffsetWidth", 1, 0, 1, 0, "setOffsetWidth(val)"},
    {"setOffsetHeight", 1, 0, 1, 0, "setOffsetHeight(val)"},
};

std::string Text(const char* text)
{
    return text ? text : "";
}

TEST(PluginTables, PropertyRowsInTableOrder)
{
    const Cy_ObjectMapPtr& map = Cy_PluginComponent::GetPropertyMapList();
    ASSERT_EQ(CyObjMapCount(map), 32);
    int index = 0;
    for (const PropertyCase& want : kProperties) {
        SCOPED_TRACE(want.name);
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, index++);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, want.name);
        EXPECT_EQ(row->item.kind, 0x11u);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.propertyId, -1);
        EXPECT_EQ(row->info.flags, want.flags);
        EXPECT_EQ(Text(row->info.typeName), want.typeName);
        EXPECT_EQ(row->info.typeCode, want.editType);
        EXPECT_EQ(row->info.valueTable, want.table);
        EXPECT_EQ(Text(row->info.defaultText), want.defaultText);
        EXPECT_EQ(Text(row->info.helpText), want.help);
        EXPECT_EQ(row->info.category, want.group);
        EXPECT_EQ(row->info.designFlag, 1);
        EXPECT_TRUE(CyHasGetter(&row->info));
        EXPECT_EQ(CyHasSetter(&row->info), want.setter);
    }
    // Nothing of the component's other members: no style rows, no events.
    EXPECT_EQ(CyObjMapFindProp(map, "background"), nullptr);
    EXPECT_EQ(CyObjMapFindProp(map, "id"), nullptr);
    EXPECT_EQ(CyObjMapFindProp(map, "onclick"), nullptr);
}

TEST(PluginTables, MethodRowsInTableOrder)
{
    const Cy_ObjectMapPtr& map = Cy_PluginComponent::GetMethodMapList();
    ASSERT_EQ(CyObjMapCount(map), 36);
    int index = 0;
    for (const MethodCase& want : kMethods) {
        SCOPED_TRACE(want.name);
        const _MAP_OBJMETHOD_INFO* row = CyObjMapMethodAt(map, index++);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, want.name);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.argInfo.argCount, 0);
        EXPECT_EQ(row->info.methodTag, want.a);
        EXPECT_EQ(row->info.methodCount, want.b);
        EXPECT_EQ(row->info.methodFlag, want.c);
        EXPECT_EQ(row->info.accessFlags, uint32_t(want.d));
        EXPECT_EQ(Text(row->info.helpText), want.help);
        EXPECT_TRUE(CyHasHandler(&row->info));
    }
    for (const char* absent : {"createObject", "reload", "getclassobjfromurl", "refreshBitmap", "destroy",
                               "setHandler", "fireeventfromsendmessage", "stopdoublebuffering"})
        EXPECT_EQ(CyObjMapFindMethod(map, absent), nullptr) << absent;
}

// The plug-in texts read back what was written, as text, and nothing else
// changes; the flags read back as booleans.
TEST(PluginTables, TextsAndFlagsReadBack)
{
    Cy_ObjectPtrT<Cy_PluginComponent> plugin(new Cy_PluginComponent);
    for (const char* name : {"archive", "code", "mimetype", "pluginname", "pluginsrc", "pluginpage"}) {
        SCOPED_TRACE(name);
        Cy_Variant value;
        ASSERT_EQ(plugin->GetProperty(Cy_XString(name), value), 0);
        EXPECT_STREQ(value.ToString().GetString(), "");
        ASSERT_EQ(plugin->SetProperty(Cy_XString(name), Cy_Variant(int32_t(42))), 0);
        ASSERT_EQ(plugin->GetProperty(Cy_XString(name), value), 0);
        EXPECT_STREQ(value.ToString().GetString(), "42");
        ASSERT_EQ(plugin->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString("x/y.jar"))), 0);
        ASSERT_EQ(plugin->GetProperty(Cy_XString(name), value), 0);
        EXPECT_STREQ(value.ToString().GetString(), "x/y.jar");
    }
    EXPECT_FALSE(plugin->m_bCreated);
    EXPECT_FALSE(plugin->m_bClassLoaded);
    EXPECT_STREQ(plugin->m_strArchive.GetString(), "x/y.jar");
    EXPECT_STREQ(plugin->m_strMimeType.GetString(), "x/y.jar");

    for (const char* name : {"popupstyle", "adjustalpha", "windowed", "usepersistdata"}) {
        SCOPED_TRACE(name);
        Cy_Variant value;
        ASSERT_EQ(plugin->GetProperty(Cy_XString(name), value), 0);
        EXPECT_FALSE(value.ToBoolean());
        ASSERT_EQ(plugin->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString("true"))), 0);
        ASSERT_EQ(plugin->GetProperty(Cy_XString(name), value), 0);
        EXPECT_TRUE(value.ToBoolean());
    }
    EXPECT_EQ(plugin->m_bPopupStyle, 1);
    EXPECT_EQ(plugin->m_bWindowed, 1);
}

// While "usepersistdata" is false a plug-in accepts a state or a contents
// write and keeps the state it had; the ActiveX component refuses both.
TEST(PluginTables, PersistedStateRefusedQuietly)
{
    Cy_ObjectPtrT<Cy_PluginComponent> plugin(new Cy_PluginComponent);
    Cy_ObjectPtrT<Cy_AxComponent> ax(new Cy_AxComponent);
    const Cy_XString document("<Contents><_persistdata>QUJD</_persistdata></Contents>");
    EXPECT_EQ(plugin->SetPersistData(Cy_XString("QUJD")), 0);
    EXPECT_EQ(ax->SetPersistData(Cy_XString("QUJD")), -2);
    EXPECT_EQ(plugin->SetProperty(Cy_XString("contents"), Cy_Variant(document)), 0);
    EXPECT_EQ(plugin->m_bufPersistData.GetLength(), 0);
}

// setParam and getParam accept anything and leave the result as it was.
TEST(PluginTables, SetParamAndGetParamDoNothing)
{
    Cy_ObjectPtrT<Cy_PluginComponent> plugin(new Cy_PluginComponent);
    const Cy_Variant args[] = {Cy_Variant(Cy_XString("quality")), Cy_Variant(int32_t(3)), Cy_Variant(true)};
    for (const char* name : {"setParam", "getParam"}) {
        for (int count = 0; count <= 3; ++count) {
            Cy_Variant result;
            EXPECT_EQ(plugin->CallMethod(Cy_XString(name), count ? args : nullptr, count, result), 0);
            EXPECT_TRUE(result.IsEmpty()) << name << " " << count;
        }
    }
}

// The class object the library built: its own type name, status 1 (a
// registration leaves it so); instances take their identity from it.
TEST(PluginTables, TypeIdentityBeforeRegistration)
{
    Cy_PluginComponent::Cy_PluginComponentClassObject* classObject = Cy_PluginComponent::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_PluginComponentClassObject");
    EXPECT_EQ(classObject->GetStatus(), 1u);
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_NE(instance.Get(), nullptr);
    ASSERT_NE(dynamic_cast<Cy_PluginComponent*>(instance.Get()), nullptr);
    EXPECT_STREQ(instance->GetTypeName(), Cy_PluginComponent::_TypeName());
    EXPECT_TRUE(instance->IsInstanceOf("Component"));
    EXPECT_TRUE(instance->IsInstanceOf("VisualObject"));
    EXPECT_TRUE(instance->IsInstanceOf(Cy_PluginComponent::_TypeCode()));
    EXPECT_FALSE(instance->IsInstanceOf("ActiveX"));
    EXPECT_EQ(instance->GetObjPropMapCount(), 32);
    EXPECT_EQ(instance->GetObjMethodMapCount(), 36);
}

}  // namespace
