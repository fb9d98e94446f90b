// Inner-class tables: the functions over a table, what registration writes
// into class objects, the tables of the real libraries, and the platform
// global that registers the core libraries.
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

#include "lumbase/object/Cy_BufferedObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_FilteredDataset.h"
#include "tests/PlatformLib/Registry/RegistryTestSupport_p.h"

#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

class Probe : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Probe)
public:
    const char* GetTypeName() const override { return _TypeName(); }
};

CY_IMPLEMENT_CLASS_OBJECT(Probe, Cy_Object, 0)

Cy_ClassObjectBase* NoClassObject()
{
    return nullptr;
}

constexpr std::array kProbeRows = {
    CY_INNER_CLASS_ROW("Location", Probe, 0x11, CY_CLASSGROUP_STYLEVALUE),
    Cy_InnerClassRow{"Location", &NoClassObject, 0, CY_CLASSGROUP_STYLEVALUE},
    Cy_InnerClassRow{"Empty", &NoClassObject, 4, CY_CLASSGROUP_TEMPLATE},
};
using ProbeTable = Cy_InnerClassTableT<kProbeRows>;

// A one-row table whose row each case sets.
struct {
    const char* name = "Pane";
    Cy_ClassObjectBase* classObject = nullptr;
    int32_t status = 0;
    int32_t group = 0;
    int creates = 0;
} g_row;

int32_t RowCount() { return 1; }
const char* RowName(int32_t index) { return index == 0 ? g_row.name : nullptr; }
Cy_ClassObjectBase* RowCreate(int32_t index)
{
    ++g_row.creates;
    return index == 0 ? g_row.classObject : nullptr;
}
int32_t RowStatus(int32_t) { return g_row.status; }
int32_t RowGroup(int32_t) { return g_row.group; }
constexpr Cy_InnerClassExports kOneRow = {&RowCount, &RowName, &RowCreate, &RowStatus, &RowGroup};

// A registry with an owner that has a name space.
struct Registry {
    Registry()
    {
        global = new ScriptedGlobal;
        holder = global;
        global->SetNameSpaceObject(&nameSpace);
        manager.SetOwner(global);
    }
    RecordingNameSpace nameSpace;
    ScriptedGlobal* global;
    Cy_ObjectPtr holder;
    Cy_ClassObjectManager manager;
};

CY_EXPORT_MODULE_VERSION("2015,3,5,1")

}  // namespace

TEST(Cy_InnerClassTable, TheFunctionsOverATableRefuseEveryIndexOutsideIt)
{
    EXPECT_EQ(ProbeTable::GetCount(), 3);
    EXPECT_STREQ(ProbeTable::GetName(0), "Location");
    EXPECT_EQ(ProbeTable::Create(0), Probe::GetClassObject());
    EXPECT_EQ(ProbeTable::GetStatus(0), 0x11);
    EXPECT_EQ(ProbeTable::GetGroup(2), CY_CLASSGROUP_TEMPLATE);
    for (int32_t outside : {3, -1}) {
        EXPECT_EQ(ProbeTable::GetName(outside), nullptr) << outside;
        EXPECT_EQ(ProbeTable::Create(outside), nullptr) << outside;
        EXPECT_EQ(ProbeTable::GetStatus(outside), -1) << outside;
        EXPECT_EQ(ProbeTable::GetGroup(outside), -1) << outside;
    }
    EXPECT_EQ(ProbeTable::IndexOf("Location"), 0);  // the first of two rows
    EXPECT_EQ(ProbeTable::IndexOf("location"), -1);
    EXPECT_EQ(ProbeTable::IndexOf(nullptr), -1);

    Cy_XString version;
    EXPECT_EQ(GetModuleVersion(version), 0);
    EXPECT_STREQ(version, "2015,3,5,1");
}

