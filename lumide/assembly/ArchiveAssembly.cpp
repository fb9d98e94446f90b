// The Archive commands joined to the frame (ArchiveAssembly.h): the
// production ArchiveCommandHost and ArchiveDialogHost over the frame's
// build host, the project environment file and the generate manager.
#include "lumide/assembly/ArchiveAssembly.h"

#include "lumide/archive/ArchiveDialogHost.h"
#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "lumide/archive/CDlgMakeRunHtml.h"
#include "lumide/archive/CQDHybridManager.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/CommandRouting.h"
#include "lumide/project/CQDOptionsFileItem.h"

#include <memory>

namespace lumide {
namespace {

class FrameArchiveHost : public archive::ArchiveCommandHost, public archive::ArchiveDialogHost {
public:
    bool IsProjectOpen() override
    {
        build::BuildHost* host = FrameBuildHost();
        return host != nullptr && !host->ProjectFilePath().empty();
    }
    // The project archive wizard is not part of the IDE yet: the command
    // stays enabled with a project and does nothing.
    void RunProjectArchiveWizard() override {}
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
};

// The manager as the frame's owner of the Archive commands.
class ArchiveOwner : public ICommandOwnerTarget {
public:
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        return manager.OnCmdMsg(id, code, extra, handlerInfo);
    }
    FrameArchiveHost host;
    CQDHybridManager manager{&host};
};

std::unique_ptr<ArchiveOwner> g_archive;

}  // namespace

void InstallArchiveManager(CMainFrame& frame)
{
    g_archive = std::make_unique<ArchiveOwner>();
    frame.SetCommandOwner(CommandOwner::ArchiveManager, g_archive.get());
}

}  // namespace lumide
