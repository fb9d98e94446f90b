// The default theme package as the build makes it: its theme.css gives a
// rule of its own to every visible class the component libraries register
// (the message boxes keep theirs from the engine's built-in sheet), and
// every image the sheet names is in the package.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lumbase/object/Cy_ClassPublication.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kComponentLibraries[] = {"lumwidgets", "lumsheet", "lumplot"};

std::string ThemeCss()
{
    CJThemeReader reader;
    EXPECT_EQ(reader.Load(LUM_DEFAULT_THEME_PACKAGE), 1) << LUM_DEFAULT_THEME_PACKAGE;
    Cy_Buffer css;
    EXPECT_EQ(reader.GetItem("theme.css", css), 1);
    return std::string(reinterpret_cast<const char*>(css.GetData()), size_t(css.GetLength()));
}

std::string BuiltInCss()
{
    const std::span<const uint8_t> css =
        CyFindEngineResource("DEFAULT_THEMECSS", 21008, kCyResourceLanguageNeutral);
    return std::string(reinterpret_cast<const char*>(css.data()), css.size());
}

// The classes a sheet gives a rule of their own: a selector of the class
// alone, without an id, a class or a state.
std::set<std::string> ClassesWithRules(const std::vector<std::string>& sheets)
{
    std::set<std::string> classes;
    for (const std::string& text : sheets) {
        Cy_CSSObject sheet;
        (void)sheet.AddStyleSheet(text.c_str());
        for (int i = 0; i < sheet.GetRuleCount(); ++i)
            for (const Cy_StyleSelector& selector : sheet.GetRule(i)->selectors) {
                if (selector.parts.size() != 1)
                    continue;
                const Cy_StyleSelectorPart& part = selector.parts[0];
                if (part.id.IsEmpty() && part.className.IsEmpty() && part.pseudoCode == 0 && part.typeName.GetString())
                    classes.insert(part.typeName.GetString());
            }
    }
    return classes;
}

// A row draws when it is a frame, a form, a component or a component's
// part, or a sub-object with a visual class object (a tab page, a grid's
// cell, a chart's axis).
bool IsVisibleRow(const Cy_InnerClassExports& exports, int32_t index)
{
    switch (exports.getGroup(index)) {
    case CY_CLASSGROUP_FRAME:
    case CY_CLASSGROUP_FORM:
    case CY_CLASSGROUP_COMPONENT:
    case CY_CLASSGROUP_SUBCONTROL:
        return true;
    case CY_CLASSGROUP_SUBOBJECT: {
        const Cy_ClassObjectBase* classObject = exports.create(index);
        return classObject && classObject->IsInstanceOf(Cy_ClassObject::_TypeCode());
    }
    default:
        return false;
    }
}

// The visible classes of a library that no rule names, as "library:
// class". A rule reaches a class by the row's name or by the text its
// class object carries once an application's registry took the library in
// ("TitleBarControl": the frames make their title bars by that name).
std::vector<std::string> ClassesWithoutRules(const char* library, const std::set<std::string>& ruled)
{
    std::vector<std::string> missing;
    plat::ModuleHandle module = plat::LoadModule(library);
    EXPECT_NE(module, nullptr) << library;
    if (!module)
        return missing;
    Cy_InnerClassExports exports{};
    EXPECT_EQ(CyGetInnerClassExports(module, exports), 0) << library;
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    EXPECT_EQ(global->InitClassRegistry(), 0);
    {
        Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
        Cy_ModulePtr loaded = agent->LoadModule(library, "", "", global.Get());
        EXPECT_TRUE(loaded) << library;
        if (loaded)
            EXPECT_EQ(global->RegisterModuleClasses(loaded->GetHandle()), 0) << library;
    }
    const Cy_ClassObjectManager& registry = global->GetClassObjectManager();
    for (int32_t i = 0; exports.getCount && i < exports.getCount(); ++i) {
        const char* name = exports.getName(i);
        if (!name || !IsVisibleRow(exports, i))
            continue;
        const Cy_ClassObjectBase* registered = registry.Find(name);
        const Cy_XString& text = registered ? registered->GetClassText() : Cy_XString();
        const std::string style = text.IsEmpty() ? std::string(name) : std::string(text.GetString());
        if (!ruled.count(name) && !ruled.count(style))
            missing.push_back(std::string(library) + ": " + name + (style != name ? " (" + style + ")" : ""));
    }
    // The registry's class objects are the library's: they go first.
    global->Close();
    global = nullptr;
    plat::FreeModule(module);
    return missing;
}

TEST(DefaultTheme, EveryVisibleRegisteredClassHasARule)
{
    const std::set<std::string> ruled = ClassesWithRules({BuiltInCss(), ThemeCss()});
    for (const char* library : kComponentLibraries)
        for (const std::string& missing : ClassesWithoutRules(library, ruled))
            ADD_FAILURE() << "no rule in the default theme for " << missing;
    // The standard ones among them, so that an empty table cannot pass.
    for (const char* name : {"Edit", "Grid", "Chart", "MainFrame", "Tabpage", "ChartAxis", "TitleBarControl"})
        EXPECT_TRUE(ruled.count(name)) << name;
}

// What the test above reports for a library whose class the sheet leaves
// out: that class, by its library.
TEST(DefaultTheme, AClassWithoutARuleIsNamed)
{
    std::string css = ThemeCss();
    css = std::regex_replace(css, std::regex("\nGrid\n\\{[^}]*\\}"), "\n");
    const std::vector<std::string> missing = ClassesWithoutRules("lumsheet", ClassesWithRules({BuiltInCss(), css}));
    EXPECT_EQ(missing, std::vector<std::string>{"lumsheet: Grid (GridControl)"});
}

TEST(DefaultTheme, EveryImageTheSheetNamesIsInThePackage)
{
    const std::string css = ThemeCss();
    CJThemeReader reader;
    ASSERT_EQ(reader.Load(LUM_DEFAULT_THEME_PACKAGE), 1);
    const std::regex image("URL\\('theme://([^']+)'\\)");
    int images = 0;
    for (std::sregex_iterator it(css.begin(), css.end(), image), end; it != end; ++it, ++images) {
        Cy_Buffer bytes;
        EXPECT_EQ(reader.GetItem((*it)[1].str().c_str(), bytes), 1) << (*it)[1].str();
    }
    EXPECT_GT(images, 10);
}

}  // namespace
