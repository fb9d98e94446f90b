// The export family of the SourceSafe adaptor: each export runs inside the
// guard and acts on the one adaptor object (g_pLumvcsProc). FileClose,
// FileEdit and FileNew are three exports of their own types over one
// function.
#include "core/CLumvcsProc.h"
#include "core/VssCommands.h"
#include "dialogs/CDlgLogin.h"
#include "dialogs/CDlgSelection.h"
#include "resources/VssResources.h"

#include "vcs/common/export/VcsExportGuard.h"
#include "vcs/common/registry/CAdaptorRegKey.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "platform/window/WinUser.h"

#include <sys/stat.h>

using lumvss::g_pLumvcsProc;

namespace {

constexpr char16_t kToolName[] = u"SourceSafe";

// The menu, tool bar and strings join the resource chain, and the tool
// bar's icons the bitmap lookup MakeIcon reads, while the library is
// loaded.
void RegisterResources(HINSTANCE module)
{
    lumvss::RegisterVssResources(module);
    lumvss::RegisterSelectionDialogs(module);
    lumvss::RegisterLoginDialog(module);
    const lumvss::VssStripBytes icons = lumvss::FindVssStrip(lumvss::kVssToolBarIconsId);
    TiAddResource(kTiResourceBitmap, lumvss::kVssToolBarIconsId, icons.data, icons.size);
}

const lumvcs::AdaptorModuleLife g_life(&RegisterResources);

struct IconsLife {
    ~IconsLife() { TiRemoveResource(kTiResourceBitmap, lumvss::kVssToolBarIconsId); }
} g_iconsLife;

// The adaptor goes with the library when a failed binding unloads it
// without DeleteAdaptor.
struct ObjectWithLibrary {
    ~ObjectWithLibrary() { delete g_pLumvcsProc; }
} g_objectWithLibrary;

// The installed server: "SCCServerPath" names an existing file. The key is
// opened for reading, which an ordinary user may do.
bool IsSourceSafeInstalled()
{
    CAdaptorRegKey key;
    CString path;
    if (!key.Open(plat::HKEY_LOCAL_MACHINE, u"Software\\Microsoft\\SourceSafe", 0) ||
        !key.ReadString(u"SCCServerPath", path) || path.IsEmpty())
        return false;
    struct stat info {};
    return ::stat(path.ToUtf8().c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The one function behind FileClose, FileEdit and FileNew.
int FileEvent()
{
    return 1;
}

int UpdateOne(CCmdUI* ui, lumvss::VssItemKind kind, int status)
{
    if (!ui || !g_pLumvcsProc)
        return 0;
    lumvss::VssEnableState state;
    state.connected = g_pLumvcsProc->IsConnected() != 0;
    state.database = g_pLumvcsProc->Database() != nullptr;
    state.underControl = g_pLumvcsProc->ProjectUnderControl() != 0;
    const bool on = lumvss::IsCommandEnabled(kind, int(ui->m_nID), lumvss::StatusCode(uint32_t(status)), state);
    ui->Enable(on ? TRUE : FALSE);
    return 1;
}

bool IsOneOf(UINT id, std::initializer_list<UINT> ids)
{
    for (UINT one : ids)
        if (one == id)
            return true;
    return false;
}

}  // namespace

int IsQdSCMAdaptor(CString* toolName)
{
    return lumvcs::GuardExport("IsQdSCMAdaptor", 0, [&] {
        if (!toolName || !IsSourceSafeInstalled())
            return 0;
        *toolName = kToolName;
        return 1;
    });
}

void* CreateAdaptor(CString toolName)
{
    return lumvcs::GuardExport("CreateAdaptor", static_cast<void*>(nullptr), [&]() -> void* {
        if (toolName.CompareNoCase(kToolName) != 0 || g_pLumvcsProc)
            return nullptr;
        auto* adaptor = new lumvss::CLumvcsProc;
        // The login dialog logs in; the operations confirm their files in
        // the selection dialogs.
        adaptor->SetLoginRunner(&lumvss::RunLoginDialog);
        adaptor->SetSelectionRunner(
            [adaptor](lumvss::VssSelection& selection) { return lumvss::RunSelectionDialog(*adaptor, selection); });
        return static_cast<void*>(adaptor);
    });
}

void DeleteAdaptor(void* adaptor)
{
    lumvcs::GuardExportVoid("DeleteAdaptor", [&] {
        if (adaptor && adaptor == g_pLumvcsProc)
            delete g_pLumvcsProc;
    });
}

int SetProjectInfo(CString installFolder, CString projectName, CString projectFolder)
{
    return lumvcs::GuardExport("SetProjectInfo", 0, [&] {
        return g_pLumvcsProc ? g_pLumvcsProc->StoreProjectInfo(installFolder, projectName, projectFolder) : 0;
    });
}

int GetOptions(CStringArray* names, CStringArray* kinds)
{
    return lumvcs::GuardExport("GetOptions", 0,
                               [&] { return g_pLumvcsProc ? g_pLumvcsProc->GetOptions(names, kinds) : 0; });
}

int SetOption(CString name, CString value)
{
    return lumvcs::GuardExport("SetOption", 0,
                               [&] { return g_pLumvcsProc ? g_pLumvcsProc->SetOption(name, value) : 0; });
}

int AttachMenu(CMenu* menu)
{
    return lumvcs::GuardExport("AttachMenu", 0,
                               [&] { return menu && menu->LoadMenu(lumvss::kVssMenuId) ? 1 : 0; });
}

// Each button gets the strip's icon of its index and a darker disabled
// form.
int AttachToolbar(CXTPToolBar* bar)
{
    return lumvcs::GuardExport("AttachToolbar", 0, [&] {
        if (!bar || !bar->LoadToolBar(lumvss::kVssToolBarId, FALSE))
            return 0;
        CImageList icons;
        if (!MakeIcon(icons, lumvss::kVssToolBarIconsId, CLR_NONE, 16, 16))
            return 1;
        CXTPControls* controls = bar->GetControls();
        for (int i = 0, cell = 0; controls && i < controls->GetCount() && cell < icons.GetImageCount(); ++i) {
            CXTPControl* control = controls->GetAt(i);
            if (!control || control->GetID() <= 0)
                continue;
            HICON icon = icons.ExtractIcon(cell++);
            if (!icon)
                continue;
            control->SetCustomIcon(icon);
            ::DestroyIcon(icon);
            if (CXTPImageManagerIcon* custom = control->GetCustomIcon())
                custom->CreateDisabledIconDrak(COLORREF(-1), COLORREF(-1));
        }
        return 1;
    });
}

int UpdateCommandUI(CCmdUI* ui, int status, int, int, int)
{
    return lumvcs::GuardExport("UpdateCommandUI", 0,
                               [&] { return UpdateOne(ui, lumvss::VssItemKind::File, status); });
}

int UpdateProjectCommandUI(CCmdUI* ui, int status, int, int, int)
{
    return lumvcs::GuardExport("UpdateProjectCommandUI", 0,
                               [&] { return UpdateOne(ui, lumvss::VssItemKind::Project, status); });
}

int UpdateServiceCommandUI(CCmdUI* ui, CString)
{
    return lumvcs::GuardExport("UpdateServiceCommandUI", 0,
                               [&] { return UpdateOne(ui, lumvss::VssItemKind::Service, 0); });
}

int IsProjectOnlyRunCommand()
{
    return 1;
}

int IsNeedAddProject(UINT id)
{
    return id == lumvss::kCmdAddProject ? 1 : 0;
}

int Execute(UINT id, CStringArray* paths)
{
    return lumvcs::GuardExport("Execute", 0, [&] {
        CStringArray none;
        return g_pLumvcsProc ? g_pLumvcsProc->Execute(int(id), paths ? *paths : none) : 0;
    });
}

int ProjectOpen()
{
    return lumvcs::GuardExport("ProjectOpen", 0, [&] { return g_pLumvcsProc ? g_pLumvcsProc->ProjectOpen() : 0; });
}

int ProjectClose()
{
    return lumvcs::GuardExport("ProjectClose", 0, [&] {
        return g_pLumvcsProc ? g_pLumvcsProc->ProjectClose() : 0;
    });
}

int ProjectCloseWithList(CStringArray* paths)
{
    return lumvcs::GuardExport("ProjectCloseWithList", 0, [&] {
        CStringArray none;
        return g_pLumvcsProc ? g_pLumvcsProc->ProjectCloseWithList(paths ? *paths : none) : 0;
    });
}

int FileOpen(CString path)
{
    return lumvcs::GuardExport("FileOpen", 0, [&] { return g_pLumvcsProc ? g_pLumvcsProc->FileOpen(path) : 0; });
}

int FileClose(CString)
{
    return FileEvent();
}

int FileEdit(CString, int)
{
    return FileEvent();
}

int FileNew(CString)
{
    return FileEvent();
}

int FileDelete(CString path)
{
    return lumvcs::GuardExport("FileDelete", 0, [&] { return g_pLumvcsProc ? g_pLumvcsProc->FileDelete(path) : 0; });
}

int FileRename(CString oldPath, CString newPath)
{
    return lumvcs::GuardExport("FileRename", 0,
                               [&] { return g_pLumvcsProc ? g_pLumvcsProc->FileRename(oldPath, newPath) : 0; });
}

int IsUnderSourceControl(CString)
{
    return 1;
}

int RefreshStatus(CString path, int* status, int)
{
    return lumvcs::GuardExport("RefreshStatus", 0, [&] {
        if (!g_pLumvcsProc || !status)
            return 0;
        uint32_t word = uint32_t(*status);
        const int result = g_pLumvcsProc->RefreshStatus(path, &word);
        *status = int(word);
        return result;
    });
}

int RefreshStatusAll()
{
    return lumvcs::GuardExport("RefreshStatusAll", 0,
                               [&] { return g_pLumvcsProc ? g_pLumvcsProc->RefreshStatusAll() : 0; });
}

int IsNeedRefreshCommand(UINT id)
{
    return (id >= 39001 && id <= 39006) || IsOneOf(id, {39008, 39009, 39012, 39014, 39015}) ? 1 : 0;
}

int IsNeedReloadCommand(UINT id)
{
    return (id >= 39001 && id <= 39004) || IsOneOf(id, {39012, 39014}) ? 1 : 0;
}

int IsRenameCommand(UINT id)
{
    return id == lumvss::kCmdRename ? 1 : 0;
}

int IsNeedSaveCommand(UINT id)
{
    return IsOneOf(id, {39001, 39002, 39003, 39005, 39008, 39009}) ? 1 : 0;
}

int DrawStatusIcon(int status, CDC* dc, int left, int top, int, int)
{
    return lumvcs::GuardExport("DrawStatusIcon", 0, [&] {
        return g_pLumvcsProc ? g_pLumvcsProc->DrawStatusIcon(status, dc, left, top) : 0;
    });
}
