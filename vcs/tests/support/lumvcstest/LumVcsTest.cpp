// LUMVCSTest: the adaptor the interface's tests and the IDE's
// source-control tests load. It drives no tool: it answers every export
// by a fixed rule and writes each call, its arguments and its result as
// one line to "LUMVCSTest.record" beside the library, so a test reads
// back exactly what crossed the interface and in which order.
//
// Its variants leave exports out (LUMVCSTEST_NO_PROBE: IsQdSCMAdaptor;
// LUMVCSTEST_CLOSE_WITH_LIST_ONLY: ProjectClose; LUMVCSTEST_NO_CLOSE: both
// close exports; LUMVCSTEST_NO_SERVICE_UI: UpdateServiceCommandUI) or name
// no tool (LUMVCSTEST_EMPTY_NAME).
//
// Commands with a fault on purpose: 39019 reads a saved login past the end
// (the framework's invalid-argument error) and 39020 throws; both reach the
// export guard, which answers 0.
#include "vcs/common/auth/CRepositoryAuthList.h"
#include "vcs/common/export/VcsExportGuard.h"

#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "lummfc/frame/CToolBar.h"

#include <cstdio>
#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace {

// RegisterResources files the tables below under these ids. ToolName, AttachMenu and AttachToolbar
// look them up by the same ids, so a table and its lookup must change together.
constexpr UINT kToolNameId = 21067;
constexpr UINT kMenuId = 21071;
constexpr UINT kToolBarId = 21072;

const STRINGTABLEROW kStrings[] = {
    {kToolNameId, u"LUMVCSTest"},
};
// The command ids come back as plain numbers in the rules further down: 39001 in
// IsNeedSaveCommand, 39002 in IsCheckOutCommand, 39007 in IsRenameCommand and UpdateUi.
// Renumbering a row here means changing those as well.
const MENUTABLEROW kMenu[] = {
    {MF_POPUP, 0, u"LUMVCSTest"},
    {0, 39001, u"&Get"},
    {0, 39002, u"&Commit"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39007, u"&Rename"},
};
// The same commands as the menu in the same order, with 0 where the menu has its separator.
const UINT kToolBar[] = {39001, 39002, 0, 39007};

void RegisterResources(HINSTANCE module)
{
    lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
    lummfc::RegisterMenuTable(module, int(kMenuId), kMenu, int(std::size(kMenu)));
    // The length handed over is the number of ids (4), not their size in bytes.
    lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(kToolBarId), kToolBar, std::size(kToolBar));
}

// Constructed as the library loads and destroyed as it unloads. It is declared before
// g_objectWithLibrary, and destruction runs in reverse order, so a leftover adaptor is deleted
// while this object still lives.
const lumvcs::AdaptorModuleLife g_life(&RegisterResources);

// The adaptor object; the library holds at most one.
struct TestAdaptor {
    CString project;
    // Set by SetProjectInfo and emptied by CloseProject; the path IsUnderSourceControl compares
    // with.
    CString folder;
    // Set by ProjectOpen and cleared by CloseProject. While it is false, RefreshStatus,
    // RefreshStatusAll and DrawStatusIcon answer 0.
    bool open = false;
};
// The owning pointer: CreateAdaptor fills it, DeleteAdaptor or the unloading of the library clears
// it. Null means no adaptor lives, and the exports that need one then answer 0.
TestAdaptor* g_adaptor = nullptr;

// A binding that fails after CreateAdaptor unloads the library without
// DeleteAdaptor: the object goes with the library.
struct ObjectWithLibrary {
    ~ObjectWithLibrary()
    {
        // After a normal DeleteAdaptor the pointer is already null, and deleting null does
        // nothing.
        delete g_adaptor;
        g_adaptor = nullptr;
    }
} g_objectWithLibrary;

// Finds the folder through the address of a function in this library, so the answer is the
// library's own file and not the program that loaded it. "/t/x/libA.so" gives
// "/t/x/LUMVCSTest.record"; a name without a slash gives "./LUMVCSTest.record". If the lookup
// fails the path is empty, and Record then writes nothing.
std::string RecordPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&RecordPath), &info) || !info.dli_fname)
        return std::string();
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/LUMVCSTest.record";
}

void Record(const std::string& line)
{
    const std::string path = RecordPath();
    // Opened for appending and closed again for each line, so a test can read the line as soon as
    // the call has returned. Lines of earlier loads stay in the file. When the file can't be
    // opened the line is dropped and the call goes on.
    if (std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fclose(file);
    }
}

