// The form's error road over a small catalogue: the message text by source
// file, unknown and empty codes, onerror by fire flag, error level and code,
// the script's last error after each script entry, and a handler that
// clears the last error.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/ScriptLib/Cy_JErrorObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The tests lean on gaps here as much as on entries: 0x80010099 lies inside the Engine error range
// and 0x85000116 inside none of its neighbours' entries, so both codes have no text, while
// 0x80010050 has an entry whose text is empty. Those are two different cases with different
// results. Adding an entry for either missing code would change the expected texts below.
constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine>
  <Info>
    <Category id="Engine" errorstart="0x80010001" errorend="0x80010200" warningstart="0x00010001" warningend="0x00010100"/>
    <Category id="Script" errorstart="0x85000001" errorend="0x85000200" warningstart="0x05000001" warningend="0x05000200"/>
  </Info>
  <Data>
    <Language id="english">
      <Errors>
        <Error id="0x80010021" msg="cannot create (%s)"/>
        <Error id="0x80010050" msg=""/>
        <Error id="0x85000002" msg="internal error (line: %d)"/>
        <Error id="0x85000024" msg="%s is not defined (line: %d)"/>
        <Error id="0x8500011F" msg="stack overflow (line: %d)"/>
      </Errors>
      <Warnings>
        <Warning id="0x00010004" msg="already initialised: %s"/>
        <Warning id="0x05000001" msg="invalid value (line: %d)"/>
      </Warnings>
    </Language>
  </Data>
</ErrorDefine>)xml";

// Error codes have the top bit set, so they are written as unsigned literals and cast, which makes
// them negative as int32_t. The two warning codes further down are positive and need no cast.
constexpr int32_t kCannotCreate = int32_t(0x80010021u);
constexpr int32_t kEmptyText = int32_t(0x80010050u);
constexpr int32_t kUnknown = int32_t(0x80010099u);
constexpr int32_t kInternal = int32_t(0x85000002u);
constexpr int32_t kNotDefined = int32_t(0x85000024u);
constexpr int32_t kThrown = int32_t(0x85000116u);
constexpr int32_t kStackOverflow = int32_t(0x8500011Fu);
constexpr int32_t kAlreadyInit = 0x00010004;
constexpr int32_t kInvalidValue = 0x05000001;

struct Traced {
    int kind;
    int level;
    std::string text;
    // Whole vectors of traces are compared with EXPECT_EQ, so the number of reports and their
    // order are checked along with their contents.
    bool operator==(const Traced&) const = default;
};

// Lets gtest print a readable trace when a comparison fails. It has to sit in the same namespace
// as Traced to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Traced& t)
{
    return out << "(" << t.kind << "," << t.level << ",\"" << t.text << "\")";
}

// A global whose application is the test's: its error level, whether it
// listens for onerror, what onerror and the trace receive.
class FormGlobal : public Cy_PlatformGlobal {
public:
    int CanFireOnError() override { return listening; }
    void FireOnError(Cy_ErrorEventInfo* info) override
    {
        // The record is taken before onFire runs, so what a handler does to the last error cannot
        // alter what was noted. The text is copied into a std::string, but the source is kept as a
        // bare pointer.
        fired.push_back({info->GetErrorObject(), info->GetErrorCode(), info->GetErrorMsg().GetString()});
        if (onFire)
            onFire();
    }
    void FireSystemError(int kind, int level, const Cy_XString& text) override
    {
        // The level is 1 for errors and 2 for warnings in the expected rows, e.g. 0x80010021
        // arrives with 1 and 0x00010004 with 2.
        traced.push_back({kind, level, text.GetString()});
    }
    int32_t ReadApplicationSetting(const char* property, Cy_Variant& out) const override
    {
        // Any other property is answered with -1 and leaves out untouched.
        if (std::strcmp(property, "errorlevel") != 0)
            return -1;
        out = Cy_Variant(errorLevel);
        return 0;
    }
    // Script error objects are made in this scope.
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        // Before SetUp fills scope and after TearDown releases it, each lookup answers -1 instead
        // of going through a null pointer.
        return scope ? scope->GetVariable(name, out, flags) : -1;
    }

    struct Fired {
        // Not owned; it is meant for identity checks while the test still holds the object.
        Cy_Object* source;
        int32_t code;
        std::string text;
    };
    Cy_ObjectPtrT<Cy_JGlobalObject> scope;
    int listening = 1;
    // With 0 a script error is traced and fired; with 2 it is traced only. Tests that do not set
    // it run with 0.
    int32_t errorLevel = 0;
    std::vector<Fired> fired;
    std::vector<Traced> traced;
    std::function<void()> onFire;
};

class FormErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's tracker becomes current before the script global object is made. The global
        // and the form are fixture members, so they already exist by this point.
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        global->scope = new Cy_JGlobalObject();
        // The length comes from strlen, so the terminating zero is not part of the XML handed to
        // the agent.
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
        // A fatal failure here makes gtest skip the test body, since no expected text could be
        // right without the catalogue; TearDown still runs.
        ASSERT_EQ(global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
        form->SetPlatformGlobal(global.Get());
    }
    void TearDown() override
    {
        // The order matters. The last error lives outside the fixture and may hold a script error
        // object, so it is reset, and the scope released, before the tracker destroys its objects.
        // The previous tracker is put back last, so the next test does not find a pointer to a
        // dead one.
        global->Close();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        global->scope.Release();
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
    }

    // The message of the last error when it is an error object.
    static std::string LastErrorMessage()
    {
        // A distinct marker is returned when the value is no error object, because an empty string
        // is a valid message: the row with the empty catalogue text expects an error object whose
        // message is "".
        Cy_Object* object = CyLastManagedErrorValue().ToObject();
        if (!object || !object->IsInstanceOf("JErrorObject"))
            return "<no error object>";
        Cy_Variant message;
        object->GetProperty(Cy_XString("message"), message);
        return message.ToString().GetString();
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
    // Members are destroyed in reverse order, so the form goes before the global it was given in
    // SetUp.
    Cy_ObjectPtrT<FormGlobal> global = new FormGlobal();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
};

}  // namespace

TEST_F(FormErrors, SystemErrorsByCodeFileAndFireFlag)
{
    struct Row {
        const char* what;
        // Passed on as the caller's flag. What is expected to fire is a separate column because
        // the two can differ: stack overflow is sent with 1 and still does not fire.
        int fire;
        int32_t code;
        const char* file;
        std::vector<Cy_FmtArg> args;
        std::vector<Traced> traced;
        bool fires;
    };
    const Row rows[] = {
        {"script file", 1, kCannotCreate, "a.jfdl", {"btn"}, {{1, 1, "[a.jfdl][line:7] cannot create (btn)"}}, true},
        {"engine file", 1, kCannotCreate, "x.cpp", {"btn"}, {{1, 1, "cannot create (btn)"}}, true},
        {"upper-case engine file", 1, kCannotCreate, "X.H", {"btn"}, {{1, 1, "cannot create (btn)"}}, true},
        {"the form's own file", 1, kCannotCreate, Cy_FormBase::kSourceFile, {"btn"}, {{1, 1, "cannot create (btn)"}},
         true},
        {"a folder with a dot", 1, kCannotCreate, "a.b/Cy_Thing", {"btn"}, {{1, 1, "cannot create (btn)"}}, true},
        {"unknown code", 1, kUnknown, "a.jfdl", {}, {{1, 1, "[a.jfdl][line:7] ErrorMsg is not found"}}, true},
        {"empty text", 1, kEmptyText, "a.jfdl", {}, {}, false},
        {"no fire", 0, kCannotCreate, "x.cpp", {"btn"}, {{1, 1, "cannot create (btn)"}}, false},
        {"stack overflow", 1, kStackOverflow, "x.cpp", {int32_t(3)}, {{1, 1, "stack overflow (line: 3)"}}, false},
        // The caller's fire flag decides for warnings too.
        {"warning", 1, kAlreadyInit, "x.cpp", {"f"}, {{1, 2, "already initialised: f"}}, true},
        {"missing argument", 1, kCannotCreate, "x.cpp", {}, {{1, 1, "cannot create ()"}}, true},
    };
    for (const Row& row : rows) {
        // All rows share one form and one global, so the records of the row before must go first.
        global->traced.clear();
        global->fired.clear();
        form->OnSystemErrorv(form.Get(), row.fire, row.code, row.file, 7, row.args);
        EXPECT_EQ(global->traced, row.traced) << row.what;
        // Fatal on purpose: the checks below index fired[0].
        ASSERT_EQ(global->fired.size(), row.fires ? 1u : 0u) << row.what;
        if (row.fires) {
            EXPECT_EQ(global->fired[0].source, form.Get()) << row.what;
            EXPECT_EQ(global->fired[0].code, row.code) << row.what;
            // The handler must receive the same finished text as the trace, prefix included.
            EXPECT_EQ(global->fired[0].text, row.traced[0].text) << row.what;
        }
    }
}

