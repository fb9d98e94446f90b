// The Archive commands joined to the frame (ArchiveAssembly.h): the
// production ArchiveCommandHost and ArchiveDialogHost over the frame's
// build host, the project environment file and the generate manager.
#include "lumide/assembly/ArchiveAssembly.h"

#include "lumide/archive/ArchiveDialogHost.h"
#include "lumide/archive/CDlgMakeHybArchiveStep1.h"
#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "lumide/archive/CDlgMakePrjTempl.h"
#include "lumide/archive/CDlgMakeRunHtml.h"
#include "lumide/archive/CQDHybridManager.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/TypedefAssembly.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lumide/resources/ModelResources.h"
#include "lumide/typedef/dialogs/CDlgAddUpdateEntry.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/CommandRouting.h"
#include "lumide/base/IdeState.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"

#include <memory>
#include <unistd.h>

namespace lumide {
namespace {

// Lets the Archive commands and dialogs work on the project open in the main frame. ArchiveOwner
// joins a FrameArchiveHost to a CQDHybridManager that gets the host's address; the frame passes
// commands to the owner, which forwards them to the manager. The host opens the dialogs with
// itself as their source of data and looks up the build host, panes and project items at each
// call. InstallArchiveManager must have run before RunProjectTemplate can do more than report a
// cancel.
std::string PathOf(CTiFileItem* item)
{
    const char* path = item != nullptr && item->GetFile() != nullptr ? item->GetFile()->GetFileFullPath().GetString()
                                                                     : nullptr;
    return path != nullptr ? path : "";
}

_xmlDoc* DocumentOf(CTiFileItem* item)
{
    // The outer GetDocument gives the wrapper and the inner one the libxml2 tree. The tree is only
    // lent, so the receiver must not free it.
    return item != nullptr && item->GetDocument() != nullptr ? item->GetDocument()->GetDocument() : nullptr;
}

class FrameArchiveHost : public archive::ArchiveCommandHost, public archive::ArchiveDialogHost {
public:
    bool IsProjectOpen() override
    {
        build::BuildHost* host = FrameBuildHost();
        // A build host alone is not enough; a project counts as open only once it has a file path.
        return host != nullptr && !host->ProjectFilePath().empty();
    }
    void RunProjectArchiveWizard() override
    {
        // This test, repeated in the other Run methods, is what allows Build() to dereference the
        // build host while the dialog is up.
        if (FrameBuildHost() == nullptr)
            return;
        CDlgMakeHybArchiveWizard wizard(*this, nullptr);
        wizard.DoModal();
    }
    void RunThemeArchiveDialog() override
    {
        if (FrameBuildHost() == nullptr)
            return;
        CDlgMakeHybThemeArchive dialog(*this, GetMainFrame());
        dialog.DoModal();
    }
    void RunRunTemplateDialog() override
    {
        if (FrameBuildHost() == nullptr)
            return;
        CDlgMakeRunHtml dialog(*this, GetMainFrame());
        dialog.DoModal();
    }

