// The "AppletComp" class as the platform sees it, without a virtual
// machine: the library's class table and version read through its
// exports, the class object, the property and method rows in their order
// with their values, and the script methods' argument checks and answers.
#include "Support/AppletTestSupport.h"

#include "lumjavahost/Component/Cy_AppletComp.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "platform/module/Module.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Pins what callers can observe of the applet component, from the outside inwards. The fixture
// loads the library and goes through its exported functions; the plain tests below build
// components directly and need no fixture. Two tables of expected rows are walked by index against
// the component's own property and method rows, so a row's place counts as much as its values. The
// last tests go through lookup and calls by name, where results come back in a variant while the
// return value carries the status.
class AppletCompModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so a test never calls through an export
        // table that was not filled.
        m_module = plat::LoadModule("lumjavahost");
        ASSERT_NE(m_module, nullptr);
        ASSERT_EQ(CyGetInnerClassExports(m_module, exports), 0);
    }
    void TearDown() override
    {
        // TearDown still runs after a failed SetUp, so the handle can be null here.
        if (m_module)
            plat::FreeModule(m_module);
    }

    plat::ModuleHandle m_module = nullptr;
    // Filled from m_module; its entries are to be called only while that module is loaded, between
    // SetUp and TearDown.
    Cy_InnerClassExports exports {};
};

TEST_F(AppletCompModule, OneRowAppletCompOfStatus0x11InGroup6)
{
    EXPECT_EQ(exports.getCount(), 1);
    EXPECT_STREQ(exports.getName(0), "AppletComp");
    // Index 1 is the first past the single row: the name lookup answers null there, as create does
    // below.
    EXPECT_EQ(exports.getName(1), nullptr);
    // Compares addresses: the loaded library and the class used directly here must reach one and
    // the same class object, not two equal ones.
    EXPECT_EQ(exports.create(0), Cy_AppletComp::GetClassObject());
    // Asking twice gives the same object, so create hands out the shared class object and makes no
    // new one per call.
    EXPECT_EQ(exports.create(0), exports.create(0));
    EXPECT_EQ(exports.create(1), nullptr);
    // This status belongs to the export table. The class object's own GetStatus() is a different
    // number, 1, checked in the next test.
    EXPECT_EQ(exports.getStatus(0), 0x11);
    EXPECT_EQ(exports.getGroup(0), 6);

    using VersionExport = int32_t (*)(Cy_XString&);
    // The cast is unchecked: if the export's signature changes, VersionExport must change with it,
    // since the compiler cannot notice the mismatch.
    auto version = reinterpret_cast<VersionExport>(plat::GetProcAddress(m_module, "GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    Cy_XString text;
    // The return value is the status, 0 for success; the version text arrives through the
    // reference argument.
    EXPECT_EQ(version(text), 0);
    EXPECT_STREQ(text.GetString(), "2015,3,5,1");
}

TEST(AppletCompClassObject, MakesComponentsAndListsTheBaseComponentsMembers)
{
    Cy_AppletComp::Cy_AppletCompClassObject* classObject = Cy_AppletComp::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_AppletCompClassObject");
    // The class object carries the name with its prefix, while the export table lists the same
    // class as "AppletComp".
    EXPECT_STREQ(classObject->GetClassName(), "Cy_AppletComp");
    EXPECT_TRUE(classObject->IsInstanceOf(Cy_ClassObject::_TypeCode()));
    EXPECT_TRUE(classObject->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()));
    EXPECT_EQ(classObject->GetStatus(), 1u);
    EXPECT_EQ(classObject->GetClassFlags(), 0u);
    // The addresses must match: the class object hands out the base component's own map lists, not
    // copies. The applet's narrower set of rows is reached through an instance instead, as the row
    // tests below do.
    EXPECT_EQ(&classObject->GetInstanceObjPropertyMap(), &Cy_Component::GetPropertyMapList());
    EXPECT_EQ(&classObject->GetInstanceObjMethodMap(), &Cy_Component::GetMethodMapList());

    // The new instance is held by a smart pointer here, unlike the shared class object above,
    // which stays a plain pointer.
    Cy_ObjectPtrT<Cy_Object> made(classObject->CreateInstanceObject());
    auto* component = dynamic_cast<Cy_AppletComp*>(made.Get());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetClassObjectBase(), classObject);
    EXPECT_STREQ(component->GetTypeName(), "Cy_AppletComp");
    EXPECT_TRUE(component->IsInstanceOf(Cy_Component::_TypeCode()));
    // The control exists as soon as the component is made, before it has a canvas or a window.
    ASSERT_NE(component->GetAppletCtrl(), nullptr);
    // The dispatch object must point back to this very component.
    EXPECT_EQ(component->GetAppletDispatch()->GetOwner(), component);

    // The clone is a separate object to hold, but it must keep both the type name and the class
    // name.
    Cy_ObjectPtrT<Cy_ClassObjectBase> clone(classObject->GetCloneObj());
    ASSERT_NE(clone.Get(), nullptr);
    EXPECT_STREQ(clone->GetTypeName(), "Cy_AppletCompClassObject");
    EXPECT_STREQ(clone->GetClassName(), "Cy_AppletComp");
}

