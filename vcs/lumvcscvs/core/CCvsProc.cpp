// The CVS adaptor object (CCvsProc.h).
#include "core/CCvsProc.h"

#include "dialogs/CDlgAddFiles.h"
#include "dialogs/CDlgCommit.h"
#include "dialogs/checkout/CDlgCheckout.h"
#include "dialogs/connection/CDlgImport.h"
#include "dialogs/editors/CDlgEditors.h"
#include "dialogs/history/CDlgLog.h"
#include "execute/CDlgExecute.h"
#include "paths/CvsPaths.h"
#include "resources/CvsResources.h"
#include "runner/CvsCommands.h"
#include "runner/CvsRunner.h"

#include "vcs/common/export/ToolProbe.h"
#include "vcs/common/paths/LocalPaths.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <unistd.h>

namespace lumcvs {

// Carries out the CVS commands of the IDE for one project. Execute checks that a command can run,
// filters the paths and hands over to a Do method, which runs cvs directly or through the
// execution dialog in RunJob. Project and file events enter beside it and reach the same Do
// methods. They share the cvs path, root and work folder, which ProjectOpen or DoImport sets and
// ProjectClose empties. RefreshStatusAll must fill the status cache before a bulk RefreshStatus
// can find anything in it.
CCvsProc* g_pCvsProc = nullptr;

namespace {

constexpr UINT kErrorBox = 16;
// The question icon (32) plus the OK and Cancel buttons (1), so callers compare the answer with
// IDOK.
constexpr UINT kQuestion = 33;
constexpr UINT kInformation = 64;

int Box(const CString& text, UINT style)
{
    return MsgBox(nullptr, text, kCaption, style);
}

// Shows cvs's own text as the error message. A run that failed without printing anything shows no
// box.
void ShowOutput(const CString& output)
{
    if (!output.IsEmpty())
        Box(output, kErrorBox);
}

bool IsOneOf(UINT id, std::initializer_list<UINT> ids)
{
    for (UINT one : ids)
        if (one == id)
            return true;
    return false;
}

// The diff program's template as a command line: words split at blanks
// outside double quotes, the first "%s" standing for the file and the
// second for the copy. Each word is one argument; no shell reads it.
bool DiffProgramLine(const CString& pattern, const CString& file, const CString& copy, lumvcs::CommandLine& line)
{
    // The pattern is split before the paths go in, so blanks or quotes inside a path cannot break
    // it into several arguments. For example, tool -t "a b" %s %s gives the five words tool, -t, a
    // b, the file and the copy.
    std::vector<CString> words;
    CString word;
    bool quoted = false;
    // Set once the current word has begun, even if it holds no character yet: a pair of quotes
    // with nothing between them still gives an empty argument, while a run of blanks gives none.
    bool any = false;
    for (int i = 0; i < pattern.GetLength(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'"') {
            quoted = !quoted;
            any = true;
        } else if (c == u' ' && !quoted) {
            if (any)
                words.push_back(word);
            word.Empty();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    // The last word has no blank after it to push it. An unclosed quote also ends here, with the
    // rest of the pattern as one word.
    if (any)
        words.push_back(word);
    if (words.empty())
        return false;
    // Counts replacements over all words together, so both "%s" may stand in one word or in two.
    // With "-l=%s -r=%s" the first word takes the file and raises the count to 1, and the second
    // then takes the copy. Further "%s" stay as they are.
    int used = 0;
    for (CString& one : words) {
        for (int at; used < 2 && (at = one.Find(u"%s")) >= 0; ++used)
            one = one.Left(at) + (used == 0 ? file : copy) + one.Mid(at + 2);
    }
    line = lumvcs::CommandLine(words.front());
    for (size_t i = 1; i < words.size(); ++i)
        line.Add(words[i]);
    return true;
}

// Whether a diff's output shows a changed line: one that starts with "<"
// (the repository's side) or ">" (the working file's; a file with lines
// only added shows no "<").
bool HasDiffLines(const CString& output)
{
    // Looks only at the first character of each line. In "2c2\n< old\n---\n> new" the search
    // passes "2c2", moves to offset 4 and stops there at "<". Empty output gives false.
    for (int start = 0; start < output.GetLength();) {
        if (output[start] == u'<' || output[start] == u'>')
            return true;
        const int end = output.Find(u'\n', start);
        if (end < 0)
            break;
        start = end + 1;
    }
    return false;
}

// One path component: the copy's name never leaves its folder.
CString SafeComponent(CString text)
{
    text.Replace(u"/", u"_");
    return text;
}

// Moves a file, across file systems too.
bool MoveFile(const std::string& from, const std::string& to)
{
    // A rename is tried first because it needs no copying. It fails between file systems, which
    // can happen as the temporary folder and the project may lie on different ones; then the file
    // is copied and the source removed.
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error)
        return true;
    error.clear();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    // The source is still in place here, so a failed copy loses nothing.
    if (error)
        return false;
    return std::filesystem::remove(from, error);
}

}  // namespace

bool NeedsRefresh(UINT id)
{
    return IsOneOf(id, {ID_CVS_UPDATE, ID_CVS_COMMIT, ID_CVS_ADD, ID_CVS_STATUS, ID_CVS_RENAME, ID_CVS_REMOVE,
                        ID_CVS_IMPORT, ID_CVS_EDIT, ID_CVS_UNEDIT, ID_CVS_REVERT});
}

CString FindCvs()
{
    return CString::FromUtf8(lumvcs::ProbeTool(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\CVS\\PServer", u"InstallPath",
                                               lumvcs::ToolValue::Folder, "cvs"));
}

CCvsProc::CCvsProc()
{
    // Published first, so code that looks for the adaptor through the global finds it from here
    // on.
    g_pCvsProc = this;
    m_strCvsPath = FindCvs();
    LoadPngBitmap(m_bmpStatusIcons, IDB_CVS_STATUS);
}

CCvsProc::~CCvsProc()
{
    RemovePasswordFile();
    // Clears the global only while it still points here; if another adaptor has been constructed
    // since, that one stays reachable.
    if (g_pCvsProc == this)
        g_pCvsProc = nullptr;
}

int CCvsProc::SetProjectInfo(const CString& installFolder, const CString& projectName, const CString& projectFolder)
{
    m_strInstallFolder = installFolder;
    m_strProjectName = projectName;
    m_strProjectFolder = projectFolder;
    return 1;
}

int CCvsProc::GetOptions(CStringArray* names, CStringArray* types) const
{
    if (!names || !types)
        return 0;
    // Names and types are parallel lists: each name is added together with its type, and the two
    // must keep the same length and order.
    for (const char16_t* name : {kOptionUpdateOnOpen, kOptionCommitOnClose, kOptionPromptAdd}) {
        names->Add(name);
        types->Add(u"BOOL");
    }
    names->Add(kOptionDiffProgram);
    types->Add(u"FILENAME");
    return 1;
}

int CCvsProc::SetOption(const CString& name, const CString& value)
{
    // Only the word "True", in any case, switches an option on; "1" or "yes" gives FALSE. The diff
    // program takes the value as text instead. An unknown name changes nothing and returns 0.
    const BOOL on = value.CompareNoCase(u"True") == 0 ? TRUE : FALSE;
    if (name.CompareNoCase(kOptionUpdateOnOpen) == 0)
        m_bUpdateOnOpen = on;
    else if (name.CompareNoCase(kOptionCommitOnClose) == 0)
        m_bCommitOnClose = on;
    else if (name.CompareNoCase(kOptionPromptAdd) == 0)
        m_bPromptAddOnNew = on;
    else if (name.CompareNoCase(kOptionDiffProgram) == 0)
        m_strDiffProgram = value;
    else
        return 0;
    return 1;
}

int CCvsProc::UpdateCommandUI(CCmdUI* ui, int status, int removable, int renamable) const
{
    if (!ui)
        return 0;
    const UINT id = ui->m_nID;
    // Checkout is the one command that works without an open project. For the others a 0 leaves
    // the menu item as it was, neither enabled nor disabled.
    if (id != ID_CVS_CHECKOUT && m_strProjectName.IsEmpty())
        return 0;
    const int s = StatusNumber(status);
    // Known means cvs reported a status for the item. Diff, History, Annotate, Rename and Remove
    // need it, since they work on something the repository already has.
    const bool known = s != kStatusNone && s != kStatusUnknown;
    bool on = false;
    if (IsOneOf(id, {ID_CVS_UPDATE, ID_CVS_COMMIT, ID_CVS_ADD, ID_CVS_EDITORS, ID_CVS_STATUS, ID_CVS_EDIT,
                     ID_CVS_UNEDIT}))
        on = IsUnderCvs(m_strProjectFolder) != 0;
    else if (IsOneOf(id, {ID_CVS_DIFF, ID_CVS_HISTORY, ID_CVS_ANNOTATE}))
        on = known;
    else if (id == ID_CVS_RENAME)
        on = known && renamable;
    else if (id == ID_CVS_REMOVE)
        on = known && removable;
    else if (id == ID_CVS_IMPORT)
        on = !IsUnderCvs(m_strProjectFolder);
    else if (id == ID_CVS_REVERT)
        on = removable && (s == kStatusModified || s == kStatusNeedsMerge || s == kStatusConflict);
    else if (id == ID_CVS_CHECKOUT)
        on = true;
    ui->Enable(on ? TRUE : FALSE);
    return 1;
}

int CCvsProc::IsNeedReloadCommand(UINT id) const
{
    // The flag comes from the last update job and stays set until Execute, ProjectOpen or FileNew
    // clears it. Until then each call shows the box and answers 0, whatever the command.
    if (m_bConflicts) {
        Box(u"File had conflicts. You have to resolve it manually.", kErrorBox);
        return 0;
    }
    return IsOneOf(id, {ID_CVS_UPDATE, ID_CVS_EDIT, ID_CVS_UNEDIT, ID_CVS_REVERT}) ? 1 : 0;
}

CStringArray CCvsProc::Filter(const CStringArray& paths) const
{
    CStringArray kept;
    kept.Copy(paths);
    // Runs from the end because RemoveAt moves later entries down; going forward would skip the
    // entry after each removed one.
    for (INT_PTR i = kept.GetSize() - 1; i >= 0; --i) {
        const CString& path = kept[i];
        // An entry stays if its path contains the project folder or if it is under CVS. With no
        // project folder set, only the second test counts.
        if (path.IsEmpty() ||
            ((m_strProjectFolder.IsEmpty() || path.Find(m_strProjectFolder.GetString()) < 0) && !IsUnderCvs(path)))
            kept.RemoveAt(i);
    }
    return kept;
}

bool CCvsProc::Ready() const
{
    // The cvs program, the work folder and the root are what a cvs command line needs. The root
    // and work folder are empty after ProjectClose, so this is false until a project under CVS is
    // opened or imported.
    return !m_strCvsPath.IsEmpty() && !m_strWorkFolder.IsEmpty() && !m_strCvsRoot.IsEmpty();
}

CString CCvsProc::GetTempFolder() const
{
    const std::string folder = lumvcs::AdaptorUserFolder("CVSTempFiles");
    return folder.empty() ? CString() : CString::FromUtf8(folder + "/");
}

int CCvsProc::RunStatus(const CString& path, CString& name, CString& output)
{
    CString folder;
    // The command runs in the file's own folder and names the file without its path.
    if (!SplitPath(path, folder, name))
        return 0;
    const int ran = RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder, StatusLine(m_strCvsPath, m_strCvsRoot, name),
                                  output, nullptr, CString());
    return ran && !HasCvsError(output) ? 1 : 0;
}

int CCvsProc::RefreshStatusAll()
{
    // Emptied before anything can fail, so that a failed refresh leaves no old status behind. The
    // index is filled from the cached text and searched together with it, so the two must change
    // together.
    m_strStatusCache.Empty();
    m_index.Clear();
    if (!Ready())
        return 0;
    CString name;
    CString output;
    CString folder;
    // Runs in the parent of the work folder with that folder as the target, so one cvs run covers
    // the whole tree.
    if (!SplitPath(m_strWorkFolder, folder, name))
        return 0;
    const int ran = RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder, StatusLine(m_strCvsPath, m_strCvsRoot, name),
                                  output, nullptr, CString());
    if (ran && output.Find(u"failed:") < 0) {
        m_strStatusCache = output;
        m_index.Fill(m_strStatusCache);
        return 1;
    }
    ShowOutput(output);
    return 0;
}

