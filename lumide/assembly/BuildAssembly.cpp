// The generate manager joined to the frame (BuildAssembly.h): the build
// host over the application, the configuration, the project explorer and
// the output pane, and the generate commands' site over the project tree
// and the active view.
#include "lumide/assembly/BuildAssembly.h"

#include "lumide/assembly/ArchiveAssembly.h"
#include "lumide/app/CQdStudioApp.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/build/core/CQDGenerateManager.h"
#include "lumide/typedef/dialogs/CDlgShowJSON.h"
#include "lumide/build/ui/CDlgCompressJsPath.h"
#include "lumide/build/ui/CDlgDeployWizard.h"
#include "lumide/build/ui/CDlgExportProject.h"
#include "lumide/build/ui/CDlgHTML5LaunchUrl.h"
#include "lumide/build/ui/CQDGenerateCommands.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FrameEngines.h"
#include "lumide/launch/RunQuickView.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/toolbars/launch/BrowserEntries.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/reports/ReportListener.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lummfc/docview/CDocument.h"

#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace lumide {
namespace {

std::string Text(const Cy_XString& text)
{
    return text.GetString() != nullptr ? text.GetString() : "";
}

std::string FileItemPath(CTiFileItem* item)
{
    return item != nullptr && item->GetFile() != nullptr ? Text(item->GetFile()->GetFileFullPath()) : std::string();
}

CBarProject* Pane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? FrameProjectPane(*frame) : nullptr;
}

std::vector<HTREEITEM> Children(CQDFilterTree& tree, HTREEITEM item)
{
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = item != nullptr ? tree.GetChildItem(item) : nullptr; child != nullptr;
         child = tree.GetNextSiblingItem(child))
        children.push_back(child);
    return children;
}

std::vector<build::ProjectTreeNode> NodesBelow(CQDFilterTree& tree, HTREEITEM item, const std::string& active)
{
    std::vector<build::ProjectTreeNode> nodes;
    for (HTREEITEM child : Children(tree, item)) {
        build::ProjectTreeNode& node = nodes.emplace_back();
        node.type = tree.GetItemType(child);
        node.text = Text(tree.GetItemText(child));
        node.path = FileItemPath(dynamic_cast<CTiFileItem*>(tree.GetItemData(child)));
        node.active = !node.path.empty() && node.path == active;
        node.children = NodesBelow(tree, child, active);
    }
    return nodes;
}

HTREEITEM FindItemOf(CQDFilterTree& tree, HTREEITEM item, const std::string& path)
{
    for (HTREEITEM child : Children(tree, item)) {
        if (FileItemPath(dynamic_cast<CTiFileItem*>(tree.GetItemData(child))) == path)
            return child;
        if (HTREEITEM found = FindItemOf(tree, child, path))
            return found;
    }
    return nullptr;
}

CTiFileItem* FindFileItem(const std::string& path)
{
    CBarProject* pane = Pane();
    HTREEITEM item = pane != nullptr ? FindItemOf(pane->GetTree(), pane->GetTree().GetRootItem(), path) : nullptr;
    return item != nullptr ? dynamic_cast<CTiFileItem*>(pane->GetTree().GetItemData(item)) : nullptr;
}

