// The unit of an application definition (.jadl), the centre of a run: the
// driver takes the type-definition and global-variables paths and the
// theme ids from it, and its generation writes what starts the application
// in the runtime: the application script and its quick-view script, and per
// target platform the start files and HTML pages beside them.
//
// The application's own texts come from the application serialiser,
// reached through ApplicationTextSource; the type definition's and the
// global variables' from their serialisers over the run's two units.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumemit/units/CObjectBase.h"

#include <functional>

namespace lumemit {

class CObjectApplication;
class CObjectTypeDefinition;
class CObjectGlobalVariables;

// What the application serialiser hands the application unit.
struct ApplicationTexts {
    Cy_XString init;
    Cy_XString css;
    Cy_XString compiledScript;
    Cy_XString screenInfo;
    Cy_XString event;
    Cy_XString mainFrame;
    Cy_XString mainFrameCreateBody;
    Cy_XString widget;
    Cy_XString tray;
    Cy_XString theme;
    Cy_XString formUrlList;
    Cy_XString engineUrl;
    Cy_XString engineVersion;
    Cy_XString engineSetupKey;
    // The start page's title and the attributes of its html tag.
    Cy_XString title;
    Cy_XString htmlTagAttributes;
};

// Serialises one application unit into its texts; 1 done.
using ApplicationTextSource = std::function<int(CObjectApplication& unit, ApplicationTexts& texts)>;

// The target platforms of one generation.
struct TargetPlatforms {
    bool windows = false;
    bool html5 = false;
    bool android = false;
    bool ios = false;
};

// The application serialiser's texts of the unit (ApplicationSerializerTexts.cpp).
int SerializeApplicationTexts(CObjectApplication& unit, ApplicationTexts& texts);

// The platforms a target list (-OS) chooses, outside or in an archive run.
TargetPlatforms ChooseTargetPlatforms(const Cy_XString& targetList, bool archiveRun);

// The framework script list of a start file ("start.json", the mobile
// ones) or of the pages.
enum class FrameworkTarget { Windows, Html5, Android, Ios };
Cy_XString FrameworkScriptList(FrameworkTarget target, bool merged, bool pageForm);

class CObjectApplication : public CObjectBase {
public:
    using CObjectBase::CObjectBase;

    // The root "ADL" and what it names.
    int Analyze() override;
    const char* ExpectedDocument() const override { return "an <ADL>"; }
    // Always 1: a failed write is logged and the other files still written.
    int Generate() override;

    // The run's type-definition and global-variables units, not owned.
    void UseDefinitions(const CObjectTypeDefinition* typeDefinition, const CObjectGlobalVariables* globals)
    {
        m_typeDefinition = typeDefinition;
        m_globals = globals;
    }
    // The application serialiser; without one the application's own
    // texts stay empty.
    void UseTextSource(ApplicationTextSource source) { m_textSource = std::move(source); }

    const Cy_XmlNode& ApplicationElement() const { return m_application; }
    const Cy_XmlNode& Layout() const { return m_layout; }
    const Cy_XmlNode& ScreenInfo() const { return m_screenInfo; }
    const Cy_XmlNode& Script() const { return m_script; }
    const Cy_XStrArray& StyleUrls() const { return m_styleUrls; }
    const Cy_XString& TypeDefinitionUrl() const { return m_typeDefinitionUrl; }
    const Cy_XString& TypeDefinitionPath() const { return m_typeDefinitionPath; }
    const Cy_XString& GlobalVariablesUrl() const { return m_globalVariablesUrl; }
    const Cy_XString& GlobalVariablesPath() const { return m_globalVariablesPath; }
    const Cy_XStrArray& ThemeIds() const { return m_themeIds; }
    const Cy_XString& SecondThemeId() const { return m_secondThemeId; }

private:
    struct Fragments;
    void WriteScripts(const Fragments& fragments);
    void WriteStartFiles(const Fragments& fragments, const TargetPlatforms& platforms);
    void WriteStartFile(const Fragments& fragments, FrameworkTarget target, const char* name);
    void WritePage(const Fragments& fragments, int kind, const char* name);
    // Beside the application script; "" when that has no path.
    Cy_XString StartFilePath(const char* name) const;

    const CObjectTypeDefinition* m_typeDefinition = nullptr;
    const CObjectGlobalVariables* m_globals = nullptr;
    ApplicationTextSource m_textSource;

    Cy_XmlNode m_application;
    Cy_XmlNode m_layout;
    Cy_XmlNode m_screenInfo;
    Cy_XmlNode m_script;
    Cy_XStrArray m_styleUrls;
    Cy_XString m_typeDefinitionUrl;
    Cy_XString m_typeDefinitionPath;
    Cy_XString m_globalVariablesUrl;
    Cy_XString m_globalVariablesPath;
    Cy_XStrArray m_themeIds;
    Cy_XString m_secondThemeId;
};

}  // namespace lumemit
