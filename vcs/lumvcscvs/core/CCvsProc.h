// CCvsProc: the CVS adaptor object. The library keeps one (g_pCvsProc, set
// by its constructor); every export and every dialog that needs the
// adaptor reaches it there. It finds cvs, keeps the project information
// and the four options the IDE hands it, decides which commands are
// enabled, reads and draws the status of project files, reacts to file
// events and carries out each command, mostly through the execution
// dialog.
//
// Messages go through the design kit's box with the caption
// "CVS - lumetra studio": an error box (16), a question (33, the action
// goes ahead on OK only) or an information box (64).
#pragma once

#include "core/CvsStatus.h"

#include "vcs/common/run/CommandLine.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/object/CCmdUI.h"
#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

namespace lumcvs {

class CCvsProc;
class CDlgFileChoice;
extern CCvsProc* g_pCvsProc;

inline constexpr const char16_t* kCaption = u"CVS - lumetra studio";

// The diff program's command line from its option: the first "%s" the
// first file, the second "%s" the second (double quotes group words).
bool BuildDiffProgramLine(const CString& pattern, const CString& first, const CString& second,
                          lumvcs::CommandLine& line);

// The option names, in the order GetOptions offers them.
inline constexpr const char16_t* kOptionUpdateOnOpen = u"Update file(s) when opening the project";
inline constexpr const char16_t* kOptionCommitOnClose = u"Commit file(s) when closing the project";
inline constexpr const char16_t* kOptionPromptAdd = u"Prompt to add file when inserted";
inline constexpr const char16_t* kOptionDiffProgram = u"Program used for diff";

// cvs's full path: the folder the registry value HKLM
// "SOFTWARE\CVS\PServer" "InstallPath" names, else PATH; empty when
// neither has it.
CString FindCvs();

// Whether the IDE refreshes the item's status after the command: every
// command but Diff, Editors, History, Annotate and Checkout.
bool NeedsRefresh(UINT id);

class CCvsProc {
public:
    CCvsProc();
    ~CCvsProc();
    CCvsProc(const CCvsProc&) = delete;
    CCvsProc& operator=(const CCvsProc&) = delete;

    int SetProjectInfo(const CString& installFolder, const CString& projectName, const CString& projectFolder);
    int GetOptions(CStringArray* names, CStringArray* types) const;
    int SetOption(const CString& name, const CString& value);
    int UpdateCommandUI(CCmdUI* ui, int status, int removable, int renamable) const;
    int Execute(UINT id, const CStringArray& paths);
    int ProjectOpen();
    int ProjectClose();
    int FileNew(const CString& path);
    int FileDelete(const CString& path);
    int FileRename(const CString& oldPath, const CString& newPath);
    int IsNeedReloadCommand(UINT id) const;
    int DrawStatusIcon(int status, CDC* dc, int left, int top) const;

    int RefreshStatusAll();
    int RefreshStatus(const CString& path, int* status, BOOL bulk);
    // The status run of one file: its name and cvs's output. 1 when it ran
    // and the output holds no "cvs [".
    int RunStatus(const CString& path, CString& name, CString& output);
    // The working ("Working revision:") or repository revision; empty when
    // the status run fails.
    CString GetRevision(const CString& path, BOOL working);
    // The per-user "CVSTempFiles" folder, with a trailing "/"; empty when
    // it cannot be made.
    CString GetTempFolder() const;

    int DoDiff(const CStringArray& files);
    int DoRemove(const CStringArray& files);
    int DoRename(const CString& oldPath, const CString& newPath);
    int DoRevert(const CStringArray& files);
    int DoUpdate(const CStringArray& files);
    int DoCommit(const CStringArray& files);
    int DoAdd(const CStringArray& files);
    int DoCheckout();
    int DoHistory(const CStringArray& files);
    int DoImport();
    // Editors (kind 17) or annotate (kind 5) of the first file, shown in
    // the editors dialog.
    int DoListing(int kind, const CStringArray& files);

    CString m_strInstallFolder;
    CString m_strProjectName;
    CString m_strProjectFolder;
    CString m_strStatusCache;
    CString m_strCvsPath;
    BOOL m_bUpdateOnOpen = FALSE;
    BOOL m_bCommitOnClose = FALSE;
    BOOL m_bPromptAddOnNew = FALSE;
    CString m_strDiffProgram;
    CBitmap m_bmpStatusIcons;
    CString m_strCvsRoot;
    CString m_strWorkFolder;
    CString m_strModule;
    BOOL m_bConflicts = FALSE;

private:
    // The execution dialog of the kind over the files; its result.
    int RunJob(int kind, const CStringArray& files, const CString& folder = CString(),
               const CString& message = CString());
    // The add or commit dialog first; the job over what it hands back.
    int RunChosen(CDlgFileChoice& chooser, int kind, const CStringArray& files, const CString* message);
    // The list without empty entries and those neither in the project
    // folder nor under CVS.
    CStringArray Filter(const CStringArray& paths) const;
    bool Ready() const;
    CvsStatusIndex m_index;
};

}  // namespace lumcvs
