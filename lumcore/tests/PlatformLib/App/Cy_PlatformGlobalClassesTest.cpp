// The platform global's classes: type definitions shared between platform
// globals (loaded once, the last share removes them), the classes of
// type-definition components (script components' staged classes, failures
// reported with the id), where a name at global scope is found, and the
// reserved table.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Registry/Cy_UserClassCreator.h"
#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Keeps the error code and the first argument of each report, so a test can tell which component
// or address it concerned. The code is stored unsigned, which lets it be compared directly with
// constants such as 0x8001000Eu.
class ReportingGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int,
                       std::span<const Cy_FmtArg> args) override
    {
        // A report without arguments is stored with an empty string, as args[0] does not exist
        // then.
        reports.push_back({uint32_t(code), args.empty() ? std::string() : std::string(args[0].s)});
    }
    // Component ids listed here resolve to another class name, so that a
    // script may stage a class whose name the registry holds already.
    Cy_XString FindComponentClassName(const Cy_XString& typeDefinition, const Cy_XString& id) override
    {
        if (id == "Known")
            return Cy_XString("KnownElsewhere");
        return Cy_PlatformGlobal::FindComponentClassName(typeDefinition, id);
    }
    struct Report {
        uint32_t code;
        std::string arg;
    };
    std::vector<Report> reports;
};

// The application layer: it never grants access beyond the application's
// own hosts, and notes that it was asked.
class DenyingHost : public Cy_PlatformWndHost {
public:
    // Answering 0 refuses leave. The kind is recorded first, so a test can check both that the
    // question was put and how often.
    int CanAccessNonPrivate(int kind) override
    {
        asked.push_back(kind);
        return 0;
    }
    std::vector<int> asked;
};

// A class object with nothing but a name, used to occupy that name in a registry.
class PlainClass : public Cy_ClassObject {
public:
    explicit PlainClass(const char* name) { SetClassName(name); }
};

// Gives each test its own script object tracker, a folder with a type definition and its scripts,
// and a list of globals that TearDown destroys. The folder name carries the process id only, so
// tests of one process reuse the path and depend on TearDown having emptied it.
class Definitions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tracker is installed before any global exists, and the one it displaces is kept for
        // TearDown to put back.
        m_previous = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        m_dir = fs::temp_directory_path() / ("globalclasses-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        // This exact string is also the key under which the application's shared list holds the
        // definition, so lookups and the removal in TearDown must use the same one.
        m_url = Cy_XString(Url("td.xml").c_str());
        // Each component takes a different course: Greeter's script holds one class of its own
        // name, Widgets' holds two classes of other names, Broken's does not parse, Missing's is
        // never written, and Ghost names a module without such a class.
        Write("td.xml", "<TypeDefinition>\n"
                        "  <Services><Service prefixid=\"Svc\" type=\"JSP\" url=\"http://127.0.0.1/svc?f=\"/></Services>\n"
                        "  <Components>\n"
                        "    <Component id=\"Greeter\" type=\"SCRIPT\" classname=\"Greeter\" module=\"greeter.js\"/>\n"
                        "    <Component id=\"Widgets\" type=\"SCRIPT\" classname=\"Widgets\" module=\"widgets.js\"/>\n"
                        "    <Component id=\"Broken\" type=\"SCRIPT\" classname=\"Broken\" module=\"broken.js\"/>\n"
                        "    <Component id=\"Missing\" type=\"SCRIPT\" classname=\"Missing\" module=\"missing.js\"/>\n"
                        "    <Component id=\"Ghost\" type=\"BIN\" classname=\"Ghost\" module=\"lumengine\"/>\n"
                        "  </Components>\n"
                        "</TypeDefinition>\n");
        Write("greeter.js", "class Greeter { var greeting = 'hi'; }\n");
        Write("widgets.js", "class Known { var a = 1; }\nclass Fresh { var b = 2; }\n");
        Write("broken.js", "class Broken { var = ; }\n");
    }
    void TearDown() override
    {
        // Runs for globals a test has already destroyed too, so OnDestroy has to bear a second
        // call.
        for (Cy_ObjectPtrT<ReportingGlobal>& global : m_globals)
            global->OnDestroy();
        m_globals.clear();
        // The list belongs to the application object and outlives the fixture. An entry left
        // behind would be shared by the next test, which uses the same URL, instead of being read
        // from its new file.
        CyGetApp()->GetContextList().Remove(m_url.GetString());
        // The last error can carry a script value, so it is cleared before the tracker destroys
        // its objects.
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        m_tracker.DestroyAll();
        // m_tracker is a member of the fixture and dies with it, so it must not stay the current
        // tracker.
        Cy_ScriptObjectTracker::SetCurrent(m_previous);
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(m_dir, ignored);
    }

    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string Url(const std::string& name) const { return "file://" + (m_dir / name).string(); }

    // A global initialised for an application beside the type definition.
    ReportingGlobal* NewGlobal()
    {
        m_globals.emplace_back(new ReportingGlobal());
        // The raw pointer stays good when the vector grows, because only the smart pointers move.
        // The list's reference keeps the global alive until TearDown.
        ReportingGlobal* global = m_globals.back().Get();
        global->SetDesignMode(1);
        // Set before Init, which is handed this address back through GetADLUrl. No app.jadl is
        // ever written: only its place beside td.xml matters.
        global->SetADLUrl(Cy_XString(Url("app.jadl").c_str()));
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_EQ(global->Init(Cy_XString((m_dir.string() + "/").c_str()), Cy_XString(), global->GetADLUrl()), 0);
        global->SetTypeDefinitionName(m_url);
        return global;
    }
    // Counts the globals that share a context: the tests see 1 with one global and 2 with two. A
    // missing context counts as 0.
    static int ContextShares(Cy_TypeDefinitionContext* context) { return context ? context->GetRefCount() : 0; }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previous = nullptr;
    fs::path m_dir;
    Cy_XString m_url;
    std::vector<Cy_ObjectPtrT<ReportingGlobal>> m_globals;
};