TEST(Cy_InnerClassTable, StatusAndGroupSetAccessWordFlagsAndStyleName)
{
    const struct {
        int32_t status;
        uint32_t access;
        int32_t group;
        uint32_t expectAccess;
        uint32_t expectFlags;
        const char* expectStyle;
        bool published;
    } rows[] = {
        {0x00, 0, CY_CLASSGROUP_TEMPLATE, 0x100, 0, "", false},
        {0x04, 1, CY_CLASSGROUP_GRAPHICS, 0x101, 0, "", false},
        {0x10, 0, CY_CLASSGROUP_EVENTINFO, 0x110, 0, "", false},
        {0x10, 1, CY_CLASSGROUP_EVENTINFO, 0x111, 0, "", false},
        {0x20, 0, CY_CLASSGROUP_OBJECT, 0x100, 0, "", false},  // only a high nibble of 1 adds 0x10
        {0x11, 0, CY_CLASSGROUP_EVENTINFO, 0, 0, "", false},
        {0x21, 1, CY_CLASSGROUP_DATASET, 1, 0, "", false},
        {0x00, 0x100, CY_CLASSGROUP_FRAME, 0x100, 0, "", false},  // registered before: left alone
        {0x10, 7, CY_CLASSGROUP_FORM, 7, 0, "", false},
        {0x11, 1, CY_CLASSGROUP_COMPONENT, 1, 0x04, "PaneControl", true},
        {0x00, 0, CY_CLASSGROUP_SUBCONTROL, 0x100, 0x14, "PaneControl", false},
        {0x00, 0, CY_CLASSGROUP_SUBOBJECT, 0x100, 0x10, "", false},
        {0x00, 0, CY_CLASSGROUP_SUBOBJECT9, 0x100, 0x10, "", false},
        {0x00, 0, CY_CLASSGROUP_ANIMATION, 0x100, 0, "", false},
        {0x00, 0, CY_CLASSGROUP_STYLEVALUE, 0x100, 0, "", false},
    };
    for (const auto& row : rows) {
        const std::string label = "status " + std::to_string(row.status) + " group " + std::to_string(row.group);
        Registry registry;
        Cy_ClassObjectBasePtr classObject(new Cy_UserClassObject("Cy_Pane"));
        classObject->SetStatus(row.access);
        classObject->SetClassFlags(0x01);
        g_row = {"Pane", classObject.Get(), row.status, row.group};

        EXPECT_EQ(CyRegisterInnerClasses(registry.manager, kOneRow), 0) << label;
        EXPECT_EQ(registry.manager.Find("Pane"), classObject.Get()) << label;
        EXPECT_EQ(classObject->GetClassName(), g_row.name) << label;  // the row's own text
        EXPECT_EQ(classObject->GetStatus(), row.expectAccess) << label;
        EXPECT_EQ(classObject->GetClassFlags(), 0x01 | row.expectFlags) << label;
        EXPECT_STREQ(classObject->GetClassText(), row.expectStyle) << label;
        EXPECT_EQ(registry.manager.Find("PaneControl"), nullptr) << label;  // the style name is no class name
        EXPECT_EQ(registry.manager.GetClassObjectCount(), 1) << label;
        ASSERT_EQ(registry.nameSpace.published.size(), row.published ? 1u : 0u) << label;
        if (row.published) {
            EXPECT_EQ(registry.nameSpace.published[0].first, "Pane");
            EXPECT_EQ(registry.nameSpace.published[0].second, classObject.Get());
        }
    }
}

// Each design engine registers every table again: the registries share the
// row's name and style name rather than each making its own copies.
TEST(Cy_InnerClassTable, RegistriesShareTheNameAndStyleNameTextsOfARow)
{
    Registry first;
    Registry second;
    Cy_ClassObjectBasePtr one(new Cy_UserClassObject("Cy_Pane"));
    Cy_ClassObjectBasePtr other(new Cy_UserClassObject("Cy_Pane"));
    g_row = {"Pane", one.Get(), 0, CY_CLASSGROUP_COMPONENT};
    ASSERT_EQ(CyRegisterInnerClasses(first.manager, kOneRow), 0);
    g_row.classObject = other.Get();
    ASSERT_EQ(CyRegisterInnerClasses(second.manager, kOneRow), 0);

    ASSERT_NE(first.manager.GetItem("Pane"), nullptr);
    ASSERT_NE(second.manager.GetItem("Pane"), nullptr);
    EXPECT_STREQ(first.manager.GetItem("Pane")->GetName(), "Pane");
    EXPECT_EQ(first.manager.GetItem("Pane")->GetName(), second.manager.GetItem("Pane")->GetName());
    EXPECT_STREQ(one->GetClassText(), "PaneControl");
    EXPECT_STREQ(other->GetClassText(), "PaneControl");
    EXPECT_EQ(one->GetClassText().GetString(), other->GetClassText().GetString());
    EXPECT_EQ(second.manager.Find("Pane"), other.Get());
}

