// The application's script methods for global variables, trays, the
// single-instance guard, notification, the input panel and their argument
// checks.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "tests/PlatformLib/App/AppDataFolder_p.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);

class MethodsGlobal : public RecordingGlobal {
public:
    Cy_GlobalVariableContext* GetGlobalVariableContext() override { return context.Get(); }
    Cy_Window* GetEngineWindow() const override { return window.Get(); }

    Cy_ObjectPtrT<Cy_GlobalVariableContext> context = new Cy_GlobalVariableContext();
    Cy_ObjectPtrT<Cy_Window> window = new Cy_Window();
};

// An object whose type name the test chooses.
class Named : public Cy_Object {
public:
    explicit Named(const char* type) : m_type(type) {}
    const char* GetTypeName() const override { return m_type; }

private:
    const char* m_type;
};

class ApplicationMethodsTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<MethodsGlobal> global = new MethodsGlobal();

    void SetUp() override { global->context->SetPlatformGlobal(global.Get()); }
    void TearDown() override
    {
        global->context->Destroy();
        global->OnDestroy();
    }
    Cy_ApplicationObject& App() { return *global->GetApplication(); }
    template <class... A>
    int32_t Call(int32_t (Cy_ApplicationObject::*method)(const Cy_Variant*, int, Cy_Variant&), Cy_Variant& result,
                 const A&... values)
    {
        const Cy_Variant args[] = {Cy_Variant(values)..., Cy_Variant()};
        return (App().*method)(args, int(sizeof...(A)), result);
    }
    std::string Global(const char* name)
    {
        const Cy_Variable* variable = global->context->FindVariable(Cy_XString(name));
        return variable ? variable->value.ToString().GetString() : "(none)";
    }
};

Cy_XString X(const char* text)
{
    return Cy_XString(text);
}

TEST_F(ApplicationMethodsTest, GlobalVariables)
{
    Cy_Variant result;
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_addVariable, result, X("v"), X("one")), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    // An existing name keeps its value; setVariable replaces it.
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_addVariable, result, X("v"), X("two")), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    EXPECT_EQ(Global("v"), "one");
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_setVariable, result, X("v"), X("three")), 0);
    EXPECT_EQ(Global("v"), "three");

    // "SHARE" in any case makes a cookie variable; any other scope does not.
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_addVariable, result, X("s"), X("x"), X("SHARE")), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_NE(global->context->GetCookieVariable().Lookup("s"), nullptr);
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_addVariable, result, X("p"), X("x"), X("local")), 0);
    EXPECT_NE(global->context->GetGlobalVariable().Lookup("p"), nullptr);

    Cy_Variant exists;
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_isExistVariable, exists, X("v")), 0);
    EXPECT_EQ(exists.GetTag(), CY_VT_BOOLEAN);
    EXPECT_TRUE(exists.ToBoolean());
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_removeVariable, result, X("v")), 0);
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_isExistVariable, exists, X("v")), 0);
    EXPECT_FALSE(exists.ToBoolean());

    ASSERT_EQ(Call(&Cy_ApplicationObject::method_lookup, result, X("p")), 0);
    EXPECT_STREQ(result.ToString().GetString(), "x");

    // Argument counts, and no window for setVariable.
    EXPECT_EQ(Call(&Cy_ApplicationObject::method_addVariable, result, X("only")), kArgumentCount);
    EXPECT_EQ(Call(&Cy_ApplicationObject::method_isExistVariable, result), kArgumentCount);
    EXPECT_EQ(Call(&Cy_ApplicationObject::method_removeVariable, result), kArgumentCount);
    global->window = nullptr;
    EXPECT_EQ(Call(&Cy_ApplicationObject::method_setVariable, result, X("v"), X("x")), int32_t(0x80010030u));
}

