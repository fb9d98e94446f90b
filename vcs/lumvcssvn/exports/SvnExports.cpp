// The library's exports: each a forward to the one adaptor object inside
// the export guard. Only IsQdSCMAdaptor and CreateAdaptor work without it;
// every other export answers 0 while there is none.
#include "core/CSvnProc.h"
#include "dialogs/browser/CDlgRepositoryBrowser.h"
#include "dialogs/log/CDlgLog.h"
#include "dialogs/repository/RepositoryDialogs.h"
#include "dialogs/workingcopy/FileListDialogs.h"
#include "dialogs/workingcopy/ItemDialogs.h"
#include "progress/CDlgProgress.h"
#include "resources/SvnResources.h"

#include "vcs/common/export/VcsExportGuard.h"

#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "platform/window/WinUser.h"

#include <vector>

using lumvcssvn::CSvnProc;

namespace {

// The tool bar's icon strip joins the bitmap lookup MakeIcon reads while
// the library is loaded.
void RegisterResources(HINSTANCE module)
{
    // Every dialog template goes in by module handle and number before the adaptor can open a
    // window. The calls here only fill tables, so a new dialog needs its own line in this list to
    // be found.
    lumvcssvn::RegisterSvnResources(module);
    lumvcssvn::RegisterProgressDialog(module);
    lumvcssvn::RegisterRepositoryDialogs(module);
    lumvcssvn::RegisterWorkingCopyDialogs(module);
    lumvcssvn::RegisterItemDialogs(module);
    lumvcssvn::RegisterLogDialog(module);
    lumvcssvn::RegisterBrowserDialog(module);
    lumvcssvn::RegisterBrowserImages();
    const lumvcssvn::StripBytes strip = lumvcssvn::FindStrip(lumvcssvn::kToolBarStripId);
    // The strip is passed on as a pointer and a size under the same number that AttachToolbar
    // later gives to MakeIcon.
    TiAddResource(kTiResourceBitmap, lumvcssvn::kToolBarStripId, strip.data, strip.size);
}

// The objects at namespace scope in this file are destroyed in reverse order of definition:
// g_objectWithLibrary first, then g_stripLife, then this one. A leftover adaptor is therefore
// deleted while the strips are still registered. Keep that order when moving these definitions.
const lumvcs::AdaptorModuleLife g_life(&RegisterResources);

struct StripLife {
    ~StripLife()
    {
        // Takes back the strip added in RegisterResources, together with the two browser strips,
        // so that the lookup keeps no entries for them once the library is gone.
        TiRemoveResource(kTiResourceBitmap, lumvcssvn::kToolBarStripId);
        TiRemoveResource(kTiResourceBitmap, lumvcssvn::kBrowserItemStripId);
        TiRemoveResource(kTiResourceBitmap, lumvcssvn::kBrowserMenuStripId);
    }
} g_stripLife;

// Owned here and handed out as an untyped pointer by CreateAdaptor. Null means no binding, and the
// exports that go through WithProc test it on each call.
CSvnProc* g_proc = nullptr;

// An object left by a binding that failed goes with the library.
struct ObjectWithLibrary {
    ~ObjectWithLibrary()
    {
        // Does nothing after a normal DeleteAdaptor, which leaves the pointer null. Unlike
        // DeleteAdaptor, this path does not call SaveSettings.
        delete g_proc;
        g_proc = nullptr;
    }
} g_objectWithLibrary;

CString ToolName()
{
    CString name;
    name.LoadString(lumvcssvn::kStrToolName);
    return name;
}

std::vector<CString> Paths(const CStringArray* list)
{
    // A null list gives an empty vector, so Execute can be called without paths. The strings are
    // gathered into a vector of their own, in list order and with duplicates kept.
    std::vector<CString> paths;
    if (list)
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            paths.push_back(list->GetAt(i));
    return paths;
}

template <typename Body>
int WithProc(const char* name, Body&& body)
{
    // The null test runs inside the guarded call, and the body receives a reference, so bodies
    // need no test of their own. The bodies must return int to match the 0 in the other branch.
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
        // Answers 0 without a client or a place for the name, and in that case leaves the caller's
        // string untouched. No adaptor object is needed, so a host can ask before it creates one.
        if (!toolName || lumvcssvn::FindSvnClient().IsEmpty())
            return 0;
        *toolName = ToolName();
        return 1;
    });
}