TEST_F(FormErrors, NothingIsReportedWithoutAGlobalForFilteredCodesOrWhileClosing)
{
    // This form is never given a global, so both calls must return without one to report to.
    Cy_ObjectPtrT<Cy_FormBase> lone = new Cy_FormBase();
    lone->OnSystemError(1, kCannotCreate, "x.cpp", 1, {"btn"});
    lone->OnSystemErrorMsg(lone.Get(), 1, kCannotCreate, "x.cpp", 1, Cy_XString("text"));

    // Filtering goes by category range, not by entry: the unknown 0x80010099 falls within Engine's
    // 0x80010001 to 0x80010200 and is silenced like the known code.
    ASSERT_EQ(global->GetErrorAgent().SetFilter(Cy_XString("Engine"), 1), 1);
    form->OnSystemError(1, kCannotCreate, "x.cpp", 1, {"btn"});
    form->OnSystemError(1, kUnknown, "x.cpp", 1, {"btn"});
    // The filter is lifted before Close, so that the silence of the last two calls can only come
    // from closing. TearDown closes the same global a second time.
    ASSERT_EQ(global->GetErrorAgent().SetFilter(Cy_XString("Engine"), 0), 1);
    global->Close();
    form->OnSystemError(1, kCannotCreate, "x.cpp", 1, {"btn"});
    form->OnSystemErrorMsg(form.Get(), 1, kCannotCreate, "x.cpp", 1, Cy_XString("text"));
    EXPECT_TRUE(global->traced.empty());
    EXPECT_TRUE(global->fired.empty());
}

TEST_F(FormErrors, VariantArgumentsAndGivenTextsTakeTheSameRoad)
{
    Cy_VariantArray args;
    (void)args.Add(Cy_Variant(Cy_XString("grid")));
    // A source other than the form doing the reporting, so the last check shows that the source is
    // passed through and not replaced by the form.
    Cy_ObjectPtrT<Cy_FormBase> source = new Cy_FormBase();
    form->OnSystemErrorVA(source.Get(), 1, kCannotCreate, "a.jfdl", 4, args);
    // A given text is used as it stands: no prefix is added even for "a.jfdl". The code still sets
    // the level, 2 for the warning and 1 for code 0. With a fire flag of 0 both calls are traced
    // only, which leaves one fired event in total.
    form->OnSystemErrorMsg(source.Get(), 0, kAlreadyInit, "a.jfdl", 4, Cy_XString("as given"));
    form->OnSystemErrorMsg(source.Get(), 0, 0, "a.jfdl", 4, Cy_XString("zero"));
    EXPECT_EQ(global->traced, (std::vector<Traced>{{1, 1, "[a.jfdl][line:4] cannot create (grid)"},
                                                   {1, 2, "as given"},
                                                   {1, 1, "zero"}}));
    ASSERT_EQ(global->fired.size(), 1u);
    EXPECT_EQ(global->fired[0].source, source.Get());
}

