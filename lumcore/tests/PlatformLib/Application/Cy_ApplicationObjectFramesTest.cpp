// Forms the application opens in child frames (dialog, dialogAsync, open),
// the application's style sheets (loadStyle, the shared sheet and its
// reload), what a theme change re-applies (live forms' components too),
// and flashWindow.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Resource/Cy_BufferResourceManager.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_StyleItemPtrList.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinFlash.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/PlatformLib/Style/Theme/ThemePackTestSupport_p.h"
#include "tests/doubles/Cy_TestApplicationFrames.h"
#include "tests/doubles/Cy_TestSettingsGlobal.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t kArgumentCount = static_cast<int32_t>(0x8500012bu);
constexpr int32_t kInvalidValue = static_cast<int32_t>(0x05000003u);

// What the child frames were asked, in order.
struct FrameCall {
    std::string method;
    std::vector<Cy_Variant> args;
};
struct FrameLog {
    std::vector<FrameCall> calls;
    std::map<std::string, std::string> properties;
    int32_t initAnswer = 0;
    // What the form of a modal frame sets when it closes.
    Cy_Variant returnValue;
    Cy_ObjectPtr application;
};
FrameLog g_log;

// The component library's child frame as far as the application uses it:
// "init" takes the name, the position and the URL; the show methods list
// the frame among the application's open frames under its name (a name
// already open is refused), and a modal frame closes again at once with
// the value its form set.
class Cy_TestChildFrame : public Cy_FrameBase {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        const std::string method = name.GetString();
        FrameCall call{method, {}};
        for (int i = 0; i < argc; ++i)
            call.args.emplace_back(args[i]);
        g_log.calls.push_back(call);
        auto* application = static_cast<Cy_ApplicationObject*>(g_log.application.Get());
        if (method == "init") {
            m_id = args[0].ToString();
            return g_log.initAnswer;
        }
        if (method != "showModal" && method != "showModalAsync" && method != "showModeless")
            return Cy_FrameBase::CallMethod(name, args, argc, result);
        SetOpener(args[2].ToObject());
        if (application->AddOpenFrame(m_id, this) < 0)
            return -1;
        if (method == "showModal") {
            (void)SetReturnValue(g_log.returnValue);
            (void)application->DelOpenFrame(this);
            SetOpener(nullptr);
            return GetReturnValue(result);
        }
        return 0;
    }
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        g_log.properties[name.GetString()] = value.ToString().GetString();
        return 0;
    }

private:
    Cy_XString m_id;
};

class ApplicationFramesTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_TestApplicationClasses classes;
    Cy_ObjectPtrT<Cy_TestApplicationClass<Cy_TestChildFrame>> childFrame =
        new Cy_TestApplicationClass<Cy_TestChildFrame>("ChildFrame");
    TempFolder folder{"lumcore-application-frames"};
    Cy_ObjectPtrT<Cy_XmlDoc> document;
    // Outlives the frames the application still lists at the teardown.
    Cy_ObjectPtrT<Cy_FrameBase> parent = new Cy_FrameBase();

    void SetUp() override
    {
        plat::headless::Reset();
        g_log = FrameLog();
        g_log.application = global->GetApplication();
        ASSERT_EQ(global->InitClassRegistry(), 0);
        ASSERT_TRUE(classes.Register(global.Get()));
        global->SetADLUrl(Cy_XString(("file://" + folder.Path() + "/main.jadl").c_str()));
    }
    void TearDown() override
    {
        g_log = FrameLog();
        global->OnDestroy();
        plat::headless::Reset();
    }
    Cy_ApplicationObject& App() { return *global->GetApplication(); }
    int32_t Build(const std::string& xml)
    {
        document = ParseXml(xml);
        Cy_XmlNode node(document->GetRootNode());
        return App().BuildApplication(&node, global.Get(), nullptr);
    }
    bool RegisterChildFrame()
    {
        return global->GetClassObjectManager().AddClassObject("ChildFrame", childFrame.Get()) == 1;
    }
    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return App().CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    std::string Url(const char* name) const { return "file://" + folder.Path() + "/" + name; }
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Object(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

std::vector<int32_t> Ints(const FrameCall& call, size_t from, size_t to)
{
    std::vector<int32_t> values;
    for (size_t i = from; i < to && i < call.args.size(); ++i)
        values.push_back(call.args[i].ToInt32());
    return values;
}

// The three methods' least counts and which frame method each calls.
TEST_F(ApplicationFramesTest, ArgumentCountsAndTheFrameMethodsCalled)
{
    ASSERT_TRUE(RegisterChildFrame());
    Cy_Variant result;
    const std::vector<Cy_Variant> four = {Text("d"), Text("a.jfdl"), Object(parent.Get()), Cy_Variant()};
    for (const char* method : {"dialog", "open", "dialogAsync"})
        EXPECT_EQ(Call(method, four, result), kArgumentCount) << method;

    // dialogAsync needs nine and the callback as the tenth and eleventh
    // are optional: eight is one short.
    std::vector<Cy_Variant> eight = four;
    for (Cy_Variant extra : {Text("style"), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3))})
        eight.push_back(extra);
    EXPECT_EQ(Call("dialogAsync", eight, result), kArgumentCount);
    EXPECT_TRUE(g_log.calls.empty());

    const struct {
        const char* method;
        size_t argc;
        const char* frameMethod;
        size_t frameArgc;
    } rows[] = {
        {"dialog", 5, "showModal", 3},
        {"open", 5, "showModeless", 3},
        {"dialogAsync", 9, "showModalAsync", 4},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        g_log.calls.clear();
        std::vector<Cy_Variant> args = eight;
        args[0] = Text(("f" + std::to_string(n++)).c_str());
        args.resize(row.argc, Cy_Variant(int32_t(4)));
        ASSERT_EQ(Call(row.method, args, result), 0);
        ASSERT_EQ(g_log.calls.size(), 2u);
        EXPECT_EQ(g_log.calls[0].method, "init");
        EXPECT_EQ(g_log.calls[1].method, row.frameMethod);
        ASSERT_EQ(g_log.calls[1].args.size(), row.frameArgc);
        EXPECT_EQ(g_log.calls[1].args[0].ToObject(), parent.Get());
        // No opener given: NULL; a callback not given stays empty.
        EXPECT_TRUE(g_log.calls[1].args[2].IsNull());
        if (row.frameArgc == 4) {
            EXPECT_TRUE(g_log.calls[1].args[3].IsEmpty());
        }
    }
}

// init gets the name, left, top, right, bottom and the URL; positions not
// given are 0. The open style's key=value items become frame properties.
TEST_F(ApplicationFramesTest, InitTakesTheGivenPositionsAndZeroForTheRest)
{
    ASSERT_TRUE(RegisterChildFrame());
    Cy_Variant result;
    const std::vector<Cy_Variant> base = {Text("d"), Text("a.jfdl"), Cy_Variant(), Cy_Variant(),
                                          Text(" autosize=true  bogus\t=x titletext=Hello "),
                                          Cy_Variant(int32_t(10)), Cy_Variant(int32_t(20)),
                                          Cy_Variant(int32_t(30)), Cy_Variant(int32_t(40))};
    const struct {
        size_t argc;
        std::vector<int32_t> position;
    } rows[] = {
        {7, {10, 20, 0, 0}},
        {6, {10, 0, 0, 0}},
        {9, {10, 20, 30, 40}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.argc);
        g_log.calls.clear();
        g_log.properties.clear();
        std::vector<Cy_Variant> args(base.begin(), base.begin() + std::ptrdiff_t(row.argc));
        ASSERT_EQ(Call("dialog", args, result), 0);
        ASSERT_FALSE(g_log.calls.empty());
        const FrameCall& init = g_log.calls[0];
        ASSERT_EQ(init.args.size(), 6u);
        EXPECT_STREQ(init.args[0].ToString().GetString(), "d");
        EXPECT_EQ(Ints(init, 1, 5), row.position);
        EXPECT_STREQ(init.args[5].ToString().GetString(), "a.jfdl");
        EXPECT_EQ(g_log.properties, (std::map<std::string, std::string>{{"autosize", "true"},
                                                                           {"titletext", "Hello"}}));
    }
}

