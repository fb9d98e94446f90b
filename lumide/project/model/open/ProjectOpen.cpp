// Opening and closing a project, and the project files the pane writes:
// a new project file for an application definition, an application
// opened as a project of its own, an application added to the open one.
//
// An open runs the progress bar over 0 to 500000: 50000 once the file is
// known, 450000 over the services (LoadServices steps them all, also when
// the type definition lists none). A failure after the project item was
// made leaves the pane as a close does, and reports 16625 with the path
// after the line that says why.
#include "lumide/project/model/open/ProjectOpener.h"
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/load/ProgressSpread.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/AutoRecoverChooser.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/ports/ThemeManager.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <libxml/tree.h>

#include <cerrno>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

namespace lumide::project {

namespace {

constexpr uint32_t kIdsNotExist = 16633;
constexpr uint32_t kIdsFailToOpenProject = 16625;
constexpr uint32_t kIdsActiveAdlMissing = 16635;
constexpr uint32_t kIdsTagMissing = 16560;
constexpr int kTypedefResource = 648;
constexpr int kGlobalsResource = 179;
constexpr uint32_t kProjectOpenFlags = 111;
constexpr const char* kProgramTitle = "lumetra studio";

void Report(int kind, uint32_t id, const char* format, const char* first, const char* second = nullptr)
{
    Cy_XString line;
    if (second)
        line.Format(format, first, second);
    else
        line.Format(format, first);
    AddOutputLine(kind, id, line);
}

// The folder part of a path ("/" kept for the root).
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

Cy_XString RelativeToFile(const char* base, const char* path)
{
    Cy_XString target(path), result;
    if (CTiFile::GetRelativePath(Cy_XString(base), target, result, 0) < 0 || result.IsEmpty())
        return Cy_XString(path);
    return result;
}

_xmlNode* AppendElement(_xmlNode* parent, const char* name)
{
    return xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
}

// The recovery list as it opens: every file ticked, OK.
class TakeEveryOffered : public AutoRecoverChooser {
public:
    bool Choose(const std::vector<Cy_XString>& paths, std::vector<Cy_XString>& chosen) override
    {
        chosen = paths;
        return true;
    }
};

// The url of the application an open makes active when it loads: the ADL
// named by active_adl, else the first.
std::string ActiveAdlUrl(_xmlNode* root)
{
    const std::string active = AttributeOf(root, "active_adl");
    std::string first;
    for (_xmlNode* adl = root ? root->children : nullptr; adl; adl = adl->next) {
        if (!IsElementNamedNoCase(adl, "ADL") || AttributeOf(adl, "url").empty())
            continue;
        if (CompareStrNoCase(AttributeOf(adl, "id").c_str(), active.c_str()) == 0)
            return AttributeOf(adl, "url");
        if (first.empty())
            first = AttributeOf(adl, "url");
    }
    return first;
}

} // namespace

void ProjectOpener::SetStatus(const char* text)
{
    if (m_model.m_frame)
        m_model.m_frame->SetStatusText(text);
}

int ProjectOpener::FailOpen(const char* path)
{
    if (m_model.m_frame)
        m_model.m_frame->ShowProgress(false);
    SetStatus("Ready");
    CloseProject(false);
    Report(0, kIdsFailToOpenProject, "Fail to open project : \"%s\"", path);
    return 0;
}

int ProjectOpener::OpenProject(const char* path, const Cy_XString* inMemory)
{
    SetStatus("Loading project ...");
    const std::string file = path ? path : "";
    // A project built in memory (WriteProjectFile's, for a folder that
    // takes no file) opens from its text: there is no file to read.
    if (file.empty() || (!inMemory && !CTiFile::IsExist(file.c_str()))) {
        Report(0, kIdsNotExist, "%s is not exist : \"%s\"", "This file", file.c_str());
        Report(0, kIdsFailToOpenProject, "Fail to open project : \"%s\"", file.c_str());
        SetStatus("Ready");
        return 0;
    }
    // An application definition opens as a project of its own: the project
    // file beside it named after it, written when there is none.
    if (file[0] == '/' && file.size() > 5 && strcasecmp(file.c_str() + file.size() - 5, ".jadl") == 0) {
        SetStatus("Ready");
        return OpenAdlAsProject(file.c_str());
    }
    // A file that is no project file leaves the open project as it is.
    if (!inMemory) {
        ProjectDocument candidate(file.c_str());
        _xmlNode* root = candidate.IsParsed() ? candidate.Root() : nullptr;
        if (!root || CompareStrNoCase(reinterpret_cast<const char*>(root->name), "Project") != 0) {
            ReportUnusableFile("Project", file.c_str(), "Project");
            Report(0, kIdsFailToOpenProject, "Fail to open project : \"%s\"", file.c_str());
            SetStatus("Ready");
            return 0;
        }
    }
    if (m_model.m_projectItem)
        CloseProject(true);
    if (file[0] != '/') {
        Report(0, kIdsFailToOpenProject, "Fail to open project : \"%s\"", file.c_str());
        SetStatus("Ready");
        return 0;
    }
    m_model.SetProjectFolder(FolderOf(file).c_str());
    // Temporaries of saves that were cut short (the IDE killed while it
    // wrote a file); the files they were to replace are whole.
    for (const std::string& left : CTiFile::RemoveReplaceTemporaries(m_model.m_paths.GetFolder().GetString()))
        Report(2, 0, "Removed the temporary file of an interrupted save : \"%s\"", left.c_str());
    if (!inMemory)
        UpgradeProjectFile(file.c_str());
    // Copies left by an IDE that ended without closing its views.
    if (IsAutoRecoveryOn()) {
        TakeEveryOffered everyOffered;
        RecoverCrashedFiles(m_model.m_paths.GetFolder().GetString(),
                            m_recoverChooser ? *m_recoverChooser : static_cast<AutoRecoverChooser&>(everyOffered));
    }
    if (m_model.m_frame) {
        m_model.m_frame->ShowProgress(true);
        ProgressSpread::StepAtOnce(m_model.m_frame, kOpenFirstStep);
    }
    Cy_XString text("Project '");
    text += GetFileTitleFromPath(file.c_str(), 0);
    text += "'";
    HTREEITEM item = m_tree.InsertItem(text, kItemProject, nullptr, 0, nullptr, TVI_LAST);
    auto* project = item ? dynamic_cast<CTiProjectItem*>(m_tree.GetItemData(item)) : nullptr;
    const bool opened = project && (inMemory ? project->OpenText(Cy_XString(file.c_str()), *inMemory, kProjectOpenFlags)
                                             : project->Open(Cy_XString(file.c_str()), kProjectOpenFlags));
    if (!opened) {
        if (item)
            m_tree.DeleteItem(item);
        return FailOpen(file.c_str());
    }
    m_model.m_projectItem = project;
    // The theme lists come before the applications, whose theme folders
    // show them.
    if (m_model.m_themes)
        m_model.m_themes->Reload(true);
    CQDOptionsFileItem* environment = CQDOptionsFileItem::GetInstance();
    environment->SetProjectPath(Cy_XString(file.c_str()));
    environment->OpenProjectEnvironment();
    if (m_model.m_frame)
        m_model.m_frame->SetTitle(text);
    if (!OpenProjectContents(file.c_str())) {
        // A question of the open (a missing file) may have seen this
        // project closed, or another opened, under it: that one stays.
        if (m_model.m_projectItem != project) {
            if (m_model.m_frame)
                m_model.m_frame->ShowProgress(false);
            SetStatus("Ready");
            Report(0, kIdsFailToOpenProject, "Fail to open project : \"%s\"", file.c_str());
            return 0;
        }
        return FailOpen(file.c_str());
    }
    m_tree.SelectItem(item);
    m_tree.ExpandItem(item, TRUE);
    if (m_model.m_frame) {
        m_model.m_frame->OnProjectOpened(file.c_str());
        m_model.m_frame->ShowProgress(false);
    }
    SetStatus("Ready");
    return 1;
}

// Steps 11 to 18 of an open: type definition, global variables, engines,
// services, applications. 0 when the open must fail (the reason logged).
int ProjectOpener::OpenProjectContents(const char* path)
{
    HTREEITEM item = m_model.m_projectItem->GetTreeItem();
    Cy_XString typedefPath;
    if (!m_model.OpenProjectFile("TypeDefinition", &typedefPath, kTypedefResource)) {
        Report(0, 0, "Fail to open 'TypeDefinition' file : \"%s\"", typedefPath.GetString());
        return 0;
    }
    if (!m_model.LoadTypeDefinition(typedefPath, item))
        return 0;
    Cy_XString globalsPath;
    if (!m_model.OpenProjectFile("GlobalVariables", &globalsPath, kGlobalsResource)) {
        Report(0, 0, "Fail to open 'GlobalVariables' file : \"%s\"", globalsPath.GetString());
        return 0;
    }
    m_model.LoadGlobalVariables(globalsPath, item);
    if (m_model.m_frame) {
        const std::string activeUrl = ActiveAdlUrl(m_model.m_projectItem->GetNode());
        m_model.m_frame->OnProjectFilesKnown(m_model.AbsoluteInProject(activeUrl.c_str()).GetString());
    }
    if (!m_model.m_designTools || !m_model.m_designTools->GetPlatformGlobal(nullptr, true))
        return 0;
    // The global variables were read before there was an engine to make
    // their objects.
    (void)m_model.CreateGlobalItemObjects();
    if (m_model.m_frame)
        m_model.m_frame->RebuildToolbox();
    _xmlNode* services = m_model.m_typedefItem
        ? FirstChildNamed(m_model.m_typedefItem->GetNode(), "Services") : nullptr;
    if (services)
        LoadServices(services, item);
    else
        ProgressSpread::StepAtOnce(m_model.m_frame, kOpenServicesShare);
    m_model.ReloadGlobalImages();

    _xmlNode* root = m_model.m_projectItem->GetNode();
    const std::string active = AttributeOf(root, "active_adl");
    HTREEITEM candidate = nullptr;
    for (_xmlNode* adl = root ? root->children : nullptr; adl; adl = adl->next) {
        if (!IsElementNamedNoCase(adl, "ADL"))
            continue;
        HTREEITEM loaded = LoadAdlItem(AttributeOf(adl, "url").c_str(), item);
        if (!loaded)
            continue;
        if (!candidate || CompareStrNoCase(AttributeOf(adl, "id").c_str(), active.c_str()) == 0)
            candidate = loaded;
    }
    if (!candidate) {
        Report(0, kIdsActiveAdlMissing, "%s is not exist.", "Active ADL");
        return 0;
    }
    m_model.SetActiveAdl(candidate, true);
    (void)path;
    return 1;
}

int ProjectOpener::CloseProject(bool reopening)
{
    if (!m_model.m_projectItem)
        return 1;
    SetStatus("Closing Project ...");
    if (m_model.m_frame)
        m_model.m_frame->OnProjectClosing(reopening);
    CQDFileLockManager::GetInstance()->ReleaseAll();
    m_tree.DeleteAllItems();
    m_model.m_loaders.ForgetComponents();
    if (m_model.m_frame)
        m_model.m_frame->RebuildToolbox();
    m_model.m_projectItem = nullptr;
    m_model.m_typedefItem = nullptr;
    m_model.m_globalvarsItem = nullptr;
    m_model.m_activeAdlItem = nullptr;
    m_model.SetProjectFolder("");
    CQDOptionsFileItem::GetInstance()->SaveAndClose();
    if (m_model.m_designTools)
        m_model.m_designTools->ReleaseEngines();
    if (m_model.m_frame) {
        m_model.m_frame->OnProjectClosed(reopening);
        m_model.m_frame->RefreshLaunchToolbar();
        m_model.m_frame->SetTitle(kProgramTitle);
    }
    SetStatus("Ready");
    return 1;
}

int ProjectOpener::ReopenProject()
{
    if (!m_model.m_projectItem || !m_model.m_projectItem->GetFile())
        return 0;
    const Cy_XString path = m_model.m_projectItem->GetFile()->GetFileFullPath();
    CloseProject(false);
    OpenProject(path);
    return 1;
}

int ProjectOpener::WriteProjectFile(const char* projectPath, const char* id, const char* adlPath,
                                       const char* typedefUrl, const char* globalsUrl)
{
    if (!projectPath || !*projectPath)
        return -1;
    if (CTiFile::IsExist(projectPath))
        return OpenProject(projectPath) == 1 ? 0 : -1;
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document->CreateLibXml2() || !document->GetRootNode())
        return -1;
    _xmlNode* root = document->GetRootNode();
    xmlNodeSetName(root, reinterpret_cast<const xmlChar*>("Project"));
    SetAttributeText(root, "active_adl", id ? id : "");
    SetAttributeText(root, "run_env", "KRE");
    _xmlNode* adl = AppendElement(root, "ADL");
    SetAttributeText(adl, "id", id ? id : "");
    SetAttributeText(adl, "url", RelativeToFile(projectPath, adlPath ? adlPath : ""));
    SetAttributeText(AppendElement(root, "TypeDefinition"), "url", typedefUrl ? typedefUrl : "");
    SetAttributeText(AppendElement(root, "GlobalVariables"), "url", globalsUrl ? globalsUrl : "");
    // Written in the shape the open's upgrade gives it, so that the open
    // that follows finds nothing to write again.
    (void)UpgradeProjectElement(root);
    Cy_XString text;
    if (!SaveDOM(document.Get(), text))
        return -1;
    // Replaced whole: a failed write leaves the project file as it was.
    if (!text.IsEmpty() && CTiFile::ReplaceFile(projectPath, text) != 0) {
        const int error = errno;
        // An application of a folder that takes no new file: its project is
        // built in memory and opens read-only, as a read-only project does.
        if (lumide::IsReadOnlyProject(projectPath)) {
            Report(2, 0, "The project file cannot be written; the project opens read only : \"%s\"", projectPath);
            return OpenProject(projectPath, &text) == 1 ? 0 : -1;
        }
        ReportSaveFailure(Cy_XString(projectPath), error);
        return -1;
    }
    return OpenProject(projectPath) == 1 ? 0 : -1;
}

