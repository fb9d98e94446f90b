// The engine key of a layout's screen over recorded sources: the named
// screen's theme when it is usable, the launch target's text otherwise, and
// the empty key when the engine tools give no instance; and the key of a
// theme id by the theme list or by the theme file on disk.
#include "lumide/wizards/core/layout/ScreenKeys.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

using namespace lumide::wizards;

namespace ScreenKeysTest {

// Sources over an application with the screens Phone (its theme a.jtheme
// exists in the project folder) and Tablet (missing.jtheme), launch target
// "Launch", and the engine instances the test allows; asked keys recorded.
class Sources : public ScreenKeySources {
public:
    Sources()
        : doc(new Cy_XmlDoc())
    {
        EXPECT_TRUE(doc->LoadXML(R"(<ScreenInfo><Screen name="Phone" themeid="a.jtheme"/>
<Screen name="Tablet" themeid="missing.jtheme"/><Screen name="Css" themeid="b.css"/></ScreenInfo>)",
                                 -1));
        char pattern[] = "/tmp/screenkeysXXXXXX";
        folder = mkdtemp(pattern);
        for (const char* file : {"a.jtheme", "b.css"})
            std::fclose(std::fopen((folder + "/" + file).c_str(), "w"));
    }
    ~Sources() override { std::filesystem::remove_all(folder); }

    _xmlNode* ScreenInfo() override
    {
        for (_xmlNode* node = Cy_XmlNode(doc->GetRootNode()).GetNode(); node; node = Cy_XmlNode(node).GetFirstChild())
            if (Cy_XString(Cy_XmlNode(node).GetName()) == Cy_XString("ScreenInfo"))
                return node;
        return nullptr;
    }
    std::vector<std::pair<Cy_XString, Cy_XString>> ApplicationThemes() override { return themes; }
    Cy_XString ProjectFolder() override { return Cy_XString(folder.c_str()); }
    Cy_XString LaunchTarget() override { return Cy_XString(launch.c_str()); }
    bool HasEngineInstance(const Cy_XString& key) override
    {
        asked.push_back(key.GetString());
        return instances.count(key.GetString()) > 0;
    }

    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    std::string folder;
    std::string launch = "Launch";
    std::vector<std::pair<Cy_XString, Cy_XString>> themes;
    std::set<std::string> instances = {"", "Launch", "a.jtheme", "missing.jtheme", "b.css", "listed"};
    std::vector<std::string> asked;
};

TEST(ScreenKeys, AScreenIdGivesItsUsableThemeOrTheLaunchTarget)
{
    Sources sources;
    ASSERT_NE(sources.ScreenInfo(), nullptr);
    struct Row {
        const char* screen;
        const char* key;
    };
    const Row rows[] = {
        {"Phone", "a.jtheme"}, {"Phone,Tablet", "a.jtheme"}, {"Tablet", "Launch"},
        {"Nowhere", "Launch"}, {"", "Launch"},               {"Css", "Launch"},
        {"phone", "Launch"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(std::string(GetThemeKeyOfScreen(sources, row.screen).GetString()), row.key) << row.screen;
}

TEST(ScreenKeys, TheKeyIsEmptyWhenTheEngineToolsGiveNoInstanceForIt)
{
    Sources sources;
    sources.instances.erase("Launch");
    EXPECT_EQ(std::string(GetThemeKeyOfScreen(sources, "").GetString()), "");
    EXPECT_EQ(sources.asked.back(), "Launch");
    // A usable theme without an instance falls back to the launch target,
    // which has none either.
    sources.instances.erase("a.jtheme");
    EXPECT_EQ(std::string(GetThemeKeyOfScreen(sources, "Phone").GetString()), "");
    // Without an application the launch target decides.
    Sources bare;
    bare.doc = new Cy_XmlDoc();
    EXPECT_EQ(std::string(GetThemeKeyOfScreen(bare, "Phone").GetString()), "Launch");
}

TEST(ScreenKeys, AThemeIdIsItsOwnKeyWhenListedOrAnExistingJThemeFile)
{
    Sources sources;
    sources.themes = {{Cy_XString("listed"), Cy_XString("themes/listed.jtheme")}};
    struct Row {
        const char* theme;
        const char* key;
    };
    const Row rows[] = {
        {"listed", "listed"},                              // by the list's name, no file needed
        {"themes/listed.jtheme", "themes/listed.jtheme"},  // by the list's value
        {"a.jtheme", "a.jtheme"},                          // a file under the project folder
        {"missing.jtheme", ""},                            // no such file
        {"b.css", ""},                                     // a file, but no theme
        {"", ""},
    };
    for (const Row& row : rows) {
        Cy_XString result("stale");
        Cy_XString& answer = GetThemeKeyOfTheme(sources, result, row.theme);
        EXPECT_EQ(&answer, &result);
        EXPECT_EQ(std::string(result.GetString()), row.key) << row.theme;
    }
    // The absolute path of an existing theme file counts too, and the
    // extension is compared without case.
    std::string upper = sources.folder + "/C.JTHEME";
    std::fclose(std::fopen(upper.c_str(), "w"));
    sources.instances.insert(upper);
    Cy_XString result;
    EXPECT_EQ(std::string(GetThemeKeyOfTheme(sources, result, upper.c_str()).GetString()), upper);
    // An existing theme file without an engine instance is not usable.
    sources.instances.erase("a.jtheme");
    EXPECT_EQ(std::string(GetThemeKeyOfTheme(sources, result, "a.jtheme").GetString()), "");
}

}  // namespace ScreenKeysTest