// Sharing is shown by deleting the document between the two builds: the second can succeed only
// from the context already in memory.
TEST_F(Definitions, ASecondGlobalSharesTheDefinitionAndTheLastOneRemovesIt)
{
    ReportingGlobal* first = NewGlobal();
    ASSERT_EQ(first->BuildTypeDefinitionContext(m_url, nullptr), 0);
    Cy_TypeDefinitionContext* context = CyGetApp()->FindTypeDefinitionContext(m_url.GetString());
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(ContextShares(context), 1);
    EXPECT_NE(first->GetService(m_url, Cy_XString("Svc")), nullptr);
    Cy_ClassObjectBase* greeter = first->GetClassObjectManager().Find("Greeter");
    ASSERT_NE(greeter, nullptr);
    // The type shows that the registered class came from the script and is not a built-in one of
    // that name.
    EXPECT_TRUE(greeter->IsInstanceOf(Cy_UserClassCreator::_TypeCode()));
    EXPECT_EQ(first->GetUserClassObjectManager().GetClassObjectCount(), 0) << "staging is emptied";
    EXPECT_EQ(first->GetClassNameFlag(), 0);

    // The second global does not read the document again.
    fs::remove(m_dir / "td.xml");
    ReportingGlobal* second = NewGlobal();
    ASSERT_EQ(second->BuildTypeDefinitionContext(m_url, nullptr), 0);
    EXPECT_EQ(CyGetApp()->FindTypeDefinitionContext(m_url.GetString()), context);
    EXPECT_EQ(ContextShares(context), 2);
    // Only the definition is shared. The second global has a class registry of its own, which its
    // build must fill as well.
    EXPECT_NE(second->GetClassObjectManager().Find("Greeter"), nullptr);

    first->OnDestroy();
    EXPECT_EQ(CyGetApp()->FindTypeDefinitionContext(m_url.GetString()), context);
    EXPECT_EQ(ContextShares(context), 1);
    second->OnDestroy();
    // From here context may point to a destroyed object, so the checks go by the URL and no longer
    // through the pointer.
    EXPECT_EQ(CyGetApp()->FindTypeDefinitionContext(m_url.GetString()), nullptr);
    EXPECT_EQ(CyGetApp()->FindModuleAgent(m_url.GetString()), nullptr);

    // The next global loads it again: without the document that fails.
    ReportingGlobal* third = NewGlobal();
    // td.xml was deleted above, so success here would mean that the shared entry had survived its
    // last global.
    EXPECT_EQ(third->BuildTypeDefinitionContext(m_url, nullptr), -1);
    EXPECT_EQ(third->BuildTypeDefinitionContext(Cy_XString(), nullptr), -1);
}

