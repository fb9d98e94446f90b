// File events, the dispatch of the menu's commands and the diff with a
// revision (CSvnProc.h).
#include "core/CSvnProc.h"

#include "commands/Command.h"

#include <dirent.h>
#include <optional>
#include <fnmatch.h>
#include <sys/stat.h>

namespace lumvcssvn {

namespace {

// The diff program's line: words split at blanks, double quotes keeping a
// word whole; the first "%s" becomes the first file, the second "%s" the
// second. Each word is one argument.
std::optional<lumvcs::CommandLine> DiffLine(const CString& program, const CString& first, const CString& second)
{
    std::vector<CString> words;
    CString word;
    bool quoted = false;
    // Tells a started word from none: a run of blanks yields no empty words, while an empty pair
    // of quotes still yields one.
    bool inWord = false;
    // Runs one step past the last character so that the final word is stored like the others, even
    // when a quote was left open.
    for (int i = 0; i <= program.GetLength(); ++i) {
        const char16_t c = program.GetAt(i);
        if (i == program.GetLength() || (!quoted && (c == u' ' || c == u'\t'))) {
            if (inWord)
                words.push_back(word);
            word.Empty();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == u'"')
            quoted = !quoted;
        else
            word += CString(std::u16string(1, c));
    }
    // Filling comes after the split, so a file path with blanks stays one argument. The count runs
    // across the words: in "diff -u %s %s" word 2 gets the first file and word 3 the second, and a
    // further "%s" would stay as written.
    int filled = 0;
    for (CString& one : words) {
        for (int at; filled < 2 && (at = one.Find(u"%s")) >= 0; ++filled)
            one = one.Left(at) + (filled == 0 ? first : second) + one.Mid(at + 2);
    }
    // A program text of blanks alone passes DiffFile's empty test but gives no words, so there is
    // nothing to start.
    if (words.empty())
        return std::nullopt;
    lumvcs::CommandLine line(words[0]);
    for (size_t i = 1; i < words.size(); ++i)
        line.AddQuoted(words[i]);
    return line;
}

// The number a text starts with; 0 without one.
int LeadingNumber(const CString& text)
{
    int value = 0;
    // No digit is taken once value has reached 100000000, so the result is at most 999999999 and
    // fits an int. "412 ann" gives 412.
    for (int i = 0; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9' && value < 100000000; ++i)
        value = value * 10 + (text[i] - u'0');
    return value;
}

}  // namespace

// Any failure of svn info counts as not under source control.
int CSvnProc::IsUnderSourceControl(const CString& path)
{
    InfoCommand info(m_session);
    info.SetTarget(path);
    return info.Run();
}

int CSvnProc::FileEdit(const CString& path, int status)
{
    if (!m_active)
        return 0;
    // The low 16 bits are the lock code, and only 0 (not locked) leads to the lock dialog. A file
    // locked by anyone, or with the unknown code 0xFFFF of a bulk refresh, returns 1 without
    // asking.
    if (!m_lockOnEdit || (unsigned(status) & 0xFFFFu) != 0)
        return 1;
    return LockFiles({path});
}

int CSvnProc::FileNew(const CString& path)
{
    if (!m_active)
        return 0;
    // The outcome of adding is ignored: a user who declines still gets 1, since the new file
    // itself is fine.
    if (m_promptToAdd)
        AddFiles({path});
    return 1;
}

int CSvnProc::FileDelete(const CString& path)
{
    if (!m_active)
        return 0;
    return DeletePath(path);
}

int CSvnProc::FileRename(const CString& oldPath, const CString& newPath)
{
    if (!m_active)
        return 0;
    return RenameFile(oldPath, newPath);
}

// Records the rename as a delete and an add, run directly without a dialog. If the delete fails,
// the add is not tried. The new path must already exist on disk, because svn add takes only
// existing items.
int CSvnProc::RenameFile(const CString& oldPath, const CString& newPath)
{
    DeleteCommand remove(m_session);
    remove.SetTarget(oldPath);
    if (!remove.Run(false, false, false))
        return 0;
    AddCommand add(m_session);
    add.SetTarget(newPath);
    return add.Run();
}

int CSvnProc::Execute(UINT id, const std::vector<CString>& paths)
{
    if (!EnsureLogin())
        return 0;
    // Commands that take paths are refused on an empty list here, which is what makes the
    // paths.front() calls below valid.
    const bool takesPaths = id != kIdCleanUp && id != kIdRefresh && id != kIdBrowser;
    if (takesPaths && paths.empty())
        return 0;
    switch (id) {
    case kIdUpdate:
        return UpdateFiles(paths);
    case kIdCommit:
        return CommitFiles(paths, 0);
    case kIdGetLock:
        return LockFiles(paths);
    case kIdReleaseLock:
        return UnlockFiles(paths);
    case kIdAdd:
        return AddFiles(paths);
    case kIdDelete:
        // Delete, log and diff work on the first path only; the rest of the selection is ignored.
        return DeletePath(paths.front());
    case kIdShowLog:
        m_dialogs->ShowLog(paths.front());
        return 1;
    case kIdDiff:
        return DiffFile(paths.front(), CString(), CString());
    case kIdRefresh:
        return 1;
    case kIdBrowser:
        if (!EnsureLogin())
            return 0;
        m_dialogs->Browse(m_repositoryRoot);
        return 1;
    case kIdRevert:
        return RevertFiles(paths);
    case kIdUpdateServices:
        return UpdateServices(paths);
    default:
        return 0;
    }
}

int CSvnProc::UpdateFiles(const std::vector<CString>& paths)
{
    ProgressInputs inputs;
    inputs.operation = kOpUpdate;
    inputs.paths = paths;
    return RunProgress(inputs);
}

int CSvnProc::UpdateServices(const std::vector<CString>& urls)
{
    ProgressInputs inputs;
    inputs.operation = kOpUpdateFolders;
    inputs.paths = urls;
    return RunProgress(inputs);
}

int CSvnProc::CommitFiles(const std::vector<CString>& paths, int closing)
{
    if (paths.empty())
        return 0;
    PathsAnswer answer;
    // A commit releases locks unless told otherwise, so the dialog starts with "keep" set when the
    // first path is locked by the user logged in (code 1). Only that first path is asked about,
    // and the value is read back from the answer afterwards.
    answer.keepLocks = GetLockState(paths.front()) == 1;
    // From here on the answer's paths count, not the caller's, so the dialog can narrow the list;
    // an empty one ends like a cancel.
    if (m_dialogs->Commit(paths, closing, answer) != IDOK || answer.paths.empty())
        return 0;
    ProgressInputs inputs;
    inputs.operation = kOpCommit;
    inputs.paths = answer.paths;
    inputs.message = answer.message;
    inputs.keepLocks = answer.keepLocks;
    return RunProgress(inputs);
}

// Cancelling returns 0, and FileEdit passes that on to its caller as the result of the edit event.
int CSvnProc::LockFiles(const std::vector<CString>& paths)
{
    PathsAnswer answer;
    if (m_dialogs->Lock(paths, answer) != IDOK || answer.paths.empty())
        return 0;
    ProgressInputs inputs;
    inputs.operation = kOpLock;
    inputs.paths = answer.paths;
    inputs.message = answer.message;
    return RunProgress(inputs);
}

int CSvnProc::UnlockFiles(const std::vector<CString>& paths)
{
    PathsAnswer answer;
    if (m_dialogs->Unlock(paths, answer) != IDOK || answer.paths.empty())
        return 0;
    ProgressInputs inputs;
    inputs.operation = kOpUnlock;
    inputs.paths = answer.paths;
    return RunProgress(inputs);
}

int CSvnProc::AddFiles(const std::vector<CString>& paths)
{
    PathsAnswer answer;
    if (m_dialogs->Add(paths, answer) != IDOK || answer.paths.empty())
        return 0;
    ProgressInputs inputs;
    inputs.operation = kOpAdd;
    inputs.paths = answer.paths;
    return RunProgress(inputs);
}

int CSvnProc::DeletePath(const CString& path)
{
    PathsAnswer answer;
    // The path to delete is the one in the answer, which must be present and not empty; further
    // paths in it are ignored.
    if (m_dialogs->Delete(path, answer) != IDOK || answer.paths.empty() || answer.paths.front().IsEmpty())
        return 0;
    ProgressInputs inputs;
    inputs.operation = kOpDelete;
    inputs.paths = {answer.paths.front()};
    inputs.keepLocal = answer.keepLocal;
    return RunProgress(inputs);
}

int CSvnProc::RevertFiles(const std::vector<CString>& paths)
{
    PathsAnswer answer;
    if (m_dialogs->Revert(paths, answer) != IDOK || answer.paths.empty())
        return 0;
    ProgressInputs inputs;
    inputs.operation = kOpRevert;
    inputs.paths = answer.paths;
    return RunProgress(inputs);
}

// The copies of revisions are made in the working copy beside the file
// and deleted again on every way out, the diff program's failure
// included.
int CSvnProc::DiffFile(const CString& path, CString revision1, const CString& revision2)
{
    if (m_diffProgram.IsEmpty()) {
        Message(u"You have to select the application for diff!", MB_OK | MB_ICONERROR);
        return 0;
    }
    // The status decides below which revision to compare with; a file whose status is unknown ends
    // the diff without a message.
    const int s = GetStatusCode(path);
    if (s == kStatusUnknown)
        return 0;
    ListCommand list(m_session);
    list.SetTarget(path);
    // The login in use is passed explicitly because this form of Run also takes the verbose
    // switch, and a verbose listing begins with the revision of the last change.
    if (!list.Run(m_session.userName, m_session.password, true)) {
        Message(u"Fail to find the file revision.\n\"" + path + u"\"", MB_OK | MB_ICONERROR);
        return 0;
    }
    CString listed = list.GetOutput();
    // svn pads the revision column on the left, and LeadingNumber would read 0 from a leading
    // blank.
    listed.Trim();
    const int lastChanged = LeadingNumber(listed);

    const int slash = path.ReverseFind(u'/');
    const CString folder = path.Left(slash);
    const CString name = path.Mid(slash + 1);
    CString first;
    if (revision1.IsEmpty()) {
        first = folder + u"/Diff_" + name;
        // A changed file is compared with the newest revision. An unchanged one would show no
        // difference from its own last change, so it is compared with the revision before: 7 gives
        // 6, while 1, or an unread 0, gives 1.
        if (s != kStatusNormal)
            revision1 = u"HEAD";
        else
            revision1.Format(u"%d", lastChanged >= 2 ? lastChanged - 1 : 1);
    } else {
        first = folder + u"/R" + revision1 + u"_" + name;
    }
    std::vector<CString> copies;
    // Makes one copy and notes it in copies only on success, so that removeCopies does not try to
    // delete a file that was never made. No message is passed, as a copy into the working copy
    // commits nothing.
    auto copyTo = [&](const CString& revision, const CString& copy) {
        CopyCommand command(m_session);
        command.SetTarget(path);
        command.SetArgument(copy);
        const int done = command.Run(revision, false, false);
        if (done)
            copies.push_back(copy);
        else
            Message(command.GetOutput(), MB_OK | MB_ICONERROR);
        return done;
    };
    auto removeCopies = [&](int result) {
        for (const CString& copy : copies) {
            DeleteCommand remove(m_session);
            remove.SetTarget(copy);
            // The copy is scheduled for addition, and svn refuses to delete such a file without
            // force. A failed delete turns the whole result into 0, even if the diff program was
            // started.
            if (!remove.Run(false, true, false)) {
                Message(u"Fail to delete the temporary file.\n\"" + copy + u"\"", MB_OK | MB_ICONERROR);
                return 0;
            }
        }
        return result;
    };
    if (!copyTo(revision1, first))
        return removeCopies(0);
    // Without a second revision the working file itself is the second side; it is not in copies
    // and so is not deleted.
    CString second = path;
    if (!revision2.IsEmpty()) {
        second = folder + u"/R" + revision2 + u"_" + name;
        if (!copyTo(revision2, second))
            return removeCopies(0);
    }
    int started = 0;
    if (const std::optional<lumvcs::CommandLine> line = DiffLine(m_diffProgram, first, second)) {
        CString output;
        started = RunCommandLine(*line, CString(), 1, output);
    }
    return removeCopies(started ? 1 : 0);
}

int CSvnProc::CountFilesInFolder(const CString& folder, const CString& pattern)
{
    const std::string path = folder.ToUtf8();
    // An empty folder means the current directory.
    DIR* listing = ::opendir(path.empty() ? "." : path.c_str());
    if (!listing)
        return -1;
    // "*.*" matches every name, a dot or not, as the adaptor's callers mean it.
    const std::string glob = pattern == u"*.*" ? std::string("*") : pattern.ToUtf8();
    int count = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        // With flags 0 the wildcards also match names that begin with a dot, so "." and ".." have
        // to be left out by hand.
        if (name == "." || name == ".." || ::fnmatch(glob.c_str(), name.c_str(), 0) != 0)
            continue;
        struct stat info {};
        // Adds a slash only where one is missing: "src" and "src/" both give "src/a.js", and an
        // empty folder gives the bare name, which fits the "." opened above.
        const std::string full = path + (path.empty() || path.back() == '/' ? "" : "/") + name;
        // lstat does not follow links, so a symbolic link to a file is not counted.
        if (::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ++count;
    }
    ::closedir(listing);
    return count;
}

}  // namespace lumvcssvn
