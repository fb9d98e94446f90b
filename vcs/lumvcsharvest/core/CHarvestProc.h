// CHarvestProc: the Harvest adaptor object. It keeps the settings, the
// project's info file and the per-user results folder, runs the Harvest
// clients and hsql, and turns local paths into view paths and statuses.
//
// Local paths are POSIX paths; Harvest's view paths keep "\" between
// their names. Every local path the adaptor makes from outside text (a
// url of the info file, an item name of a query) must lie in the project
// folder or the "Working Dir" setting; any other is passed over.
#pragma once
#include "clients/HarvestCommand.h"
#include "core/HarvestUi.h"
#include "info/CHarvestInfo.h"

#include "lummfc/gdi/CBitmap.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDC;

namespace lumvcsharvest {

class CDlgMessage;

// The values of "Harvest\Settings".
struct HarvestSettings {
    std::string user;
    std::string password;
    bool pwSaved = false;
    std::string broker;
    std::string workingDir;
    std::string project;
    std::string state;
    std::string package;
    std::string view;
    std::string viewId;
    std::string checkinProc;
    std::string checkoutProc;
    std::string checkoutProc4Browse;
    std::string repository;
    std::string repId;
};

// The Harvest status of a local path.
enum HarvestStatus : int {
    StatusNoInfo = 0,
    StatusNotControlled = 1,
    StatusFolder = 2,
    StatusCheckedIn = 3,
    StatusCheckedOut = 4,
    StatusReservedReadOnly = 5,
    StatusDeleted = 7,
    StatusReservedMissing = 8,
};

// The Harvest status word: the status code in bits 16 to 31, the
// project-file mark (0 for the project file, else 1) in bits 0 to 15.
int MakeStatusWord(int code, const std::string& path);
inline int StatusCodeOf(int word) { return int((unsigned(word) >> 16) & 0xFFFFu); }
inline int ProjectMarkOf(int word) { return int(unsigned(word) & 0xFFFFu); }
// The status strip's cell of a code, or -1.
int StatusIconCell(int code);

// The options, in GetOptions' order (the last one only by SetOption).
enum HarvestOption : int { kGetOnOpen = 0, kCheckInOnClose = 1, kAddWhenInserted = 2, kStatusOnOpen = 3 };

// The modes of CheckInItems.
enum CheckInMode : int { kCheckIn = 0, kReleaseOnly = 3, kAddItems = 4 };

class CHarvestProc {
public:
    explicit CHarvestProc(HarvestUi& ui);
    virtual ~CHarvestProc();
    CHarvestProc(const CHarvestProc&) = delete;
    CHarvestProc& operator=(const CHarvestProc&) = delete;

    HarvestSettings& Settings() { return m_settings; }
    CHarvestInfo& Info() { return m_info; }
    void SetProject(const std::string& name, const std::string& folder);
    const std::string& ProjectFolder() const { return m_projectFolder; }
    const std::string& ProjectName() const { return m_projectName; }
    // The folder the clients are started from (HARVESTHOME).
    void SetHarvestHome(const std::string& folder) { m_harvestHome = folder; }
    const std::string& HarvestHome() const { return m_harvestHome; }
    // The per-user folder of the result files; empty when it cannot be had.
    void SetResultsFolder(const std::string& folder) { m_resultsFolder = folder; }
    const std::string& ResultsFolder() const { return m_resultsFolder; }

    // Item status and view paths.
    int GetItemStatus(const std::string& path);
    int GetItemVersion(const std::string& path);
    Cy_XmlNode FindItemNode(const std::string& path, bool file);
    int IsItemControlled(const std::string& path, std::string& message);
    int HasSignatureFile(const std::string& path, std::string& message);
    // The Harvest view path of a local path ("Repository" and the rest of
    // its folder below "Working Dir"); false for a path outside it.
    bool GetViewPath(const std::string& path, std::string& viewPath);
    static std::string GetFolder(const std::string& path);

