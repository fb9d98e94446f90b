// The component's life without a virtual machine: creation from a form
// definition (attributes into the control, the Contents element into its
// parameters), creation by script (the rectangle only with five
// arguments, the late call reported), and the compare-and-store rules of
// "code", "codebase" and "archive" with the texts each reload hands the
// control. The reloads here find no runtime (JAVA_HOME names none), so
// they stop at the runtime step and load nothing.
#include "Support/AppletTestSupport.h"

#include "lumjavahost/Component/Cy_AppletComp.h"
#include "lumjavahost/Control/Cy_AppletHandleTable.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A component that keeps the system errors it reports.
class RecordingComp : public Cy_AppletComp {
public:
    struct Reported {
        int32_t code;
        std::string file;
        int line;
        std::string argument;
    };
    void OnSystemError(int, int32_t code, const char* file, int line, std::span<const Cy_FmtArg> args) override
    {
        reported.push_back({code, file ? file : "", line,
                            args.empty() || args[0].kind != Cy_FmtArg::Str ? std::string() : args[0].s});
    }
    std::vector<Reported> reported;
};

std::vector<Cy_Variant> Texts(std::initializer_list<const char*> texts)
{
    std::vector<Cy_Variant> values;
    for (const char* text : texts)
        values.emplace_back(Cy_XString(text));
    return values;
}

struct InitCase {
    std::vector<Cy_Variant> args;
    int32_t answer;
    const char* name;
    Cy_Rect rect;
};

TEST(AppletCompScriptCreation, TheRectangleOnlyWithFiveArguments)
{
    const InitCase cases[] = {
        {{}, -1, "", Cy_Rect()},
        {Texts({"one"}), 0, "one", Cy_Rect()},
        {{Cy_Variant(Cy_XString("two")), Cy_Variant(10)}, 0, "two", Cy_Rect()},
        {{Cy_Variant(Cy_XString("four")), Cy_Variant(10), Cy_Variant(20), Cy_Variant(110)}, 0, "four", Cy_Rect()},
        {{Cy_Variant(Cy_XString("five")), Cy_Variant(10), Cy_Variant(20), Cy_Variant(110), Cy_Variant(80)}, 0,
         "five", Cy_Rect(10, 20, 110, 80)},
    };
    for (const InitCase& c : cases) {
        SCOPED_TRACE(c.args.size());
        Cy_ObjectPtrT<RecordingComp> component(new RecordingComp);
        Cy_Variant result;
        EXPECT_EQ(component->SetInit(c.args.data(), static_cast<int>(c.args.size()), result), c.answer);
        EXPECT_STREQ(component->GetName(), c.name);
        EXPECT_EQ(component->GetRect(), c.rect);
        EXPECT_TRUE(component->reported.empty());
        if (c.answer == 0)
            EXPECT_TRUE(component->statusFlags & Cy_AppletComp::kFlagInitialised);
    }
}

TEST(AppletCompScriptCreation, ALateInitReports0x10004FromLine633)
{
    Cy_ObjectPtrT<RecordingComp> component(new RecordingComp);
    component->SetName("applet1");
    component->statusFlags = Cy_AppletComp::kFlagLoaded;
    const std::vector<Cy_Variant> args = Texts({"renamed"});
    Cy_Variant result;
    EXPECT_EQ(component->SetInit(args.data(), 1, result), 0);
    ASSERT_EQ(component->reported.size(), 1u);
    EXPECT_EQ(component->reported[0].code, 0x10004);
    EXPECT_EQ(component->reported[0].file, "Cy_AppletComp");
    EXPECT_EQ(component->reported[0].line, 633);
    EXPECT_EQ(component->reported[0].argument, "applet1");
    EXPECT_STREQ(component->GetName(), "applet1");
}

// --- creation from a definition ------------------------------------------------------------------

class AppletCompDefinition : public ::testing::Test {
protected:
    Cy_AppletComp& Create(const std::string& element)
    {
        m_doc = new Cy_XmlDoc();
        EXPECT_TRUE(m_doc->LoadXML(element.c_str(), static_cast<int>(element.size())));
        Cy_XmlNode node(m_doc->GetRootNode());
        m_component = new Cy_AppletComp;
        EXPECT_EQ(m_component->OnCreate(nullptr, &node, nullptr, 0), 0);
        return *m_component;
    }
    static std::string Param(const Cy_AppletCtrl& control, const char* name)
    {
        return control.m_pParamList ? control.m_pParamList->GetValue(name).ToString().GetString() : "(none)";
    }

    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    Cy_ObjectPtrT<Cy_AppletComp> m_component;
};