std::string Text(const CString& text)
{
    return "\"" + text.ToUtf8() + "\"";
}

// A null list reads as null and an empty one as [], so the record keeps them apart; two paths read
// as ["a", "b"].
std::string List(const CStringArray* list)
{
    if (!list)
        return "null";
    std::string out = "[";
    for (INT_PTR i = 0; i < list->GetSize(); ++i)
        out += (i ? ", " : "") + Text(list->GetAt(i));
    return out + "]";
}

// The wide signed parameter takes both the unsigned command ids and the signed status words and
// coordinates without changing their value.
std::string Number(long long value)
{
    return std::to_string(value);
}

CString ToolName()
{
#ifdef LUMVCSTEST_EMPTY_NAME
    // With an empty name IsQdSCMAdaptor still answers 1, but CreateAdaptor refuses every name.
    return CString();
#else
    CString name;
    name.LoadString(kToolNameId);  // from this library's own table
    return name;
#endif
}

// Hands the result back so that an export can record and return in one expression. The line is
// written only when an answer is reached: a body that throws first leaves no "->" line.
int Answer(const std::string& call, int result)
{
    Record(call + " -> " + Number(result));
    return result;
}

// The rule of the yes/no questions: which ids say yes.
int IsOneOf(UINT id, std::initializer_list<UINT> ids)
{
    for (UINT one : ids)
        if (one == id)
            return 1;
    return 0;
}

}  // namespace

#ifndef LUMVCSTEST_NO_PROBE
int IsQdSCMAdaptor(CString* toolName)
{
    // The exports run their bodies inside this guard; the value after the name is what the caller
    // gets when the body throws.
    return lumvcs::GuardExport("IsQdSCMAdaptor", 0, [&] {
        if (!toolName)
            return Answer("IsQdSCMAdaptor(null)", 0);
        *toolName = ToolName();
        return Answer("IsQdSCMAdaptor() fills " + Text(*toolName), 1);
    });
}
#endif

void* CreateAdaptor(CString toolName)
{
    // The lambda names its return type because its returns differ: nullptr in two places and a
    // TestAdaptor pointer in the third.
    return lumvcs::GuardExport("CreateAdaptor", static_cast<void*>(nullptr), [&]() -> void* {
        const CString own = ToolName();
        const std::string call = "CreateAdaptor(" + Text(toolName) + ")";
        // Case is ignored, so "lumvcstest" is accepted. The test for an empty own name comes
        // first, as an empty argument would otherwise match it. A wrong name is recorded as such
        // even while an adaptor lives.
        if (own.IsEmpty() || own.CompareNoCase(toolName.GetString()) != 0) {
            Record(call + " -> null (not this tool)");
            return nullptr;
        }
        if (g_adaptor) {
            Record(call + " -> null (one lives)");
            return nullptr;
        }
        g_adaptor = new TestAdaptor;
        Record(call + " -> adaptor");
        return g_adaptor;
    });
}

void DeleteAdaptor(void* adaptor)
{
    lumvcs::GuardExportVoid("DeleteAdaptor", [&] {
        if (!adaptor) {
            Record("DeleteAdaptor(null) ignored");
            return;
        }
        // Only the pointer CreateAdaptor gave out is deleted. A second call with the same pointer,
        // with no new adaptor made between, lands here too, because g_adaptor is null by then.
        if (adaptor != g_adaptor) {
            Record("DeleteAdaptor(foreign) ignored");
            return;
        }
        delete g_adaptor;
        g_adaptor = nullptr;
        Record("DeleteAdaptor(adaptor)");
    });
}

int SetProjectInfo(CString installFolder, CString projectName, CString projectFolder)
{
    return lumvcs::GuardExport("SetProjectInfo", 0, [&] {
        const std::string call =
            "SetProjectInfo(" + Text(installFolder) + ", " + Text(projectName) + ", " + Text(projectFolder) + ")";
        if (!g_adaptor)
            return Answer(call, 0);
        // A later call replaces both values and leaves the open flag alone. The install folder
        // goes into the record only.
        g_adaptor->project = projectName;
        g_adaptor->folder = projectFolder;
        return Answer(call, 1);
    });
}