int CCvsProc::RefreshStatus(const CString& path, int* status, BOOL bulk)
{
    if (!status)
        return 0;
    // Read-only: this user may not write the file.
    const int low = !path.IsEmpty() && ::access(path.ToUtf8().c_str(), F_OK) == 0 &&
                            ::access(path.ToUtf8().c_str(), W_OK) != 0
                        ? 1
                        : 0;
    *status = low;
    const int slash = path.ReverseFind(u'/');
    if (slash < 0)
        return 0;
    const CString name = path.Mid(slash + 1);
    CString line;
    if (bulk) {
        // The index is asked with a path relative to the work folder. With /w/p as that folder,
        // /w/p/src/a.c becomes src/a.c. The "/" in the comparison keeps a neighbour such as
        // /w/p2/a.c from matching.
        CString relative = path;
        if (!m_strWorkFolder.IsEmpty() && path.Left(m_strWorkFolder.GetLength() + 1) == m_strWorkFolder + u"/")
            relative = path.Mid(m_strWorkFolder.GetLength() + 1);
        if (!m_index.Find(m_strStatusCache, name, relative, line))
            return 0;
    } else {
        if (IsDirectory(path))
            return 0;
        CString runName;
        if (!RunStatus(path, runName, line))
            return 0;
    }
    *status = (ClassifyStatusLine(line, name) << 16) | low;
    return 1;
}

