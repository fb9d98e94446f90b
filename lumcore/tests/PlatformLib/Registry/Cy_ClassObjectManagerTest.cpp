// The class registry: name rules, registration, counted look-ups with
// reservation, release and revival, deletion, and look-ups from several
// threads at once.
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_BuiltinComponents.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "tests/PlatformLib/Registry/RegistryTestSupport_p.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

class ClassObjectManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        global = new ScriptedGlobal;
        globalHolder = global;
        global->SetTypeDefinitionName("app");
        global->SetNameSpaceObject(&nameSpace);
        manager.SetOwner(global);
    }

    static Cy_ClassObjectBasePtr Make(const char* name) { return Cy_ClassObjectBasePtr(new Cy_UserClassObject(name)); }
    int32_t Uses(const char* name) const
    {
        const Cy_ResourceItem* item = manager.GetItem(name);
        return item ? item->GetUseCount() : -1;
    }

    RecordingNameSpace nameSpace;
    ScriptedGlobal* global = nullptr;
    Cy_ObjectPtr globalHolder;
    Cy_ClassObjectManager manager;
};

}  // namespace

TEST(Cy_BuiltinComponents, ModuleOfAClassNameExactly)
{
    const struct {
        const char* name;
        const char* module;
    } rows[] = {
        {"Button", "lumwidgets"},      {"Dataset", "lumwidgets"}, {"FilteredDataset", "lumrecords"},
        {"BindItem", "lumengine"},     {"Grid", "lumsheet"},      {"Plugin", "lumolehost"},
        {"ChartInfo", ""},             {"button", ""},            {"NormalDataset", ""},
        {nullptr, ""},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(FindBuiltinComponentModule(row.name), row.module) << (row.name ? row.name : "(null)");
}

TEST_F(ClassObjectManagerTest, RequestReadsScriptNamesOnlyWhereTheBuiltinTableKnowsTheShortName)
{
    const struct {
        const char* registered;
        const char* requested;
        bool found;
    } rows[] = {
        {"Dataset", "lumetra.NormalDataset", true},
        {"Dataset", "NormalDataset", true},
        {"Button", "lumetra.Button", true},
        {"lumetra.Foo", "lumetra.Foo", true},  // Foo is no built-in class: the full name is the key
        {"Foo", "lumetra.Foo", false},
        {"NormalDataset", "NormalDataset", false},
        {"NormalDataset", "lumetra.NormalDataset", false},
        {"Button", "button", false},
        {"Button", "LUMETRA.Button", false},
    };
    for (const auto& row : rows) {
        for (int onlyExisting : {1, 0}) {
            manager.ResetContent();
            Cy_ClassObjectBasePtr registered = Make(row.registered);
            ASSERT_EQ(manager.AddClassObject(row.registered, registered.Get()), 1);
            Cy_ClassObjectBase* got = manager.Request(row.requested, "", onlyExisting);
            EXPECT_EQ(got, row.found ? registered.Get() : nullptr) << row.requested << " flag " << onlyExisting;
            EXPECT_EQ(manager.GetClassObjectCount(), 1) << row.requested << " flag " << onlyExisting;
        }
    }
}

TEST_F(ClassObjectManagerTest, FindIsExactAndCountsNothing)
{
    Cy_ClassObjectBasePtr button = Make("Button");
    ASSERT_EQ(manager.AddClassObject("Button", button.Get()), 1);
    EXPECT_EQ(manager.Find("Button"), button.Get());
    EXPECT_EQ(manager.Find("button"), nullptr);
    EXPECT_EQ(manager.Find("Button "), nullptr);
    EXPECT_EQ(manager.Find(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(Uses("Button"), 1);
}

TEST_F(ClassObjectManagerTest, ASecondRegistrationUnderANameKeepsTheFirstAndCountsAUse)
{
    Cy_ClassObjectBasePtr first = Make("Edit");
    Cy_ClassObjectBasePtr second = Make("Edit");
    EXPECT_EQ(manager.AddClassObject("Edit", first.Get()), 1);
    EXPECT_EQ(manager.AddClassObject("Edit", second.Get()), 1);
    EXPECT_EQ(manager.Find("Edit"), first.Get());
    EXPECT_EQ(manager.GetClassObjectCount(), 1);
    EXPECT_EQ(Uses("Edit"), 2);
    EXPECT_EQ(manager.AddClassObject("Other", nullptr), 0);
    EXPECT_EQ(manager.GetClassObjectCount(), 1);
}

// A name given as a text is registered under that very text: the entry
// takes no copy of its own, and everything else goes as for a name given
// as characters.
TEST_F(ClassObjectManagerTest, ANameGivenAsATextIsSharedByItsEntry)
{
    const Cy_XString name("Edit");
    Cy_ClassObjectBasePtr first = Make("Edit");
    Cy_ClassObjectBasePtr second = Make("Edit");
    ASSERT_EQ(manager.AddClassObject(name, first.Get()), 1);
    EXPECT_EQ(manager.GetItem("Edit")->GetName(), name.GetString());
    Cy_XString held;
    ASSERT_EQ(manager.FindClassID(0, held), 1);
    EXPECT_STREQ(held.GetString(), "Edit");
    EXPECT_EQ(manager.AddClassObject(name, second.Get()), 1);
    EXPECT_EQ(manager.Find("Edit"), first.Get());
    EXPECT_EQ(Uses("Edit"), 2);
    EXPECT_EQ(manager.AddClassObject(Cy_XString("Other"), nullptr), 0);
    EXPECT_EQ(manager.Find("Other"), nullptr);
    EXPECT_EQ(manager.GetClassObjectCount(), 1);
}

TEST_F(ClassObjectManagerTest, AnUnknownNameLeavesNoEntryWhetherOrNotItWasReserved)
{
    int moduleCalls = 0;
    global->module = [&](const std::string&, const std::string&) -> Cy_ClassObjectBase* {
        ++moduleCalls;
        return nullptr;
    };
    EXPECT_EQ(manager.Request("Nothing", "", 1), nullptr);
    EXPECT_EQ(moduleCalls, 0);
    EXPECT_EQ(manager.GetClassObjectCount(), 0);

    EXPECT_EQ(manager.Request("Nothing", "", 0), nullptr);
    EXPECT_EQ(moduleCalls, 1);
    EXPECT_EQ(manager.GetClassObjectCount(), 0);
    EXPECT_EQ(manager.GetItem("Nothing"), nullptr);

    EXPECT_EQ(manager.AcquireClassObject("Reserved", 0), nullptr);
    ASSERT_NE(manager.GetItem("Reserved"), nullptr);
    EXPECT_EQ(manager.GetItem("Reserved")->GetState(), CY_RESOURCE_READY);
    EXPECT_EQ(manager.Find("Reserved"), nullptr);  // reserved: no class object yet
}

TEST_F(ClassObjectManagerTest, RequestWithoutAnOwnerFindsNothing)
{
    Cy_ClassObjectBasePtr button = Make("Button");
    ASSERT_EQ(manager.AddClassObject("Button", button.Get()), 1);
    manager.SetOwner(nullptr);
    EXPECT_EQ(globalHolder->GetRefCount(), 1);
    EXPECT_EQ(manager.Request("Button", "", 1), nullptr);
    EXPECT_EQ(Uses("Button"), 1);
}

TEST_F(ClassObjectManagerTest, TheTypeDefinitionNamesTheClassOfAComponentId)
{
    global->components[{"app", "grid1"}] = "Grid";
    global->components[{"other", "grid2"}] = "Grid";
    Cy_ClassObjectBasePtr grid = Make("Grid");
    ASSERT_EQ(manager.AddClassObject("Grid", grid.Get()), 1);

    EXPECT_EQ(manager.Request("grid1", "", 1), grid.Get());  // the owner's own type definition
    EXPECT_EQ(manager.Request("grid1", "other", 1), nullptr);
    EXPECT_EQ(manager.Request("grid2", "other", 1), grid.Get());
    EXPECT_EQ(Uses("Grid"), 3);
}

TEST_F(ClassObjectManagerTest, AModuleResolvesAReservedNameAndTheClassIsPublished)
{
    Cy_ClassObjectBasePtr widget = Make("Widget");
    std::vector<std::string> asked;
    global->module = [&](const std::string& typeDefinition, const std::string& name) -> Cy_ClassObjectBase* {
        asked.push_back(typeDefinition + "/" + name);
        // Loading the module registers its table while the name is reserved:
        // the registration must land in the reservation.
        EXPECT_EQ(manager.AddClassObject(name.c_str(), widget.Get()), 1);
        EXPECT_EQ(manager.Find(name.c_str()), widget.Get());
        return name == "Widget" ? widget.Get() : nullptr;
    };
    EXPECT_EQ(manager.Request("lumetra.Widget", "", 0), nullptr);  // not built in: the key keeps its prefix
    EXPECT_EQ(manager.Find("lumetra.Widget"), nullptr);
    EXPECT_EQ(manager.Request("Widget", "", 0), widget.Get());
    EXPECT_EQ(manager.Find("Widget"), widget.Get());
    EXPECT_EQ(asked, (std::vector<std::string>{"app/lumetra.Widget", "app/Widget"}));
    ASSERT_EQ(nameSpace.published.size(), 1u);
    EXPECT_EQ(nameSpace.published[0].first, "Widget");
    EXPECT_EQ(nameSpace.published[0].second, widget.Get());

    EXPECT_EQ(manager.Request("Widget", "", 0), widget.Get());  // registered now: no second module call
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ClassObjectManagerTest, UseCountsReleaseToTheReleasedTableAndALookupRevives)
{
    Cy_ClassObjectBasePtr form = Make("Form");
    ASSERT_EQ(manager.AddClassObject("Form", form.Get()), 1);
    EXPECT_EQ(manager.Request("Form", "", 1), form.Get());
    EXPECT_EQ(manager.AcquireClassObject("Form", 1), form.Get());
    EXPECT_EQ(manager.Find("Form"), form.Get());
    EXPECT_EQ(Uses("Form"), 3);

    EXPECT_EQ(manager.ReleaseItem("Form"), 0);
    EXPECT_EQ(Uses("Form"), 2);
    EXPECT_EQ(manager.ReleaseItem("Form"), 0);
    EXPECT_EQ(Uses("Form"), 1);
    EXPECT_EQ(manager.ReleaseItem("Form"), 0);
    EXPECT_EQ(manager.GetClassObjectCount(), 0);
    EXPECT_EQ(manager.Find("Form"), nullptr);
    EXPECT_EQ(manager.IsExist(form.Get()), 0);
    EXPECT_EQ(manager.IsReleasedName("Form"), 1);

    EXPECT_EQ(manager.Request("Form", "", 1), form.Get());
    EXPECT_EQ(Uses("Form"), 1);
    EXPECT_EQ(manager.IsReleasedName("Form"), 0);
    EXPECT_EQ(manager.GetReleasedCount(), 0);

    // Registering a released name revives the released class.
    ASSERT_EQ(manager.ReleaseItem("Form"), 0);
    Cy_ClassObjectBasePtr newer = Make("Form");
    EXPECT_EQ(manager.AddClassObject("Form", newer.Get()), 1);
    EXPECT_EQ(manager.Find("Form"), form.Get());
    EXPECT_EQ(Uses("Form"), 1);
}

TEST_F(ClassObjectManagerTest, DeleteRemovesEveryEntryOfAnObjectAndLaterPositionsMoveDown)
{
    Cy_ClassObjectBasePtr x = Make("X");
    Cy_ClassObjectBasePtr y = Make("Y");
    Cy_ClassObjectBasePtr z = Make("Z");
    Cy_ClassObjectBasePtr gone = Make("Gone");
    ASSERT_EQ(manager.AddClassObject("A", x.Get()), 1);
    ASSERT_EQ(manager.AddClassObject("B", y.Get()), 1);
    ASSERT_EQ(manager.AddClassObject("C", x.Get()), 1);
    ASSERT_EQ(manager.AddClassObject("D", z.Get()), 1);
    ASSERT_EQ(manager.AddClassObject("E", gone.Get()), 1);
    ASSERT_EQ(manager.ReleaseItem("E"), 0);

    EXPECT_EQ(manager.IsExist(x.Get()), 1);
    EXPECT_EQ(manager.DeleteClassObject(x.Get()), 0);
    EXPECT_EQ(manager.DeleteClassObject(gone.Get()), 0);
    EXPECT_EQ(manager.IsExist(x.Get()), 0);
    EXPECT_EQ(manager.IsExist(y.Get()), 1);
    EXPECT_EQ(manager.GetClassObjectCount(), 2);

    Cy_XString name("untouched");
    EXPECT_EQ(manager.FindClassID(0, name), 1);
    EXPECT_STREQ(name, "B");
    EXPECT_EQ(manager.FindClassID(1, name), 1);
    EXPECT_STREQ(name, "D");
    name = "untouched";
    EXPECT_EQ(manager.FindClassID(2, name), 0);
    EXPECT_EQ(manager.FindClassID(-1, name), 0);
    EXPECT_STREQ(name, "untouched");
    EXPECT_EQ(manager.Find(1), z.Get());
    EXPECT_EQ(manager.Find(2), nullptr);
    EXPECT_EQ(manager.Find(-1), nullptr);

    // A deleted class does not come back from the released table either.
    EXPECT_EQ(manager.Request("E", "", 1), nullptr);
    EXPECT_EQ(manager.GetReleasedCount(), 0);
}

TEST_F(ClassObjectManagerTest, ThreadsRequestAndRegisterAtOnceAndAModuleClassIsMadeOnce)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 40;
    Cy_ClassObjectBasePtr shared = Make("Shared");
    std::atomic<int> moduleCalls{0};
    std::atomic<int> inModule{0};
    std::atomic<int> overlaps{0};
    global->module = [&](const std::string&, const std::string& name) -> Cy_ClassObjectBase* {
        if (inModule.fetch_add(1) != 0)
            overlaps.fetch_add(1);
        moduleCalls.fetch_add(1);
        inModule.fetch_sub(1);
        return name == "Shared" ? shared.Get() : nullptr;
    };

    std::vector<Cy_ClassObjectBasePtr> own;
    for (int t = 0; t < kThreads; ++t)
        own.push_back(Make("Own"));
    std::latch start(kThreads);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int round = 0; round < kRounds; ++round) {
                if (manager.Request("Shared", "", 0) != shared.Get() || manager.Find("Shared") != shared.Get())
                    wrong.fetch_add(1);
                const std::string name = "Own" + std::to_string(t) + "_" + std::to_string(round);
                if (manager.AddClassObject(name.c_str(), own[t].Get()) != 1 ||
                    manager.Find(name.c_str()) != own[t].Get())
                    wrong.fetch_add(1);
                if (manager.Request("Missing", "", round % 2) != nullptr)
                    wrong.fetch_add(1);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(overlaps.load(), 0);
    // "Shared" once, and "Missing" on every request with the flag clear.
    EXPECT_EQ(moduleCalls.load(), 1 + kThreads * kRounds / 2);
    EXPECT_EQ(Uses("Shared"), kThreads * kRounds);
    EXPECT_EQ(manager.GetItem("Missing"), nullptr);
    EXPECT_EQ(manager.GetClassObjectCount(), 1 + kThreads * kRounds);
}

namespace {

// Notes the line of each report.
class LineGlobal : public ScriptedGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int line,
                       std::span<const Cy_FmtArg>) override
    {
        reports.push_back({uint32_t(code), line});
    }
    std::vector<std::pair<uint32_t, int>> reports;
};

}  // namespace

