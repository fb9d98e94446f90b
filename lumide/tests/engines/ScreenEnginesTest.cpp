// The design-time engines per screen against the component library: screens
// counted by theme id, stale engines removed from the back with the others
// kept as they were, the case rule of the add and of the removal, the key
// look-up with its fallbacks, the silent rebuild, the progress step and the
// broadcasts reaching every engine.
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/engines/ScreenHost.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <vector>

namespace screen_engines_test {

// The active application definition and the frame's progress and status,
// recorded.
class RecordingHost : public ScreenHost {
public:
    // Frees the last document through the one place that owns it; libxml2 documents are plain heap
    // objects that no destructor would release.
    ~RecordingHost() override { Set(nullptr); }
    // Swaps the active definition between two runs of the tools. The old document is freed first,
    // so a node taken from GetActiveApplication before the call must not be used after it. Null
    // leaves no definition at all, while an empty string leaves an application without a
    // ScreenInfo; the two are separate failure cases below.
    void Set(const char* screens)
    {
        if (doc)
            xmlFreeDoc(doc);
        doc = nullptr;
        if (!screens)
            return;
        // No white space stands between the ADL and Application tags: libxml2 would keep it as a
        // text node, and GetActiveApplication, which takes the root's first child, would hand out
        // that node instead of the application.
        const std::string text = std::string("<ADL><Application id=\"app\">") + screens + "</Application></ADL>";
        doc = xmlReadMemory(text.c_str(), int(text.size()), "a.xadl", nullptr, 0);
    }
    _xmlNode* GetActiveApplication() override
    {
        return doc ? xmlDocGetRootElement(doc)->children : nullptr;
    }
    void ShowProgress() override { calls.push_back("show"); }
    // Keeps the last value only, so the tests read the step of the latest run, while `steps` adds
    // up over the host's whole life.
    void SetProgressStep(int value) override { step = value; }
    void StepProgress() override { ++steps; }
    void HideProgress() override { calls.push_back("hide"); }
    void SetStatusText(const char* text) override { status.push_back(text); }
    Cy_XString ExpandThemeFolder() override { return Cy_XString("/themes/"); }
    void ReloadViewsOfScreen(const Cy_XString& key, const Cy_XString&) override
    {
        // Only the key is recorded; the second argument is left out of the comparison.
        reloaded.push_back(key.GetString());
    }

