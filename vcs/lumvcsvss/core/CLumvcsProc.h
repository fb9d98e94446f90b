// CLumvcsProc: the SourceSafe adaptor object. The library keeps one
// (g_pLumvcsProc, set by its constructor); every export reaches it there.
// It holds the login and the open automation database, the project's
// information and options, and maps local paths to SourceSafe paths
// ("$/...") through the user's working folders.
//
// Connection states:
//   1. no database object (initially, after a failed open, after the
//      project's files were closed);
//   2. a database object held: EnsureConnected takes it as open;
//   3. connected: a login and the working-folder registration succeeded
//      once; never cleared.
// While login declined is set (the user cancelled the login dialog),
// EnsureConnected fails at once; ProjectClose, command 39015 and
// ChangeDatabase clear it.
#pragma once

#include "automation/SsAutomation.h"
#include "dialogs/CLoginList.h"

#include "lummfc/gdi/CBitmap.h"
#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"

#include <functional>

class CAdaptorRegKey;

namespace lumvss {

class CLumvcsProc;
extern CLumvcsProc* g_pLumvcsProc;

inline constexpr const char16_t* kCaption = u"SourceSafe - lumetra studio";
inline constexpr const char16_t* kSettingsKey = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio";
inline constexpr const char16_t* kSettingsSubKey = u"SourceSafe";

// The option names, in the order GetOptions offers them.
inline constexpr const char16_t* kOptionGetOnOpen = u"Get Last Version everything when opening a project";
inline constexpr const char16_t* kOptionCheckInOnClose = u"Check in everything when closing a project";
inline constexpr const char16_t* kOptionCheckOutOnOpen = u"Checked-in item behavior On file open check out automatically";
inline constexpr const char16_t* kOptionNoAutoLogin =
    u"Don't automatically login, If you have record the last SourceSafe connect";
inline constexpr const char16_t* kOptionDiffProgram = u"Program used for diff";

// What an operation's selection dialog is given and hands back: the
// paths offered (checked) and, after OK, those left checked, the comment
// and the dialog's check box.
struct VssSelection {
    int command = 0;  // the operation's command id
    CStringArray paths;
    CString comment;
    int checkBox = 0;
};

class CLumvcsProc final {
public:
    // Runs the login dialog with the preselected remembered login; on OK
    // the dialog has opened the database (OpenDatabase) and set the user
    // name, password and database path. Answers IDOK or IDCANCEL.
    using LoginRunner = std::function<int(CLumvcsProc& adaptor, int preselection)>;
    // Runs an operation's selection dialog; answers IDOK or IDCANCEL.
    using SelectionRunner = std::function<int(VssSelection& selection)>;

    CLumvcsProc();
    ~CLumvcsProc();
    CLumvcsProc(const CLumvcsProc&) = delete;
    CLumvcsProc& operator=(const CLumvcsProc&) = delete;

    // The twenty virtual operations, in the order of their slots: callers
    // that hold the object reach them by position.
    //
    // Whether the path is an item of the database (IsItem).
    virtual int CheckItem(const CString& path, void* unused);
    virtual int StoreProjectInfo(const CString& installFolder, const CString& projectName,
                                 const CString& projectFolder);
    // Starts the SourceSafe explorer, "ssexp" in the folder of the
    // machine's "SCCServerPath", unwaited; 1 when that path was found.
    virtual int RunExplorer();
    // Gives the database object up; 1.
    virtual int DropDatabase();
    virtual int GetLatest(CStringArray& paths, CString& message);
    // The status records of the paths that are items, in order: local and
    // SourceSafe path, "File" or "Project", checked out "True" or "False",
    // then the action, comment, date, label, label comment, user and number
    // of the newest version (ListCheckInStates: of the newest one checked
    // in or created; an item without one gets no record). Fields the
    // database does not answer read "?". 1 when the list was made.
    virtual int ListItemStates(void* unused, CStringArray& paths);
    virtual int ListCheckInStates(void* unused, CStringArray& paths);
    virtual int CheckOut(CStringArray& paths, CString& message);
    virtual int CheckIn(CStringArray& paths, CString& message, int quiet);
    virtual int UndoCheckOut(CStringArray& paths, CString& message);
    // Adds the paths that are no items yet (in project mode the project's
    // control file as well, written first) and are in the project, as the
    // selection confirms them; the check box asks for a check-out after
    // adding. The paths become those added. 1 when the adding ran.
    virtual int AddToSourceControl(CStringArray& paths, CString& message, int* checkOutAfterAdd, int projectMode);
    virtual int RemoveFromSourceControl(CStringArray& paths, CString& message);
    // The history of the list's first path: its options, then the history
    // dialog over the item's versions; the dialog's error text goes to the
    // message. 1 when the history ran; 0 when not connected, outside the
    // project, no item of the database or cancelled.
    virtual int ShowHistory(CStringArray& paths, CString& message);
    // Shows the differences of an item's local file from its latest
    // version, fetched into the scratch folder, in the user's diff program;
    // "The files are identical" when there are none.
    virtual int ShowDifference(const CString& path, CString& message);
    virtual int IsCheckedOutToMe(const CString& path);
    virtual int NeedsCheckOut(const CString& path);
    virtual int IsUnderControl(const CString& path);
    virtual int IsItem(const CString& path, void* unused);
    virtual int GetLocalFileState(const CString& path, int unused);
    virtual int ChangeDatabase();