TEST_F(AppletCompDefinition, AttributesGoToTheControlAndParamsOfEitherCase)
{
    Cy_AppletComp& component = Create(
        R"(<AppletComp id="clock" code="applets.Clock.class" codebase="C:\applets" archive="clock.jar" speed="10">)"
        R"(<Contents><Param NAME="speed" VALUE="20"/><param name="color" value="red"/>)"
        R"(<Other name="skipped" value="x"/><Param value="nameless"/></Contents></AppletComp>)");
    const Cy_AppletCtrl& control = *component.GetAppletCtrl();
    EXPECT_STREQ(control.m_strCode.GetString(), "applets.Clock.class");
    EXPECT_STREQ(control.m_strCodeBase.GetString(), "C:\\applets/");
    EXPECT_STREQ(control.m_strArchive.GetString(), "clock.jar");
    EXPECT_STREQ(component.GetCodeText().GetString(), "applets.Clock.class");
    // Not yet created: no reload ran, nothing was loaded.
    EXPECT_FALSE(component.statusFlags & Cy_AppletComp::kFlagLoaded);

    EXPECT_EQ(Param(control, "speed"), "20");
    EXPECT_EQ(Param(control, "color"), "red");
    EXPECT_EQ(Param(control, ""), "nameless");
    EXPECT_EQ(control.m_pParamList->Lookup("skipped"), nullptr);
    EXPECT_EQ(control.m_pParamList->GetCount(), 3);
    // The definition's own attributes stay as written for the parameters
    // pushed before the start.
    EXPECT_STREQ(component.DefinitionAttribute(Cy_XString("speed")).GetString(), "10");
    EXPECT_STREQ(component.DefinitionAttribute(Cy_XString("missing")).GetString(), "");

    Cy_Variant contents;
    ASSERT_EQ(component.GetProperty(Cy_XString("contents"), contents), 0);
    EXPECT_NE(std::string(contents.Deref().ToString().GetString()).find("speed"), std::string::npos);
}

// --- "code", "codebase" and "archive" after creation ---------------------------------------------

class AppletCompReload : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_component = new Cy_AppletComp;
        ASSERT_EQ(m_component->SetProperty(Cy_XString("code"), Text("applets.Clock.class")), 0);
        ASSERT_EQ(m_component->SetProperty(Cy_XString("codebase"), Text("applets")), 0);
        ASSERT_EQ(m_component->SetProperty(Cy_XString("archive"), Text("clock.jar")), 0);
        // Created: a change reloads from now on.
        m_component->statusFlags = Cy_AppletComp::kFlagLoaded;
        Mark();
    }
    void TearDown() override { Cy_DesignMode::Clear(); }

    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }
    // Marks the control's texts so that a copy into them shows.
    void Mark()
    {
        Cy_AppletCtrl& control = *m_component->GetAppletCtrl();
        control.m_strCode = "code?";
        control.m_strCodeBase = "codebase?";
        control.m_strArchive = "archive?";
    }
    std::string Texts() const
    {
        const Cy_AppletCtrl& control = *m_component->GetAppletCtrl();
        return std::string(control.m_strCode.GetString()) + "|" + control.m_strCodeBase.GetString() + "|" +
               control.m_strArchive.GetString();
    }
    int32_t Set(const char* name, const char* text) { return m_component->SetProperty(Cy_XString(name), Text(text)); }
    std::string Get(const char* name) const
    {
        Cy_Variant value;
        EXPECT_EQ(m_component->GetProperty(Cy_XString(name), value), 0);
        return value.Deref().ToString().GetString();
    }

    applet_test::ScopedEnv m_noRuntime{"JAVA_HOME", "/nonexistent/java"};
    Cy_ObjectPtrT<Cy_AppletComp> m_component;
};

