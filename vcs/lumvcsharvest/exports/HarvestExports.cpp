// The library's exports: each a forward to the one adaptor object inside
// the export guard. Only IsQdSCMAdaptor and CreateAdaptor work without it;
// every other export answers 0 while there is none.
#include "core/CHarvestProc.h"
#include "core/WaitCursorShown.h"
#include "dialogs/CDlgFileLists.h"
#include "dialogs/CDlgLogin.h"
#include "dialogs/CDlgProjectInfo.h"
#include "dialogs/HarvestWindows.h"
#include "browser/CDlgHarvest.h"
#include "history/CDlgHistory.h"
#include "resources/HarvestResources.h"

#include "vcs/common/export/VcsExportGuard.h"

#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "platform/window/WinUser.h"

#include <sys/stat.h>
#include <vector>

using lumvcsharvest::CHarvestProc;

namespace {

// The pictures join the bitmap lookup MakeIcon and the strip read while
// the library is loaded.
void RegisterResources(HINSTANCE module)
{
    lumvcsharvest::RegisterHarvestResources(module);
    lumvcsharvest::RegisterHarvestWindows(module);
    lumvcsharvest::RegisterLoginDialog(module);
    lumvcsharvest::RegisterProjectDialog(module);
    lumvcsharvest::RegisterFileListDialogs(module);
    lumvcsharvest::RegisterHistoryDialog(module);
    lumvcsharvest::RegisterBrowserDialog(module);
    // Each strip is entered under its own id, which is how AttachToolbar finds its icons. A strip
    // added here also needs a removal in StripLife.
    for (int id : {lumvcsharvest::kToolBarStripId, lumvcsharvest::kStatusStripId, lumvcsharvest::kHistoryIconsId,
                   lumvcsharvest::kBrowserTreeIconsId}) {
        const lumvcsharvest::StripBytes strip = lumvcsharvest::FindStrip(id);
        TiAddResource(kTiResourceBitmap, id, strip.data, strip.size);
    }
}

const lumvcs::AdaptorModuleLife g_life(&RegisterResources);

// Objects in this file are destroyed in reverse order of definition: g_objectWithLibrary first,
// then this one, then g_life. The adaptor is therefore deleted while the pictures are still
// registered.
struct StripLife {
    ~StripLife()
    {
        TiRemoveResource(kTiResourceBitmap, lumvcsharvest::kToolBarStripId);
        TiRemoveResource(kTiResourceBitmap, lumvcsharvest::kStatusStripId);
        TiRemoveResource(kTiResourceBitmap, lumvcsharvest::kHistoryIconsId);
        TiRemoveResource(kTiResourceBitmap, lumvcsharvest::kBrowserTreeIconsId);
    }
} g_stripLife;

// The single adaptor, owned here: CreateAdaptor sets it, and DeleteAdaptor or the unloading of the
// library deletes it. Null means that no adaptor exists.
CHarvestProc* g_proc = nullptr;

// An object left by a binding that failed goes with the library.
struct ObjectWithLibrary {
    ~ObjectWithLibrary()
    {
        // After DeleteAdaptor the pointer is null, and deleting null does nothing, so the object
        // is not deleted twice.
        delete g_proc;
        g_proc = nullptr;
    }
} g_objectWithLibrary;

// Copies the host's list into UTF-8 strings; a null list becomes an empty one.
std::vector<std::string> Paths(const CStringArray* list)
{
    std::vector<std::string> paths;
    if (list)
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            paths.push_back(list->GetAt(i).ToUtf8());
    return paths;
}

// Runs body on the adaptor inside GuardExport. Without an adaptor body is not called at all, so
// the exports' lambdas can use their reference unchecked.
template <typename Body>
int WithProc(const char* name, Body&& body)
{
    return lumvcs::GuardExport(name, 0, [&] { return g_proc ? body(*g_proc) : 0; });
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
        const std::string home = lumvcsharvest::FindHarvestHome();
        struct stat info {};
        // Harvest counts as present only if its home holds a regular file named workbench; a
        // folder of that name is not enough. toolName is written only on success.
        if (!toolName || home.empty() || ::stat((home + "/workbench").c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return 0;
        *toolName = u"Harvest";
        return 1;
    });
}

void* CreateAdaptor(CString toolName)
{
    return lumvcs::GuardExport("CreateAdaptor", static_cast<void*>(nullptr), [&]() -> void* {
        // One adaptor at a time: a second call gets null until DeleteAdaptor has run. The tool
        // name is compared without regard to case.
        if (g_proc || toolName.IsEmpty() || toolName.CompareNoCase(u"Harvest") != 0)
            return nullptr;
        g_proc = new CHarvestProc(lumvcsharvest::DefaultHarvestUi());
        return g_proc;
    });
}

void DeleteAdaptor(void* adaptor)
{
    lumvcs::GuardExportVoid("DeleteAdaptor", [&] {
        // Only the pointer handed out by CreateAdaptor is accepted. A repeated call finds g_proc
        // null and returns.
        if (!adaptor || adaptor != g_proc)
            return;
        delete g_proc;
        g_proc = nullptr;
    });
}

int SetProjectInfo(CString installFolder, CString projectName, CString projectFolder)
{
    return WithProc("SetProjectInfo", [&](CHarvestProc& proc) {
        return proc.SetProjectInfo(installFolder.ToUtf8(), projectName.ToUtf8(), projectFolder.ToUtf8());
    });
}

int GetOptions(CStringArray* names, CStringArray* kinds)
{
    return WithProc("GetOptions", [&](CHarvestProc&) {
        // Names and kinds are filled in step, so equal indexes belong together; either list may be
        // null.
        for (const std::string& name : CHarvestProc::OptionNames()) {
            if (names)
                names->Add(CString::FromUtf8(name));
            if (kinds)
                kinds->Add(u"BOOL");
        }
        return 1;
    });
}

int SetOption(CString name, CString value)
{
    return WithProc("SetOption", [&](CHarvestProc& proc) { return proc.SetOption(name, value); });
}

int AttachMenu(CMenu* menu)
{
    return WithProc("AttachMenu",
                    [&](CHarvestProc&) { return menu && menu->LoadMenu(lumvcsharvest::kMenuId) ? 1 : 0; });
}

// Each button gets the strip's icon of its index, and a disabled form.
int AttachToolbar(CXTPToolBar* bar)
{
    return WithProc("AttachToolbar", [&](CHarvestProc&) {
        if (!bar || !bar->LoadToolBar(lumvcsharvest::kToolBarId, FALSE))
            return 0;
        CImageList icons;
        // The buttons are already loaded at this point, so missing pictures still count as
        // success.
        if (!MakeIcon(icons, lumvcsharvest::kToolBarStripId, CLR_NONE, 16, 16))
            return 1;
        CXTPControls* controls = bar->GetControls();
        // The cell number moves only for controls with a positive id: for a button, a separator
        // with id 0 and another button, the buttons get cells 0 and 1. The loop ends when either
        // controls or pictures run out.
        for (int i = 0, cell = 0; controls && i < controls->GetCount() && cell < icons.GetImageCount(); ++i) {
            CXTPControl* control = controls->GetAt(i);
            if (!control || control->GetID() <= 0)
                continue;
            // The cell is used up even if extraction fails, so the following buttons keep their
            // own pictures.
            HICON icon = icons.ExtractIcon(cell++);
            if (!icon)
                continue;
            control->SetCustomIcon(icon);
            ::DestroyIcon(icon);
            // The disabled form is made from the custom icon, so that icon has to be set first.
            if (CXTPImageManagerIcon* custom = control->GetCustomIcon())
                custom->CreateDisabledIcon();
        }
        return 1;
    });
}

int UpdateCommandUI(CCmdUI* ui, int status, int, int, int renamable)
{
    return WithProc("UpdateCommandUI", [&](CHarvestProc& proc) {
        // The adaptor decides from the command id, the file status and the renamable flag; the two
        // unnamed arguments play no part. A null ui is skipped and still answers 1.
        if (ui)
            ui->Enable(proc.CommandEnabled(ui->m_nID, status, renamable));
        return 1;
    });
}

int UpdateServiceCommandUI(CCmdUI* ui, CString serviceUrl)
{
    return WithProc("UpdateServiceCommandUI", [&](CHarvestProc& proc) {
        if (ui)
            ui->Enable(proc.ServiceCommandEnabled(ui->m_nID, serviceUrl.ToUtf8()));
        return 1;
    });
}

int Execute(UINT id, CStringArray* paths)
{
    return WithProc("Execute", [&](CHarvestProc& proc) { return proc.ExecuteCommand(id, Paths(paths)); });
}

int ProjectOpen()
{
    return WithProc("ProjectOpen", [&](CHarvestProc& proc) { return proc.OnProjectOpen(); });
}

int ProjectCloseWithList(CStringArray* paths)
{
    return WithProc("ProjectCloseWithList", [&](CHarvestProc& proc) { return proc.OnProjectClose(Paths(paths)); });
}

int FileOpen(CString)
{
    // Opening, closing and editing a file need nothing from the adaptor, so these three answer 0
    // without looking for it.
    return 0;
}

int FileClose(CString)
{
    return 0;
}

int FileEdit(CString, int)
{
    return 0;
}

int FileNew(CString path)
{
    return WithProc("FileNew", [&](CHarvestProc& proc) { return proc.OnFileNew(path.ToUtf8()); });
}

int FileDelete(CString path)
{
    return WithProc("FileDelete", [&](CHarvestProc& proc) { return proc.OnFileDelete(path.ToUtf8()); });
}

int FileRename(CString oldPath, CString newPath)
{
    return WithProc("FileRename",
                    [&](CHarvestProc& proc) { return proc.OnFileRename(oldPath.ToUtf8(), newPath.ToUtf8()); });
}

int IsUnderSourceControl(CString path)
{
    return WithProc("IsUnderSourceControl", [&](CHarvestProc& proc) {
        // IsItemControlled requires a second string to write to; this export has no use for it.
        std::string discarded;
        return proc.IsItemControlled(path.ToUtf8(), discarded);
    });
}

int RefreshStatus(CString path, int* status, int)
{
    return WithProc("RefreshStatus", [&](CHarvestProc& proc) { return proc.RefreshItemStatus(path.ToUtf8(), status); });
}

int RefreshServiceStatus(CString)
{
    return WithProc("RefreshServiceStatus", [&](CHarvestProc&) {
        // The wait cursor flashes once: there is no service to ask.
        { lumvcsharvest::WaitCursorShown wait; }
        return 1;
    });
}

int RefreshStatusAll()
{
    // Does no refreshing of its own; 1 only reports that an adaptor exists.
    return WithProc("RefreshStatusAll", [&](CHarvestProc&) { return 1; });
}

int IsNeedRefreshCommand(UINT id)
{
    return WithProc("IsNeedRefreshCommand", [&](CHarvestProc&) {
        // The ids of IsNeedReloadCommand plus 39009 and 39011; a command that needs a reload
        // therefore also needs a refresh, and the two lists should change together.
        return IsOneOf(id, {39003, 39014, 39002, 39004, 39005, 39006, 39009, 39011}) ? 1 : 0;
    });
}

int IsNeedReloadCommand(UINT id)
{
    return WithProc("IsNeedReloadCommand",
                    [&](CHarvestProc&) { return IsOneOf(id, {39003, 39014, 39002, 39004, 39005, 39006}) ? 1 : 0; });
}

int IsNeedSaveCommand(UINT id)
{
    // Works the other way round from its neighbours: the listed ids answer 0, and any other id,
    // even an unknown one, answers 1.
    return WithProc("IsNeedSaveCommand",
                    [&](CHarvestProc&) { return IsOneOf(id, {39009, 39010, 39011, 39016}) ? 0 : 1; });
}

int IsCheckOutCommand(UINT id)
{
    return WithProc("IsCheckOutCommand", [&](CHarvestProc&) { return id == 39002 ? 1 : 0; });
}

int IsRenameCommand(UINT id)
{
    return WithProc("IsRenameCommand", [&](CHarvestProc&) { return id == 39012 ? 1 : 0; });
}

int IsRemoveCommand(UINT)
{
    // No command id is reported as a remove command.
    return WithProc("IsRemoveCommand", [&](CHarvestProc&) { return 0; });
}

int DrawStatusIcon(int status, CDC* dc, int left, int top, int, int)
{
    // Only the left and top corner is passed on; the last two arguments are ignored.
    return WithProc("DrawStatusIcon", [&](CHarvestProc& proc) { return proc.DrawStatusIcon(status, dc, left, top); });
}