// The frame's build host. A project is open while its project item has a
// file behind it.
class FrameBuildHost : public build::BuildHost {
public:
    std::string InstallFolder() override
    {
        auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp());
        Cy_XString folder;
        if (app != nullptr)
            app->GetInstallFolder(folder, 0);
        return Text(folder);
    }
    std::string ProjectFilePath() override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? FileItemPath(pane->GetModel().GetProjectItem()) : std::string();
    }
    std::string ProjectFolder() override
    {
        CBarProject* pane = Pane();
        Cy_XString folder;
        if (pane != nullptr)
            pane->GetProjectFolder(folder, false);
        return Text(folder);
    }
    std::string ActiveApplicationPath() override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? FileItemPath(pane->GetModel().GetActiveAdlItem()) : std::string();
    }
    std::string ProjectOption(const std::string& key) override
    {
        Cy_XString value;
        GetFileItemOption(CQDOptionsFileItem::GetInstance(), Cy_XString(key.c_str()), &value, Cy_XString());
        return Text(value);
    }
    bool SetProjectOption(const std::string& key, const std::string& value) override
    {
        return SetFileItemOption(CQDOptionsFileItem::GetInstance(), Cy_XString(key.c_str()),
                                 Cy_XString(value.c_str())) != 0;
    }
    std::string Setting(const std::string& key) override
    {
        const COptHTML5& html5 = GetOptionItems().html5;
        if (key == "outputpath")
            return Text(html5.outputpath);
        if (key == "defaultbrowser")
            return Text(html5.defaultbrowser);
        return {};
    }
    std::string DefaultOutputFolder() override
    {
        auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp());
        return app != nullptr ? Text(app->GetDefaultOutputFolder()) : std::string();
    }
    // The output path dialog is not part of the IDE yet: an empty setting
    // runs nothing, as a cancelled dialog does.
    bool ChooseOutputFolder(std::string&) override { return false; }
    void AddOutputLine(int kind, const std::string& text) override
    {
        CMainFrame* frame = GetMainFrame();
        if (CBarMessage* pane = frame != nullptr ? FrameOutputPane(*frame) : nullptr)
            pane->PostLine(kind, "%s", text.c_str());
    }
    int MessageBox(build::BoxKind kind, const std::string& title, const std::string& text) override
    {
        UINT flags = MB_OK | MB_ICONERROR;
        switch (kind) {
        case build::BoxKind::Information:
            flags = MB_OK | MB_ICONINFORMATION;
            break;
        case build::BoxKind::YesNoQuestion:
            flags = MB_YESNO | MB_ICONQUESTION;
            break;
        case build::BoxKind::YesNoCancelQuestion:
            flags = MB_YESNOCANCEL | MB_ICONQUESTION;
            break;
        case build::BoxKind::YesNoWarning:
            flags = MB_YESNO | MB_ICONWARNING;
            break;
        case build::BoxKind::Warning:
            flags = MB_OK | MB_ICONWARNING;
            break;
        case build::BoxKind::Error:
            break;
        }
        CMainFrame* frame = GetMainFrame();
        return ::MessageBoxW(frame != nullptr ? frame->GetSafeHwnd() : nullptr, CString::FromUtf8(text).GetString(),
                             CString::FromUtf8(title).GetString(), flags);
    }
    int SaveModified(int all, int ask, int withProject, int flags) override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? pane->SaveModified(all != 0, ask != 0, withProject != 0, flags) : 1;
    }
    uint64_t ReportNumber() override { return ReportListener::ReportNumber(); }
    // The desktop entries of the browsers installed for this user.
    std::vector<std::pair<std::string, std::string>> BrowserEntries() override
    {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const BrowserEntry& entry : FindInstalledBrowsers())
            entries.emplace_back(entry.caption.ToUtf8(), entry.desktop);
        return entries;
    }
    std::string ProjectLibraryPath() override
    {
        CBarProject* pane = Pane();
        Cy_XString path;
        if (pane != nullptr)
            pane->GetModel().GetProjectLibraryPath(path, "", true);
        return Text(path);
    }
    std::vector<build::ProjectApplication> ProjectApplications() override
    {
        std::vector<build::ProjectApplication> applications;
        CBarProject* pane = Pane();
        if (pane == nullptr)
            return applications;
        CQDFilterTree& tree = pane->GetTree();
        for (HTREEITEM item : Children(tree, tree.GetRootItem())) {
            auto* adl = tree.GetItemType(item) == project::kItemApplication
                            ? dynamic_cast<CTiADLItem*>(tree.GetItemData(item))
                            : nullptr;
            if (adl == nullptr)
                continue;
            build::ProjectApplication& application = applications.emplace_back();
            application.path = FileItemPath(adl);
            auto use = [&](const std::string& id) {
                if (!id.empty() && std::find(application.usedThemes.begin(), application.usedThemes.end(), id) ==
                                       application.usedThemes.end())
                    application.usedThemes.push_back(id);
            };
            const std::string own = project::AttributeOf(adl->GetNode(), "themeid");
            use(own.empty() ? "default.jtheme" : own);
            if (_xmlNode* screens = adl->GetScreenInfoNode())
                for (_xmlNode* screen = screens->children; screen != nullptr; screen = screen->next)
                    if (screen->type == XML_ELEMENT_NODE)
                        use(project::AttributeOf(screen, "themeid"));
            for (HTREEITEM folder : Children(tree, item)) {
                if (tree.GetItemType(folder) != project::kItemThemeFolder)
                    continue;
                for (HTREEITEM theme : Children(tree, folder))
                    application.themes.push_back({Text(tree.GetItemText(theme)),
                                                  FileItemPath(dynamic_cast<CTiFileItem*>(tree.GetItemData(theme)))});
                break;
            }
        }
        return applications;
    }
    std::vector<build::ProjectTreeNode> ProjectTree() override
    {
        CBarProject* pane = Pane();
        if (pane == nullptr)
            return {};
        const std::string active = ActiveApplicationPath();
        return NodesBelow(pane->GetTree(), pane->GetTree().GetRootItem(), active);
    }
    bool IsUnsaved(const std::string& path) override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame != nullptr && FrameProjectHooks(*frame).IsViewModified(path.c_str()))
            return true;
        CTiFileItem* item = FindFileItem(path);
        return item != nullptr && item->IsModified() != 0;
    }
    bool SaveDocument(const std::string& path) override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame != nullptr && FrameProjectHooks(*frame).IsViewModified(path.c_str()))
            return FrameProjectHooks(*frame).SaveViewDocument(path.c_str());
        CBarProject* pane = Pane();
        HTREEITEM found = pane != nullptr ? FindItemOf(pane->GetTree(), pane->GetTree().GetRootItem(), path) : nullptr;
        if (found == nullptr)
            return false;
        pane->SaveItem(found);
        return !IsUnsaved(path);
    }
    void ShowJson(const std::string& title, const std::string& text) override
    {
        CDlgShowJSON viewer(title, text, GetMainFrame());
        (void)viewer.DoModal();
    }
    std::vector<std::string> ModuleList() override
    {
        CBarProject* pane = Pane();
        CTiTypedefItem* typedefs = pane != nullptr ? pane->GetModel().GetTypedefItem() : nullptr;
        std::vector<std::string> modules;
        Cy_XStrArray list;
        if (typedefs != nullptr && typedefs->GetModuleList(list))
            for (int32_t k = 0; k < list.GetSize(); ++k)
                modules.push_back(Text(list.GetAt(k)));
        return modules;
    }
};