TEST_F(ApplicationMethodsTest, AddTrayChecksTheIdAndTheKind)
{
    Cy_ObjectPtr tray = new Named("Tray");
    Cy_ObjectPtr lower = new Named("tray");
    Cy_Variant result;
    ASSERT_EQ(App().AddVariable(X("taken"), Cy_Variant(int32_t(1)), 0), 0);
    struct Row {
        const char* id;
        Cy_Object* object;
        int32_t returned;
        uint32_t error;
        std::string arguments;
    } rows[] = {
        {"taken", tray.Get(), -1, 0x80010022u, "taken"},
        {"t1", lower.Get(), -1, 0x80010028u, "application|addTray|tray|t1"},
        {"", tray.Get(), -1, 0x81000006u, "addTray"},  // the application has no name here
        {"t2", nullptr, 0, 0x80010010u, "t2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        global->errors.clear();
        Cy_Variant object;
        if (row.object)
            object.SetObject(row.object, 0);
        const Cy_Variant args[] = {Cy_Variant(X(row.id)), object};
        EXPECT_EQ(App().method_addTray(args, 2, result), row.returned);
        EXPECT_EQ(result.ToInt32(), -1);
        ASSERT_EQ(global->errors.size(), 1u);
        EXPECT_EQ(global->errors[0].code, row.error);
        EXPECT_EQ(global->errors[0].text, row.arguments);
    }

    Cy_Variant object;
    object.SetObject(tray.Get(), 0);
    const Cy_Variant args[] = {Cy_Variant(X("t1")), object};
    ASSERT_EQ(App().method_addTray(args, 2, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(App().GetTrays().Lookup("t1"), tray.Get());
}

TEST_F(ApplicationMethodsTest, EnableOnlyOneHoldsOnce)
{
    Cy_ParsedCmd cmd;
    cmd.ParseCommandLineWithOption(X("-K only-one-test -X http://h/only-one-test.jadl"));
    global->SetParsedCmd(&cmd);
    Cy_Variant result;
    ASSERT_EQ(App().method_enableOnlyOne(nullptr, 0, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(global->GetOnlyOne(), 1);
    ASSERT_EQ(App().method_enableOnlyOne(nullptr, 0, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    global->SetParsedCmd(nullptr);

    // Without a key and definition there is nothing to name the guard by.
    Cy_ParsedCmd empty;
    Cy_ObjectPtrT<MethodsGlobal> nameless = new MethodsGlobal();
    nameless->SetParsedCmd(&empty);
    EXPECT_EQ(nameless->GetApplication()->method_enableOnlyOne(nullptr, 0, result), -1);
    EXPECT_FALSE(result.ToBoolean());
    nameless->SetParsedCmd(nullptr);
    nameless->OnDestroy();
}

TEST_F(ApplicationMethodsTest, UserNotifyAndArgumentChecks)
{
    Cy_Variant result;
    // One argument fails even when nobody listens.
    EXPECT_EQ(Call(&Cy_ApplicationObject::method_userNotify, result, int32_t(1)), kArgumentCount);
    EXPECT_EQ(Call(&Cy_ApplicationObject::method_userNotify, result, int32_t(1), X("m")), 0);
    EXPECT_EQ(Call(&Cy_ApplicationObject::method_getKeyState, result), kArgumentCount);
    EXPECT_EQ(Call(&Cy_ApplicationObject::method_transaction, result, X("a"), X("b"), X("c"), X("d"), X("e")),
              kArgumentCount);
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_getKeyState, result, int32_t(1)), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
    ASSERT_EQ(Call(&Cy_ApplicationObject::method_connMgrConnect, result), 0);
    EXPECT_TRUE(result.ToBoolean());
}

// The desktop has no input panel: showing and hiding it do nothing, and
// isShowSip reads the status the system utilities keep.
TEST_F(ApplicationMethodsTest, InputPanelMethodsAnswerFromTheSystemUtilities)
{
    Cy_Variant result;
    for (auto method : {&Cy_ApplicationObject::method_showSip, &Cy_ApplicationObject::method_hideSip}) {
        result = Cy_Variant(int32_t(5));
        ASSERT_EQ(Call(method, result, int32_t(2)), 0);
        EXPECT_EQ(result.GetTag(), CY_VT_BOOLEAN);
        EXPECT_FALSE(result.ToBoolean());
    }
    for (int status : {-1, 1, 0}) {
        Cy_SystemUtil::SetSipStatus(status);
        ASSERT_EQ(Call(&Cy_ApplicationObject::method_isShowSip, result), 0);
        EXPECT_EQ(result.ToBoolean(), status == 1) << status;
    }
    Cy_SystemUtil::SetSipStatus(-1);
}

}  // namespace

namespace {

class ApplicationTraceTest : public AppDataFolderTest {
protected:
    Cy_ObjectPtrT<MethodsGlobal> global = new MethodsGlobal();

    void SetUp() override
    {
        AppDataFolderTest::SetUp();
        global->SetADLUrl(X("http://h/trace-test.jadl"));
        std::filesystem::create_directories(std::filesystem::path(ProfilePath()).parent_path());
        ASSERT_EQ(global->GetApplication()->SetProperty(X("tracemode"), Cy_Variant(X("append"))), 0);
    }
    void TearDown() override
    {
        global->OnDestroy();
        AppDataFolderTest::TearDown();
    }
};

TEST_F(ApplicationTraceTest, TraceWritesItsLevel)
{
    Cy_ApplicationObject& app = *global->GetApplication();
    Cy_Variant result;
    const Cy_Variant debug[] = {Cy_Variant(X("debug")), Cy_Variant(X("one"))};
    const Cy_Variant plain[] = {Cy_Variant(X("two"))};
    const Cy_Variant warn[] = {Cy_Variant(X("warn"))};
    const Cy_Variant error[] = {Cy_Variant(X("error")), Cy_Variant(X("three"))};
    const Cy_Variant unknown[] = {Cy_Variant(X("loud")), Cy_Variant(X("four"))};
    ASSERT_EQ(app.method_trace(debug, 2, result), 0);
    ASSERT_EQ(app.method_trace(plain, 1, result), 0);
    ASSERT_EQ(app.method_trace(warn, 1, result), 0);
    ASSERT_EQ(app.method_trace(error, 2, result), 0);
    ASSERT_EQ(app.method_trace(unknown, 2, result), 0);
    EXPECT_EQ(app.method_trace(nullptr, 0, result), kArgumentCount);

    std::string path = global->GetTraceLogPath().GetString();
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::string log = ReadAll(path);
    for (const char* line : {"UD ", "one", "two", "warn", "UE ", "three", "four"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // Only the two-argument form reads a level: a lone "warn" is text.
    EXPECT_EQ(log.find("UW "), std::string::npos) << log;

    // No platform window: nothing to post the exit to.
    EXPECT_EQ(app.method_exit(nullptr, 0, result), int32_t(0x80010030u));
    EXPECT_EQ(app.IsExiting(), 0);
}

}  // namespace

namespace {

class ApplicationTrustListTest : public AppDataFolderTest {
protected:
    Cy_ObjectPtrT<MethodsGlobal> global = new MethodsGlobal();

    void SetUp() override
    {
        AppDataFolderTest::SetUp();
        Cy_CacheManager& cache = global->GetCacheManager();
        ASSERT_EQ(cache.SetCacheLocation(X((folder.Path() + "/cache/").c_str()), X("app")), 0);
        ASSERT_EQ(cache.OpenCacheDatabase(nullptr, 0), 0);
    }
    void TearDown() override
    {
        global->GetCacheManager().CloseCacheDatabase();
        global->OnDestroy();
        AppDataFolderTest::TearDown();
    }
    std::string List(int32_t (Cy_ApplicationObject::*method)(const Cy_Variant*, int, Cy_Variant&))
    {
        Cy_Variant result;
        EXPECT_EQ((global->GetApplication()->*method)(nullptr, 0, result), 0);
        return result.ToString().GetString();
    }
};

TEST_F(ApplicationTrustListTest, ListsAndClearsTheUsersTrust)
{
    Cy_CacheManager& cache = global->GetCacheManager();
    const Cy_XString user = Cy_PlatformGlobal::GetTrustUserId();
    ASSERT_EQ(cache.AddSBTrustDomain(user, X("h"), 8080), 0);
    ASSERT_EQ(cache.AddSBTrustDomain(user, X("g"), -1), 0);
    ASSERT_EQ(cache.AddSBTrustPath(user, X("/data/in")), 0);
    EXPECT_EQ(List(&Cy_ApplicationObject::method_getTrustDomainList), "g:-1,h:8080");  // as the store reads them
    EXPECT_EQ(List(&Cy_ApplicationObject::method_getTrustPathList), "/data/in");

    List(&Cy_ApplicationObject::method_clearTrustDomainList);
    EXPECT_EQ(List(&Cy_ApplicationObject::method_getTrustDomainList), "");
    EXPECT_EQ(List(&Cy_ApplicationObject::method_getTrustPathList), "/data/in");
    List(&Cy_ApplicationObject::method_clearTrustPathList);
    EXPECT_EQ(List(&Cy_ApplicationObject::method_getTrustPathList), "");

    // The application's own file goes and comes back empty.
    ASSERT_EQ(cache.AddSBTrustPath(user, X("/again")), 0);
    List(&Cy_ApplicationObject::method_deleteCacheDB);
    EXPECT_EQ(cache.IsOpen(), 1);
    EXPECT_EQ(List(&Cy_ApplicationObject::method_getTrustPathList), "");
}

}  // namespace