    // The project of a local folder, found or made with its missing
    // parents; the error text goes to the message.
    int AddProjectPath(const CString& folder, ComRef<IVSSItem>& project, CString& message);
    // Starts the diff program with the two paths for its "%s"s.
    int RunDiffProgram(const CString& first, const CString& second);

    // The status word of a project file: 0 (word unchanged) before a login.
    int RefreshStatus(const CString& path, uint32_t* statusWord);
    int Execute(int command, CStringArray& paths);
    // Renames the item of the old path to the new path's name; 0 only when
    // a path holds no folder, no database is open or the old path has no
    // SourceSafe path.
    int FileRename(const CString& oldPath, const CString& newPath);

    // The project and file events.
    int ProjectOpen();
    int ProjectClose();
    int ProjectCloseWithList(const CStringArray& paths);
    int FileOpen(const CString& path);
    int FileDelete(const CString& path);
    int RefreshStatusAll();
    // Whether a file named as the path's last part lies anywhere under the
    // folder.
    static int FindFileInFolder(const CString& folder, const CString& path);

    int GetOptions(CStringArray* names, CStringArray* kinds) const;
    int SetOption(const CString& name, const CString& value);

    int EnsureConnected();
    int LoadLoginSettings();
    int SaveLoginSettings();
    // Opens the database with the login and keeps it (the login dialog's
    // OK); on failure holds none.
    int Login(const CString& userName, const CString& password, const CString& databasePath, CString& error);

    CString LocalToSsPath(const CString& localPath);
    int SsPathFromWorkingFolders(const CString& localPath, CString& ssPath);
    int SetWorkingFolder(const CString& folder);
    static CString MakeProjectSsPath(const CString& projectFolder);
    static void RemoveDuplicates(CStringArray& paths);

    CString ControlFilePath() const;
    int HasControlFile() const;
    int WriteControlFile();

    const CString& ExplorerPath() const { return m_explorerPath; }
    // The key's "SCCServerPath", or empty.
    static CString ReadServerPath(CAdaptorRegKey& key);

    // The status icon of a status word: its cell of the status strip,
    // reduced to 8x8, at (left, top + 8); nothing while not connected or
    // for a code outside 0 to 4. Answers 0.
    int DrawStatusIcon(int word, CDC* dc, int left, int top);

    void SetLoginRunner(LoginRunner runner) { m_runLogin = std::move(runner); }
    void SetSelectionRunner(SelectionRunner runner) { m_runSelection = std::move(runner); }
    // Runs a selection dialog; IDCANCEL without one.
    int RunSelection(VssSelection& selection) { return m_runSelection ? m_runSelection(selection) : IDCANCEL; }

    // Retrieves the item (or one version of it) into the file of that name
    // in the scratch folder: the path Get handed back, or empty when Get
    // failed. A name that is not one file name, or a path handed back
    // outside the scratch folder, is refused with a warning (refused set).
    CString FetchToScratch(IVSSItem& item, const CString& name, bool* refused);