TEST(Cy_InnerClassTable, TheFirstLibraryToPublishANameWinsAndTheLaterClassIsNotTouched)
{
    Registry registry;
    Cy_ClassObjectBasePtr first(new Cy_UserClassObject("First"));
    Cy_ClassObjectBasePtr later(new Cy_UserClassObject("Later"));
    ASSERT_EQ(registry.manager.AddClassObject("Pane", first.Get()), 1);
    g_row = {"Pane", later.Get(), 0, CY_CLASSGROUP_COMPONENT};
    EXPECT_EQ(CyRegisterInnerClasses(registry.manager, kOneRow), 0);
    EXPECT_EQ(g_row.creates, 0) << "the row's class object is not even asked for";
    EXPECT_EQ(registry.manager.Find("Pane"), first.Get());
    EXPECT_STREQ(later->GetClassName(), "Later");
    EXPECT_EQ(later->GetStatus(), 0u);
    EXPECT_EQ(later->GetClassFlags(), 0u);
    EXPECT_TRUE(registry.nameSpace.published.empty());
}

// Asked for its notes, the skip is told once per registry and name,
// however often the later table is registered; a second registry tells it
// again. Unasked, nothing is told.
TEST(Cy_InnerClassTable, ASkippedNameIsReportedOncePerRegistry)
{
    std::string seen;
    const plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { seen += text; });
    {
        Registry quiet;
        Cy_ClassObjectBasePtr held(new Cy_UserClassObject("Held"));
        Cy_ClassObjectBasePtr skipped(new Cy_UserClassObject("Skipped"));
        ASSERT_EQ(quiet.manager.AddClassObject("Pane", held.Get()), 1);
        g_row = {"Pane", skipped.Get(), 0, CY_CLASSGROUP_COMPONENT};
        EXPECT_EQ(CyRegisterInnerClasses(quiet.manager, kOneRow), 0);
        EXPECT_EQ(seen, "");
    }
    CySetRegistryNotes(true);
    const std::string expected =
        "[registry] class Pane is registered already; a later library's class of that name is skipped\n";
    Cy_ClassObjectBasePtr first(new Cy_UserClassObject("First"));
    Cy_ClassObjectBasePtr later(new Cy_UserClassObject("Later"));
    {
        Registry registry;
        ASSERT_EQ(registry.manager.AddClassObject("Pane", first.Get()), 1);
        g_row = {"Pane", later.Get(), 0, CY_CLASSGROUP_COMPONENT};
        EXPECT_EQ(CyRegisterInnerClasses(registry.manager, kOneRow), 0);
        EXPECT_EQ(CyRegisterInnerClasses(registry.manager, kOneRow), 0);
        EXPECT_EQ(seen, expected);
    }
    Registry other;
    ASSERT_EQ(other.manager.AddClassObject("Pane", first.Get()), 1);
    EXPECT_EQ(CyRegisterInnerClasses(other.manager, kOneRow), 0);
    CySetRegistryNotes(false);
    plat::SetDebugSink(previous);
    EXPECT_EQ(seen, expected + expected);
}

// The platform library's own table offered twice (a program that loads
// the library among its component modules after the engine took it in)
// is one table: none of its names, "Image" among them, counts as skipped.
TEST(Cy_InnerClassTable, ThePlatformTableOfferedAgainSkipsNothing)
{
    std::string seen;
    const plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { seen += text; });
    CySetRegistryNotes(true);
    {
        Registry registry;
        EXPECT_EQ(CyRegisterInnerClasses(registry.manager, CyPlatformInnerClasses()), 0);
        EXPECT_NE(registry.manager.Find("Image"), nullptr);
        EXPECT_EQ(CyRegisterInnerClasses(registry.manager, CyPlatformInnerClasses()), 0);
    }
    CySetRegistryNotes(false);
    plat::SetDebugSink(previous);
    EXPECT_EQ(seen, "");
}