TEST_F(FormErrors, ScriptErrorsSetTheLastErrorAndReportByErrorLevel)
{
    struct Row {
        const char* what;
        // Each row wraps its call in a function because the V, VV and VA entries take different
        // arguments.
        std::function<void(Cy_FormBase&)> raise;
        int32_t errorLevel;
        int32_t lastCode;
        std::string lastMessage;  // of the error object
        std::vector<Traced> traced;
        bool fires;
    };
    // The row lambdas capture these by reference, so they must be declared before the table and
    // outlive the loop.
    const Cy_XString type("TypeError");
    const Cy_Variant line(int32_t(7));
    const Cy_Variant name(Cy_XString("foo"));
    Cy_Variant objectArg;
    objectArg.SetObject(global->scope.Get(), 0);
    // The line number appears twice for separate reasons: the prefix takes it from the call's line
    // parameter, the text in parentheses from the %d argument.
    const std::string internal = "[a.jfdl][line:7] internal error (line: 7)";
    const Row rows[] = {
        {"V reports", [&](Cy_FormBase& f) { f.OnScriptErrorV(kInternal, "a.jfdl", 7, type, line, 1); }, 0, kInternal,
         internal, {{1, 1, internal}}, true},
        {"V at level runtime traces only",
         [&](Cy_FormBase& f) { f.OnScriptErrorV(kInternal, "a.jfdl", 7, type, line, 1); }, 2, kInternal, internal,
         {{1, 1, internal}}, false},
        {"V without report", [&](Cy_FormBase& f) { f.OnScriptErrorV(kInternal, "a.jfdl", 7, type, line, 0); }, 0,
         kInternal, internal, {}, false},
        {"V warning never fires",
         [&](Cy_FormBase& f) { f.OnScriptErrorV(kInvalidValue, "a.jfdl", 7, type, line, 1); }, 0, kInvalidValue,
         "[a.jfdl][line:7] invalid value (line: 7)", {{1, 2, "[a.jfdl][line:7] invalid value (line: 7)"}}, false},
        {"V object argument prints nothing",
         [&](Cy_FormBase& f) {
             // An object given for %d leaves the place empty, "(line: )", and the error is
             // otherwise set, traced and fired as usual.
             f.OnScriptErrorV(kInternal, "a.jfdl", 7, type, objectArg, 1);
         },
         0, kInternal, "[a.jfdl][line:7] internal error (line: )", {{1, 1, "[a.jfdl][line:7] internal error (line: )"}},
         true},
        {"V empty text sets the error but reports nothing",
         [&](Cy_FormBase& f) { f.OnScriptErrorV(kEmptyText, "a.jfdl", 7, type, line, 1); }, 0, kEmptyText, "", {},
         false},
        {"VV", [&](Cy_FormBase& f) { f.OnScriptErrorVV(kNotDefined, "a.jfdl", 7, type, name, line, 1); }, 0,
         kNotDefined, "[a.jfdl][line:7] foo is not defined (line: 7)",
         {{1, 1, "[a.jfdl][line:7] foo is not defined (line: 7)"}}, true},
        {"VA", [&](Cy_FormBase& f) {
             // The call's line is 9 and the argument's is 7, which tells the two apart:
             // "[b.jfdl][line:9] foo is not defined (line: 7)".
             Cy_VariantArray args;
             (void)args.Add(name);
             (void)args.Add(line);
             f.OnScriptErrorVA(kNotDefined, "b.jfdl", 9, type, args, 1);
         },
         0, kNotDefined, "[b.jfdl][line:9] foo is not defined (line: 7)",
         {{1, 1, "[b.jfdl][line:9] foo is not defined (line: 7)"}}, true},
        {"VA thrown", [&](Cy_FormBase& f) {
             Cy_VariantArray args;
             (void)args.Add(line);
             // Through VA the thrown code still yields an error object, with the stock text as its
             // message, but nothing is traced or fired although the report flag is 1.
             f.OnScriptErrorVA(kThrown, "a.jfdl", 7, type, args, 1);
         },
         0, kThrown, "[a.jfdl][line:7] ErrorMsg is not found", {}, false},
    };
    for (const Row& row : rows) {
        global->traced.clear();
        global->fired.clear();
        global->errorLevel = row.errorLevel;
        // Without this reset a row that set nothing could pass on the error left by the row
        // before.
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        row.raise(*form);
        EXPECT_EQ(CyLastManagedError(), row.lastCode) << row.what;
        EXPECT_EQ(LastErrorMessage(), row.lastMessage) << row.what;
        EXPECT_EQ(global->traced, row.traced) << row.what;
        EXPECT_EQ(global->fired.size(), row.fires ? 1u : 0u) << row.what;
    }
}