TEST_F(Definitions, ComponentsAreRegisteredOrReportedWithTheirId)
{
    ReportingGlobal* global = NewGlobal();
    ASSERT_EQ(global->BuildTypeDefinitionContext(m_url, nullptr), 0);
    // Two of the five components report, in document order. Missing is not among them: its absent
    // script leaves no class and no report of this kind.
    ASSERT_EQ(global->reports.size(), 2u);
    EXPECT_EQ(global->reports[0].code, 0x8001000Eu);  // the script does not compile
    EXPECT_EQ(global->reports[0].arg, "Broken");
    EXPECT_EQ(global->reports[1].code, 0x8001000Eu);  // no module provides the class
    EXPECT_EQ(global->reports[1].arg, "Ghost");
    EXPECT_EQ(global->GetClassNameFlag(), 0) << "a failed script leaves class names alone";
    EXPECT_EQ(global->GetClassObjectManager().Find("Missing"), nullptr);
}

TEST_F(Definitions, AStagedClassWhoseNameIsKnownIsNotMoved)
{
    ReportingGlobal* global = NewGlobal();
    ASSERT_EQ(global->BuildTypeDefinitionContext(m_url, nullptr), 0);
    Cy_ClassObjectManager& classes = global->GetClassObjectManager();
    // Entered after the build, so that the registration below is the one that meets a taken name.
    // The local pointer lets the test check later that the registry still holds this very object.
    Cy_ObjectPtrT<PlainClass> known = new PlainClass("Known");
    ASSERT_EQ(classes.AddClassObject("Known", known.Get()), 1);
    global->reports.clear();

    Cy_TypeDefinitionContext* context = CyGetApp()->FindTypeDefinitionContext(m_url.GetString());
    ASSERT_NE(context, nullptr);
    // Registers the one component again by hand, with the name Known now taken in the registry.
    ASSERT_EQ(global->RegisterComponent(context->GetXmlComponent("Widgets")), 0);
    EXPECT_TRUE(global->reports.empty());
    // Fresh was unknown: it became the component's class.
    Cy_ClassObjectBase* widgets = classes.Find("Widgets");
    ASSERT_NE(widgets, nullptr);
    EXPECT_STREQ(widgets->GetClassName(), "Widgets");
    // The class was moved and renamed, not copied: it is found as Widgets and no longer under its
    // old name.
    EXPECT_EQ(classes.Find("Fresh"), nullptr);
    // Known stayed where it was staged, with its own name.
    EXPECT_EQ(classes.Find("Known"), known.Get());
    // Two classes named Known now exist, in separate managers: the plain one in the registry and
    // the script's in staging.
    Cy_ClassObjectBase* staged = global->GetUserClassObjectManager().Find("Known");
    ASSERT_NE(staged, nullptr);
    EXPECT_STREQ(staged->GetClassName(), "Known");
    EXPECT_NE(staged, widgets);
}