// What the generate commands see of the project tree and the views.
class FrameGenerateSite : public build::GenerateSite {
public:
    explicit FrameGenerateSite(build::BuildHost& host) : m_host(host) {}
    bool ProjectPaneFocused() override
    {
        CBarProject* pane = Pane();
        return pane != nullptr && pane->HasFocus();
    }
    bool SelectedItem(build::GenerateItem& out) override
    {
        CBarProject* pane = Pane();
        HTREEITEM item = pane != nullptr ? pane->GetTree().GetSelectedItem() : nullptr;
        if (item == nullptr)
            return false;
        CQDFilterTree& tree = pane->GetTree();
        out = {};
        out.type = tree.GetItemType(item);
        out.text = Text(tree.GetItemText(item));
        CTiFileItem* file = nullptr;
        if (out.type == project::kItemTypeDefinition) {
            file = pane->GetModel().GetActiveAdlItem();
        } else if (out.type == project::kItemStyleSheet) {
            out.path = ReferencedPath(*pane, item, out.text);
            out.modified = IsOpenAndModified(out.path);
            return true;
        } else {
            file = dynamic_cast<CTiFileItem*>(tree.GetItemData(item));
        }
        out.path = FileItemPath(file);
        out.modified = file != nullptr && file->IsModified() != 0;
        return true;
    }
    build::GenerateView ActiveView() override
    {
        build::GenerateView view;
        CDocument* document = ActiveDocument();
        if (document == nullptr)
            return view;
        view.kind = build::GenerateViewKind::Other;
        view.path = CString(document->GetPathName()).ToUtf8();
        view.hasFileItem = !view.path.empty();
        view.modified = document->IsModified() != FALSE;
        return view;
    }
    std::string GlobalVariablesPath() override
    {
        CBarProject* pane = Pane();
        Cy_XString path;
        if (pane != nullptr)
            pane->GetModel().GetGlobalVariablesPath(path);
        return Text(path);
    }
    void SaveSelectedItem() override
    {
        if (CBarProject* pane = Pane())
            pane->SaveItem(pane->GetTree().GetSelectedItem());
    }
    bool SaveActiveView() override
    {
        CDocument* document = ActiveDocument();
        return document != nullptr && document->OnSaveDocument(document->GetPathName()) != FALSE;
    }
    // The project explorer saves what is modified (the question its
    // save-all list asks); 2 when the user cancelled.
    int SaveModifiedBelowSelection() override
    {
        CBarProject* pane = Pane();
        return pane != nullptr ? pane->SaveModified(true, false, true, 0) : 1;
    }
    // The Generate Themes dialog (the themes and the application to
    // generate them for) comes with issue 244; until then the choice
    // answers as cancelled and nothing is generated.
    INT_PTR ChooseThemes(std::string&, std::string&) override { return IDCANCEL; }
    INT_PTR AskLaunchAddress(int mode, std::string& url) override
    {
        CDlgHTML5LaunchUrl dialog(m_host, mode, GetMainFrame());
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            url = dialog.GetUrl();
        return answer;
    }
    // The picked entry's caption ("[Runtime]" too) is the launch browser,
    // saved with the configuration.
    void StoreLaunchBrowser() override
    {
        CMainFrame* frame = GetMainFrame();
        CQDLaunchToolbar* launch = frame != nullptr ? frame->GetLaunchToolbar() : nullptr;
        CXTPControlComboBox* combo = launch != nullptr ? launch->GetBrowserCombo() : nullptr;
        if (combo == nullptr || combo->GetCurSel() < 0)
            return;
        GetOptionItems().html5.defaultbrowser = Cy_XString(combo->GetLBText(combo->GetCurSel()).ToUtf8().c_str());
        SaveConfiguration(GetConfigureFileItem());
    }
    // A form design view's file as a service location, empty when no
    // service holds its folder.
    bool ActiveFormLocation(std::string& location) override
    {
        CMainFrame* frame = GetMainFrame();
        CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
        auto* view = child != nullptr ? dynamic_cast<CFormDesignView*>(child->GetActiveView()) : nullptr;
        CBarProject* pane = Pane();
        if (view == nullptr)
            return false;
        Cy_XString url;
        location.clear();
        if (pane != nullptr && pane->GetModel().MakeServiceUrl(view->GetFilePath().ToUtf8().c_str(), &url))
            location = Text(url);
        return true;
    }

private:
    build::BuildHost& m_host;