int ProjectOpener::OpenAdlAsProject(const char* adlPath)
{
    const std::string path = adlPath ? adlPath : "";
    ProjectDocument document(path.c_str());
    _xmlNode* root = document.IsParsed() ? document.Root() : nullptr;
    if (!root || CompareStrNoCase(reinterpret_cast<const char*>(root->name), "ADL") != 0) {
        ReportUnusableFile("Application", path.c_str(), "ADL");
        return 0;
    }
    _xmlNode* application = nullptr;
    _xmlNode* typeDefinition = nullptr;
    _xmlNode* globals = nullptr;
    for (_xmlNode* child = root->children; child; child = child->next) {
        if (IsElementNamedNoCase(child, "Application") && !application)
            application = child;
        else if (IsElementNamedNoCase(child, "TypeDefinition") && !typeDefinition)
            typeDefinition = child;
        else if (IsElementNamedNoCase(child, "GlobalVariables") && !globals)
            globals = child;
    }
    const std::pair<_xmlNode*, const char*> parts[] = {
        {application, "<Application> tag "}, {typeDefinition, "<TypeDefinition> tag "}, {globals, "<GlobalVariables> tag "}};
    for (const auto& [node, tag] : parts)
        if (!node)
            Report(1, kIdsTagMissing, "%s not found : \"%s\"", tag, path.c_str());
    if (!UpgradeApplicationFile(path.c_str()))
        return 0;
    std::string projectPath = FolderOf(path);
    projectPath += "/";
    projectPath += GetFileTitleFromPath(path.c_str(), 0).GetString();
    projectPath += ".jprj";
    return WriteProjectFile(projectPath.c_str(), AttributeOf(application, "id").c_str(), path.c_str(),
                            AttributeOf(typeDefinition, "url").c_str(), AttributeOf(globals, "url").c_str()) >= 0
               ? 1
               : 0;
}

int ProjectOpener::AddAdlToProject(const char* id, const char* adlPath)
{
    if (!m_model.m_projectItem || !m_model.m_projectItem->GetNode() || !m_model.m_projectItem->GetFile() || !id
        || !adlPath)
        return 0;
    HTREEITEM item = LoadAdlItem(adlPath, m_model.m_projectItem->GetTreeItem());
    if (!item)
        return 0;
    _xmlNode* root = m_model.m_projectItem->GetNode();
    const Cy_XString projectPath = m_model.m_projectItem->GetFile()->GetFileFullPath();
    SetAttributeText(root, "active_adl", id);
    _xmlNode* adl = AppendElement(root, "ADL");
    SetAttributeText(adl, "id", id);
    SetAttributeText(adl, "url", RelativeToFile(projectPath, m_model.AbsoluteInProject(adlPath)));
    m_model.SetActiveAdl(item, true);
    if (CQDFileLockManager::GetInstance()->UpdateLock(m_model.m_projectItem, 0) <= 0) {
        ReportSaveFailure(projectPath, CQDFileLockManager::GetInstance()->LastSaveError());
        return 0;
    }
    return 1;
}

} // namespace lumide::project