TEST_F(ClassObjectManagerTest, AUrlClassIsAClonedPlatformClassOrNothingAtAll)
{
    Cy_ObjectPtrT<LineGlobal> reporting(new LineGlobal());
    Cy_ClassObjectBasePtr plain = Make("Plain");
    Cy_ObjectPtrT<Cy_ClassObject> form(new Cy_ClassObject());
    ASSERT_EQ(manager.AddClassObject("Plain", plain.Get()), 1);
    ASSERT_EQ(manager.AddClassObject("Form", form.Get()), 1);

    const struct {
        const char* base;
        int line;
    } refused[] = {{"Missing", 292}, {"Plain", 285}};
    for (const auto& row : refused) {
        reporting->reports.clear();
        EXPECT_EQ(manager.DeriveClassObject(row.base, "http://h/a.xfdl", "", reporting.Get()), nullptr) << row.base;
        EXPECT_EQ(manager.GetItem("http://h/a.xfdl"), nullptr) << row.base;
        EXPECT_EQ(reporting->reports, (std::vector<std::pair<uint32_t, int>>{{0x80010015u, row.line}})) << row.base;
    }

    Cy_ClassObjectBase* derived = manager.DeriveClassObject("Form", "http://h/a.xfdl", "", reporting.Get());
    ASSERT_NE(derived, nullptr);
    ASSERT_TRUE(derived->IsInstanceOf(Cy_ClassObject::_TypeCode()));
    EXPECT_NE(derived, form.Get());
    EXPECT_EQ(static_cast<Cy_ClassObject*>(derived)->GetComponentType(), 1);
    EXPECT_EQ(static_cast<Cy_ClassObject*>(derived)->GetOwningManager(), &manager);
    EXPECT_EQ(manager.Find("http://h/a.xfdl"), derived);
    EXPECT_EQ(manager.DeriveClassObject("Form", "http://h/a.xfdl", "", nullptr), derived);
    EXPECT_EQ(Uses("http://h/a.xfdl"), 2);
}