    static CDocument* ActiveDocument()
    {
        CMainFrame* frame = GetMainFrame();
        CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
        return child != nullptr ? child->GetActiveDocument() : nullptr;
    }
    // A reference's location: "service::file" through the project's
    // services, else relative to its application's (or form's) file.
    static std::string ReferencedPath(CBarProject& pane, HTREEITEM item, const std::string& location)
    {
        CQDFilterTree& tree = pane.GetTree();
        HTREEITEM owner = tree.GetParentItem(item, project::kItemApplication);
        if (owner == nullptr)
            owner = tree.GetParentItem(item, project::kItemForm);
        Cy_XString path;
        if (location.find("::") != std::string::npos)
            return pane.ResolveServiceUrl(location.c_str(), &path, nullptr) ? Text(path) : std::string();
        const std::string base =
            owner != nullptr ? FileItemPath(dynamic_cast<CTiFileItem*>(tree.GetItemData(owner))) : std::string();
        if (base.empty())
            return {};
        return pane.ResolveServiceUrl(location.c_str(), &path, base.c_str()) ? Text(path) : std::string();
    }
    static bool IsOpenAndModified(const std::string& path)
    {
        CDocument* document = ActiveDocument();
        return document != nullptr && document->IsModified() != FALSE &&
               CString(document->GetPathName()).CompareNoCase(CString::FromUtf8(path)) == 0;
    }
};

LaunchProject ProjectToLaunch(build::BuildHost& host)
{
    LaunchProject project;
    project.generatePath = host.Setting("outputpath").c_str();
    const std::string file = host.ProjectFilePath();
    if (!file.empty())
        project.projectFileName = std::filesystem::path(file).filename().string().c_str();
    project.activeAdlPath = host.ActiveApplicationPath().c_str();
    return project;
}