CString CCvsProc::GetRevision(const CString& path, BOOL working)
{
    CString name;
    CString output;
    if (!RunStatus(path, name, output))
        return CString();
    const char16_t* key = working ? u"Working revision:" : u"Repository revision:";
    const int at = output.Find(key);
    if (at < 0)
        return CString();
    int from = at + CString(key).GetLength();
    while (from < output.GetLength() && (output[from] == u' ' || output[from] == u'\t'))
        ++from;
    // The working revision ends at its line end, the repository revision at the "/" that starts
    // the path of the repository file. From "Repository revision:\t1.5\t/cvs/a.c,v" the text taken
    // is "1.5\t", which Trim cuts to "1.5".
    int end = output.Find(working ? u'\n' : u'/', from);
    // The tool puts the working file's date after the revision, past a tab.
    const int tab = working ? output.Find(u'\t', from) : -1;
    if (tab >= 0 && (end < 0 || tab < end))
        end = tab;
    if (end < 0)
        end = output.GetLength();
    CString revision = output.Mid(from, end - from);
    revision.Replace(u" ", u"");
    revision.Trim();
    return revision;
}

int CCvsProc::DrawStatusIcon(int status, CDC* dc, int left, int top) const
{
    if (m_strProjectFolder.IsEmpty() || !dc || !m_bmpStatusIcons.GetSafeHandle())
        return 0;
    const int index = StatusIconIndex(status);
    if (index < 0)
        return 0;
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        return 0;
    // The const_cast is needed because SelectObject takes a non-const bitmap. The old bitmap is
    // selected back before the memory context goes, so that the icon bitmap is free to be selected
    // again at the next draw.
    CBitmap* previous = memory.SelectObject(const_cast<CBitmap*>(&m_bmpStatusIcons));
    // The icons lie side by side, 8 by 8 pixels each, so index 2 starts at x = 16. White is left
    // out, which lets the item's own picture show through around the icon.
    dc->TransparentBlt(left, top + 8, 8, 8, &memory, 8 * index, 0, 8, 8, RGB(255, 255, 255));
    memory.SelectObject(previous);
    return 0;
}

