// The new project wizard without its windows: the values its three pages
// hold (plain fields the dialogs fill), the checks Next makes when leaving
// the first page, the rules that keep the Location field in step with the
// mode and the name, and Finish, which writes the new project, adds an
// application to the open one or unpacks a project template. Everything
// the wizard asks of the IDE goes through NewProjectHost, so that the IDE
// hands it the project model, the main frame and the design engines, and
// the tests a recorder.
#pragma once

#include "lumide/wizards/core/layout/WizardMessages.h"
#include "lumide/wizards/core/screen/ScreenTable.h"

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"

#include <string>
#include <vector>

struct _xmlNode;
class Cy_XmlDoc;

namespace lumide::wizards {

// What the wizard needs from the IDE.
class NewProjectHost {
public:
    virtual ~NewProjectHost() = default;
    // The open project's folder with a trailing "/", "" with none.
    virtual Cy_XString ProjectFolder() = 0;
    // The open project's type definition and global variables paths.
    virtual Cy_XString TypeDefinitionPath() = 0;
    virtual Cy_XString GlobalVariablesPath() = 0;
    // Non-zero when the project file opened.
    virtual int OpenProject(const char* path) = 0;
    // The application file added to the open project, made active and the
    // project file saved; non-zero on success.
    virtual int AddApplication(const char* name, const char* adlPath) = 0;
    // The open project's `Project` element and its active application's
    // `Application` element, null when there is none.
    virtual _xmlNode* ProjectRoot() = 0;
    virtual _xmlNode* ActiveApplication() = 0;
    virtual void RefreshLaunchToolbar() = 0;
    virtual void GenerateApplication(const char* adlPath) = 0;
    // A design-time engine for the theme; non-zero when a new one was made.
    virtual int AddPlatformGlobal(const char* themeId) = 0;
    virtual void LoadApplication(const char* themeId) = 0;
    virtual void ReloadViewsOfScreen(const char* themeId) = 0;
    // The open project's file written as its document now stands (the
    // screens' layout template groups noted); nothing by default.
    virtual void SaveProjectFile() {}
    // The folders where the project templates lie (beside the program,
    // then the data folder), each with a trailing "/"; the projects folder
    // of the options (may be empty) and the default projects folder.
    virtual std::vector<Cy_XString> TemplateFolders() = 0;
    virtual Cy_XString OptionsProjectsFolder() = 0;
    virtual Cy_XString DefaultProjectsFolder() = 0;
};

// Where a failed check puts the keyboard focus.
enum class NewProjectFocus { None, Name, Location, TypeDefinitionPath, TemplateList };

// The first page's mode list.
inline constexpr int kModeAddToProject = 0;
inline constexpr int kModeCreateProject = 1;

// The frame templates the first page offers.
struct FrameTemplateRow {
    int image;
    const char16_t* text;
    const char16_t* description;
    const char* id;
};
const std::vector<FrameTemplateRow>& FrameTemplateTable();

// The project templates of the folders: every file longer than its
// extension whose name ends in ".jprjtmpl" (without regard to case), by its
// name without the extension, in listing order; a name met in an earlier
// folder is not listed again.
std::vector<CString> ListProjectTemplates(const std::vector<Cy_XString>& folders);
// The archive of the template listed under that name: the first folder's
// file of the name and any case of the extension (".jprjtmpl" itself
// first); "" when there is none.
std::string FindProjectTemplate(const std::vector<Cy_XString>& folders, const std::string& name);

// The first element of the frame template of that id in the frame
// templates file of the data folder (made from its resource when missing);
// null when there is none. The document holds the element.
_xmlNode* FindFrameTemplate(Cy_XmlDoc& document, const char* id);

class NewProjectWizard {
public:
    NewProjectWizard(NewProjectHost& host, WizardMessages& messages);

    // ---- page values ----
    // The first page.
    CString name;
    CString location;
    int mode = kModeCreateProject;
    bool modeListEnabled = false;  // only with a project open
    int templateKind = 0;  // 0 frame template, 1 project template
    Cy_XString frameTemplateId = "default";
    std::vector<CString> projectTemplates;  // the project template list
    int projectTemplate = -1;               // its selected entry
    // The second page.
    int typeDefinitionChoice = 0;  // 0 new from default, 1 existing
    CString typeDefinitionPath;
    CString codePage = u"utf-8";
    CString language;  // the language list's text for the user's locale
    // The screens page.
    ScreenTable screens;

    int page = 1;
    NewProjectFocus focus = NewProjectFocus::None;
    CString caption;
    int banner = 0;

    // ---- creation values ----
    Cy_XString projectName;
    Cy_XString projectFolder;  // with a trailing "/"
    Cy_XString projectPath;
    Cy_XString adlPath;

    // The first page set up: the mode, Location and template lists as the page
    // opens.
    void Start();
    // The mode list's choice.
    void ChangeMode(int newMode);
    // The Name field's text changed.
    void ChangeName(const CString& newName);
    // The second page's choice changed, or the page shown with an empty path.
    void FillDefaultTypeDefinitionPath();
    // Next; true when the page moved on.
    bool Next();
    bool Previous();
    // Finish; true when the wizard closes with OK.
    bool Finish();

private:
    enum class LocationCase { Start, ToAdd, ToCreate };
    void ApplyLocationRule(LocationCase when);
    bool NextValidation();
    bool CheckProjectFileFree(const Cy_XString& path);
    bool FinishFrameTemplate();
    bool FinishProjectTemplate();
    bool RegisterScreens();
    Cy_XString WriteApplication(const Cy_XString& typedefPath, const Cy_XString& globalsPath);
    void Refuse(const CString& text, const char16_t* caption, UINT icon, NewProjectFocus where);

    NewProjectHost& m_host;
    WizardMessages& m_messages;
};

// The renaming walk over an unpacked project template: the first `Project`
// file met becomes <name>.jprj and the first application definition of each
// folder <name>.jadl. Symbolic links are not followed and the walk stops
// 64 folders deep. The new project file's path, "" when there was none.
Cy_XString RenameTemplateFiles(const Cy_XString& folder, const Cy_XString& name);

}  // namespace lumide::wizards