    // Requires an existing build host, as nothing is tested here; a new dialog run over this host
    // must check FrameBuildHost() first, as the Run methods do.
    build::BuildHost& Build() override { return *FrameBuildHost(); }
    _xmlNode* History(bool output, bool create) override
    {
        CQDOptionsFileItem* item = CQDOptionsFileItem::GetInstance();
        if (item == nullptr)
            return nullptr;
        return output ? item->GetArchiveOutputPathsNode(create) : item->GetArchiveTargetPathsNode(create);
    }
    void SaveHistories() override
    {
        if (CQDOptionsFileItem* item = CQDOptionsFileItem::GetInstance())
            item->SaveProjectEnvironment();
    }
    bool GenerateStartFiles(const std::string& application, const std::string& output, bool merge) override
    {
        return GenerateStartFilesAndWait(application, output, merge);
    }
    // Packages go beside the program while it may be written there, else
    // into the IDE's data folder.
    archive::TemplateRequest TemplateProject() override
    {
        archive::TemplateRequest request;
        build::BuildHost* host = FrameBuildHost();
        CMainFrame* frame = GetMainFrame();
        CBarProject* pane = frame != nullptr ? FrameProjectPane(*frame) : nullptr;
        // Without a build host or project pane the request goes back with nothing filled in.
        if (host == nullptr || pane == nullptr)
            return request;
        const std::string install = host->InstallFolder();
        // The folder string is tested for null before use, because building a std::string from a
        // null pointer is undefined; a missing data folder gives an empty target.
        request.targetFolder = !install.empty() && ::access(install.c_str(), W_OK) == 0
                                   ? install
                                   : std::string(IdeState::Get().dataFolder.GetString() != nullptr
                                                     ? IdeState::Get().dataFolder.GetString()
                                                     : "");
        request.projectFolder = host->ProjectFolder();
        project::CBarProjectModel& model = pane->GetModel();
        request.projectFile = PathOf(model.GetProjectItem());
        // The document pointers refer to the open items' own trees, so the request is usable only
        // while those items keep them.
        request.projectDoc = DocumentOf(model.GetProjectItem());
        request.typedefPath = PathOf(model.GetTypedefItem());
        request.typedefDoc = DocumentOf(model.GetTypedefItem());
        request.globalsPath = PathOf(model.GetGlobalvarsItem());
        return request;
    }
    // The type-definition editor's add dialogs; the resource's file is
    // typed there (the archive names are the File column's choices).
    bool AddUpdateEntry(CWnd* parent, int level, const std::string& choices, const std::vector<std::string>& listed,
                        const std::string&, const std::string&, std::vector<std::string>& values) override
    {
        // Declared before the host that is made with it, so it is destroyed after that host.
        TypedefDialogs dialogs;
        std::unique_ptr<FrameTypedefHost> typedefHost = MakeFrameTypedefHost(dialogs);
        // The level is cast straight to the dialog's Kind below, so anything outside 0 to 3 has to
        // be turned away first.
        if (!typedefHost || level < 0 || level > 3)
            return false;
        CDlgAddUpdateEntry dialog(CDlgAddUpdateEntry::Kind(level), *typedefHost, choices, listed, parent);
        if (dialog.DoModal() != IDOK)
            return false;
        // Reached only on OK; after a cancel the caller's values are unchanged.
        values = dialog.Values();
        return true;
    }
    std::string OsDeviceFile() override
    {
        build::BuildHost* host = FrameBuildHost();
        // With an empty install folder the path below would become "/lumetra_os_device.xml", at
        // the root of the file system.
        if (host == nullptr || host->InstallFolder().empty())
            return "";
        const std::string path = host->InstallFolder() + "/lumetra_os_device.xml";
        // The path is returned only when the file could be provided, so an empty answer covers
        // failure as well.
        return EnsureResourceFile(path.c_str(), uint16_t(kResOsDevice), nullptr, 0, kTiResourceHtml) ? path : "";
    }
    void RefreshProjectStatus() override
    {
        CMainFrame* frame = GetMainFrame();
        CBarProject* pane = frame != nullptr ? FrameProjectPane(*frame) : nullptr;
        CTiProjectItem* item = pane != nullptr ? pane->GetModel().GetProjectItem() : nullptr;
        // The refresh works on a tree item, so a project without one is skipped, as is every
        // project while source control is inactive.
        if (IsSourceControlActive() && item != nullptr && item->GetTreeItem() != nullptr)
            RefreshSourceControlStatus(HTREEITEM(item->GetTreeItem()));
    }
};

// The manager as the frame's owner of the Archive commands.
class ArchiveOwner : public ICommandOwnerTarget {
public:
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        // The manager's answer is passed back unchanged, so the frame learns whether the command
        // was handled.
        return manager.OnCmdMsg(id, code, extra, handlerInfo);
    }
    // Must stay ahead of the manager: members are built in this order and destroyed in reverse, so
    // the host exists for the manager's whole life.
    FrameArchiveHost host;
    CQDHybridManager manager{&host};
};

// The sole owner of the manager and its host; the frame gets just a plain pointer to it.
std::unique_ptr<ArchiveOwner> g_archive;

}  // namespace

INT_PTR RunProjectTemplate()
{
    // A call before installation or without a build host looks to the caller like a dialog the
    // user cancelled.
    if (!g_archive || FrameBuildHost() == nullptr)
        return IDCANCEL;
    CDlgMakePrjTempl dialog(g_archive->host, GetMainFrame());
    return dialog.DoModal();
}

void InstallArchiveManager(CMainFrame& frame)
{
    g_archive = std::make_unique<ArchiveOwner>();
    // The frame gets the raw address, so this registration has to follow every creation of the
    // owner; otherwise the frame would keep the address of a replaced one.
    frame.SetCommandOwner(CommandOwner::ArchiveManager, g_archive.get());
}

}  // namespace lumide