void* CreateAdaptor(CString toolName)
{
    return lumvcs::GuardExport("CreateAdaptor", static_cast<void*>(nullptr), [&]() -> void* {
        // One adaptor at a time: a second call gets null until DeleteAdaptor has run. The name
        // must be the one IsQdSCMAdaptor gives out, though letter case does not matter.
        if (g_proc || toolName.CompareNoCase(ToolName().GetString()) != 0)
            return nullptr;
        g_proc = new CSvnProc();
        return g_proc;
    });
}

void DeleteAdaptor(void* adaptor)
{
    lumvcs::GuardExportVoid("DeleteAdaptor", [&] {
        // The pointer is only compared, never dereferenced, so null, a foreign pointer or a second
        // delete of the same adaptor changes nothing.
        if (!adaptor || adaptor != g_proc)
            return;
        // Settings are saved while the object still exists. The pointer is cleared after the
        // delete so that later exports answer 0 and CreateAdaptor can make a new object.
        g_proc->SaveSettings();
        delete g_proc;
        g_proc = nullptr;
    });
}

int SetProjectInfo(CString installFolder, CString projectName, CString projectFolder)
{
    return WithProc("SetProjectInfo",
                    [&](CSvnProc& proc) { return proc.SetProjectInfo(installFolder, projectName, projectFolder); });
}

int GetOptions(CStringArray* names, CStringArray* kinds)
{
    return WithProc("GetOptions", [&](CSvnProc& proc) { return proc.GetOptions(names, kinds); });
}

int SetOption(CString name, CString value)
{
    return WithProc("SetOption", [&](CSvnProc& proc) { return proc.SetOption(name, value); });
}

int AttachMenu(CMenu* menu)
{
    // The object itself is not used, but going through WithProc means the menu is loaded only
    // while an adaptor exists. A null menu or a failed load answers 0.
    return WithProc("AttachMenu", [&](CSvnProc&) { return menu && menu->LoadMenu(lumvcssvn::kMenuId) ? 1 : 0; });
}

// Each button gets the strip's cell of its index, and a disabled form.
int AttachToolbar(CXTPToolBar* bar)
{
    return WithProc("AttachToolbar", [&](CSvnProc&) {
        // Only a missing bar or a failed load of its buttons counts as failure. Icons are an
        // extra: when MakeIcon fails below, the answer is still 1 and the bar keeps its loaded
        // buttons.
        if (!bar || !bar->LoadToolBar(lumvcssvn::kToolBarId, FALSE))
            return 0;
        CImageList icons;
        if (!MakeIcon(icons, lumvcssvn::kToolBarStripId, CLR_NONE, 16, 16))
            return 1;
        CXTPControls* controls = bar->GetControls();
        // Two counters run here: i over all controls, cell over the strip. They part at the first
        // control without a command number. For button, separator, button, i goes 0, 1, 2 while
        // the buttons take cells 0 and 1. The loop ends when either controls or cells run out.
        for (int i = 0, cell = 0; controls && i < controls->GetCount() && cell < icons.GetImageCount(); ++i) {
            CXTPControl* control = controls->GetAt(i);
            // Separators and other controls with no positive number are skipped before cell moves
            // on, so they use up no picture.
            if (!control || control->GetID() <= 0)
                continue;
            // The cell advances even when no icon comes back, so one bad cell leaves one button
            // without a picture and does not shift the pictures of those after it.
            HICON icon = icons.ExtractIcon(cell++);
            if (!icon)
                continue;
            // ExtractIcon makes a new icon that belongs to the caller, so it is destroyed in each
            // round once the control has been given it. Without that, each attached bar would leak
            // one handle per button.
            control->SetCustomIcon(icon);
            ::DestroyIcon(icon);
            // The disabled form is made from the custom icon, so it can only come after
            // SetCustomIcon, and it is skipped when the control reports none.
            if (CXTPImageManagerIcon* custom = control->GetCustomIcon())
                custom->CreateDisabledIcon();
        }
        return 1;
    });
}