TEST_F(FormErrors, CodeZeroClearsAndAThrownValueIsKeptSilently)
{
    // Starts from a non-zero code, so that the 0 read afterwards proves the call cleared it.
    CySetLastManagedError(kInternal, Cy_Variant(int32_t(1)));
    form->OnScriptErrorV(0, "a.jfdl", 1, Cy_XString("TypeError"), Cy_Variant(), 1);
    EXPECT_EQ(CyLastManagedError(), 0);

    // Through V the thrown code keeps the argument itself as the last error value: the string
    // "boom" comes back, not an error object built around a message.
    form->OnScriptErrorV(kThrown, "a.jfdl", 1, Cy_XString("TypeError"), Cy_Variant(Cy_XString("boom")), 1);
    EXPECT_EQ(CyLastManagedError(), kThrown);
    EXPECT_STREQ(CyLastManagedErrorValue().ToString().GetString(), "boom");

    form->OnScriptErrorVA(0, "a.jfdl", 1, Cy_XString("TypeError"), Cy_VariantArray(), 1);
    EXPECT_EQ(CyLastManagedError(), 0);
    EXPECT_TRUE(global->traced.empty());
    EXPECT_TRUE(global->fired.empty());
}

TEST_F(FormErrors, AHandlerThatClearsTheLastErrorLosesItAfterVVAndVAButNotAfterV)
{
    // The handler wipes the last error while the report is still under way, which shows on which
    // side of the firing each entry sets it.
    global->onFire = [] { CySetLastManagedError(0, Cy_Variant::_CyNullVariant); };
    const Cy_XString type("TypeError");
    const Cy_Variant line(int32_t(7));

    // V has set the error by the time the handler runs and does not set it again, so the handler's
    // clearing stands and the code reads 0.
    form->OnScriptErrorV(kInternal, "a.jfdl", 7, type, line, 1);
    EXPECT_EQ(CyLastManagedError(), 0);

    // After VV the code and its error object are present despite the handler, so here the clearing
    // is what gets lost. VA behaves the same way below.
    form->OnScriptErrorVV(kNotDefined, "a.jfdl", 7, type, Cy_Variant(Cy_XString("foo")), line, 1);
    EXPECT_EQ(CyLastManagedError(), kNotDefined);
    EXPECT_EQ(LastErrorMessage(), "[a.jfdl][line:7] foo is not defined (line: 7)");

    // Clears what VV left, so the code checked next can only come from VA.
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    Cy_VariantArray args;
    (void)args.Add(line);
    form->OnScriptErrorVA(kInternal, "a.jfdl", 7, type, args, 1);
    EXPECT_EQ(CyLastManagedError(), kInternal);
    // One event for each of the three calls, so the handler did run in the VV and VA cases too.
    EXPECT_EQ(global->fired.size(), 3u);
}

TEST_F(FormErrors, AComponentsReportReachesItsParentFormWithTheComponentAsSource)
{
    Cy_ObjectPtrT<Cy_Component> component = new Cy_Component();
    // The component is given no global in this test; the parent link is its road to the form's.
    component->SetParentObject(form.Get());
    const Cy_FmtArg args[] = {"btn"};
    component->OnSystemError(1, kCannotCreate, "x.cpp", 3, args);
    // The same report made by the form directly, as a contrast: the trace has the same shape, and
    // the fired source is the form instead of the component.
    form->OnSystemError(1, kCannotCreate, "x.cpp", 3, {"own"});
    EXPECT_EQ(global->traced, (std::vector<Traced>{{1, 1, "cannot create (btn)"}, {1, 1, "cannot create (own)"}}));
    ASSERT_EQ(global->fired.size(), 2u);
    EXPECT_EQ(global->fired[0].source, component.Get());
    EXPECT_EQ(global->fired[1].source, form.Get());
    // The link is undone while both objects are still alive.
    component->SetParentObject(nullptr);
}