int GetOptions(CStringArray* names, CStringArray* kinds)
{
    return lumvcs::GuardExport("GetOptions", 0, [&] {
        if (!g_adaptor || !names || !kinds)
            return Answer("GetOptions()", 0);
        // The two lists run in parallel: a name and its kind must be added in step. Entries the
        // caller already had are kept.
        names->Add(u"Update file(s) when opening the project");
        kinds->Add(u"BOOL");
        names->Add(u"Commit file(s) when closing the project");
        kinds->Add(u"BOOL");
        names->Add(u"Diff program");
        kinds->Add(u"FILENAME");
        return Answer("GetOptions() adds 3", 1);
    });
}

int SetOption(CString name, CString value)
{
    return lumvcs::GuardExport("SetOption", 0, [&] {
        const std::string call = "SetOption(" + Text(name) + ", " + Text(value) + ")";
        // These texts must match those GetOptions adds to the letter, case included. The value is
        // recorded but neither checked nor kept.
        const bool known = name == u"Update file(s) when opening the project" ||
                           name == u"Commit file(s) when closing the project" || name == u"Diff program";
        return Answer(call, g_adaptor && known ? 1 : 0);
    });
}

int AttachMenu(CMenu* menu)
{
    return lumvcs::GuardExport("AttachMenu", 0, [&] {
        // The tests run left to right, so LoadMenu is not called without an adaptor or on a null
        // menu. A failed load answers 0.
        return Answer("AttachMenu()", g_adaptor && menu && menu->LoadMenu(kMenuId) ? 1 : 0);
    });
}

int AttachToolbar(CXTPToolBar* bar)
{
    return lumvcs::GuardExport("AttachToolbar", 0, [&] {
        return Answer("AttachToolbar()", g_adaptor && bar && bar->LoadToolBar(kToolBarId, FALSE) ? 1 : 0);
    });
}

namespace {

// Shared by UpdateCommandUI and UpdateProjectCommandUI; the name passed in tells them apart in the
// record. The status and removable arguments are recorded but don't affect the outcome.
int UpdateUi(const char* name, CCmdUI* ui, int status, int statusKnown, int removable, int renamable)
{
    // A null ui is recorded as id 0.
    const std::string call = std::string(name) + "(" + Number(ui ? ui->m_nID : 0) + ", " + Number(status) + ", " +
                             Number(statusKnown) + ", " + Number(removable) + ", " + Number(renamable) + ")";
    if (!g_adaptor || !ui)
        return Answer(call, 0);
    // Known files enable every command; the rename command also needs the
    // pane's consent.
    const bool on = statusKnown && (ui->m_nID != 39007 || renamable);
    // With a known status and renamable 0, 39007 is disabled while 39001 is enabled; with an
    // unknown status both are disabled.
    ui->Enable(on ? TRUE : FALSE);
    // The answer is 1 whether the command was enabled or disabled.
    return Answer(call, 1);
}

}  // namespace

int UpdateCommandUI(CCmdUI* ui, int status, int statusKnown, int removable, int renamable)
{
    return lumvcs::GuardExport("UpdateCommandUI", 0,
                               [&] { return UpdateUi("UpdateCommandUI", ui, status, statusKnown, removable, renamable); });
}

#ifndef LUMVCSTEST_NO_SERVICE_UI
int UpdateServiceCommandUI(CCmdUI* ui, CString serviceUrl)
{
    return lumvcs::GuardExport("UpdateServiceCommandUI", 0, [&] {
        if (g_adaptor && ui)
            ui->Enable(FALSE);
        return Answer("UpdateServiceCommandUI(" + Number(ui ? ui->m_nID : 0) + ", " + Text(serviceUrl) + ")",
                      g_adaptor && ui ? 1 : 0);
    });
}
#endif

int UpdateProjectCommandUI(CCmdUI* ui, int status, int statusKnown, int removable, int renamable)
{
    return lumvcs::GuardExport("UpdateProjectCommandUI", 0, [&] {
        return UpdateUi("UpdateProjectCommandUI", ui, status, statusKnown, removable, renamable);
    });
}

int IsProjectOnlyRunCommand()
{
    // Like the questions about command ids below, this answers without looking at g_adaptor.
    return lumvcs::GuardExport("IsProjectOnlyRunCommand", 0, [&] { return Answer("IsProjectOnlyRunCommand()", 1); });
}

int IsNeedAddProject(UINT id)
{
    return lumvcs::GuardExport("IsNeedAddProject", 0,
                               [&] { return Answer("IsNeedAddProject(" + Number(id) + ")", IsOneOf(id, {39014})); });
}