// The runtime's start: what it needs of the application, the project
// pane and the generate manager, each read when asked (so it serves the
// debugger's panes before the frame's manager is made). A debugged start
// is the debugger's to take; here the child is only started.
class FrameLaunch : public ILaunchHost {
public:
    Cy_XString InstallFolder() override { return Cy_XString(m_host.InstallFolder().c_str()); }
    LaunchProject Project() override { return ProjectToLaunch(m_host); }
    Cy_XString GetProjectLibraryPath() override
    {
        std::string path = m_host.ProjectLibraryPath();
        if (!path.empty() && path.back() != '/')
            path += '/';
        return Cy_XString(path.c_str());
    }
    HWND MainFrame() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
    }
    uint64_t ReportNumber() override { return m_host.ReportNumber(); }
    void RouteToGenerateManager(UINT command) override
    {
        (void)RouteGenerateCommand(command, CN_COMMAND, nullptr, nullptr);
    }
    plat::ProcessId GeneratorProcessId() override
    {
        IStartedProcess* generator = FrameGenerator();
        return generator != nullptr ? generator->RunningProcessId() : -1;
    }
    void DebugProcess(plat::ProcessId) override {}

private:
    FrameBuildHost m_host;
};

struct BuildManagers {
    FrameBuildHost host;
    build::CQDGenerateManager manager{host};
    FrameGenerateSite site{host};
    build::CQDGenerateCommands commands{manager, host, site};
};

std::unique_ptr<BuildManagers> g_managers;

}  // namespace

void InstallBuildManagers(CMainFrame& frame)
{
    g_managers = std::make_unique<BuildManagers>();
    frame.SetGeneratePort(&g_managers->manager);
    frame.SetCommandOwner(CommandOwner::GenerateManager, &g_managers->commands);
    if (CBarProject* pane = FrameProjectPane(frame))
        pane->GetModel().SetGenerateQueue(&g_managers->manager);
    InstallSourceControl(frame);
    InstallArchiveManager(frame);
}

build::BuildHost* FrameBuildHost()
{
    return g_managers ? &g_managers->host : nullptr;
}

bool GenerateStartFilesAndWait(const std::string& application, const std::string& output, bool merge)
{
    return g_managers && !application.empty() &&
           g_managers->manager.GeneratePackageAndWait(application, output, "Android,iOS", false, merge, true) == 1;
}

IStartedProcess* FrameGenerator()
{
    return g_managers ? &g_managers->manager : nullptr;
}

ILaunchHost* FrameLaunchHost()
{
    static FrameLaunch launch;
    return &launch;
}

INT_PTR RunDeployWizard(int kind)
{
    if (!g_managers || kind < 0 || kind > 3)
        return IDCANCEL;
    CDlgDeployWizard wizard(g_managers->host, g_managers->manager, static_cast<build::DeployKind>(kind),
                            GetMainFrame());
    return wizard.DoModal();
}

INT_PTR RunExportProject()
{
    if (!g_managers)
        return IDCANCEL;
    CDlgExportProject dialog(g_managers->host, GetMainFrame());
    return dialog.DoModal();
}

std::string GeneratedProjectFolder()
{
    if (!g_managers)
        return {};
    const std::string output = g_managers->host.Setting("outputpath");
    const std::string project = g_managers->host.ProjectFilePath();
    if (output.empty() || project.empty())
        return {};
    return (std::filesystem::path(output) / std::filesystem::path(project).stem()).string();
}

bool GenerateApplicationAndWait()
{
    if (!g_managers)
        return false;
    const std::string application = g_managers->host.ActiveApplicationPath();
    if (application.empty() || g_managers->manager.GenerateApplication(application) == 0)
        return false;
    g_managers->manager.WaitForGenerator();
    return true;
}

bool GenerateApplicationAt(const std::string& path)
{
    return g_managers && !path.empty() && g_managers->manager.GenerateApplication(path) != 0;
}

bool ChooseCompressPaths(std::string& source, std::string& target, bool& shrink, bool& ignoreEval)
{
    if (!g_managers)
        return false;
    CDlgCompressJsPath dialog(g_managers->host, GetMainFrame());
    if (dialog.DoModal() != IDOK)
        return false;
    source = GeneratedProjectFolder();
    target = dialog.GetFolder();
    shrink = dialog.IsShrink();
    ignoreEval = dialog.IsIgnoreEval();
    return true;
}

bool RouteGenerateCommand(UINT id, int code, void* extra, void* handlerInfo)
{
    return g_managers &&
           g_managers->commands.OnOwnerCommand(id, code, extra, static_cast<AFX_CMDHANDLERINFO*>(handlerInfo)) != FALSE;
}

}  // namespace lumide