// A failing init ends the method with its answer; without the child-frame
// class the method answers -1.
TEST_F(ApplicationFramesTest, FailuresBeforeTheFrameShows)
{
    Cy_Variant result;
    const std::vector<Cy_Variant> args = {Text("d"), Text("a.jfdl"), Cy_Variant(), Cy_Variant(), Text("")};
    EXPECT_EQ(Call("open", args, result), -1);
    ASSERT_TRUE(RegisterChildFrame());
    g_log.initAnswer = -7;
    EXPECT_EQ(Call("open", args, result), -7);
    ASSERT_EQ(g_log.calls.size(), 1u);
    EXPECT_EQ(App().GetPopupFrames()->GetCount(), 0);
}

// A modal dialog answers what the frame's form set; a modeless frame stays
// listed under its name, a second one of that name is refused, and when
// the opener closes the frame's opener becomes the opener's owner frame.
TEST_F(ApplicationFramesTest, ModalReturnValueOpenNamesAndTheOpenerClosing)
{
    ASSERT_TRUE(RegisterChildFrame());
    ASSERT_EQ(Build("<Application/>"), 0);
    Cy_ObjectPtrT<Cy_FrameBase> owner = new Cy_FrameBase();
    Cy_ObjectPtrT<Cy_FormBase> opener = new Cy_FormBase();
    opener->SetPlatformGlobal(global.Get());
    opener->SetOwnerFrame(owner.Get());

    g_log.returnValue = Text("chosen");
    Cy_Variant result;
    std::vector<Cy_Variant> args = {Text("modal"), Text("a.jfdl"), Cy_Variant(), Cy_Variant(), Text(""),
                                    Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0)),
                                    Cy_Variant(int32_t(0)), Object(opener.Get())};
    ASSERT_EQ(Call("dialog", args, result), 0);
    EXPECT_STREQ(result.ToString().GetString(), "chosen");
    EXPECT_EQ(App().GetPopupFrames()->GetCount(), 0);

    args[0] = Text("pop");
    ASSERT_EQ(Call("open", args, result), 0);
    auto* popup = static_cast<Cy_FrameBase*>(App().GetPopupFrames().Lookup("pop"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(global->FindAllList("pop"), popup);
    EXPECT_EQ(popup->GetOpener(), opener.Get());
    Cy_Variant has;
    ASSERT_EQ(opener->CallMethod(Cy_XString("hasPopupFrame"), nullptr, 0, has), 0);
    EXPECT_TRUE(has.ToBoolean());

    EXPECT_EQ(Call("open", args, result), -1);
    EXPECT_EQ(App().GetPopupFrames()->GetCount(), 1);
    EXPECT_EQ(App().GetPopupFrames().Lookup("pop"), popup);

    Cy_Variant closed;
    ASSERT_EQ(opener->FireCloseEvent(closed, nullptr), 0);
    EXPECT_EQ(popup->GetOpener(), owner.Get());
    EXPECT_EQ(App().IsPopupFrameOpener(opener.Get()), 0);
    popup->SetOpener(nullptr);
}

// A sheet is read into a style object or a list; reload 1 reads it from
// its address again, even when the first load's copy was parked after it
// (a shared manager keeps it for the next reader). Nothing read, or an
// address the application may not reach, leaves the target as it was.
TEST_F(ApplicationFramesTest, SheetsLoadIntoAnObjectOrAList)
{
    global->GetBufferResourceManager().SetShareFlag(1);
    const Cy_XString url(Url("a.css").c_str());
    folder.Write("a.css", "Button { color: red; }");
    Cy_ObjectPtrT<Cy_CSSObjectList> list = new Cy_CSSObjectList();
    ASSERT_EQ(App().BuildStyle(url, nullptr, nullptr, list.Get(), 0), 0);
    EXPECT_EQ(list->GetStyleIndex(Url("a.css").c_str()), 0);
    ASSERT_NE(global->GetBufferResourceManager().GetReleasedItem(url), nullptr);
    folder.Write("a.css", "Edit { color: blue; } Combo { color: blue; }");

    // Added text is parsed at once.
    Cy_CSSObject reloaded;
    ASSERT_EQ(App().BuildStyle(url, nullptr, nullptr, &reloaded, 1), 0);
    EXPECT_EQ(reloaded.GetRuleCount(), 2);

    EXPECT_EQ(App().BuildStyle(Cy_XString(Url("missing.css").c_str()), nullptr, nullptr, &reloaded, 0), -1);
    EXPECT_EQ(reloaded.GetSheetTextCount(), 1);
    // A server the application may not reach is never asked.
    EXPECT_EQ(App().BuildStyle(Cy_XString("http://elsewhere.invalid/a.css"), nullptr, nullptr, list.Get(), 0), -1);
    EXPECT_EQ(list->GetStyleCount(), 1);
}

// One argument or a true bClear replaces the application's sheets; false
// adds to them. The URL counts from the definition.
TEST_F(ApplicationFramesTest, LoadStyleReplacesOrAdds)
{
    folder.Write("a.css", "Button { color: red; }");
    folder.Write("b.css", "Edit { color: red; }");
    ASSERT_EQ(Build(R"(<Application><Style url="a.css"/><Layout><MainFrame id="main"/></Layout></Application>)"),
              0);
    auto urls = [&] {
        std::vector<std::string> list;
        for (const Cy_XString& url : App().GetStyleUrlList())
            list.emplace_back(url.GetString());
        return list;
    };
    ASSERT_EQ(urls(), std::vector<std::string>{Url("a.css")});

    Cy_Variant result;
    EXPECT_EQ(Call("loadStyle", {}, result), kArgumentCount);
    EXPECT_EQ(Call("loadStyle", {Text("b.css"), Cy_Variant(int32_t(0)), Cy_Variant()}, result), kArgumentCount);

    EXPECT_EQ(Call("loadStyle", {Text("b.css"), Cy_Variant(false)}, result), 0);
    EXPECT_EQ(urls(), (std::vector<std::string>{Url("a.css"), Url("b.css")}));
    EXPECT_EQ(App().GetStyleSheetList()->GetStyleCount(), 2);

    EXPECT_EQ(Call("loadStyle", {Text("b.css")}, result), 0);
    EXPECT_EQ(urls(), std::vector<std::string>{Url("b.css")});
    ASSERT_EQ(App().GetStyleSheetList()->GetStyleCount(), 1);
    EXPECT_EQ(App().GetStyleSheetList()->GetStyleIndex(Url("b.css").c_str()), 0);

    // An empty URL changes no sheet.
    EXPECT_EQ(Call("loadStyle", {Text("")}, result), 0);
    EXPECT_EQ(App().GetStyleSheetList()->GetStyleCount(), 1);
}

TEST_F(ApplicationFramesTest, FlashWindowTypesAndTheirWindow)
{
    Cy_Variant result;
    EXPECT_EQ(Call("flashWindow", {}, result), kArgumentCount);
    EXPECT_EQ(Call("flashWindow", {Text("count")}, result), kArgumentCount);
    EXPECT_EQ(Call("flashWindow", {Text("blink")}, result), kInvalidValue);
    // Neither a main frame nor an active widget.
    EXPECT_EQ(Call("flashWindow", {Text("timer")}, result), -1);

    ASSERT_EQ(Build(R"(<Application><Layout><MainFrame id="main"/></Layout></Application>)"), 0);
    Cy_FrameBase* main = App().GetMainFrame();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Call("flashWindow", {Text("stop")}, result), -1);

    Cy_ObjectPtrT<Cy_Window> window = new Cy_Window();
    ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 100, 50, nullptr), 1);
    main->SetWindow(window.Get());
    const struct {
        std::vector<Cy_Variant> args;
        DWORD flags;
        UINT count;
        DWORD timeout;
    } rows[] = {
        {{Text("COUNT"), Cy_Variant(int32_t(3)), Cy_Variant(int32_t(250))}, FLASHW_ALL, 3, 250},
        {{Text("timer")}, FLASHW_ALL | FLASHW_TIMER, 0, 0},
        {{Text("TimerNoFG"), Cy_Variant(int32_t(2))}, FLASHW_ALL | FLASHW_TIMERNOFG, 2, 0},
        {{Text("stop")}, FLASHW_STOP, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args[0].ToString().GetString());
        EXPECT_EQ(Call("flashWindow", row.args, result), 0);
        FLASHWINFO state{};
        ASSERT_TRUE(plat::headless::GetFlashState(window->GetWindowHandle(), &state));
        EXPECT_EQ(state.dwFlags, row.flags);
        EXPECT_EQ(state.uCount, row.count);
        EXPECT_EQ(state.dwTimeout, row.timeout);
    }
    main->SetWindow(nullptr);
    ::DestroyWindow(window->GetWindowHandle());
}