int Execute(UINT id, CStringArray* paths)
{
    return lumvcs::GuardExport("Execute", 0, [&] {
        const std::string call = "Execute(" + Number(id) + ", " + List(paths) + ")";
        if (!g_adaptor)
            return Answer(call, 0);
        // Written before the command acts, so a command that throws still leaves its "runs" line,
        // with no "->" line after it. Other commands leave both.
        Record(call + " runs");
        if (id == 39019) {
            CRepositoryAuthList logins;
            CString url, user, password;
            // Valid indexes end at the count less one, so the count itself is one too far; with no
            // saved logins that is index 0.
            logins.GetAt(logins.GetCount(), url, user, password);
        }
        if (id == 39020)
            throw std::runtime_error("a command that fails on purpose");
        return Answer(call, 1);
    });
}

int ProjectOpen()
{
    return lumvcs::GuardExport("ProjectOpen", 0, [&] {
        // A project need not have been set first; an adaptor is enough.
        if (g_adaptor)
            g_adaptor->open = true;
        return Answer("ProjectOpen()", g_adaptor ? 1 : 0);
    });
}

namespace {

// Marked as possibly unused because LUMVCSTEST_NO_CLOSE removes both of its callers.
[[maybe_unused]] int CloseProject(const std::string& call)
{
    if (!g_adaptor)
        return Answer(call, 0);
    // The adaptor itself stays alive, so it can take SetProjectInfo and ProjectOpen again. Closing
    // twice answers 1 both times.
    g_adaptor->open = false;
    g_adaptor->project.Empty();
    g_adaptor->folder.Empty();
    return Answer(call, 1);
}

}  // namespace

#if !defined(LUMVCSTEST_CLOSE_WITH_LIST_ONLY) && !defined(LUMVCSTEST_NO_CLOSE)
int ProjectClose()
{
    return lumvcs::GuardExport("ProjectClose", 0, [&] { return CloseProject("ProjectClose()"); });
}
#endif

#ifndef LUMVCSTEST_NO_CLOSE
int ProjectCloseWithList(CStringArray* paths)
{
    return lumvcs::GuardExport("ProjectCloseWithList", 0,
                               [&] { return CloseProject("ProjectCloseWithList(" + List(paths) + ")"); });
}
#endif

namespace {

// The given result counts only while an adaptor lives; otherwise the answer is 0.
int FileEvent(const char* name, const CString& path, int result)
{
    return Answer(std::string(name) + "(" + Text(path) + ")", g_adaptor ? result : 0);
}

}  // namespace

int FileOpen(CString path)
{
    return lumvcs::GuardExport("FileOpen", 0, [&] { return FileEvent("FileOpen", path, 1); });
}

int FileClose(CString path)
{
    return lumvcs::GuardExport("FileClose", 0, [&] { return FileEvent("FileClose", path, 1); });
}

int FileEdit(CString path, int status)
{
    return lumvcs::GuardExport("FileEdit", 0, [&] {
        // Builds its own line because FileEvent has room for a path only.
        return Answer("FileEdit(" + Text(path) + ", " + Number(status) + ")", g_adaptor ? 1 : 0);
    });
}

int FileNew(CString path)
{
    return lumvcs::GuardExport("FileNew", 0, [&] { return FileEvent("FileNew", path, 1); });
}

int FileDelete(CString path)
{
    return lumvcs::GuardExport("FileDelete", 0, [&] { return FileEvent("FileDelete", path, 1); });
}

int FileRename(CString oldPath, CString newPath)
{
    return lumvcs::GuardExport("FileRename", 0, [&] {
        return Answer("FileRename(" + Text(oldPath) + ", " + Text(newPath) + ")", g_adaptor ? 1 : 0);
    });
}

int IsUnderSourceControl(CString path)
{
    return lumvcs::GuardExport("IsUnderSourceControl", 0, [&] {
        // Only the project folder itself matches, case included: with "/p" set, "/p" answers 1 and
        // "/p/a.txt" answers 0. The test for an empty folder keeps an empty path from matching
        // before SetProjectInfo or after a close.
        const bool under = g_adaptor && !g_adaptor->folder.IsEmpty() && path == g_adaptor->folder;
        return Answer("IsUnderSourceControl(" + Text(path) + ")", under ? 1 : 0);
    });
}