// --- the rows -------------------------------------------------------------------------------------

struct PropertyRow {
    const char* name;
    // Compared with the row's designFlag.
    int32_t third;
    uint32_t flags;
    const char* typeName;
    int32_t typeCode;
    // Records only whether the row has a valueTable, not what is in it.
    bool hasTable;
    const char* defaultText;
    const char* help;
    int32_t category;
    // Whether the row has a setter. A getter is expected of each row, so it has no column. Flag
    // 0x20 does not settle this: "name" carries it and is writable, "parent" carries it and is
    // not.
    bool writable;
};

// The position in this array is the index asked of the component: "name" is 0, "zorder" 1, and the
// 39 rows end at 38. A property added in the middle shifts all later ones, so its row must go in
// at the same place here.
const PropertyRow kPropertyRows[] = {
    {"name", 1, 0x20, "", 1, false, "", "Name Property", 8, true},
    {"zorder", 0, 0, "", 0, false, "0", "Z-Order Property", 3, true},
    {"enable", 0, 0, "", 2, false, "true", "Enable Property", 1, true},
    {"visible", 0, 0, "", 2, false, "true", "Visible Property", 1, true},
    {"position", 1, 0, "", 21, true, "absolute", "Position Property", 3, true},
    {"left", 1, 0, "", 0, true, "", "Left Property", 3, true},
    {"top", 1, 0, "", 0, true, "", "Top Property", 3, true},
    {"right", 1, 0, "", 0, true, "", "Right Property", 3, true},
    {"bottom", 1, 0, "", 0, true, "", "Bottom Property", 3, true},
    {"width", 1, 0, "", 0, true, "", "Width Property", 3, true},
    {"height", 1, 0, "", 0, true, "", "Height Property", 3, true},
    {"position2", 1, 0x480, "", 100, false, "-1", "Position2 Property", 3, true},
    {"positiontype", 1, 0x481, "Enum", 21, true, "position", "PositionType Property", 3, true},
    {"positionstep", 1, 0, "", 0, true, "0", "PositionStep Property", 3, true},
    {"parent", 1, 0x20, "", 100, false, "", "Parent Property", 19, false},
    {"code", 2, 0x100, "", 1, false, "", "code Property", 1, true},
    {"codebase", 1, 0x100, "", 1, false, "", "codebase Property", 1, true},
    {"popupstyle", 0, 0x100, "", 2, true, "", "popupstyle Property", 1, true},
    {"archive", 2, 0x100, "", 1, false, "", "archive Property", 1, true},
    {"contents", 0, 0, "", 12, false, "", "contents Property", 1, true},
    {"style", 0, 0, "", 100, false, "", "Style Property", 19, true},
    {"border", 1, 0x8, "Border", 100, false, "", "Border Property", 5, true},
    {"bordertype", 1, 0x8, "BorderType", 100, false, "", "BorderType Property", 5, true},
    {"align", 0, 0x8, "Align", 100, false, "", "Align Property", 5, true},
    {"background", 0, 0x8, "Background", 100, false, "", "Background Property", 5, true},
    {"blur", 0, 0x8, "Blur", 100, false, "", "Blur Property", 5, true},
    {"color", 0, 0x8, "Color", 9, false, "", "Color Property", 5, true},
    {"glow", 0, 0x8, "Glow", 100, false, "", "Glow Property", 5, true},
    {"gradation", 0, 0x8, "Gradations", 100, false, "", "Gradation Property", 5, true},
    {"font", 0, 0x8, "Font", 8, false, "", "Font Property", 5, true},
    {"margin", 0, 0x8, "Margin", 100, false, "", "Margin Property", 5, true},
    {"opacity", 2, 0x8, "Scalar", 0, true, "100", "Opacity Property", 5, true},
    {"padding", 0, 0x8, "Padding", 100, false, "", "Padding Property", 5, true},
    {"shadow", 2, 0x8, "Shadow", 100, false, "", "Shadow Property", 5, true},
    {"debugjdk", 0, 0x20, "", 1, false, "", "DebugJdk Property", 8, false},
    {"debugjvm", 0, 0x20, "", 1, false, "", "DebugJvm Property", 8, false},
    {"debugload", 0, 0x20, "", 1, false, "", "DebugLoad Property", 8, false},
    {"debuglistprop", 0, 0x20, "", 1, false, "", "DebugListProp Property", 8, false},
    {"debuglistmethod", 0, 0x20, "", 1, false, "", "DebugListMethod Property", 8, false},
};