int CCvsProc::Execute(UINT id, const CStringArray& paths)
{
    // A project not yet under CVS has no working folder: importing it is
    // how it gets one.
    if (m_strCvsPath.IsEmpty() || (id == ID_CVS_IMPORT && m_strProjectFolder.IsEmpty()) ||
        (id != ID_CVS_CHECKOUT && id != ID_CVS_IMPORT && m_strWorkFolder.IsEmpty()))
        return 0;
    if (id != ID_CVS_IMPORT && id != ID_CVS_CHECKOUT && (paths.GetSize() == 0 || m_strCvsRoot.IsEmpty()))
        return 0;
    const CStringArray files = Filter(paths);
    // Cleared for every command, so that IsNeedReloadCommand speaks of this command and not of an
    // earlier update.
    m_bConflicts = FALSE;
    switch (id) {
    case ID_CVS_UPDATE:
        return DoUpdate(files);
    case ID_CVS_COMMIT:
        return DoCommit(files);
    case ID_CVS_ADD:
        return DoAdd(files);
    case ID_CVS_DIFF:
        return DoDiff(files);
    case ID_CVS_STATUS:
        // Nothing is run here: NeedsRefresh lists this command, and the refresh that follows reads
        // the status.
        return 1;
    case ID_CVS_REMOVE:
        return DoRemove(files);
    case ID_CVS_EDIT:
    case ID_CVS_UNEDIT:
        return files.GetSize() == 0 ? 0 : RunJob(id == ID_CVS_EDIT ? kJobEdit : kJobUnedit, files);
    case ID_CVS_REVERT:
        return DoRevert(files);
    case ID_CVS_IMPORT:
        return DoImport();
    case ID_CVS_EDITORS:
        return DoListing(kEditorsKind, files);
    case ID_CVS_ANNOTATE:
        return DoListing(kAnnotateKind, files);
    case ID_CVS_CHECKOUT:
        return DoCheckout();
    case ID_CVS_HISTORY:
        return DoHistory(files);
    default:
        return 0;
    }
}