TEST(Cy_InnerClassTable, TheSameTableOfferedAgainIsNotReported)
{
    std::string seen;
    const plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { seen += text; });
    Cy_ClassObjectBasePtr first(new Cy_UserClassObject("First"));
    Registry registry;
    g_row = {"Pane", first.Get(), 0, CY_CLASSGROUP_COMPONENT};
    EXPECT_EQ(CyRegisterInnerClasses(registry.manager, kOneRow), 0);
    EXPECT_EQ(CyRegisterInnerClasses(registry.manager, kOneRow), 0);
    plat::SetDebugSink(previous);
    EXPECT_EQ(seen, "");
    EXPECT_EQ(registry.manager.Find("Pane"), first.Get());
}

TEST(Cy_InnerClassTable, APlatformClassObjectIsTakenInAsAModuleClassOfTheRegistry)
{
    Registry registry;
    Cy_ObjectPtrT<Cy_ClassObject> singleton = new Cy_ClassObject();
    g_row = {"Pane", singleton.Get(), 0x11, CY_CLASSGROUP_COMPONENT};
    EXPECT_EQ(CyRegisterInnerClasses(registry.manager, kOneRow), 0);
    auto* registered = dynamic_cast<Cy_ClassObject*>(registry.manager.Find("Pane"));
    ASSERT_NE(registered, nullptr);
    EXPECT_NE(registered, singleton.Get());
    EXPECT_STREQ(registered->GetClassName(), "Pane");
    EXPECT_EQ(registered->GetComponentType(), CY_COMPTYPE_BIN);
    EXPECT_EQ(registered->GetOwningManager(), &registry.manager);
    EXPECT_STREQ(registered->GetStyleName(), "PaneControl");
    ASSERT_EQ(registry.nameSpace.published.size(), 1u);
    EXPECT_EQ(registry.nameSpace.published[0].second, registered);
}

TEST(Cy_InnerClassTable, TablesWithoutTheRequiredFunctionsOrRowsRegisterNothing)
{
    Registry registry;
    Cy_ClassObjectBasePtr pane(new Cy_UserClassObject("Cy_Pane"));
    g_row = {"Pane", pane.Get(), 0, CY_CLASSGROUP_TEMPLATE};

    Cy_InnerClassExports noCount = kOneRow;
    noCount.getCount = nullptr;
    Cy_InnerClassExports noName = kOneRow;
    noName.getName = nullptr;
    Cy_InnerClassExports noCreate = kOneRow;
    noCreate.create = nullptr;
    Cy_InnerClassExports noGroup = kOneRow;
    noGroup.getGroup = nullptr;
    for (const Cy_InnerClassExports& refused : {noCount, noName, noCreate, noGroup})
        EXPECT_EQ(CyRegisterInnerClasses(registry.manager, refused), -1);
    EXPECT_EQ(registry.manager.GetClassObjectCount(), 0);

    // The status function is optional: without it the access word stays.
    Cy_InnerClassExports noStatus = kOneRow;
    noStatus.getStatus = nullptr;
    EXPECT_EQ(CyRegisterInnerClasses(registry.manager, noStatus), 0);
    EXPECT_EQ(registry.manager.Find("Pane"), pane.Get());
    EXPECT_EQ(pane->GetStatus(), 0u);

    // Rows without a class object are skipped.
    Registry empty;
    EXPECT_EQ(CyRegisterInnerClasses(empty.manager, ProbeTable::Exports()), 0);
    EXPECT_EQ(empty.manager.GetClassObjectCount(), 1);
}

