// The type-definition editor's host over the main frame and the project
// pane (TypedefAssembly.h).
#include "lumide/assembly/TypedefAssembly.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/assembly/RenameAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/base/IdeState.h"
#include "lumide/core/FormViewsSite.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/ComponentInfo.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/images/IconFile.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/ports/GenerateQueue.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/project/model/tree/CQDFilterTreeModel.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/themes/CQDThemeManager.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"
#include "lumide/rename/dialogs/CDlgRename.h"
#include "lumide/typedef/dialogs/CDlgEditSvcUrl.h"
#include "lumide/typedef/model/CQDServiceFolderOp.h"
#include "lumide/typedef/dialogs/CDlgShowJSON.h"
#include "lumide/typedef/dialogs/CDlgTDDeleteInfo.h"
#include "lumide/typedef/dialogs/CDlgTypeDefinition.h"
#include "lumide/views/CQDViewManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/dialog/CFileDialog.h"
#include "platform/window/MessageBox.h"

#include <fstream>
#include <strings.h>
#include <functional>
#include <iterator>

namespace lumide {

// The generator's queue as the frame's generate port takes it.
class FrameTypedefGenerator : public project::GenerateQueue {
public:
    // Connects the type-definition editor to the running program: FrameTypedefHost turns the
    // editor's requests into calls on the main frame, the project model, its tree and the engines,
    // while dialogs go through a separate TypedefDialogs object. RunTypeDefinitionEditor builds
    // the chain of dialogs, host, editor and window, each of which refers to the one before, so
    // they must be destroyed in the reverse order. The small FrameTypedefGenerator passes
    // generation requests on to the frame's port and drops them when there is none. Most tree
    // operations find their item by type or label and do nothing when it is absent.
    explicit FrameTypedefGenerator(CMainFrame& frame) : m_frame(frame) {}
    bool IsGenerateOnSave() override { return true; }
    // A null path is passed on as an empty one, and the request is dropped when the frame has no
    // generate port.
    void AddPendingTarget(const char* path, int kind, int withScreens) override
    {
        if (ShellGeneratePort* port = m_frame.GetGeneratePort())
            port->AddPendingTarget(CString::FromUtf8(path ? path : ""), kind, withScreens);
    }
    void GeneratePendingTargets() override
    {
        if (ShellGeneratePort* port = m_frame.GetGeneratePort())
            port->GeneratePendingTargets();
    }

private:
    // A reference, so the frame must outlive the generator and the host that owns it.
    CMainFrame& m_frame;
};

namespace {

// Constructing a std::string from a null pointer is undefined, and GetAttrStr may give null for a
// missing attribute, so null becomes an empty text here.
std::string Text(const char* value)
{
    return value ? value : "";
}

// Fills info from a component element. When nothing was found it returns false and leaves info as
// the caller had it; an attribute that is missing gives an empty text.
bool ReadInfo(_xmlNode* found, TDComponentInfo& info)
{
    if (found == nullptr)
        return false;
    const Cy_XmlNode node(found);
    // The values are assigned by position, so their order of width, height and image must stay
    // that of TDComponentInfo's fields.
    info = {Text(node.GetAttrStr("defaultwidth")), Text(node.GetAttrStr("defaultheight")),
            Text(node.GetAttrStr("image"))};
    return true;
}

// Picks the message box style from the exact caption. "Confirm" is the one that also adds Yes and
// No buttons; the other styles leave the default single OK.
UINT IconOf(const std::string& caption)
{
    if (caption == "Error")
        return MB_ICONSTOP;
    if (caption == "Warning")
        return MB_ICONEXCLAMATION;
    if (caption == "Confirm")
        return MB_ICONQUESTION | MB_YESNO;
    return MB_ICONINFORMATION;
}

// Null never matches, not even another null, so two missing paths are not taken for the same file.
bool SameTextNoCase(const char* a, const char* b)
{
    return a != nullptr && b != nullptr && ::strcasecmp(a, b) == 0;
}

std::string FileBytes(const std::string& path)
{
    // Opened in binary so the bytes arrive unchanged. A file that cannot be opened gives an empty
    // string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Keeps references to the frame, the model and the dialogs, which must therefore all outlive the
// host.
FrameTypedefHost::FrameTypedefHost(CMainFrame& frame, project::CBarProjectModel& model, TypedefDialogs& dialogs)
    : m_frame(frame), m_model(model), m_dialogs(dialogs), m_generator(std::make_unique<FrameTypedefGenerator>(frame))
{
}

// Defaulted here, below the full definition of FrameTypedefGenerator, which the owned generator
// needs to be destroyed.
FrameTypedefHost::~FrameTypedefHost() = default;

// Gives null when the project has no type-definition item, or the item lacks its document or file.
// The editor gets a reference to this host, so the host must live longer than the editor.
std::unique_ptr<CQDTypedefEdit> FrameTypedefHost::OpenEditor()
{
    CTiTypedefItem* item = m_model.GetTypedefItem();
    if (item == nullptr || item->GetDocument() == nullptr || item->GetFile() == nullptr)
        return nullptr;
    auto edit = std::make_unique<CQDTypedefEdit>(*this, item->GetDocument(), item->GetFile()->GetFileFullPath().GetString());
    // Opened before it is handed out, so callers receive an editor that is ready for use.
    edit->Open();
    return edit;
}

// Finds a folder such as Components or Update by its item type among the direct children of the
// type-definition item. The first match wins, and null means no item or no such folder.
HTREEITEM FrameTypedefHost::TypedefChild(int type) const
{
    CTiTypedefItem* item = m_model.GetTypedefItem();
    if (item == nullptr || item->GetTreeItem() == nullptr)
        return nullptr;
    const auto& tree = m_model.GetTree();
    for (HTREEITEM child = tree.GetChildItem(item->GetTreeItem()); child; child = tree.GetNextSiblingItem(child))
        if (tree.GetItemType(child) == type)
            return child;
    return nullptr;
}

// The lock manager's result code is returned unchanged.
int FrameTypedefHost::LockFile(const std::string& path, int operation)
{
    return CQDFileLockManager::GetInstance()->Lock(Cy_XString(path.c_str()), operation);
}

void FrameTypedefHost::SetTreeRedraw(bool on)
{
    // Switching redraw off around a batch of tree changes has to be paired with switching it on
    // again by the caller.
    if (CBarProject* pane = FrameProjectPane(m_frame))
        pane->GetTree().SetRedraw(on ? TRUE : FALSE);
}

void FrameTypedefHost::RebuildComponentBars()
{
    // The component list is read again from the edited Components, so the
    // toolbar and the toolbox end as a fresh load of the project would.
    CTiTypedefItem* item = m_model.GetTypedefItem();
    // Null when there is no type-definition item, no node or no Components element; the list is
    // then not read again, but the two refills below still run.
    _xmlNode* components = item != nullptr && item->GetNode() != nullptr
                               ? Cy_XmlNode(item->GetNode()).GetChild("Components", 0)
                               : nullptr;
    if (components != nullptr)
        (void)m_model.LoadTypedefComponents(components, item->GetTreeItem());
    // The toolbar and the toolbox are refilled after the component list is loaded, since they show
    // its entries.
    if (CQDCompToolBar* bar = m_frame.GetObjectsBar())
        bar->RefillComponentToolBar();
    m_frame.RebuildComponentToolBox();
}

bool FrameTypedefHost::WriteFile(const std::string& path, const std::string& bytes)
{
    // ReplaceFile reports success as 0, which becomes true here. The size is passed along, so
    // bytes may contain zeros.
    return CTiFile::ReplaceFile(path.c_str(), bytes.data(), bytes.size()) == 0;
}

bool FrameTypedefHost::SourceControlActive()
{
    return IsSourceControlActive();
}

void FrameTypedefHost::RefreshSourceControl()
{
    // Starts at the root item, so the status of the whole project tree is refreshed.
    RefreshSourceControlStatus(m_model.GetTree().GetRootItem());
}

void FrameTypedefHost::RunRename()
{
    m_dialogs.RunRename();
}

bool FrameTypedefHost::AutoRecoverOn()
{
    return GetOptionItems().autoRecover.useautorecovery != 0;
}

void FrameTypedefHost::SaveRecoveryCopy()
{
    // Without a type-definition file there is nothing to copy, and the failure of a copy is not
    // reported to the editor.
    if (CTiTypedefItem* item = m_model.GetTypedefItem(); item != nullptr && item->GetFile() != nullptr)
        (void)project::SaveAutoRecoveryCopyOfItem(item);
}

bool FrameTypedefHost::DeployRunning()
{
    return m_frame.IsDeploying();
}

std::string FrameTypedefHost::ActiveApplicationFile()
{
    // An empty string stands for both "no active application" and "an application without a file".
    CTiADLItem* application = m_model.GetActiveAdlItem();
    auto* file = application != nullptr ? application->GetFile() : nullptr;
    return file != nullptr ? file->GetFileFullPath().GetString() : "";
}

project::GenerateQueue& FrameTypedefHost::Generator()
{
    return *m_generator;
}

std::string FrameTypedefHost::ProjectLibraryPath()
{
    Cy_XString path;
    return m_model.GetProjectLibraryPath(path, "", true).GetString();
}

// The first argument is not used: the icon and buttons follow from the caption through IconOf. For
// "Confirm" the result is therefore IDYES or IDNO.
int FrameTypedefHost::MessageBox(int, const std::string& text, const std::string& caption)
{
    const CString title = CString::FromUtf8(caption);
    return MsgBox(m_frame.GetSafeHwnd(), CString::FromUtf8(text), title.GetString(),
                  IconOf(caption));
}

bool FrameTypedefHost::ChooseModuleFile(const std::string& folder, std::string& path)
{
    return m_dialogs.ChooseModuleFile(folder, path);
}

// Loads the modules into the engine's type-definition context. When there is no context the result
// is 1.
int FrameTypedefHost::LoadModules(const Cy_XmlNode& modules)
{
    CQDMultiPlatformGlobalTools& tools = m_frame.GetPlatformGlobalTools();
    Cy_PlatformGlobal* global = tools.GetPlatformGlobal(1);
    Cy_TypeDefinitionContext* context = tools.GetTypeDefinitionContext(global);
    return context != nullptr ? context->LoadModules(modules, global) : 1;
}

bool FrameTypedefHost::FindComponentInfo(const std::string& id, TDComponentInfo& info)
{
    // Asks the frame for the component's details; FindConfigComponentInfo below looks in the
    // configuration file's group alone.
    return ReadInfo(m_frame.FindComponentInfo(Cy_XString(id.c_str())), info);
}

Cy_XmlNode FrameTypedefHost::ProjectRoot()
{
    CTiProjectItem* project = m_model.GetProjectItem();
    // Without a project the returned node wraps null, so the caller has to test it before reading
    // from it.
    return Cy_XmlNode(project != nullptr ? project->GetNode() : nullptr);
}

bool FrameTypedefHost::FindConfigComponentInfo(const std::string& id, TDComponentInfo& info)
{
    // The lookup needs the configuration file's document and its ComponentInfoGroup, whose name is
    // matched without regard to case.
    CTiFileItem* configuration = GetConfigureFileItem();
    _xmlNode* group = configuration != nullptr && configuration->GetDocument() != nullptr
                          ? FindChildNoCase(configuration->GetDocument()->GetRootNode(), "ComponentInfoGroup")
                          : nullptr;
    return ReadInfo(FindComponentInfoIn(nullptr, group, id.c_str()), info);
}

void FrameTypedefHost::SaveProjectFile()
{
    // The saving is left to the lock manager's update of the project item, and its result is
    // ignored.
    if (CTiProjectItem* project = m_model.GetProjectItem())
        (void)CQDFileLockManager::GetInstance()->UpdateLock(project, 0);
}

// The toolbox follows the component list, which RebuildComponentBars reads
// again from the edited Components: the per-entry edits have nothing
// more to do, and a new entry is added to the list at once.
void FrameTypedefHost::ToolboxSetImage(const std::string&, const std::string&) {}

void FrameTypedefHost::EngineAddComponent(const Cy_XmlNode& component)
{
    (void)m_frame.GetPlatformGlobalTools().AddComponent(component.GetNode());
}

void FrameTypedefHost::EngineDeleteComponent(const std::string& id)
{
    (void)m_frame.GetPlatformGlobalTools().DeleteComponent(id.c_str());
}

// Searches the list in order and compares ids exactly, including case. Null entries are skipped.
bool FrameTypedefHost::ToolboxHasEntry(const std::string& id)
{
    const CBasicCompList& list = m_model.GetComponentList();
    for (int i = 0; i < list.GetCount(); ++i)
        if (const _BASIC_COMP_INFO_* entry = list.Items(i); entry != nullptr && id == entry->id.GetString())
            return true;
    return false;
}

// The last argument, a number, has no effect here.
void FrameTypedefHost::ToolboxAdd(const std::string& id, const std::string& className, const std::string& type, int)
{
    (void)m_model.AddComponentToToolbox(id.c_str(), className.c_str(), type.c_str());
}

void FrameTypedefHost::ToolboxRename(const std::string&, const std::string&) {}

void FrameTypedefHost::ToolboxSetType(const std::string&, const std::string&) {}

void FrameTypedefHost::ToolboxRemove(const std::string&) {}

void FrameTypedefHost::TreeAddComponent(const std::string& id, const Cy_XmlNode& component)
{
    // Adds the item below the component folder. When the folder is absent the tree stays as it is.
    if (HTREEITEM folder = TypedefChild(project::kItemComponentFolder))
        (void)m_model.AddFileItem(id.c_str(), component.GetNode(), project::kItemComponentFile, folder);
}

void FrameTypedefHost::TreeRenameComponent(const std::string& oldId, const std::string& newId)
{
    HTREEITEM folder = TypedefChild(project::kItemComponentFolder);
    // The item is found by its old label, so this has to run while the tree still shows the old
    // id.
    if (HTREEITEM item = folder ? m_model.GetTree().FindChildByLabel(folder, oldId.c_str()) : nullptr)
        (void)m_model.GetTree().SetItemText(item, newId.c_str());
}

void FrameTypedefHost::TreeDeleteComponent(const std::string& id)
{
    HTREEITEM folder = TypedefChild(project::kItemComponentFolder);
    if (HTREEITEM item = folder ? m_model.GetTree().FindChildByLabel(folder, id.c_str()) : nullptr)
        (void)m_model.GetTree().DeleteItem(item);
}

// Collects the files of all forms in the project tree that contain an element of this id. The
// files are read from disk, so the answer reflects what was last saved.
std::vector<std::string> FrameTypedefHost::FormsUsingId(const std::string& id)
{
    std::vector<std::string> forms;
    auto& tree = m_model.GetTree();
    // The search text is an opening angle bracket, the id and a space. For the id Grid, the
    // trailing space keeps an element named GridEx from matching.
    const std::string tag = "<" + id + " ";
    // A lambda cannot name itself, so it is held in a std::function and captured by reference in
    // order to recurse.
    std::function<void(HTREEITEM)> walk = [&](HTREEITEM parent) {
        for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child)) {
            if (tree.GetItemType(child) == project::kItemForm) {
                auto* file = dynamic_cast<CTiFileItem*>(tree.GetItemData(child));
                const std::string path = file != nullptr && file->GetFile() != nullptr
                                             ? file->GetFile()->GetFileFullPath().GetString()
                                             : "";
                if (!path.empty() && FileBytes(path).find(tag) != std::string::npos)
                    forms.push_back(path);
            }
            // Descends into every item, whatever its type, because forms may stand at any depth
            // below folders and services.
            walk(child);
        }
    };
    walk(tree.GetRootItem());
    return forms;
}

bool FrameTypedefHost::ConfirmDeletedIds(const std::vector<std::pair<std::string, std::vector<std::string>>>& uses,
                                         std::vector<std::string>& kept)
{
    return m_dialogs.ConfirmDeletedIds(uses, kept);
}

void FrameTypedefHost::ReloadFormsUsing(const std::vector<std::string>& ids)
{
    // The site takes the platform's own string type, so the ids are converted first. Without a
    // form views site nothing is reloaded.
    std::vector<Cy_XString> components;
    for (const std::string& id : ids)
        components.emplace_back(id.c_str());
    if (FormViewsSite* site = m_frame.GetFormViewsSite())
        (void)site->RefreshViewsForComponents(components);
}

void FrameTypedefHost::UnregisterModuleFile(const std::string& module)
{
    Cy_XString full;
    // The module is given as a service URL, and the tree holds full paths, so an address that does
    // not resolve ends the work here.
    if (!m_model.ResolveServiceUrl(module.c_str(), &full, nullptr))
        return;
    auto& tree = m_model.GetTree();
    // The first registered user-object file of that path among the
    // services' items becomes a plain project file again.
    for (HTREEITEM group = tree.GetChildItem(tree.GetRootItem()); group; group = tree.GetNextSiblingItem(group)) {
        // Only service items directly below the root are entered, and only their direct children
        // are examined.
        if (tree.GetItemType(group) != project::kItemService)
            continue;
        for (HTREEITEM item = tree.GetChildItem(group); item; item = tree.GetNextSiblingItem(item)) {
            auto* file = dynamic_cast<CTiFileItem*>(tree.GetItemData(item));
            // The item must be a script component, have a file, and have the same full path; case
            // is ignored in the path comparison.
            if (tree.GetItemType(item) != project::kItemScriptComponent || file == nullptr ||
                file->GetFile() == nullptr || !SameTextNoCase(file->GetFile()->GetFileFullPath().GetString(), full.GetString()))
                continue;
            // The label is copied up front and then names the new item object, so the item keeps
            // its text when its type changes.
            const CString text = CString::FromUtf8(tree.GetItemText(item).GetString());
            (void)tree.SetItemType(item, project::kItemScript);
            (void)tree.SetItemImage(item, project::kItemScript, project::kItemScript);
            CTiObject* plain = tree.CreateTiItem(project::kItemScript, nullptr, item, text.GetString());
            if (auto* plainFile = dynamic_cast<CTiFileItem*>(plain)) {
                auto* path = new CTiFile;
                // The new object starts without a file, so it is given one of its own with the
                // resolved path, and its last-modified text is cleared.
                path->SetPath(full.GetString());
                plainFile->SetFile(path);
                plainFile->set_lastmodified(Cy_XString());
            }
            (void)tree.SetItemData(item, plain);
            // Stops at the first match, so a second item for the same path would keep its type.
            return;
        }
    }
}

void FrameTypedefHost::OutputLine(const std::string& line)
{
    // The line is passed as an argument to "%s", so percent signs in it are printed and not read
    // as format codes.
    if (CBarMessage* pane = FrameOutputPane(m_frame))
        (void)pane->AddMessage("%s", line.c_str());
}

void FrameTypedefHost::ShowJson(const std::string& title, const std::string& text)
{
    m_dialogs.ShowJson(title, text);
}

bool FrameTypedefHost::InExternThemeFolder(const std::string& folder)
{
    // The folder is judged against the type-definition file and the active application's file, the
    // latter being empty when no application is active. No theme manager means false.
    themes::PaneThemeManager* themes = ProjectPaneThemes(m_frame);
    Cy_XString typedefPath;
    m_model.GetTypeDefinitionPath(typedefPath);
    return themes != nullptr && themes->Manager().IsInsideRecentThemeFolder(folder, typedefPath.GetString(),
                                                                           ActiveApplicationFile());
}

bool FrameTypedefHost::CloseViewsOfService(const std::string& folder, bool showMessage)
{
    // Converts between bool and the BOOL of the view manager. The result says whether the manager
    // reported the views closed, so a caller can stop when it did not.
    return m_frame.m_viewManager.CloseViewsInFolder(CString::FromUtf8(folder), showMessage ? TRUE : FALSE) != FALSE;
}

void FrameTypedefHost::TreeAddService(const std::string& prefix, const Cy_XmlNode& service, const std::string& file)
{
    CTiProjectItem* project = m_model.GetProjectItem();
    HTREEITEM parent = project != nullptr ? project->GetTreeItem() : nullptr;
    // A project item missing from the tree is replaced by the root as parent, so the service still
    // gets a place.
    if (parent == nullptr)
        parent = m_model.GetTree().GetRootItem();
    HTREEITEM item = m_model.AddFileItem(prefix.c_str(), service.GetNode(), project::kItemService, parent);
    if (item == nullptr)
        return;
    // A "bs" service's item stands for its ".jds" file.
    if (auto* serviceItem = dynamic_cast<CTiFileItem*>(m_model.GetTree().GetItemData(item));
        serviceItem != nullptr && !file.empty()) {
        // The file object is created when a path was given; for an empty path the item keeps no
        // file of its own from here.
        auto* jds = new CTiFile;
        jds->SetPath(file.c_str());
        serviceItem->SetFile(jds);
    }
    // Refreshed after the file is set, so the refresh sees the item complete.
    m_model.RefreshItem(item);
}

bool FrameTypedefHost::TreeUpdateService(const std::string& oldPrefix, const std::string& newPrefix)
{
    // The service is looked up by its old prefix among the top items; false tells the editor that
    // no such item exists.
    HTREEITEM item = m_model.FindTopItemByText(oldPrefix.c_str());
    if (item == nullptr)
        return false;
    // The label is written when the prefix really changed, but the refresh below always runs,
    // since other details of the service may have changed.
    if (oldPrefix != newPrefix)
        (void)m_model.GetTree().SetItemText(item, newPrefix.c_str());
    m_model.RefreshItem(item);
    return true;
}

bool FrameTypedefHost::TreeDeleteService(const std::string& prefix)
{
    HTREEITEM item = m_model.FindTopItemByText(prefix.c_str());
    // True means that the item was found and the tree deleted it.
    return item != nullptr && m_model.GetTree().DeleteItem(item) != FALSE;
}

int FrameTypedefHost::AskServiceUrlChange(const CQDServiceFolderOp& operation)
{
    return m_dialogs.AskServiceUrlChange(operation);
}

void FrameTypedefHost::ReloadServices(const Cy_XmlNode& services)
{
    (void)m_frame.GetPlatformGlobalTools().ReloadServices(services.GetNode());
}

// No system icon library here: the chooser starts empty until a file is
// chosen.
std::string FrameTypedefHost::DefaultIconFile()
{
    return "";
}

int FrameTypedefHost::CountFileIcons(const std::string& path)
{
    // The leading :: is needed. Without it the name would resolve to this member, which accepts
    // the path through a conversion, and the call would recurse without end.
    return ::CountFileIcons(path.c_str());
}

int FrameTypedefHost::AddUserIcon(const std::string& path, int index)
{
    // The image list array's result is returned as it is.
    return GetImageListArray()->AddUserIcon(Cy_XString(path.c_str()), index);
}

int FrameTypedefHost::ComponentImageCount()
{
    CQDImageListArray* lists = GetImageListArray();
    // The component images are the list at index 1, so the array must hold at least two lists;
    // otherwise the count is 0.
    CImageList* images = lists->GetSize() > 1 ? lists->GetImageList(1) : nullptr;
    return images != nullptr ? images->GetImageCount() : 0;
}

std::string FrameTypedefHost::OsDeviceCataloguePath()
{
    return DataFilePath(kOsDeviceFileName).GetString();
}

void FrameTypedefHost::RebuildUpdateFolder(const Cy_XmlNode& update)
{
    // Replaces the contents of the update folder with what the edited element says.
    CTiTypedefItem* item = m_model.GetTypedefItem();
    if (item == nullptr || item->GetTreeItem() == nullptr)
        return;
    auto& tree = m_model.GetTree();
    if (HTREEITEM folder = TypedefChild(project::kItemUpdateFolder))
        while (HTREEITEM child = tree.GetChildItem(folder))
            (void)tree.DeleteItem(child);
    (void)m_model.LoadTypedefUpdates(update.GetNode(), item->GetTreeItem());
}

// Gives null when there is no main frame or no project model, so a host that exists always has
// both. The caller keeps dialogs alive for as long as the host.
std::unique_ptr<FrameTypedefHost> MakeFrameTypedefHost(TypedefDialogs& dialogs)
{
    CMainFrame* frame = GetMainFrame();
    project::CBarProjectModel* model = FrameProjectModel();
    if (frame == nullptr || model == nullptr)
        return nullptr;
    return std::make_unique<FrameTypedefHost>(*frame, *model, dialogs);
}

bool IdeTypedefDialogs::ChooseModuleFile(const std::string& folder, std::string& path)
{
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        u"Module Files (*.json)|*.json||", GetMainFrame());
    // The dialog's structure stores bare pointers to the title and the start folder, so both
    // strings are named locals that last until DoModal has returned.
    const CString title(u"Choose a Module:");
    const CString start = CString::FromUtf8(folder);
    chooser.m_ofn.lpstrTitle = title;
    chooser.m_ofn.lpstrInitialDir = start;
    // On cancel, path keeps the value the caller gave it.
    if (chooser.DoModal() != IDOK)
        return false;
    path = chooser.GetPathName().ToUtf8();
    return true;
}