int CCvsProc::RunJob(int kind, const CStringArray& files, const CString& folder, const CString& message)
{
    CDlgExecute dialog;
    dialog.m_nKind = kind;
    dialog.m_strCvsPath = m_strCvsPath;
    dialog.m_strCvsRoot = m_strCvsRoot;
    dialog.m_strFolder = folder;
    dialog.m_strMessage = message;
    dialog.m_arrFiles.Copy(files);
    dialog.DoModal();
    // Only an update can set the conflict flag; other jobs leave it as it is.
    if (kind == kJobUpdate)
        m_bConflicts = dialog.m_bConflicts;
    return dialog.m_nResult;
}

// The message is passed as a pointer because the user types it while the chooser is open; it must
// be read after DoModal. The job gets the files the chooser hands back, which may be fewer than
// those passed in.
int CCvsProc::RunChosen(CDlgFileChoice& chooser, int kind, const CStringArray& files, const CString* message)
{
    chooser.m_arrFiles.Copy(files);
    chooser.m_strCvsRoot = m_strCvsRoot;
    chooser.m_strFolder = m_strProjectFolder;
    if (chooser.DoModal() != IDOK || chooser.m_arrFiles.GetSize() == 0)
        return 0;
    return RunJob(kind, chooser.m_arrFiles, m_strWorkFolder, message ? *message : CString());
}