// A theme change rebuilds the theme sheet and reads the application's
// sheets again; a theme that cannot be built is reported and the old id
// kept.
class ThemeGlobal : public Cy_TestSettingsGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int,
                       std::span<const Cy_FmtArg> args) override
    {
        errors.emplace_back(uint32_t(code), args.empty() ? std::string() : CyFormatTyped("%s", args.first(1)));
    }
    Cy_XString GetEngineFolder() const override { return Cy_XString(engineFolder.c_str()); }

    std::vector<std::pair<uint32_t, std::string>> errors;
    std::string engineFolder;
};

// A main frame whose main form the test sets.
class ThemedMainFrame : public Cy_TestMainFrame {
public:
    Cy_FormBase* GetMainForm() override { return mainForm.Get(); }
    Cy_ObjectPtrT<Cy_FormBase> mainForm;
};

// An application built on the blue theme package (the red one lies beside
// it in the theme folder) with the sheet a.css and a main frame.
class ApplicationThemeChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        plat::headless::Reset();
        root = folder.Path();
        fs::create_directories(root / "engine");
        fs::create_directories(root / "Theme");
        global->engineFolder = (root / "engine").string() + "/";
        ASSERT_EQ(global->Init(Cy_XString((root.string() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        global->hasApplication = true;
        global->SetADLUrl(Cy_XString(("file://" + root.string() + "/main.jadl").c_str()));
        Cy_ClassObjectManager& registry = global->GetClassObjectManager();
        ASSERT_EQ(registry.AddClassObject("MainFrame", mainFrameClass.Get()), 1);
        for (const auto& [name, css] :
             {std::pair{"blue.jtheme", "#b { color: blue; } #c { color: blue; } BlueTheme { color: blue; }"},
              std::pair{"red.jtheme", "#b { color: red; } #b { padding: 1; } #c { color: red; } #c { padding: 1; } "
                                      "RedTheme { color: red; }"}})
            std::ofstream(root / "Theme" / name, std::ios::binary)
                << themetest::Bytes(themetest::Pack({{"theme.css", css, ""}}));
        folder.Write("a.css", "Button { color: red; } #b { border: 1 solid red; }");

        app().SetThemeId(Cy_XString("blue.jtheme"));
        ASSERT_EQ(global->BuildThemeStyle(), 0);
        document = ParseXml(R"(<Application><Style url="a.css"/><Layout><MainFrame id="main"/></Layout></Application>)");
        Cy_XmlNode node(document->GetRootNode());
        ASSERT_EQ(app().BuildApplication(&node, global.Get(), &global->GetStyleSheets()), 0);
        ASSERT_NE(app().GetMainFrame(), nullptr);
    }
    void TearDown() override
    {
        global->OnDestroy();
        plat::headless::Reset();
    }
    Cy_ApplicationObject& app() { return *global->GetApplication(); }

    TempFolder folder{"lumcore-application-theme"};
    std::filesystem::path root;
    Cy_ObjectPtrT<ThemeGlobal> global = new ThemeGlobal();
    Cy_ObjectPtrT<Cy_TestApplicationClass<ThemedMainFrame>> mainFrameClass =
        new Cy_TestApplicationClass<ThemedMainFrame>("MainFrame");
    Cy_ObjectPtrT<Cy_XmlDoc> document;
};

TEST_F(ApplicationThemeChange, TheApplicationsSheetsFollowTheNewTheme)
{
    Cy_ApplicationObject& app = this->app();
    auto lastThemeRule = [&] {
        Cy_CSSObject& sheet = global->GetStyleSheets();
        (void)sheet.ParseAllStyleSheet();
        const Cy_StyleSheetItem* rule = sheet.GetRuleCount() ? sheet.GetRule(sheet.GetRuleCount() - 1) : nullptr;
        return rule && !rule->selectors.empty() && !rule->selectors[0].parts.empty()
                   ? std::string(rule->selectors[0].parts.back().typeName.GetString())
                   : std::string();
    };
    const std::string sheetUrl = "file://" + root.string() + "/a.css";
    auto expectSheets = [&] {
        Cy_CSSObjectList* list = app.GetStyleSheetList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetThemeCount(), 1);
        EXPECT_EQ(list->GetTheme("theme"), &global->GetStyleSheets());
        EXPECT_EQ(list->GetStyleCount(), 1);
        EXPECT_EQ(list->GetStyleIndex(sheetUrl.c_str()), 0);
    };
    EXPECT_EQ(lastThemeRule(), "BlueTheme");

    EXPECT_EQ(app.ChangeThemeID(Cy_XString("red.jtheme")), 0);
    EXPECT_STREQ(app.GetThemeId().GetString(), "red.jtheme");
    EXPECT_EQ(lastThemeRule(), "RedTheme");
    expectSheets();
    EXPECT_TRUE(global->errors.empty());

    // Neither the theme nor the default package can be read.
    EXPECT_EQ(app.ChangeThemeID(Cy_XString("missing.jtheme")), 0);
    EXPECT_STREQ(app.GetThemeId().GetString(), "red.jtheme");
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].first, 0x00010001u);
    EXPECT_EQ(global->errors[0].second,
              std::string(global->GetThemeFolder().GetString()) + "missing.jtheme\\missing.jtheme");
    expectSheets();
}

