// CSvnProc: the one adaptor object behind the library's exports. It finds
// the client, keeps the logins in the IDE's registry key, computes the
// status word of project files and draws their icons, decides which
// commands are enabled, reacts to project and file events and dispatches
// the menu's commands to the dialogs, the progress dialog and the
// commands.
//
// The status word: the high 16 bits hold the status code (commands/
// Command.h), the low 16 bits the lock code: 0 not locked, 1 locked by the
// user logged in, 2 by another user, 0xFFFF not known (svn info failed, or
// a bulk refresh, which does not ask).
#pragma once

#include "core/SvnDialogs.h"
#include "runner/SvnRunner.h"

#include "vcs/common/auth/CRepositoryAuthList.h"

#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CCmdUI;
class CDC;

namespace lumvcssvn {

class StatusIcons;

// Command ids of the menu and tool bar.
enum SvnCommandId : UINT {
    kIdUpdate = 39001,
    kIdCommit = 39002,
    kIdGetLock = 39003,
    kIdReleaseLock = 39004,
    kIdAdd = 39005,
    kIdDelete = 39006,
    kIdRename = 39007,
    kIdShowLog = 39008,
    kIdDiff = 39009,
    kIdCleanUp = 39010,
    kIdRefresh = 39011,
    kIdBrowser = 39012,
    kIdRevert = 39013,
    kIdResolved = 39014,
    kIdUpdateServices = 39015,
};

// The registry keys, under HKEY_CURRENT_USER.
inline constexpr const char16_t* kSvnAppPathsKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\svn.exe";
inline constexpr const char16_t* kIdeKey = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio";

// The client's path as IsQdSCMAdaptor and the construction find it: the
// App Paths value's folder holding "svn", else the first "svn" of PATH.
CString FindSvnClient();

class CSvnProc {
public:
    // Reads the client's path and the saved logins; dialogs null: the
    // default ones.
    explicit CSvnProc(std::unique_ptr<SvnDialogs> dialogs = nullptr);
    ~CSvnProc();
    CSvnProc(const CSvnProc&) = delete;
    CSvnProc& operator=(const CSvnProc&) = delete;

    void LoadSettings();
    void SaveSettings();

    int SetProjectInfo(const CString& installFolder, const CString& projectName, const CString& projectFolder);
    int GetOptions(CStringArray* names, CStringArray* kinds);
    int SetOption(const CString& name, const CString& value);

    int EnsureLogin();
    int Authenticate(const CString& url);
    // Puts back the login the repository browser kept: each of the three
    // that is not empty.
    void RestoreLogin(const CString& userName, const CString& password, const CString& repositoryRoot);

    int ProjectOpen();
    int ProjectClose();

    int FileEdit(const CString& path, int status);
    int FileNew(const CString& path);
    int FileDelete(const CString& path);
    int FileRename(const CString& oldPath, const CString& newPath);
    int IsUnderSourceControl(const CString& path);

    int RefreshStatus(const CString& path, int* status, int bulk);
    int RefreshStatusAll();
    int GetStatusCode(const CString& path);
    int GetLockState(const CString& path);

    int UpdateCommandUI(CCmdUI* ui, int status, int statusKnown, int removable, int renamable, int project);
    int UpdateServiceCommandUI(CCmdUI* ui);
    // Whether the command is enabled, the rule UpdateCommandUI applies.
    bool IsCommandEnabled(UINT id, int status, int statusKnown, int renamable, int project) const;

    int DrawStatusIcon(int status, CDC* dc, int left, int top);

    int Execute(UINT id, const std::vector<CString>& paths);
    int DiffFile(const CString& path, CString revision1, const CString& revision2);

    // Files (not folders) of the folder matching the pattern; -1 when the
    // folder cannot be listed.
    static int CountFilesInFolder(const CString& folder, const CString& pattern);

    // The bulk refresh's word of a path from the status cache, through its
    // index; and the same by a plain scan of the cache's lines.
    int BulkStatus(const CString& path) const;
    int BulkStatusByScan(const CString& path) const;
    void SetStatusCache(std::vector<CString> lines);

    bool IsActive() const { return m_active; }
    const SvnSession& Session() const { return m_session; }
    const CString& RepositoryRoot() const { return m_repositoryRoot; }
    const CString& LastRepository() const { return m_lastRepository; }
    const CString& ProjectFolder() const { return m_projectFolder; }
    CRepositoryAuthList& SavedLogins() { return m_savedLogins; }
    SvnDialogs& Dialogs() { return *m_dialogs; }

private:
    int UpdateFiles(const std::vector<CString>& paths);
    int CommitFiles(const std::vector<CString>& paths, int closing);
    int LockFiles(const std::vector<CString>& paths);
    int UnlockFiles(const std::vector<CString>& paths);
    int AddFiles(const std::vector<CString>& paths);
    int DeletePath(const CString& path);
    int RevertFiles(const std::vector<CString>& paths);
    int UpdateServices(const std::vector<CString>& urls);
    int RenameFile(const CString& oldPath, const CString& newPath);
    int RunProgress(ProgressInputs inputs);
    int Message(const CString& text, UINT style);
    CString InfoRepositoryRoot(const CString& path);
    // svn status of the project folder shows a folder locked.
    bool IsWorkingCopyLocked();
    // A working copy left locked (an svn command ended half way, the IDE
    // killed under it) is offered its clean-up as the project opens.
    void OfferCleanup();

    SvnSession m_session;  // client path and the login in use
    CString m_installFolder;
    CString m_projectName;
    CString m_projectFolder;
    bool m_active = false;
    CString m_repositoryRoot;
    CString m_lastRepository;
    CRepositoryAuthList m_savedLogins;
    bool m_updateOnOpen = false;
    bool m_commitOnClose = false;
    bool m_promptToAdd = false;
    bool m_lockOnEdit = false;
    CString m_diffProgram;
    std::vector<CString> m_statusCache;
    // The cache's path fields (inside the project folder) to the first
    // line holding each.
    std::unordered_map<std::u16string, size_t> m_cacheIndex;
    std::unique_ptr<SvnDialogs> m_dialogs;
    std::unique_ptr<StatusIcons> m_icons;
};

}  // namespace lumvcssvn