int CCvsProc::DoImport()
{
    CDlgImport dialog;
    dialog.m_strModule = m_strProjectName;
    dialog.m_strCvsPath = m_strCvsPath;
    dialog.m_strWorkFolder = m_strProjectFolder;
    if (dialog.DoModal() != IDOK)
        return 0;
    // Taken over before the job runs, because the job reads them. They stay set whatever the job's
    // result.
    m_strCvsRoot = dialog.m_strCvsRoot;
    m_strModule = dialog.m_strModule;
    m_strWorkFolder = m_strProjectFolder;
    RemoveTrailingBackslash(m_strWorkFolder);
    CDlgExecute job;
    job.m_nKind = kJobImport;
    job.m_strCvsPath = m_strCvsPath;
    job.m_strCvsRoot = m_strCvsRoot;
    job.m_strModule = m_strModule;
    job.m_strFolder = m_strWorkFolder;
    job.DoModal();
    return job.m_nResult;
}

bool BuildDiffProgramLine(const CString& pattern, const CString& first, const CString& second,
                          lumvcs::CommandLine& line)
{
    return DiffProgramLine(pattern, first, second, line);
}

int CCvsProc::DoHistory(const CStringArray& files)
{
    CString folder;
    CString name;
    if (files.GetSize() == 0 || !SplitPath(files[0], folder, name))
        return 0;
    CString output;
    // The log is fetched before the dialog opens, so a failed run shows cvs's message and no empty
    // window.
    if (!RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder, LogLine(m_strCvsPath, m_strCvsRoot, name), output,
                       nullptr, CString()) ||
        HasCvsError(output)) {
        ShowOutput(output);
        return 0;
    }
    CDlgLog dialog(*this);
    dialog.m_strLog = output;
    dialog.m_strFile = files[0];
    dialog.m_strCvsRoot = m_strCvsRoot;
    dialog.m_strCvsPath = m_strCvsPath;
    dialog.m_strDiffProgram = m_strDiffProgram;
    dialog.DoModal();
    return 0;
}

int CCvsProc::DoCheckout()
{
    CDlgCheckout dialog;
    dialog.m_strCvsPath = m_strCvsPath;
    dialog.m_strWorkFolder = m_strWorkFolder;
    dialog.m_strCvsRoot = m_strCvsRoot;
    if (dialog.DoModal() != IDOK)
        return 0;
    CDlgExecute job;
    job.m_nKind = kJobCheckout;
    job.m_strCvsPath = m_strCvsPath;
    job.m_strCvsRoot = dialog.m_strCvsRoot;
    job.m_strFolder = dialog.m_strWorkFolder;
    job.m_strModule = dialog.m_strModule;
    job.m_strTargetFolder = dialog.m_strTargetFolder;
    job.DoModal();
    // The project is not this command's business: nothing to reload.
    return 0;
}

int CCvsProc::DoListing(int kind, const CStringArray& files)
{
    CString folder;
    CString name;
    if (files.GetSize() == 0 || !SplitPath(files[0], folder, name))
        return 0;
    // Editors of several files asks for the whole folder.
    const CString target = kind == kEditorsKind && files.GetSize() > 1 ? CString() : name;
    const CommandLine line = kind == kEditorsKind ? EditorsLine(m_strCvsPath, m_strCvsRoot, target)
                                                  : AnnotateLine(m_strCvsPath, m_strCvsRoot, target);
    CString output;
    if (!RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder, line, output, nullptr, CString()) ||
        HasCvsError(output)) {
        ShowOutput(output);
        return 0;
    }
    CDlgEditors dialog;
    dialog.m_nKind = kind;
    dialog.m_strOutput = output;
    dialog.m_strFile = files[0];
    dialog.DoModal();
    return dialog.m_nResult;
}