TEST(Cy_InnerClassTable, TheLibrariesTablesAreReadThroughTheirModules)
{
    plat::ModuleHandle platformLibrary = plat::LoadModule("lumcore.dll");
    ASSERT_NE(platformLibrary, nullptr);
    Cy_InnerClassExports exports{};
    EXPECT_EQ(CyGetInnerClassExports(platformLibrary, exports), 0);
    EXPECT_EQ(exports.getName(-1), nullptr);
    EXPECT_EQ(exports.create(-1), nullptr);
    EXPECT_EQ(exports.getName(exports.getCount()), nullptr);
    plat::FreeModule(platformLibrary);

    // A module without the exports is refused.
    plat::ModuleHandle plain = plat::LoadModule("platform.dll");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(CyGetInnerClassExports(plain, exports), -1);
    plat::FreeModule(plain);

    EXPECT_EQ(GetStyleInnerClassName(-1), nullptr);
    EXPECT_EQ(GetStyleInnerClass(GetStyleInnerClassMapCount()), nullptr);
}

// The core libraries' classes, registered by a platform global. Their class
// objects are the libraries' singletons, so the renaming and the access
// words stay for the rest of the process, as they do in an application.
TEST(Cy_PlatformGlobal, RegistersTheCoreLibrariesClassesAndASecondGlobalChangesNoAccessWord)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> first(new Cy_PlatformGlobal);
    ASSERT_EQ(first->InitClassRegistry(), 0);
    EXPECT_EQ(first->GetRefCount(), 3);  // the holder and both registries
    Cy_ClassObjectManager& classes = first->GetClassObjectManager();

    Cy_ClassObjectBase* buffer = classes.Find("Buffer");
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer, Cy_BufferedObject::GetClassObject());
    EXPECT_STREQ(Cy_BufferedObject::_TypeName(), "Buffer");
    EXPECT_EQ(buffer->GetStatus(), 0x100u);
    ASSERT_NE(classes.Find("UserEvent"), nullptr);
    EXPECT_EQ(classes.Find("UserEvent")->GetStatus(), 0u);
    Cy_ClassObjectBase* filtered = classes.Find("FilteredDataset");
    ASSERT_NE(filtered, nullptr);
    EXPECT_EQ(filtered, Cy_FilteredDataset::GetClassObject());
    EXPECT_STREQ(Cy_FilteredDataset::_TypeName(), "FilteredDataset");
    EXPECT_EQ(filtered->GetStatus(), 0x100u);
    EXPECT_EQ(filtered->GetClassFlags(), 0u);
    EXPECT_EQ(GetStyleInnerClassbyID(first.Get(), "FilteredDataset"), filtered);
    EXPECT_EQ(GetStyleInnerClassbyID(nullptr, "FilteredDataset"), nullptr);
    EXPECT_EQ(classes.Request("lumetra.FilteredDataset", "", 1), filtered);
    // The dataset library's other rows leave their access words as built.
    Cy_ClassObjectBase* columns = classes.Find("ColumnInfo");
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns, Cy_ColInfo::GetClassObject());
    EXPECT_STREQ(Cy_ColInfo::_TypeName(), "ColumnInfo");
    EXPECT_EQ(columns->GetStatus(), 0u);
    for (const char* name : {"DSRowsetChangeEventInfo", "DSLoadEventInfo", "DSColChangeEventInfo",
                             "DSRowPosChangeEventInfo"}) {
        ASSERT_NE(classes.Find(name), nullptr) << name;
        EXPECT_EQ(classes.Find(name)->GetStatus(), 0u) << name;
    }
    EXPECT_STREQ(Cy_DSLoadEventInfo::_TypeName(), "DSLoadEventInfo");

    Cy_ObjectPtrT<Cy_PlatformGlobal> second(new Cy_PlatformGlobal);
    ASSERT_EQ(second->InitClassRegistry(), 0);
    EXPECT_EQ(second->GetClassObjectManager().Find("Buffer"), buffer);
    EXPECT_EQ(buffer->GetStatus(), 0x100u);

    first->Close();
    second->Close();
    EXPECT_TRUE(first->IsClosing());
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(first->GetClassObjectManager().Request("Buffer", "", 1), nullptr);  // no owner any more
    EXPECT_NE(CyGetApp(), nullptr);
    EXPECT_EQ(CyGetApp(), CyGetApp());
}