int UpdateCommandUI(CCmdUI* ui, int status, int statusKnown, int removable, int renamable)
{
    return WithProc("UpdateCommandUI", [&](CSvnProc& proc) {
        // The last argument is the only difference from UpdateProjectCommandUI: 0 here, 1 there.
        // Both end in the same CSvnProc method.
        return proc.UpdateCommandUI(ui, status, statusKnown, removable, renamable, 0);
    });
}

int UpdateProjectCommandUI(CCmdUI* ui, int status, int statusKnown, int removable, int renamable)
{
    return WithProc("UpdateProjectCommandUI", [&](CSvnProc& proc) {
        return proc.UpdateCommandUI(ui, status, statusKnown, removable, renamable, 1);
    });
}

int UpdateServiceCommandUI(CCmdUI* ui, CString)
{
    // The string parameter is part of the signature but is not passed on.
    return WithProc("UpdateServiceCommandUI", [&](CSvnProc& proc) { return proc.UpdateServiceCommandUI(ui); });
}

int Execute(UINT id, CStringArray* paths)
{
    return WithProc("Execute", [&](CSvnProc& proc) { return proc.Execute(id, Paths(paths)); });
}

int ProjectOpen()
{
    return WithProc("ProjectOpen", [&](CSvnProc& proc) { return proc.ProjectOpen(); });
}

int ProjectClose()
{
    return WithProc("ProjectClose", [&](CSvnProc& proc) { return proc.ProjectClose(); });
}

int FileOpen(CString)
{
    // Nothing is done on open or close, and the path is ignored. The answer 1 therefore only says
    // that an adaptor exists.
    return WithProc("FileOpen", [&](CSvnProc&) { return 1; });
}

int FileClose(CString)
{
    return WithProc("FileClose", [&](CSvnProc&) { return 1; });
}

int FileEdit(CString path, int status)
{
    return WithProc("FileEdit", [&](CSvnProc& proc) { return proc.FileEdit(path, status); });
}

int FileNew(CString path)
{
    return WithProc("FileNew", [&](CSvnProc& proc) { return proc.FileNew(path); });
}

int FileDelete(CString path)
{
    return WithProc("FileDelete", [&](CSvnProc& proc) { return proc.FileDelete(path); });
}

int FileRename(CString oldPath, CString newPath)
{
    return WithProc("FileRename", [&](CSvnProc& proc) { return proc.FileRename(oldPath, newPath); });
}

int IsUnderSourceControl(CString path)
{
    return WithProc("IsUnderSourceControl", [&](CSvnProc& proc) { return proc.IsUnderSourceControl(path); });
}

int RefreshStatus(CString path, int* status, int bulk)
{
    return WithProc("RefreshStatus", [&](CSvnProc& proc) { return proc.RefreshStatus(path, status, bulk); });
}

int RefreshStatusAll()
{
    return WithProc("RefreshStatusAll", [&](CSvnProc& proc) { return proc.RefreshStatusAll(); });
}

int IsNeedRefreshCommand(UINT id)
{
    return WithProc("IsNeedRefreshCommand", [&](CSvnProc&) {
        // The other command tests below pick from these same numbers: each one listed there is
        // also here. Keep that in mind when adding a command, since each list is kept by hand.
        return IsOneOf(id, {39001, 39002, 39003, 39004, 39005, 39006, 39007, 39010, 39011, 39013, 39014, 39015})
                   ? 1
                   : 0;
    });
}

int IsNeedReloadCommand(UINT id)
{
    // A subset of the refresh list. The rename command 39007, for instance, asks for a refresh but
    // not for a reload.
    return WithProc("IsNeedReloadCommand",
                    [&](CSvnProc&) { return IsOneOf(id, {39001, 39006, 39013, 39014, 39015}) ? 1 : 0; });
}

int IsRenameCommand(UINT id)
{
    return WithProc("IsRenameCommand", [&](CSvnProc&) { return id == 39007 ? 1 : 0; });
}

int IsServiceCommand(UINT id)
{
    return WithProc("IsServiceCommand", [&](CSvnProc&) { return IsOneOf(id, {39001, 39002, 39005, 39015}) ? 1 : 0; });
}

int DrawStatusIcon(int status, CDC* dc, int left, int top, int, int)
{
    // The two unnamed integers are dropped, so only the left and top position reaches the drawing
    // code.
    return WithProc("DrawStatusIcon", [&](CSvnProc& proc) { return proc.DrawStatusIcon(status, dc, left, top); });
}