int CCvsProc::DoUpdate(const CStringArray& files)
{
    return RunJob(kJobUpdate, files);
}

int CCvsProc::DoCommit(const CStringArray& files)
{
    CDlgCommit chooser;
    return RunChosen(chooser, kJobCommit, files, &chooser.m_strMessage);
}

int CCvsProc::DoAdd(const CStringArray& files)
{
    CDlgAddFiles chooser;
    return RunChosen(chooser, kJobAdd, files, nullptr);
}

int CCvsProc::DoRemove(const CStringArray& files)
{
    if (files.GetSize() == 0)
        return 0;
    CString name;
    CString output;
    // Only the first file is checked: if its status run fails or cvs does not know it, nothing is
    // asked and nothing removed.
    if (!RunStatus(files[0], name, output) || output.Find(u"Status: Unknown") >= 0)
        return 0;
    CString question;
    // One file is named by itself. For several the folder of the first is shown: /p/src/a.c gives
    // "/p/src".
    question.Format(u"Are you sure you want to remove '%s'?",
                    files.GetSize() == 1 ? name : files[0].Left(files[0].ReverseFind(u'/')));
    return Box(question, kQuestion) == IDOK ? RunJob(kJobRemove, files) : 0;
}

int CCvsProc::DoRename(const CString& oldPath, const CString& newPath)
{
    CString oldFolder;
    CString oldName;
    CString newFolder;
    CString newName;
    if (!SplitPath(oldPath, oldFolder, oldName) || !SplitPath(newPath, newFolder, newName))
        return 0;
    // A rename stays within one folder; a path to another folder is refused before the user is
    // asked.
    if (oldFolder.CompareNoCase(newFolder.GetString()) != 0)
        return 0;
    CString question;
    question.Format(u"Are you sure you want to CVS Rename '%s' to '%s'?", oldName, newName);
    if (Box(question, kQuestion) != IDOK)
        return 0;
    // The rename job takes exactly two entries, the old path first.
    CStringArray both;
    both.Add(oldPath);
    both.Add(newPath);
    return RunJob(kJobRename, both);
}

int CCvsProc::DoRevert(const CStringArray& files)
{
    if (files.GetSize() == 0)
        return 0;
    CString folder;
    CString name;
    if (!SplitPath(files[0], folder, name))
        return 0;
    // The edits are moved aside, not deleted: a failed update puts them back.
    const CString temporary = GetTempFolder();
    if (temporary.IsEmpty())
        return 0;
    const std::string kept = (temporary + SafeComponent(u"Revert_" + name)).ToUtf8();
    const std::string file = files[0].ToUtf8();
    // The file has to be gone before the update: cvs would merge into an edited file and keep the
    // edits, but fetches a missing one afresh.
    if (!MoveFile(file, kept))
        return 0;
    CString output;
    const int ran = RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder, UpdateLine(m_strCvsPath, m_strCvsRoot, name),
                                  output, nullptr, CString());
    if (ran && !HasCvsError(output)) {
        std::error_code ignored;
        std::filesystem::remove(kept, ignored);
        return 1;
    }
    std::error_code ignored;
    // Clears whatever the failed update may have left at this path, then brings the edited file
    // back.
    std::filesystem::remove(file, ignored);
    MoveFile(kept, file);
    ShowOutput(output);
    return 0;
}