    xmlDoc* doc = nullptr;
    std::vector<std::string> calls;
    std::vector<std::string> status;
    std::vector<std::string> reloaded;
    int step = 0;
    int steps = 0;
};

// Every screen gets the same name, so nothing but the theme id can tell two of them apart. The ids
// go in unescaped and must therefore hold no quote, ampersand or angle bracket.
std::string Screens(std::initializer_list<const char*> themeIds)
{
    std::string text = "<ScreenInfo>";
    for (const char* id : themeIds)
        text += std::string("<Screen name=\"s\" themeid=\"") + id + "\"/>";
    return text + "</ScreenInfo>";
}

// Names in list order, so that comparing with a vector checks order and count in one go.
std::vector<std::string> Names(const CQDMultiPlatformGlobalTools& tools)
{
    std::vector<std::string> names;
    for (int i = 0; i < tools.GetScreenCount(); ++i)
        names.emplace_back(tools.GetScreenAt(i)->GetName());
    return names;
}

class ScreenEngines : public ::testing::Test {
protected:
    // Declared before the tools, which are built on a reference to it: members are built in this
    // order and destroyed in reverse, so the host is there for the tools' whole life.
    RecordingHost host;
    CQDMultiPlatformGlobalTools tools{host};
};

TEST_F(ScreenEngines, OneEnginePerDistinctThemeNamedAndThemedByIt)
{
    host.Set(Screens({"blue", "red", "blue"}).c_str());
    EXPECT_EQ(tools.ConfigureScreens(), 2);
    EXPECT_EQ(Names(tools), (std::vector<std::string>{"blue", "red"}));
    EXPECT_EQ(host.reloaded, (std::vector<std::string>{"blue", "red"}));
    // The step comes from the three Screen elements, not from the two engines made of them: 500000
    // / 3 is 166666 in whole numbers, and the repeated "blue" still takes its own progress step.
    EXPECT_EQ(host.step, 500000 / 3);
    EXPECT_EQ(host.steps, 3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show", "hide"}));
    ASSERT_FALSE(host.status.empty());
    EXPECT_EQ(host.status.front(), "ADL is configured....");
    EXPECT_EQ(host.status.back(), "Ready");
    // The second engine is looked at because its theme differs from the first one's; an engine
    // themed by the first screen would fail here.
    auto* application = dynamic_cast<Cy_ApplicationObject*>(tools.GetScreenAt(1)->GetApplicationObject());
    ASSERT_NE(application, nullptr);
    EXPECT_STREQ(application->GetThemeId().GetString(), "red");
}

TEST_F(ScreenEngines, ConfiguringAgainRemovesExactlyTheStaleOnes)
{
    host.Set(Screens({"a", "b", "c"}).c_str());
    ASSERT_EQ(tools.ConfigureScreens(), 3);
    // The addresses are kept, not the names: an engine that was torn down and built again under
    // the same name would pass a name check but not this one.
    Cy_PlatformGlobal* a = tools.GetScreenAt(0);
    Cy_PlatformGlobal* c = tools.GetScreenAt(2);
    // Drops the three reloads of the first run, so that the check at the end sees the second run
    // alone.
    host.reloaded.clear();
    host.Set(Screens({"a", "c"}).c_str());
    EXPECT_EQ(tools.ConfigureScreens(), 2);
    EXPECT_EQ(tools.GetScreenAt(0), a);
    EXPECT_EQ(tools.GetScreenAt(1), c);
    EXPECT_TRUE(host.reloaded.empty()); // the kept engines are not reloaded
}

TEST_F(ScreenEngines, CaseOnlyDifferenceAddsASecondAndKeepsTheOld)
{
    host.Set(Screens({"Blue"}).c_str());
    ASSERT_EQ(tools.ConfigureScreens(), 1);
    // The two rules differ. The removal ignores case, so "Blue" still counts as wanted by "blue"
    // and stays; the add compares exactly, finds no "blue" and makes one. One screen in the
    // definition thus leaves two engines.
    host.Set(Screens({"blue"}).c_str());
    EXPECT_EQ(tools.ConfigureScreens(), 2);
    EXPECT_EQ(Names(tools), (std::vector<std::string>{"Blue", "blue"}));
}

TEST_F(ScreenEngines, KeyLookupAndItsFallbacks)
{
    host.Set(Screens({"blue"}).c_str());
    // Empty key: the default engine, the screen list untouched.
    Cy_PlatformGlobal* fallback = tools.GetPlatformGlobal(Cy_XString(), 1);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(tools.GetScreenCount(), 0);
    // No screen engine yet and create: rebuilt silently.
    Cy_PlatformGlobal* blue = tools.GetPlatformGlobal(Cy_XString("blue"), 1);
    ASSERT_NE(blue, nullptr);
    // The address must differ from the default engine's, since a look-up that had failed to match
    // would also return something other than null.
    EXPECT_NE(blue, fallback);
    EXPECT_EQ(tools.GetScreenCount(), 1);
    // This is what silent means: neither the progress calls nor a status text reach the host,
    // unlike in ConfigureScreens.
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(host.status.empty());
    // A key no screen bears: the default engine.
    EXPECT_EQ(tools.GetPlatformGlobal(Cy_XString("green"), 1), fallback);
    // The look-up compares case exactly: "blue" is in the list, yet "BLUE" ends at the default
    // engine.
    EXPECT_EQ(tools.GetPlatformGlobal(Cy_XString("BLUE"), 0), fallback);
}

TEST_F(ScreenEngines, FailuresAndEdges)
{
    EXPECT_EQ(tools.ConfigureScreens(), -1); // no active definition
    host.Set("");
    EXPECT_EQ(tools.ConfigureScreens(), -1); // no ScreenInfo
    EXPECT_EQ(tools.RebuildScreens(1), -1);
    // A key that finds no engine, with a rebuild that fails, gives null rather than the default
    // engine that an unmatched key gets once screens exist.
    EXPECT_EQ(tools.GetPlatformGlobal(Cy_XString("x"), 1), nullptr);
    host.Set(Screens({"1", "2", "3", "4", "5"}).c_str());
    EXPECT_EQ(tools.ConfigureScreens(), 5);
    // Five screens share the same 500000: 500000 / 5 is 100000.
    EXPECT_EQ(host.step, 100000);
    // An empty id adds nothing, and neither does the "3" on the next line, which the list already
    // holds; both report 0.
    EXPECT_EQ(tools.AddScreenGlobal(Cy_XString(), Cy_XString(), Cy_XString(), Cy_XString()), 0);
    EXPECT_EQ(tools.AddScreenGlobal(Cy_XString("3"), Cy_XString(), Cy_XString(), Cy_XString()), 0);
    // Leaves 1, 3, 4, 5. The same removal again finds nothing and returns 0.
    EXPECT_EQ(tools.RemoveScreenGlobal(Cy_XString("2")), 1);
    EXPECT_EQ(tools.RemoveScreenGlobal(Cy_XString("2")), 0);
    host.reloaded.clear();
    // The engine is renamed in place: "dark" stands third, where "4" stood, and is not appended at
    // the end.
    EXPECT_EQ(tools.SetScreenTheme(Cy_XString("4"), Cy_XString("dark")), 1);
    EXPECT_EQ(Names(tools), (std::vector<std::string>{"1", "3", "dark", "5"}));
    // The open forms of both keys take the theme at once.
    EXPECT_EQ(host.reloaded, (std::vector<std::string>{"dark", "4"}));
    host.reloaded.clear();
    // After the rename no engine bears "4", so the call returns 0 and must reload no view.
    EXPECT_EQ(tools.SetScreenTheme(Cy_XString("4"), Cy_XString("x")), 0);
    EXPECT_TRUE(host.reloaded.empty());
    host.reloaded.clear();
    // The key is taken from the last part of the folder path. The 0 comes along with a recorded
    // reload here, whereas SetScreenTheme answers 1 when it has reloaded.
    EXPECT_EQ(tools.ReloadScreenTheme(Cy_XString("/themes/dark")), 0);
    EXPECT_EQ(host.reloaded, (std::vector<std::string>{"dark"}));
    EXPECT_EQ(tools.ReleasePlatformGlobal(), 1);
    EXPECT_EQ(tools.GetScreenCount(), 0);
    // With 0 the call makes no engine, so null shows that the release let go of the default one
    // too. The next test passes 1 to have it made.
    EXPECT_EQ(tools.GetPlatformGlobal(0), nullptr); // none held
}

TEST_F(ScreenEngines, BroadcastsReachEveryEngine)
{
    host.Set(Screens({"a", "b"}).c_str());
    ASSERT_EQ(tools.ConfigureScreens(), 2);
    // The default engine is made before the broadcasts, so that they have all three engines to
    // reach.
    Cy_PlatformGlobal* fallback = tools.GetPlatformGlobal(1);
    ASSERT_NE(fallback, nullptr);
    tools.SetLibraryFolder(Cy_XString("/opt/lib"));
    for (Cy_PlatformGlobal* global : {fallback, tools.GetScreenAt(0), tools.GetScreenAt(1)})
        EXPECT_STREQ(global->GetBaseLibPath().GetString(), "/opt/lib");
    // The class must be unknown beforehand, or finding it after AddModule would prove nothing.
    for (Cy_PlatformGlobal* global : {fallback, tools.GetScreenAt(0), tools.GetScreenAt(1)})
        EXPECT_EQ(global->GetClassObjectManager().Find("Grid"), nullptr);
    EXPECT_EQ(tools.AddModule("lumsheet"), 0);
    for (Cy_PlatformGlobal* global : {fallback, tools.GetScreenAt(0), tools.GetScreenAt(1)})
        EXPECT_NE(global->GetClassObjectManager().Find("Grid"), nullptr);
    // A module that cannot be found answers -1, against 0 for one that was added.
    EXPECT_EQ(tools.AddModule("no_such_module"), -1);
    // The project model's port holds the same default engine.
    EXPECT_EQ(tools.GetDesignTools().GetPlatformGlobal(nullptr, false), fallback);
}

} // namespace screen_engines_test