// A type definition and a global-variable file pass the checks of a form:
// a host beyond the application's only with its leave (none here), a local
// file only in its folder or a trusted one. A refusal is reported as a
// form's is and nothing is loaded, a type definition another global shares
// included.
TEST_F(Definitions, TypeDefinitionsAndGlobalVariablesPassTheChecksOfForms)
{
    lumtest::ScriptedHttpPeer server;
    std::string why;
    // Stands before the second folder is made, so a skipped test leaves nothing there to remove.
    LUM_SKIP_WITHOUT_PEER(server.StartServing(why), why);
    const std::string typeDefinition =
        "<TypeDefinition><Services/><Components><Component id=\"Ghost\" type=\"BIN\" classname=\"Ghost\" "
        "module=\"lumengine\"/></Components></TypeDefinition>";
    const std::string variables = "<GlobalVariables><Variable id=\"v\" initval=\"1\"/></GlobalVariables>";
    ASSERT_TRUE(server.PutFile("/td.xml", typeDefinition));
    ASSERT_TRUE(server.PutFile("/gv.xml", variables));
    // The path begins with the whole text of m_dir, for example globalclasses-12 and
    // globalclasses-12-elsewhere. A folder check that compared prefixes without the separator
    // would take it for the application's own folder.
    const fs::path elsewhere = m_dir.string() + "-elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "td.xml", std::ios::binary) << typeDefinition;
    std::ofstream(elsewhere / "gv.xml", std::ios::binary) << variables;
    const std::string outside = "file://" + elsewhere.string();

    // Loaded by an application of the other folder, the outside type
    // definition is in the shared list.
    m_globals.emplace_back(new ReportingGlobal());
    // Not made by NewGlobal, because its application address must lie in the other folder for this
    // load to be allowed. Held in m_globals, it keeps its share through the loop, so the outside
    // td.xml is refused there although it is already loaded.
    ReportingGlobal* owner = m_globals.back().Get();
    owner->SetDesignMode(1);
    owner->SetADLUrl(Cy_XString((outside + "/app.jadl").c_str()));
    ASSERT_EQ(owner->Init(Cy_XString((elsewhere.string() + "/").c_str()), Cy_XString(), owner->GetADLUrl()), 0);
    ASSERT_EQ(owner->BuildTypeDefinitionContext(Cy_XString((outside + "/td.xml").c_str()), nullptr), 0);

    // Four cases: a type definition and a variable file, each from the server and from the other
    // folder. Every case has a fresh global and host, so reports and questions do not add up.
    for (const std::string& base : {server.Url(""), outside}) {
        for (const bool typeDefinitionFile : {true, false}) {
            const std::string url = base + (typeDefinitionFile ? "/td.xml" : "/gv.xml");
            SCOPED_TRACE(url);
            ReportingGlobal* global = NewGlobal();
            DenyingHost host;
            global->SetPlatformWndHost(&host);
            // Taken just before the load, so an unchanged count afterwards proves that the refusal
            // came before any request went out.
            const int requests = server.RequestCount();
            const Cy_XString full(url.c_str());
            EXPECT_EQ(typeDefinitionFile ? global->BuildTypeDefinitionContext(full, nullptr)
                                         : global->BuildGlobalVariableContext(full, nullptr),
                      -1);
            // EXPECT with a guard and not ASSERT: leaving the test here would skip the
            // SetPlatformWndHost(nullptr) below.
            EXPECT_EQ(global->reports.size(), 1u);
            if (!global->reports.empty()) {
                EXPECT_EQ(global->reports[0].code, 0x80010008u);
                EXPECT_EQ(global->reports[0].arg, url);
            }
            EXPECT_EQ(server.RequestCount(), requests);
            if (!typeDefinitionFile)
                EXPECT_EQ(global->GetGlobalVariableContext()->GetGlobalVariable().GetCount(), 0);
            // Another host is asked about as a form's would be; a local file
            // is not the network's business.
            EXPECT_EQ(host.asked, base == outside ? std::vector<int>{} : std::vector<int>{1});
            // The host ends with this pass of the loop while the global lives on until TearDown,
            // so the pointer is taken back first.
            global->SetPlatformWndHost(nullptr);
        }
    }
    // TearDown removes only m_url from the shared list, so this other address is removed here, as
    // is its folder.
    CyGetApp()->GetContextList().Remove((outside + "/td.xml").c_str());
    std::error_code ignored;
    fs::remove_all(elsewhere, ignored);
}

// Names at global scope: own members, the global variables, the script
// language's global object (a variable there answers 257), the application
// object.
class AppGlobal : public Cy_PlatformGlobal {
public:
    Cy_Object* GetApplicationObject() override { return application.Get(); }
    // A full platform global, so that the application object has a variable context of its own for
    // the last lookup to reach.
    Cy_ObjectPtrT<Cy_PlatformGlobal> application = new Cy_PlatformGlobal();
};

