// The export family of the CVS adaptor: each export runs inside the guard
// and acts on the one adaptor object (g_pCvsProc). The optional exports
// of the interface are left out.
#include "core/CCvsProc.h"
#include "paths/CvsPaths.h"
#include "resources/CvsResources.h"

#include "vcs/common/export/VcsExportGuard.h"

#include "lummfc/gdi/CImageList.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/window/WinUser.h"

using lumcvs::g_pCvsProc;

namespace {

const lumvcs::AdaptorModuleLife g_life(&lumcvs::RegisterCvsResources);

// The adaptor goes with the library when a failed binding unloads it
// without DeleteAdaptor.
struct ObjectWithLibrary {
    ~ObjectWithLibrary() { delete g_pCvsProc; }
} g_objectWithLibrary;

}  // namespace

int IsQdSCMAdaptor(CString* toolName)
{
    return lumvcs::GuardExport("IsQdSCMAdaptor", 0, [&] {
        if (!toolName || lumcvs::FindCvs().IsEmpty())
            return 0;
        *toolName = u"CVS";
        return 1;
    });
}

void* CreateAdaptor(CString toolName)
{
    return lumvcs::GuardExport("CreateAdaptor", static_cast<void*>(nullptr), [&]() -> void* {
        if (toolName.IsEmpty() || toolName.CompareNoCase(u"CVS") != 0 || g_pCvsProc)
            return nullptr;
        return new lumcvs::CCvsProc;
    });
}

void DeleteAdaptor(void* adaptor)
{
    lumvcs::GuardExportVoid("DeleteAdaptor", [&] {
        if (adaptor && adaptor == g_pCvsProc)
            delete g_pCvsProc;
    });
}

int SetProjectInfo(CString installFolder, CString projectName, CString projectFolder)
{
    return lumvcs::GuardExport("SetProjectInfo", 0, [&] {
        return g_pCvsProc ? g_pCvsProc->SetProjectInfo(installFolder, projectName, projectFolder) : 0;
    });
}

int GetOptions(CStringArray* names, CStringArray* kinds)
{
    return lumvcs::GuardExport("GetOptions", 0, [&] { return g_pCvsProc ? g_pCvsProc->GetOptions(names, kinds) : 0; });
}

int SetOption(CString name, CString value)
{
    return lumvcs::GuardExport("SetOption", 0, [&] { return g_pCvsProc ? g_pCvsProc->SetOption(name, value) : 0; });
}

int AttachMenu(CMenu* menu)
{
    return lumvcs::GuardExport("AttachMenu", 0,
                               [&] { return menu && menu->LoadMenu(lumcvs::IDR_CVS_MENU) ? 1 : 0; });
}

int AttachToolbar(CXTPToolBar* bar)
{
    return lumvcs::GuardExport("AttachToolbar", 0, [&] {
        if (!bar || !bar->LoadToolBar(lumcvs::IDR_CVS_TOOLBAR, FALSE))
            return 0;
        CImageList icons;
        if (lumcvs::LoadMaskedImageList(icons, lumcvs::IDB_CVS_TOOLBAR, RGB(255, 0, 255), 16, 16)) {
            CXTPControls* controls = bar->GetControls();
            for (int n = 0; controls && n < controls->GetCount() && n < icons.GetImageCount(); ++n) {
                HICON icon = icons.ExtractIcon(n);
                if (CXTPControl* control = controls->GetAt(n); control && icon)
                    control->SetCustomIcon(icon);
                if (icon)
                    ::DestroyIcon(icon);
            }
        }
        return 1;
    });
}

int UpdateCommandUI(CCmdUI* ui, int status, int statusKnown, int removable, int renamable)
{
    return lumvcs::GuardExport("UpdateCommandUI", 0, [&] {
        return g_pCvsProc ? g_pCvsProc->UpdateCommandUI(ui, status, removable, renamable) : 0;
    });
}

int Execute(UINT id, CStringArray* paths)
{
    return lumvcs::GuardExport("Execute", 0, [&] {
        CStringArray none;
        return g_pCvsProc ? g_pCvsProc->Execute(id, paths ? *paths : none) : 0;
    });
}

int ProjectOpen()
{
    return lumvcs::GuardExport("ProjectOpen", 0, [&] { return g_pCvsProc ? g_pCvsProc->ProjectOpen() : 0; });
}

int ProjectClose()
{
    return lumvcs::GuardExport("ProjectClose", 0, [&] { return g_pCvsProc ? g_pCvsProc->ProjectClose() : 0; });
}

int FileOpen(CString)
{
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
    return lumvcs::GuardExport("FileNew", 0, [&] { return g_pCvsProc ? g_pCvsProc->FileNew(path) : 0; });
}

int FileDelete(CString path)
{
    return lumvcs::GuardExport("FileDelete", 0, [&] { return g_pCvsProc ? g_pCvsProc->FileDelete(path) : 0; });
}

int FileRename(CString oldPath, CString newPath)
{
    return lumvcs::GuardExport("FileRename", 0,
                               [&] { return g_pCvsProc ? g_pCvsProc->FileRename(oldPath, newPath) : 0; });
}

int IsUnderSourceControl(CString path)
{
    return lumvcs::GuardExport("IsUnderSourceControl", 0, [&] { return lumcvs::IsUnderCvs(path); });
}

int RefreshStatus(CString path, int* status, int bulk)
{
    return lumvcs::GuardExport("RefreshStatus", 0, [&] {
        return g_pCvsProc ? g_pCvsProc->RefreshStatus(path, status, bulk ? TRUE : FALSE) : 0;
    });
}

int RefreshStatusAll()
{
    return lumvcs::GuardExport("RefreshStatusAll", 0,
                               [&] { return g_pCvsProc ? g_pCvsProc->RefreshStatusAll() : 0; });
}

int IsNeedRefreshCommand(UINT id)
{
    return lumcvs::NeedsRefresh(id) ? 1 : 0;
}

int IsNeedReloadCommand(UINT id)
{
    return lumvcs::GuardExport("IsNeedReloadCommand", 0,
                               [&] { return g_pCvsProc ? g_pCvsProc->IsNeedReloadCommand(id) : 0; });
}

int DrawStatusIcon(int status, CDC* dc, int left, int top, int, int)
{
    return lumvcs::GuardExport("DrawStatusIcon", 0,
                               [&] { return g_pCvsProc ? g_pCvsProc->DrawStatusIcon(status, dc, left, top) : 0; });
}

int IsRemoveCommand(UINT id)
{
    return id == lumcvs::ID_CVS_REMOVE ? 1 : 0;
}

int IsRenameCommand(UINT id)
{
    return id == lumcvs::ID_CVS_RENAME ? 1 : 0;
}