TEST(AppletCompRows, PropertiesInTheirOrderWithTheirValues)
{
    Cy_ObjectPtrT<Cy_AppletComp> component(new Cy_AppletComp);
    // Fatal, because with a different count the loop would compare shifted rows or run past the
    // component's last one.
    ASSERT_EQ(component->GetObjPropMapCount(), static_cast<int>(std::size(kPropertyRows)));
    for (int i = 0; i < static_cast<int>(std::size(kPropertyRows)); ++i) {
        const PropertyRow& expected = kPropertyRows[i];
        // Adds the property's name to any failure in this round, which would otherwise show just
        // the values.
        SCOPED_TRACE(expected.name);
        const _MAP_OBJPROP_INFO* row = component->GetObjPropInfo(i);
        ASSERT_NE(row, nullptr);
        // The same number that GetObjectByName answers for a property further down; method rows
        // carry 0x12.
        EXPECT_EQ(row->item.kind, 0x11u);
        EXPECT_STREQ(row->item.name, expected.name);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.propertyId, -1);
        EXPECT_EQ(row->info.designFlag, expected.third);
        EXPECT_EQ(row->info.flags, expected.flags);
        EXPECT_STREQ(row->info.typeName, expected.typeName);
        EXPECT_EQ(row->info.typeCode, expected.typeCode);
        EXPECT_EQ(row->info.valueTable != nullptr, expected.hasTable);
        EXPECT_STREQ(row->info.defaultText, expected.defaultText);
        EXPECT_STREQ(row->info.helpText, expected.help);
        EXPECT_EQ(row->info.category, expected.category);
        EXPECT_TRUE(CyHasGetter(&row->info));
        EXPECT_EQ(CyHasSetter(&row->info), expected.writable);
        // Lookup by name must give the same row as lookup by index, not an equal one. Two rows
        // sharing a name would fail here for one of them.
        EXPECT_EQ(component->FindObjPropInfo(expected.name), row);
    }
    // With 39 rows this asks for index 39, the first invalid one.
    EXPECT_EQ(component->GetObjPropInfo(static_cast<int>(std::size(kPropertyRows))), nullptr);
    // The base component's other members are not an applet component's.
    EXPECT_EQ(component->FindObjPropInfo("taborder"), nullptr);
    // "popupstyle" shares type code 2 with "enable" and "visible" but, unlike them, has a table.
    // The pointer is untyped, so the cast relies on the table being C text.
    EXPECT_STREQ(static_cast<const char*>(component->FindObjPropInfo("popupstyle")->info.valueTable), "");
}

struct MethodRow {
    const char* name;
    // In order: methodTag, methodCount, methodFlag, accessFlags. For "init", {0, 5, 1, 0} means
    // tag 0, count 5, flag 1 and access flags 0.
    int32_t numbers[4];
    const char* help;
};