int CCvsProc::DoDiff(const CStringArray& files)
{
    if (m_strDiffProgram.IsEmpty()) {
        Box(u"You have to select the program for diff!", kErrorBox);
        return 0;
    }
    if (files.GetSize() == 0)
        return 0;
    const CString file = files[0];
    const CString revision = GetRevision(file, FALSE);
    CString folder;
    CString name;
    const CString temporary = GetTempFolder();
    // A file the repository has no revision of has nothing to compare with.
    if (revision.IsEmpty() || !SplitPath(file, folder, name) || temporary.IsEmpty())
        return 0;
    // The revision in the name keeps copies of different revisions apart: revision 1.5 of a.c
    // becomes Diff_1.5_a.c.
    const CString copy = temporary + SafeComponent(u"Diff_" + revision + u"_" + name);
    CString output;
    const int fetched =
        RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder, FetchRevisionLine(m_strCvsPath, m_strCvsRoot, revision, name),
                      output, nullptr, copy);
    // Every way out below calls this, so no fetched copy stays in the temporary folder.
    auto dropCopy = [&] {
        std::error_code ignored;
        std::filesystem::remove(copy.ToUtf8(), ignored);
    };
    if (!fetched || HasCvsError(output)) {
        dropCopy();
        ShowOutput(output);
        return 0;
    }
    // cvs compares first, and the user's diff program starts only if there are changed lines to
    // show.
    const int compared = RunCommandLine(DiffLine(m_strCvsPath, m_strCvsRoot, revision, name), FALSE, output, folder,
                                        nullptr, CString());
    if (!HasDiffLines(output)) {
        dropCopy();
        Box(u"The files are identical!", kInformation);
        return compared;
    }
    lumvcs::CommandLine program(u"");
    int result = 0;
    if (DiffProgramLine(m_strDiffProgram, file, copy, program))
        result = RunCommandLine(program, TRUE, output, folder, nullptr, CString());
    dropCopy();
    return result;
}

int CCvsProc::ProjectOpen()
{
    if (IsUnderCvs(m_strProjectFolder)) {
        CString root;
        CString module;
        if (ReadCvsInfo(m_strProjectFolder, root, module)) {
            m_strCvsRoot = root;
            m_strModule = module;
        }
        // Set even if ReadCvsInfo failed; Ready then still says no as long as the root is empty.
        m_strWorkFolder = m_strProjectFolder;
        RemoveTrailingBackslash(m_strWorkFolder);
    }
    if (!m_bUpdateOnOpen)
        return 1;
    CStringArray one;
    one.Add(m_strProjectFolder);
    const CStringArray files = Filter(one);
    if (!Ready() || files.GetSize() == 0)
        return 0;
    // This path does not go through Execute, so the flag is cleared here.
    m_bConflicts = FALSE;
    return DoUpdate(files);
}

int CCvsProc::ProjectClose()
{
    int result = 1;
    // The commit comes before the members are emptied, because Filter, Ready and the job read
    // them. The result is 1 when no commit is wanted, and 0 when one is wanted but there is
    // nothing to commit or the project is not ready.
    if (m_bCommitOnClose) {
        result = 0;
        CStringArray one;
        one.Add(m_strProjectFolder);
        const CStringArray files = Filter(one);
        if (Ready() && files.GetSize() > 0)
            result = DoCommit(files);
    }
    m_strInstallFolder.Empty();
    m_strProjectName.Empty();
    m_strProjectFolder.Empty();
    m_strCvsRoot.Empty();
    m_strModule.Empty();
    m_strWorkFolder.Empty();
    return result;
}

int CCvsProc::FileNew(const CString& path)
{
    // With the option off there is nothing to do, which counts as success.
    if (!m_bPromptAddOnNew)
        return 1;
    if (!Ready())
        return 0;
    CStringArray one;
    one.Add(path);
    const CStringArray files = Filter(one);
    m_bConflicts = FALSE;
    return files.GetSize() > 0 ? DoAdd(files) : 0;
}

int CCvsProc::FileDelete(const CString& path)
{
    if (path.IsEmpty())
        return 0;
    CStringArray one;
    one.Add(path);
    // The question and the status check in DoRemove decide whether the file is removed from CVS;
    // no option switches this off.
    return DoRemove(one);
}

int CCvsProc::FileRename(const CString& oldPath, const CString& newPath)
{
    if (oldPath.IsEmpty() || newPath.IsEmpty())
        return 0;
    return DoRename(oldPath, newPath);
}

}  // namespace lumcvs