// The status word: 2 (changed) for form files, 1 (up to date) for the
// rest, in the high half; the low half holds whether the refresh was bulk.
int RefreshStatus(CString path, int* status, int bulk)
{
    return lumvcs::GuardExport("RefreshStatus", 0, [&] {
        const std::string call = "RefreshStatus(" + Text(path) + ", " + Number(bulk) + ")";
        if (!g_adaptor || !g_adaptor->open || !status)
            return Answer(call, 0);
        // Case is ignored, so "Main.JFDL" counts as a form file. In a bulk refresh it gets 2 *
        // 65536 + 1 = 131073; any other file in a single refresh gets 65536.
        const int code = path.Right(5).CompareNoCase(u".jfdl") == 0 ? 2 : 1;
        *status = code << 16 | (bulk ? 1 : 0);
        // A successful call leaves two lines, this one with the status word and then the answer. A
        // refused call leaves one and doesn't touch the caller's status.
        Record(call + " status " + Number(*status));
        return Answer(call, 1);
    });
}

int IsNeedRefreshCommand(UINT id)
{
    // The reverse of the other id rules: every id says yes except 39012.
    return lumvcs::GuardExport("IsNeedRefreshCommand", 0,
                               [&] { return Answer("IsNeedRefreshCommand(" + Number(id) + ")", id != 39012 ? 1 : 0); });
}

int IsNeedReloadCommand(UINT id)
{
    return lumvcs::GuardExport("IsNeedReloadCommand", 0,
                               [&] { return Answer("IsNeedReloadCommand(" + Number(id) + ")", IsOneOf(id, {39005})); });
}

// A 16 by 16 square at (left, top): green for up to date, red for changed,
// grey for anything else.
int DrawStatusIcon(int status, CDC* dc, int left, int top, int right, int bottom)
{
    return lumvcs::GuardExport("DrawStatusIcon", 0, [&] {
        const std::string call = "DrawStatusIcon(" + Number(status) + ", " + Number(left) + ", " + Number(top) +
                                 ", " + Number(right) + ", " + Number(bottom) + ")";
        if (!g_adaptor || !g_adaptor->open || !dc)
            return Answer(call, 0);
        // The shift drops the bulk flag, so 131073 and 131072 both give 2 and draw red, while 0
        // draws grey.
        const int code = status >> 16;
        const COLORREF colour = code == 1 ? RGB(0, 160, 0) : code == 2 ? RGB(200, 0, 0) : RGB(128, 128, 128);
        // The size is fixed; right and bottom are only recorded.
        dc->FillSolidRect(left, top, 16, 16, colour);
        return Answer(call, 1);
    });
}

int RefreshServiceStatus(CString serviceUrl)
{
    return lumvcs::GuardExport("RefreshServiceStatus", 0, [&] {
        return Answer("RefreshServiceStatus(" + Text(serviceUrl) + ")", g_adaptor ? 1 : 0);
    });
}

int RefreshStatusAll()
{
    return lumvcs::GuardExport("RefreshStatusAll", 0,
                               [&] { return Answer("RefreshStatusAll()", g_adaptor && g_adaptor->open ? 1 : 0); });
}

int IsRemoveCommand(UINT id)
{
    return lumvcs::GuardExport("IsRemoveCommand", 0,
                               [&] { return Answer("IsRemoveCommand(" + Number(id) + ")", IsOneOf(id, {39011})); });
}

int IsRenameCommand(UINT id)
{
    // The same id is tied to the renamable argument in UpdateUi, so the two must stay in
    // agreement.
    return lumvcs::GuardExport("IsRenameCommand", 0,
                               [&] { return Answer("IsRenameCommand(" + Number(id) + ")", IsOneOf(id, {39007})); });
}

int IsServiceCommand(UINT id)
{
    // 39013 has no row in kMenu; a caller has to pass the id itself to get a yes.
    return lumvcs::GuardExport("IsServiceCommand", 0,
                               [&] { return Answer("IsServiceCommand(" + Number(id) + ")", IsOneOf(id, {39013})); });
}

int IsNeedSaveCommand(UINT id)
{
    return lumvcs::GuardExport("IsNeedSaveCommand", 0,
                               [&] { return Answer("IsNeedSaveCommand(" + Number(id) + ")", IsOneOf(id, {39001})); });
}

int IsCheckOutCommand(UINT id)
{
    return lumvcs::GuardExport("IsCheckOutCommand", 0,
                               [&] { return Answer("IsCheckOutCommand(" + Number(id) + ")", IsOneOf(id, {39002})); });
}