    // Client runs.
    int RunTool(const HarvestCommand& line, std::string& output, const std::string& folder = {});
    std::string ReadResultFile();
    int RunQuery(const std::string& sql, std::vector<std::string>& records);
    static int WriteQueryFile(const std::string& path, const std::string& text);
    int CheckLogin();
    // The broker's answer to a login: 1 accepted, 0 refused (its message
    // shown), -1 when haccess cannot be started.
    int TestLogin(const std::string& broker, const std::string& user, const std::string& password);
    void FindRepositoryRoot();
    int64_t GetItemId(int64_t parentId, const std::string& folderName);
    int CheckOutItems(const std::vector<std::string>& items, const std::string& viewPath,
                      const std::string& clientPath, bool update, std::string& output);
    int CheckInItems(const std::vector<std::string>& items, std::string viewPath, const std::string& clientPath,
                     int mode, const std::string& description, std::string& output, bool keep);
    int DeleteVersion(const std::string& path, std::string& output);
    int RenameItem(const std::string& oldPath, const std::string& newPath, std::string& output);
    int CompareWithTrunk(const std::string& path, std::string& output);
    // The local file against its latest checked-in version, fetched as
    // "V_<version>_<name>" beside "Copy_<name>" in the results folder.
    int CompareWithLatest(const std::string& path, std::string& output);
    // One version of an item ("<view path>\\<name>") fetched for browse:
    // into the results folder as "V_<version>_<name>", answering its path,
    // else into localFolder, answering "". "ERROR" when the client cannot
    // run; "" too for a name that is not one name or a version that is
    // not a number.
    std::string FetchVersion(const std::string& itemPath, const std::string& localFolder, bool intoResults,
                             const std::string& version, std::string& output);
    int BuildProjectTree();
    int FillFolderNode(Cy_XmlNode& dir, const std::string& itemId, const std::string& folder, int depth = 0);

    // The core behind the exports.
    int SetProjectInfo(const std::string& install, const std::string& name, const std::string& folder);
    int LoadSettings();
    bool SettingsRead() const { return m_settingsRead; }
    int SaveSettings();
    static std::vector<std::string> OptionNames();
    int SetOption(const CString& name, const CString& value);
    bool Option(int option) const { return m_options[option]; }
    bool ProjectInWorkingDir() const;
    // The enable value of a command for a file's status word.
    bool CommandEnabled(unsigned id, int word, int renamable) const;
    bool ServiceCommandEnabled(unsigned id, const std::string& serviceUrl);
    int RefreshItemStatus(const std::string& path, int* word);
    int DrawStatusIcon(int word, CDC* dc, int left, int top);
    int ExecuteCommand(unsigned id, const std::vector<std::string>& paths);
    int OnProjectOpen();
    int OnProjectClose(const std::vector<std::string>& paths);
    int OnFileNew(const std::string& path);
    int OnFileDelete(const std::string& path);
    int OnFileRename(const std::string& oldPath, const std::string& newPath);
    int NewBrokerConnection();
    int EditProjectInfo();
    int LaunchWorkbench();
    void SetWorkbench(const std::string& path) { m_workbench = path; }
    const std::string& Workbench() const { return m_workbench; }
    int RefreshFromServer(const std::string& path, bool wholeFolder, bool ask, int depth = 0);
    int RemoveItem(const std::string& path, const std::string& description, std::string& output);

    // The command flows over several paths, each with its dialog; paths
    // go to the clients in groups of one folder.
    int RunFlow(unsigned id, const std::vector<std::string>& paths);
    int CheckOut(std::vector<std::string>& paths, std::string& output, bool update);
    int CheckInOrAdd(const std::vector<std::string>& paths, std::string& output, int mode, bool& keep);
    int DeleteVersions(const std::vector<std::string>& paths, std::string& output);
    int RemoveItems(const std::vector<std::string>& paths, std::string& output);
    int ShowHistory(const std::string& path);

    // The one progress notice: made or renamed, centred, shown, focused;
    // the stop flag cleared.
    void ShowProgress(const CString& name);
    void CloseProgress();
    CDlgMessage* Progress() const { return m_progress.get(); }
    bool StopRequested() const { return m_stop; }

    // Whether a local path made from outside text may be used: inside the
    // project folder or "Working Dir", or one of them.
    bool IsOwnPath(const std::string& path) const;
    // A message box through the adaptor's user interface.
    int Message(const std::string& text, const char16_t* caption, unsigned style);

private:
    HarvestField User() const { return UserField(m_settings.user); }
    HarvestField Password() const { return PasswordField(m_settings.password); }
    std::string ResultPath(const char* name) const;
    int RemoveItemRun(const std::string& path, const std::string& description, std::string& output);

    HarvestUi& m_ui;
    bool m_options[4] = {false, false, false, false};
    bool m_settingsRead = false;
    int m_answers[2] = {2, 2};
    std::string m_install;
    std::string m_workbench;
    CBitmap m_strip;
    std::unique_ptr<CDlgMessage> m_progress;
    std::atomic<bool> m_stop{false};
    HarvestSettings m_settings;
    CHarvestInfo m_info;
    std::string m_projectName;
    std::string m_projectFolder;
    std::string m_harvestHome;
    std::string m_resultsFolder;
};

// HARVESTHOME: the machine's environment key, else the process's.
std::string FindHarvestHome();

// One local name: not empty, not "." or "..", no "/" and no NUL.
bool IsOneName(const std::string& name);

}  // namespace lumvcsharvest