// Order matters as for the properties: 18 rows, indices 0 to 17. "constructor" and "init" differ
// in their numbers only in the third, 0 against 1.
const MethodRow kMethodRows[] = {
    {"constructor", {0, 5, 0, 0}, "constructor(strid[,nLeft,nTop,nRight,nBottm])"},
    {"init", {0, 5, 1, 0}, "init(strid[,nLeft,nTop,nRight,nBottm])"},
    {"destroy", {0, 0, 1, 0}, "destroy()"},
    {"show", {1, 0, 1, 0}, "show()"},
    {"isInstalled", {0, 0, 1, 0}, "isInstalled()"},
    {"isLoaded", {0, 0, 1, 0}, "isLoaded()"},
    {"callMethod", {1, 0, 1, 0}, "callMethod(strmethod, arg1)"},
    {"getProperty", {1, 0, 1, 0}, "getProperty()"},
    {"setProperty", {1, 0, 1, 0}, "setProperty()"},
    {"addEventHandler", {1, 2, 1, 0}, "addEventHandler(evt_id, func, target)"},
    {"setEventHandler", {1, 2, 1, 0}, "setEventHandler(evt_id, func, target)"},
    {"removeEventHandler", {1, 2, 1, 0}, "removeEventHandler(evt_id, func, target)"},
    {"findEventHandler", {1, 2, 1, 0}, "findEventHandler(evt_id, func, target)"},
    {"clearEventHandler", {1, 2, 1, 0}, "clearEventHandler(evt_id)"},
    {"addEventHandlerLookup", {1, 2, 1, 0}, "addEventHandlerLookup(evt_id, funcstr, target)"},
    {"setEventHandlerLookup", {1, 2, 1, 0}, "setEventHandlerLookup(evt_id, funcstr, target)"},
    {"removeEventHandlerLookup", {1, 2, 1, 0}, "removeEventHandlerLookup(evt_id, funcstr, target)"},
    {"findEventHandlerLookup", {1, 2, 1, 0}, "findEventHandlerLookup(evt_id, funcstr, target)"},
};

TEST(AppletCompRows, MethodsInTheirOrderWithTheirNumbers)
{
    Cy_ObjectPtrT<Cy_AppletComp> component(new Cy_AppletComp);
    ASSERT_EQ(component->GetObjMethodMapCount(), static_cast<int>(std::size(kMethodRows)));
    for (int i = 0; i < static_cast<int>(std::size(kMethodRows)); ++i) {
        const MethodRow& expected = kMethodRows[i];
        SCOPED_TRACE(expected.name);
        const _MAP_OBJMETHOD_INFO* row = component->GetObjMethodInfo(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->item.kind, 0x12u);
        EXPECT_STREQ(row->item.name, expected.name);
        EXPECT_EQ(row->info.callKind, 1);
        // Zero in each row, even for methods whose help text lists arguments. The row therefore
        // does not tell how many a call needs; a wrong count shows when the method is called.
        EXPECT_EQ(row->info.argInfo.argCount, 0);
        EXPECT_EQ(row->info.methodTag, expected.numbers[0]);
        EXPECT_EQ(row->info.methodCount, expected.numbers[1]);
        EXPECT_EQ(row->info.methodFlag, expected.numbers[2]);
        // The field is unsigned and the table's numbers are signed, hence the cast.
        EXPECT_EQ(row->info.accessFlags, static_cast<uint32_t>(expected.numbers[3]));
        EXPECT_STREQ(row->info.helpText, expected.help);
        EXPECT_TRUE(CyHasHandler(&row->info));
    }
    EXPECT_EQ(component->GetObjMethodInfo(static_cast<int>(std::size(kMethodRows))), nullptr);
}

// --- name resolution and the script methods ---------------------------------------------------------

TEST(AppletCompNames, KindsWithoutAnInvocationRecord)
{
    Cy_ObjectPtrT<Cy_AppletComp> component(new Cy_AppletComp);
    struct Case {
        const char* name;
        // 0x11 for a property, 0x12 for a method, -1 for a name the applet component does not
        // have.
        int kind;
    } const cases[] = {{"code", 0x11}, {"debugload", 0x11}, {"callMethod", 0x12}, {"init", 0x12},
                       {"taborder", -1}, {"add", -1}};
    for (const Case& c : cases) {
        Cy_Object::_InvokeFuncInfo info;
        // Any non-null address would do. Starting from one makes the null check below prove that
        // the lookup cleared the field, also for names it does not find.
        info.any = &info;
        Cy_Variant holder;
        EXPECT_EQ(component->GetObjectByName(Cy_XString(c.name), &holder, info, 0), c.kind) << c.name;
        EXPECT_EQ(info.any, nullptr) << c.name;
    }
}

