// Finish of the new project wizard: the three roads.
//   Frame template, new project: global variables and type definition made
//   from their resources when missing, the application definition, the
//   project file (its failure ends the road, reported in the output pane),
//   the service folder Base, the project opened.
//   Frame template, add to the open project: the application definition
//   over the project's own type definition and global variables, added to
//   the project.
//   Both then register the application's screens (a design engine per new
//   theme, a `ScreenGroup` per new screen name in the open project's
//   document, which is not saved here) and ask for a generation.
//   Project template: the archive unpacked into the project folder, its
//   project and application files renamed after the project, the project
//   opened and generated.
#include "lumide/wizards/core/project/NewProject.h"

#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/resources/ModelResources.h"
#include "lumide/wizards/core/project/NewProjectPaths.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <strings.h>

namespace lumide::wizards {

using namespace newproject;

namespace {

constexpr int kMaxTemplateDepth = 64;

// A file's url as the project model reads it: relative to the folder.
Cy_XString RelativeUrl(const std::string& folder, const Cy_XString& path)
{
    Cy_XString target = path;
    Cy_XString result;
    if (CTiFile::GetRelativePath(Cy_XString(folder.c_str()), target, result, 0) < 0 || result.IsEmpty())
        return path;
    return result;
}

// The document written whole as UTF-8 with its mark; false on failure.
bool WriteDocument(Cy_XmlDoc& document, const std::string& path)
{
    Cy_XString text;
    return SaveDOM(&document, text) && CTiFile::ReplaceFile(path.c_str(), text) == 0;
}




}  // namespace

void WriteScreenInfo(const ScreenTable& screens, _xmlNode* screenInfo)
{
    const auto& attributes = ScreenAttributeNames();
    for (int row = 0; row < screens.RowCount(); ++row) {
        Cy_XmlNode screen(Cy_XmlNode(screenInfo).AppendChild("Screen"));
        for (int column = 0; column < kScreenColumnCount; ++column)
            screen.SetAttrStr(attributes[static_cast<size_t>(column)], screens.Cell(row, column).ToUtf8().c_str());
    }
}

bool NewProjectWizard::Finish()
{
    if (name.IsEmpty()) {
        Refuse(u"Name is empty. Enter Name.", u"Warning", MB_ICONEXCLAMATION, NewProjectFocus::Name);
        return false;
    }
    CString message;
    if (!CheckValidIDString(name, &message, 0)) {
        Refuse(message, u"Error", MB_ICONERROR, NewProjectFocus::Name);
        return false;
    }
    return templateKind == 0 ? FinishFrameTemplate() : FinishProjectTemplate();
}

Cy_XString NewProjectWizard::WriteApplication(const Cy_XString& typedefPath, const Cy_XString& globalsPath)
{
    const std::string folder = FolderOf(adlPath.GetString());
    Cy_XmlDoc document;
    if (!document.LoadXML("<ADL version=\"1.2\"/>", -1))
        return {};
    Cy_XmlNode root(document.GetRootNode());
    Cy_XmlNode(root.AppendChild("TypeDefinition")).SetAttrStr("url", RelativeUrl(folder, typedefPath));
    Cy_XmlNode(root.AppendChild("GlobalVariables")).SetAttrStr("url", RelativeUrl(folder, globalsPath));
    Cy_XmlNode application(root.AppendChild("Application"));
    application.SetAttrStr("id", projectName);
    application.SetAttrStr("codepage", codePage.ToUtf8().c_str());
    application.SetAttrStr("language", language.ToUtf8().c_str());
    for (const char* empty :
         {"loginformurl", "loginformstyle", "windowopeneffect", "windowcloseeffect", "version", "tracemode"})
        application.SetAttrStr(empty, "");
    application.SetAttrStr("themeid", "default.jtheme");
    Cy_XmlNode mainFrame(Cy_XmlNode(application.AppendChild("Layout")).AppendChild("MainFrame"));
    Cy_XmlDoc templates;
    if (_xmlNode* frame = FindFrameTemplate(templates, frameTemplateId.GetString())) {
        Cy_XmlNode source(frame);
        source.CopyAllTo(&mainFrame);
    }
    Cy_XmlNode screenInfo(application.AppendChild("ScreenInfo"));
    WriteScreenInfo(screens, screenInfo.GetNode());
    Cy_XString text;
    if (!SaveDOM(&document, text) || text.IsEmpty())
        return {};
    CTiFile::ReplaceFile(adlPath.GetString(), text);
    return text;
}

bool NewProjectWizard::FinishFrameTemplate()
{
    if (page == 1 && !NextValidation())
        return false;
    Cy_XString typedefPath = ToXString(typeDefinitionPath);
    if (typedefPath.IsEmpty()) {
        if (typeDefinitionChoice == 1) {
            m_messages.Show(MakeMessage(u"Enter a TypeDefinition path.", u"Warning", MB_ICONEXCLAMATION));
            if (page == 3)
                Previous();
            focus = NewProjectFocus::TypeDefinitionPath;
            return false;
        }
        typedefPath = projectFolder + "default_typedef.xml";
    }
    if (mode == kModeCreateProject) {
        const std::string typedefFolder = FolderOf(typedefPath.GetString());
        const Cy_XString globalsPath((typedefFolder + "globalvars.xml").c_str());
        EnsureResourceFile(globalsPath.GetString(), kResDefaultGlobalVariables, nullptr, 0, kTiResourceHtml);
        EnsureResourceFile(typedefPath.GetString(), kResDefaultTypeDefinition, nullptr, 0, kTiResourceHtml);
        WriteApplication(typedefPath, globalsPath);

        const std::string folder = FolderOf(projectPath.GetString());
        Cy_XmlDoc project;
        bool written = false;
        if (project.LoadXML("<Project/>", -1)) {
            Cy_XmlNode root(project.GetRootNode());
            root.SetAttrStr("active_adl", projectName);
            Cy_XmlNode(root.AppendChild("TypeDefinition")).SetAttrStr("url", RelativeUrl(folder, typedefPath));
            Cy_XmlNode(root.AppendChild("GlobalVariables")).SetAttrStr("url", RelativeUrl(folder, globalsPath));
            Cy_XmlNode adl(root.AppendChild("ADL"));
            adl.SetAttrStr("id", projectName);
            adl.SetAttrStr("url", RelativeUrl(folder, adlPath));
            written = WriteDocument(project, projectPath.GetString());
        }
        if (!written) {
            ReportSaveFailure(projectPath);
        } else {
            std::error_code error;
            std::filesystem::create_directories(typedefFolder + "Base", error);
            m_host.OpenProject(projectPath.GetString());
        }
    } else {
        const Cy_XString projectTypedef = m_host.TypeDefinitionPath();
        const Cy_XString projectGlobals = m_host.GlobalVariablesPath();
        WriteApplication(projectTypedef, projectGlobals);
        m_host.AddApplication(projectName.GetString(), adlPath.GetString());
    }
    if (!RegisterScreens())
        return false;
    m_host.GenerateApplication(adlPath.GetString());
    return true;
}

bool NewProjectWizard::RegisterScreens()
{
    m_host.RefreshLaunchToolbar();
    _xmlNode* root = m_host.ProjectRoot();
    _xmlNode* application = m_host.ActiveApplication();
    _xmlNode* screenInfo = application ? FirstChildNamed(application, "ScreenInfo") : nullptr;
    if (!root || !screenInfo)
        return false;
    bool noted = false;
    for (_xmlNode* screen = Cy_XmlNode(screenInfo).GetFirstChild(); screen; screen = Cy_XmlNode(screen).GetNext()) {
        const char* theme = AttrOf(screen, "themeid");
        if (*theme && m_host.AddPlatformGlobal(theme)) {
            m_host.LoadApplication(theme);
            m_host.ReloadViewsOfScreen(theme);
        }
        _xmlNode* groups = FirstChildNamed(root, "LayoutTemplate");
        if (!groups)
            groups = Cy_XmlNode(root).AppendChild("LayoutTemplate");
        const char* screenName = AttrOf(screen, "name");
        bool known = false;
        for (_xmlNode* group = Cy_XmlNode(groups).GetFirstChild(); group && !known; group = Cy_XmlNode(group).GetNext())
            known = std::strcmp(AttrOf(group, "name"), screenName) == 0;
        if (known)
            continue;
        Cy_XmlNode group(Cy_XmlNode(groups).AppendChild("ScreenGroup"));
        group.SetAttrStr("name", screenName);
        if (*AttrOf(screen, "description"))
            group.SetAttrStr("description", AttrOf(screen, "description"));
        noted = true;
    }
    // Nothing else marks the project changed: unsaved, the groups would
    // be lost when the IDE closes.
    if (noted)
        m_host.SaveProjectFile();
    return true;
}

bool NewProjectWizard::FinishProjectTemplate()
{
    if (projectTemplate < 0 || projectTemplate >= static_cast<int>(projectTemplates.size())) {
        Refuse(u"Select a project template.", u"Error", MB_ICONERROR, NewProjectFocus::TemplateList);
        return false;
    }
    CString message;
    if (HasSpecialCharsInString(name, &message, u"Project and adl, fdl file names", false)) {
        Refuse(message, u"Error", MB_ICONERROR, NewProjectFocus::Name);
        return false;
    }
    projectName = ToXString(name);
    if (location.IsEmpty()) {
        focus = NewProjectFocus::Location;
        return false;
    }
    const Cy_XString folder(WithSlash(location.ToUtf8()).c_str());
    // Unpacking writes over the folder's files: an existing project of the
    // name is refused as the frame template road refuses it.
    if (!CheckProjectFileFree(folder + projectName + ".jprj"))
        return false;
    projectFolder = folder;

    // The list matched the extension in any case; so does the open.
    const std::string archive = FindProjectTemplate(m_host.TemplateFolders(),
                                                    projectTemplates[static_cast<size_t>(projectTemplate)].ToUtf8());
    CJThemeWrapInterface reader;
    if (archive.empty() || !reader.Open(archive.c_str())) {
        Refuse(u"Fail to open file\n\"template archive file\"", u"Error", MB_ICONERROR, NewProjectFocus::None);
        return false;
    }
    if (!reader.DecThemeFile(folder.GetString())) {
        Refuse(u"Fail to read template.\n\"" + CString(folder.GetString()) + u"\"", u"Error", MB_ICONERROR,
               NewProjectFocus::None);
        return false;
    }
    reader.Close();
    const Cy_XString renamed = RenameTemplateFiles(folder, projectName);
    if (renamed.IsEmpty())
        return false;
    projectPath = renamed;
    if (!m_host.OpenProject(projectPath.GetString()))
        return false;
    // The application generated is the one the renamed project names,
    // whatever an earlier Next left in the wizard's path.
    if (_xmlNode* root = m_host.ProjectRoot())
        if (_xmlNode* adl = FirstChildNamed(root, "ADL")) {
            Cy_XString url(AttrOf(adl, "url"));
            CTiFile::GetAbsolutePath(url, Cy_XString(FolderOf(projectPath.GetString()).c_str()));
            adlPath = url;
        }
    m_host.GenerateApplication(adlPath.GetString());
    return true;
}

namespace {

// The project file's application reference renamed: a url holding a
// backslash keeps its folders (written with "/"), one without becomes the
// bare file name.
std::string RenamedAdlUrl(const std::string& url, const std::string& name)
{
    if (url.find('\\') == std::string::npos)
        return name + ".jadl";
    std::string prefix = url.substr(0, url.find_last_of("\\/") + 1);
    for (char& unit : prefix)
        if (unit == '\\')
            unit = '/';
    return prefix + name + ".jadl";
}

bool HasTemplateExtension(const std::string& file)
{
    for (const char* extension : {".jprj", ".xml", ".jadl"}) {
        const size_t length = std::strlen(extension);
        if (file.size() >= length && file.compare(file.size() - length, length, extension) == 0)
            return true;
    }
    return false;
}

// One folder of the walk: its files first, in name order, then its
// subfolders. The first project file and the first application file of a
// folder are renamed; the others keep their names, so that no two are
// written to one file.
void RenameInFolder(const std::filesystem::path& folder, const std::string& name, int depth, Cy_XString& project)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const auto type = it->symlink_status(error).type();
        if (type == std::filesystem::file_type::directory)
            folders.push_back(it->path());
        else if (type == std::filesystem::file_type::regular && HasTemplateExtension(it->path().filename().string()))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    bool projectDone = false;
    bool applicationDone = false;
    for (const auto& file : files) {
        Cy_Buffer bytes;
        Cy_XmlDoc document;
        if (CTiFile::ReadFile(file.c_str(), bytes) < 0 || !document.Load(bytes) || !document.GetRootNode())
            continue;
        Cy_XmlNode root(document.GetRootNode());
        const char* rootName = root.GetName();
        const bool isProject = strcasecmp(rootName, "Project") == 0;
        const bool isApplication = strcasecmp(rootName, "ADL") == 0;
        if ((isProject && projectDone) || (isApplication && applicationDone) || (!isProject && !isApplication))
            continue;
        std::string target;
        if (isProject) {
            projectDone = true;
            if (_xmlNode* adl = FirstChildNamed(root.GetNode(), "ADL")) {
                Cy_XmlNode entry(adl);
                entry.SetAttrStr("id", name.c_str());
                entry.SetAttrStr("url", RenamedAdlUrl(AttrOf(adl, "url"), name).c_str());
            }
            target = (folder / (name + ".jprj")).string();
        } else {
            applicationDone = true;
            if (_xmlNode* application = FirstChildNamed(root.GetNode(), "Application"))
                Cy_XmlNode(application).SetAttrStr("id", name.c_str());
            target = (folder / (name + ".jadl")).string();
        }
        std::filesystem::remove(file, error);
        if (WriteDocument(document, target) && isProject)
            project = target.c_str();
    }
    if (depth + 1 >= kMaxTemplateDepth)
        return;
    for (const auto& child : folders)
        RenameInFolder(child, name, depth + 1, project);
}

}  // namespace

Cy_XString RenameTemplateFiles(const Cy_XString& folder, const Cy_XString& name)
{
    Cy_XString project;
    RenameInFolder(std::filesystem::path(folder.GetString()), name.GetString(), 0, project);
    return project;
}

}  // namespace lumide::wizards