// A live form, as a running application's are once created: component b
// and a nested form holding c, on the application's sheets and styled as
// creation styles them.
struct LiveForm {
    explicit LiveForm(Cy_PlatformGlobal* global)
    {
        for (Cy_TestTabForm* each : {form.Get(), inner.Get()}) {
            each->SetPlatformGlobal(global);
            each->TakeApplicationStyleSheets(global);
        }
        EXPECT_EQ(form->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0), 0);
        b = CyTestAddComponent(*form, "b", 0);
        (void)form->AddChild("inner", inner.Get());
        inner->SetParentObject(form.Get());
        EXPECT_EQ(inner->CreateCanvas(nullptr, form->GetComponentCanvas(), nullptr, Cy_Rect(0, 20, 100, 80), 0, 0), 0);
        c = CyTestAddComponent(*inner, "c", 0);
        (void)form->ApplyCSSObject(nullptr);
        for (Cy_Component* each : std::initializer_list<Cy_Component*>{form.Get(), b, inner.Get(), c})
            each->statusFlags |= CY_COMPONENT_CREATED;
    }
    ~LiveForm() { CyTestTearDownForm(*form); }

    Cy_ObjectPtrT<Cy_TestTabForm> form = new Cy_TestTabForm();
    Cy_ObjectPtrT<Cy_TestTabForm> inner = new Cy_TestTabForm();
    Cy_TestFocusComponent* b = nullptr;
    Cy_TestFocusComponent* c = nullptr;
};