    // The history options, kept for the adaptor's life.
    int IncludeLabels() const { return m_includeLabels; }
    int LabelsOnly() const { return m_labelsOnly; }
    void SetLabelOptions(int includeLabels, int labelsOnly)
    {
        m_includeLabels = includeLabels;
        m_labelsOnly = labelsOnly;
    }

    // State the exports, the dialogs and the tests read.
    IVSSDatabase* Database() const { return m_database.Get(); }
    int IsConnected() const { return m_connected; }
    int IsLoginDeclined() const { return m_loginDeclined; }
    void ClearLoginDeclined() { m_loginDeclined = 0; }
    const CLoginList& RememberedLogins() const { return m_logins; }
    int RememberedLoginIndex() const { return m_rememberedLogin; }
    const CString& UserName() const { return m_userName; }
    const CString& DatabasePath() const { return m_databasePath; }
    const CString& AuxPath() const { return m_auxPath; }
    const CString& WorkingFolderRoot() const { return m_workingRoot; }
    const CString& ProjectSsPath() const { return m_projectSsPath; }
    const CString& ScratchFolder() const { return m_scratchFolder; }
    const CString& DiffProgram() const { return m_diffProgram; }
    int Option(int id) const;
    int ControlFileExists() const { return m_controlFileExists; }
    int ProjectUnderControl() const { return m_projectUnderControl; }
    void SetProjectFlags(int controlFileExists, int underControl)
    {
        m_controlFileExists = controlFileExists;
        m_projectUnderControl = underControl;
    }

private:
    // What SaveLoginSettings records, to tell whether it changed since.
    CString SavedLoginState() const;
    // The working-folder root and the project's SourceSafe path, from the
    // project folder.
    void TakeProjectPaths();
    // The user's "ss.ini" beside the open database's srcsafe.ini; empty
    // when the database does not answer.
    CString UserSettingsFile();
    // The item of a local path (0 without a connection, a SourceSafe path
    // or an item).
    int LookUpItem(const CString& path, ComRef<IVSSItem>& item);
    // Inside the working-folder root after normalisation, and a file of
    // its name exists under it.
    int IsInProject(const CString& path) const;
    // The course the list operations share: filter the list from its end,
    // run the selection dialog, then call the server for each path left
    // checked; a failing call is reported and the others go on. Answers
    // -1 when the filtered list is empty and the operation stops there.
    struct ListCourse {
        int command = 0;
        bool stopWhenEmpty = false;
        bool keepDialogList = false;  // the list stays as the dialog returned it
        std::function<bool(const CString& path)> keep;
        std::function<HRESULT(IVSSItem& item, const CString& path, BSTR comment, CString& message)> call;
    };
    int RunListCourse(const ListCourse& course, CStringArray& paths, CString& message, const CString& comment);
    CString CheckOutComment(const CString& path);
    int ListStates(CStringArray& paths, bool lastCheckIn);

    int m_loginDeclined = 0;
    CString m_databasePath;
    CString m_userName;
    CString m_password;
    CString m_workingRoot;
    int m_rememberedLogin = -1;
    CString m_auxPath;
    CString m_explorerPath;
    CString m_scratchFolder;
    int m_includeLabels = 1;
    int m_labelsOnly = 0;
    CString m_installFolder;
    CString m_projectName;
    CString m_projectFolder;
    int m_connected = 0;
    CBitmap m_statusStrip;
    CString m_projectSsPath;
    int m_getOnOpen = 0;
    int m_checkInOnClose = 0;
    int m_checkOutOnOpen = 0;
    int m_noAutoLogin = 0;
    CString m_diffProgram;
    CLoginList m_logins;
    CString m_savedLogin;  // SavedLoginState when last saved
    int m_controlFileExists = 0;
    int m_projectUnderControl = 0;
    ComRef<IVSSDatabase> m_database;
    LoginRunner m_runLogin;
    SelectionRunner m_runSelection;
};

// The key "Dir (<host>)" under which ss.ini keeps a working folder on this
// computer; empty when the host name cannot be had.
CString WorkingFolderKey();

}  // namespace lumvss