TEST(Cy_PlatformGlobalScriptFace, NamesAreLookedUpOwnMembersVariablesBuiltInsThenApplication)
{
    // Declared outside the inner block so that it outlives the globals: they are destroyed and
    // released at the block's end, and DestroyAll runs after that.
    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    {
        Cy_ObjectPtrT<AppGlobal> global = new AppGlobal();
        ASSERT_GE(global->GetGlobalVariableContext()->AddVariable(Cy_XString("gv"), Cy_Variant(int32_t(5)), 0), 0);
        // The own method answers 0x12 and the own properties 0x11. With lumetra2, a name that
        // merely begins with a known one must not match.
        const struct {
            const char* name;
            int answer;
        } cases[] = {
            {"includeScript", 0x12}, {"lumetra", 0x11}, {"application", 0x11}, {"Math", 257},
            {"parseInt", -1},  // a built-in function: answered by the global object itself
            {"lumetra2", -1},
        };
        for (const auto& c : cases) {
            Cy_Object::_InvokeFuncInfo info;
            Cy_Variant holder;
            EXPECT_EQ(global->GetObjectByName(Cy_XString(c.name), &holder, info, 0), c.answer) << c.name;
        }
        Cy_Object::_InvokeFuncInfo info;
        Cy_Variant holder;
        // Only a hit is required here; the number a variable answers is left open.
        EXPECT_NE(global->GetObjectByName(Cy_XString("gv"), &holder, info, 0), -1);

        Cy_Variant value;
        ASSERT_EQ(global->GetProperty(Cy_XString("lumetra"), value), 0);
        EXPECT_EQ(value.ToObject(), global->GetZorvGlobalObject());
        ASSERT_EQ(global->GetProperty(Cy_XString("application"), value), 0);
        EXPECT_EQ(value.ToObject(), global->application.Get());
        ASSERT_EQ(global->GetVariable(Cy_XString("Infinity"), value, 0), 0);

        Cy_Variant args[] = {Cy_Variant(Cy_XString("42"))};
        // The lookup above answered -1 for this name, yet a call still reaches the built-in: "42"
        // comes back as the number 42.
        ASSERT_EQ(global->CallMethod(Cy_XString("parseInt"), args, 1, value), 0);
        EXPECT_EQ(value.ToInt32(), 42);
        // A null argument array with a count of 0 must be answered with this error code and not be
        // read.
        EXPECT_EQ(global->CallMethod(Cy_XString("includeScript"), nullptr, 0, value), int32_t(0x8500012Bu));

        // A name no one before it knows reaches the application object.
        Cy_GlobalVariableContext* appVariables = global->application->GetGlobalVariableContext();
        ASSERT_GE(appVariables->AddVariable(Cy_XString("appOnly"), Cy_Variant(int32_t(9)), 0), 0);
        // The expected answer is taken from the application's own context, so the test requires
        // that the global passes it on unchanged, whatever the number is.
        const int expected = appVariables->GetObjectByName(Cy_XString("appOnly"), &holder, info, 0);
        ASSERT_NE(expected, -1);
        EXPECT_EQ(global->GetObjectByName(Cy_XString("appOnly"), &holder, info, 0), expected);

        global->OnDestroy();
        // The application is a separate global, and the test tears it down itself after the one
        // that refers to it.
        global->application->OnDestroy();
    }
    tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(previous);
}

TEST(Cy_PlatformGlobalScriptFace, TheReservedTableAnswersByKind)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    // A marker that is neither null nor a real address. It is set again before kinds 4 and 3 to
    // tell a cleared output from an untouched one.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(global->ReservedMethod(0, 0, nullptr, &out), 1);
    EXPECT_NE(out, nullptr);
    global->SetDefaultThemeFlag(1);
    int32_t* theme = nullptr;
    // Kind 2 hands out a pointer to the theme flag, not its value, so the flag set above is read
    // through it.
    EXPECT_EQ(global->ReservedMethod(2, 0, nullptr, &theme), 0);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(*theme, 1);
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(global->ReservedMethod(4, 0, nullptr, &out), 0);
    EXPECT_EQ(out, nullptr);
    out = reinterpret_cast<void*>(1);
    // Kind 3 answers 0 as kind 4 does but leaves the output alone, so the result does not tell a
    // caller whether the output was written.
    EXPECT_EQ(global->ReservedMethod(3, 0, nullptr, &out), 0);
    EXPECT_EQ(out, reinterpret_cast<void*>(1));
    global->OnDestroy();
}

}  // namespace