// How many of the rules that style object belong to the sheets the
// application holds now, and how many to none of them (a sheet that went).
std::pair<int, int> CurrentAndGone(Cy_VisualObject& object, Cy_ApplicationObject& application)
{
    std::set<const Cy_StyleSheetItem*> current;
    Cy_CSSObjectList* list = application.GetStyleSheetList();
    for (int i = 0; list && i < list->GetThemeCount() + list->GetStyleCount(); ++i) {
        Cy_CSSObject* sheet = i < list->GetThemeCount() ? list->GetTheme(i) : list->GetStyle(i - list->GetThemeCount());
        for (int r = 0; sheet && r < sheet->GetRuleCount(); ++r)
            current.insert(sheet->GetRule(r));
    }
    std::pair<int, int> counts{0, 0};
    for (const Cy_StyleItemPtrList::Entry& entry : object.TreeList().GetNormal())
        ++(current.count(entry.rule) ? counts.first : counts.second);
    return counts;
}

// A theme change or the application's loadStyle replaces the sheets every
// form of the application is styled by: the components of live forms (in
// the main frame, a widget or a popup frame, nested forms' too) take the
// new sheets' rules and keep none of the sheets that went.
TEST_F(ApplicationThemeChange, LiveFormsComponentsFollowTheSheets)
{
    LiveForm main(global.Get());
    LiveForm popup(global.Get());
    auto* mainFrame = static_cast<ThemedMainFrame*>(app().GetMainFrame());
    mainFrame->mainForm = main.form;
    Cy_ObjectPtrT<Cy_TestTabFrame> popupFrame = new Cy_TestTabFrame();
    popupFrame->mainForm = popup.form.Get();
    ASSERT_EQ(app().AddOpenFrame(Cy_XString("popup"), popupFrame.Get()), 0);

    using Counts = std::pair<int, int>;
    auto expect = [&](const char* step, Counts b, Counts c) {
        for (LiveForm* live : {&main, &popup}) {
            SCOPED_TRACE(std::string(step) + (live == &main ? ", main frame" : ", popup frame"));
            EXPECT_EQ(CurrentAndGone(*live->b, app()), b) << "b";
            EXPECT_EQ(CurrentAndGone(*live->c, app()), c) << "c";
        }
    };
    // Blue's "#b" and a.css's "#b"; blue's "#c".
    expect("created", {2, 0}, {1, 0});

    // As a script switches it.
    ASSERT_EQ(app().SetProperty(Cy_XString("themeid"), Cy_Variant(Cy_XString("red.jtheme"))), 0);
    ASSERT_STREQ(app().GetThemeId().GetString(), "red.jtheme");
    expect("red theme", {3, 0}, {2, 0});

    folder.Write("b.css", "#c { border: 1 solid green; }");
    Cy_Variant url(Cy_XString("b.css"));
    Cy_Variant result;
    ASSERT_EQ(app().CallMethod(Cy_XString("loadStyle"), &url, 1, result), 0);
    expect("b.css for a.css", {2, 0}, {3, 0});

    (void)app().DelOpenFrame(popupFrame.Get());
    mainFrame->mainForm = nullptr;
}