TEST_F(AppletCompReload, TheSameTextDoesNothing)
{
    EXPECT_EQ(Set("code", "applets.Clock.class"), 0);
    EXPECT_EQ(Set("archive", "clock.jar"), 0);
    EXPECT_EQ(Set("codebase", "applets/"), 0);
    EXPECT_EQ(Texts(), "code?|codebase?|archive?");
}

TEST_F(AppletCompReload, EachSetterHandsTheControlItsTexts)
{
    struct Case {
        const char* property;
        const char* text;
        const char* stored;
        const char* control;
    } const cases[] = {
        {"code", "applets.Calc.class", "applets.Calc.class", "applets.Calc.class|applets/|clock.jar"},
        {"archive", "calc.jar", "calc.jar", "code?|codebase?|calc.jar"},
        {"codebase", "other", "other/", "code?|other/|"},
        {"codebase", "C:\\applets\\", "C:\\applets\\", "code?|C:\\applets\\|"},
        {"codebase", "", "", "code?||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + "=" + c.text);
        SetUp();
        EXPECT_EQ(Set(c.property, c.text), 0);
        EXPECT_EQ(Get(c.property), c.stored);
        EXPECT_EQ(Texts(), c.control);
    }
}

TEST_F(AppletCompReload, ACodeBaseWithoutItsSlashReloadsAgain)
{
    EXPECT_EQ(Set("codebase", "applets"), 0);
    EXPECT_EQ(Get("codebase"), "applets/");
    EXPECT_EQ(Texts(), "code?|applets/|");
}

TEST_F(AppletCompReload, DesignModeStoresTheCodeBaseOnlyAndReloadsTheOthers)
{
    Cy_DesignMode::Set(1);
    EXPECT_EQ(Set("codebase", "other"), 0);
    EXPECT_EQ(Get("codebase"), "other/");
    EXPECT_EQ(Texts(), "code?|codebase?|archive?");
    EXPECT_EQ(Set("code", "applets.Calc.class"), 0);
    EXPECT_EQ(Texts(), "applets.Calc.class|other/|clock.jar");
    EXPECT_EQ(m_component->GetAppletWindow(), nullptr);
}

TEST_F(AppletCompReload, BeforeCreationTheTextIsOnlyStored)
{
    m_component->statusFlags = 0;
    EXPECT_EQ(Set("code", "applets.Calc.class"), 0);
    EXPECT_EQ(Set("archive", "calc.jar"), 0);
    EXPECT_EQ(Set("codebase", "other"), 0);
    EXPECT_EQ(Texts(), "code?|codebase?|archive?");
    EXPECT_EQ(Get("code") + "|" + Get("codebase") + "|" + Get("archive"), "applets.Calc.class|other/|calc.jar");
}

}  // namespace

namespace {

// A component counts once among the controls, whether its controller let
// the machine go first (as a canvas that goes has it do) or not; a count
// let go twice would let a later component detach the window thread under
// another's applet.
TEST(AppletCompCount, EachComponentCountsOnce)
{
    const int before = Cy_AppletCtrl::ControlCount();
    {
        Cy_ObjectPtrT<Cy_AppletComp> plain(new Cy_AppletComp);
        Cy_ObjectPtrT<Cy_AppletComp> released(new Cy_AppletComp);
        EXPECT_EQ(Cy_AppletCtrl::ControlCount(), before + 2);
        EXPECT_EQ(released->GetAppletCtrl()->ReleaseVM(), 1);
        EXPECT_EQ(Cy_AppletCtrl::ControlCount(), before + 1);
        EXPECT_EQ(released->GetAppletCtrl()->DetachVM(), 1);
        EXPECT_EQ(Cy_AppletCtrl::ControlCount(), before + 1);
    }
    EXPECT_EQ(Cy_AppletCtrl::ControlCount(), before);
}

// A design tool makes a component only to read its maps and drops it: the
// process-wide applet tables must not be made then, as they are never
// destroyed and would be left behind when the library is unloaded. Run in
// a fresh process, where no earlier test has made them.
TEST(AppletCompCount, AComponentThatRanNoAppletMakesNoProcessTables)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            { Cy_ObjectPtrT<Cy_AppletComp> dropped(new Cy_AppletComp); }
            std::_Exit(Cy_AppletHandleTable::IfMade() == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