bool IdeTypedefDialogs::ConfirmDeletedIds(const std::vector<std::pair<std::string, std::vector<std::string>>>& uses,
                                          std::vector<std::string>& kept)
{
    // The parent is the window active at this moment, normally the editor, so the question stays
    // in front of it.
    CDlgTDDeleteInfo dialog(uses, CWnd::FromHandle(::GetActiveWindow()));
    if (dialog.DoModal() != IDOK)
        return false;
    // kept is written on OK alone; after a cancel the caller's list is unchanged and the result is
    // false.
    kept = dialog.Kept();
    return true;
}

int IdeTypedefDialogs::AskServiceUrlChange(const CQDServiceFolderOp& operation)
{
    CDlgEditSvcUrl dialog(operation, CWnd::FromHandle(::GetActiveWindow()));
    // Cancelling is treated as a choice as well: it counts as kUseOnly.
    return dialog.DoModal() == IDOK ? dialog.Choice() : CQDServiceFolderOp::kUseOnly;
}

void IdeTypedefDialogs::ShowJson(const std::string& title, const std::string& text)
{
    // Modal over the main frame, so the call returns once the viewer is closed.
    CDlgShowJSON viewer(title, text, GetMainFrame());
    (void)viewer.DoModal();
}

void IdeTypedefDialogs::RunRename()
{
    // Null when the rename host cannot be made; the rename is then skipped without a message.
    std::unique_ptr<FrameRenameHost> host = MakeFrameRenameHost();
    if (host == nullptr)
        return;
    // Over the editor that saved, which is the active window then.
    HWND active = ::GetActiveWindow();
    // The main frame is the parent when the thread has no active window.
    CDlgRename dialog(*host, active != nullptr ? CWnd::FromHandle(active) : GetMainFrame());
    (void)dialog.DoModal();
}

// Runs the editor modally and returns the dialog's result. The locals are declared in order of
// dependence, so at the end the window goes first, then the editor, the host and the dialogs.
int RunTypeDefinitionEditor(int tab)
{
    IdeTypedefDialogs dialogs;
    std::unique_ptr<FrameTypedefHost> host = MakeFrameTypedefHost(dialogs);
    // Without a host, or without an opened type-definition file, edit stays null and the window
    // receives a null editor.
    std::unique_ptr<CQDTypedefEdit> edit = host ? host->OpenEditor() : nullptr;
    CDlgTypeDefinition dialog(edit.get(), GetMainFrame());
    // Has to come before DoModal, which does not return until the window is closed.
    dialog.SetInitialTab(tab);
    return int(dialog.DoModal());
}

}  // namespace lumide