// The script methods as a script calls them: through CallMethod by name.
int32_t Call(Cy_AppletComp& component, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
{
    // The vector is taken by value, so CallMethod works on copies and a case's own arguments stay
    // as they were. For an empty list the count is 0 and the data pointer may be null.
    return component.CallMethod(Cy_XString(method), args.data(), static_cast<int>(args.size()), result);
}

TEST(AppletCompMethods, WrongArgumentCountsAnswer0x8500012bAndTouchNothing)
{
    // One component serves all the cases, so the state checked after the loop covers every
    // rejected call together.
    Cy_ObjectPtrT<Cy_AppletComp> component(new Cy_AppletComp);
    const Cy_Variant name(Cy_XString("popupstyle"));
    // An integer on purpose: it is read back as a boolean at the end.
    const Cy_Variant on(1);
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
    } const cases[] = {
        {"setProperty", {name}},
        {"setProperty", {name, on, on}},
        {"setProperty", {}},
        {"getProperty", {}},
        {"callMethod", {}},
    };
    for (const Case& c : cases) {
        Cy_Variant result;
        // The literal does not fit a signed 32-bit integer; the cast turns it into the negative
        // value, -2063597269, that the call returns.
        EXPECT_EQ(Call(*component, c.method, c.args, result), static_cast<int32_t>(0x8500012b))
            << c.method << " with " << c.args.size();
    }
    // The three-argument case named "popupstyle" and passed 1, so a still unset style shows that
    // the count is checked before anything is written.
    EXPECT_EQ(component->IsPopupStyle(), 0);

    Cy_Variant result;
    // The counterpart: with exactly two arguments the same call does set the style, so the 0 above
    // came from the rejections.
    EXPECT_EQ(Call(*component, "setProperty", {name, on}, result), 0);
    EXPECT_EQ(component->IsPopupStyle(), 1);
    // A second argument of getProperty is not looked at.
    EXPECT_EQ(Call(*component, "getProperty", {name, Cy_Variant(Cy_XString("ignored"))}, result), 0);
    // The integer 1 that went in comes out tagged as a boolean, the property's own type.
    EXPECT_EQ(result.Deref().GetTag(), CY_VT_BOOLEAN);
    EXPECT_EQ(result.Deref().ToBoolean(), 1);
}

TEST(AppletCompMethods, IsInstalledIsTheInt32ZeroWithoutARuntime)
{
    // Declared before the component so that it outlives it: locals are destroyed in reverse order.
    applet_test::ScopedEnv home("JAVA_HOME", "/nonexistent/java");
    Cy_ObjectPtrT<Cy_AppletComp> component(new Cy_AppletComp);
    Cy_Variant result;
    // This 0 is the call's status. The answer itself is in result, checked next.
    EXPECT_EQ(Call(*component, "isInstalled", {}, result), 0);
    // The tag matters as well as the value: the answer is an integer, not a boolean as with
    // "popupstyle".
    EXPECT_EQ(result.Deref().GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.Deref().ToInt32(), 0);
    EXPECT_EQ(Call(*component, "isLoaded", {}, result), 0);
    EXPECT_EQ(result.Deref().GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.Deref().ToInt32(), 0);
}

TEST(AppletCompMethods, DebugJdkIsRebuiltOnEveryRead)
{
    Cy_ObjectPtrT<Cy_AppletComp> component(new Cy_AppletComp);
    Cy_Variant first;
    Cy_Variant second;
    ASSERT_EQ(component->GetProperty(Cy_XString("debugjdk"), first), 0);
    ASSERT_EQ(component->GetProperty(Cy_XString("debugjdk"), second), 0);
    // Copied into a string of its own, since the characters may not outlive the temporary they are
    // read from.
    const std::string text = first.Deref().ToString().GetString();
    // Looks for a fixed stretch anywhere in the text and leaves open what follows the last
    // backslash.
    EXPECT_NE(text.find("APPLET...JDK_VER=[Software\\JavaSoft\\Java Runtime Environment\\CurrentVersion\\"),
              std::string::npos);
    // Equal texts show that a second read starts afresh; appending to the first would make it
    // longer.
    EXPECT_EQ(text, second.Deref().ToString().GetString());
    // Read-only: a write finds no setter.
    EXPECT_NE(component->SetProperty(Cy_XString("debugjdk"), Cy_Variant(Cy_XString("x"))), 0);
}

}  // namespace