// The theme walk: components redraw and lay out depth first in child
// order; a user-defined component is followed through every wrapper to
// the real one, whose children are not walked; other objects are skipped.
class WalkedComponent : public Cy_Component {
public:
    WalkedComponent(std::vector<std::string>& log, const char* id) : m_log(log), m_id(id) {}
    void Redraw(int kind) override { m_log.push_back(m_id + " redraw " + std::to_string(kind)); }
    int32_t OnRecalcLayout() override
    {
        m_log.push_back(m_id + " layout");
        return 0;
    }
    int GetChildCount() const override { return int(kids.size()); }
    Cy_Object* GetChild(int index) const override { return kids.at(size_t(index)).Get(); }

    std::vector<Cy_ObjectPtr> kids;

private:
    std::vector<std::string>& m_log;
    std::string m_id;
};

class Wrapper : public Cy_Object {
public:
    explicit Wrapper(Cy_Object* inner) : m_inner(inner) {}
    int IsInstanceOf(const char* name) const override
    {
        return name && std::string(name) == "UserInstanceCreator" ? 1 : Cy_Object::IsInstanceOf(name);
    }
    Cy_Object* GetSuperObject() const override { return m_inner.Get(); }

private:
    Cy_ObjectPtr m_inner;
};

TEST(ApplicationThemeWalk, ComponentsInChildOrderAndWrappersToTheirRealComponent)
{
    std::vector<std::string> log;
    Cy_ObjectPtrT<WalkedComponent> root = new WalkedComponent(log, "root");
    Cy_ObjectPtrT<WalkedComponent> a = new WalkedComponent(log, "a");
    Cy_ObjectPtrT<WalkedComponent> a1 = new WalkedComponent(log, "a1");
    Cy_ObjectPtrT<WalkedComponent> wrapped = new WalkedComponent(log, "wrapped");
    Cy_ObjectPtrT<WalkedComponent> hidden = new WalkedComponent(log, "hidden");
    a->kids = {a1.Get()};
    wrapped->kids = {hidden.Get()};
    Cy_ObjectPtr outer = new Wrapper(new Wrapper(wrapped.Get()));
    root->kids = {a.Get(), new Cy_Object(), outer};

    Cy_ApplicationObject::RefreshThemeStyle(root.Get());
    // Redraw(4), then RecalcLayout(4), which lays out and redraws.
    std::vector<std::string> expected;
    for (const char* id : {"root", "a", "a1", "wrapped"})
        for (const char* step : {" redraw 4", " layout", " redraw 4"})
            expected.push_back(std::string(id) + step);
    EXPECT_EQ(log, expected);
    Cy_ApplicationObject::RefreshThemeStyle(nullptr);
    EXPECT_EQ(log.size(), expected.size());
}

}  // namespace
