// The execution dialog's jobs (CvsJob.h).
#include "execute/CvsJob.h"

#include "paths/CvsPaths.h"

#include "vcs/common/text/CTokenizer.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace lumcvs {

namespace {

const char16_t* const kVerbs[kVerbCount] = {
    u"cvsabout",        u"add",           u"cvsaddignore",  u"cvsaddignoreext", u"cvsaddrecursive",
    u"cvsannotate",     u"cvsapplypatch", u"cvsbranch",     u"checkout",        u"cvscommand",
    u"commit",          u"diff",          u"edit",          u"cvseditexclusive", u"cvsget",
    u"cvshelp",         u"cvshistory",    u"cvslisteditors", u"cvslog",         u"import",
    u"cvsmakepatch",    u"cvsmerge",      u"cvsmergeconflicts", u"cvsprefs",    u"cvsrebuildicons",
    u"refreshstatus",   u"cvsrelease",    u"remove",        u"rename",          u"cvsresolveconflicts",
    u"cvsrestore",      u"cvsrevisiongraph", u"cvssaveas",  u"cvstag",          u"unedit",
    u"update",          u"cvsupdateclean", u"cvsupdatedialog", u"cvsurl",       u"cvsview",
    u"cvsweblog",       u"",
};

bool Failed(const CString& output)
{
    return HasCvsError(output) || output.Find(u"failed:") >= 0;
}

CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind(u'/');
    return slash < 0 ? CString() : path.Left(slash);
}

CString NameOf(const CString& path)
{
    return path.Mid(path.ReverseFind(u'/') + 1);
}

}  // namespace

CString JobVerb(int kind)
{
    return kind >= 0 && kind < kVerbCount ? CString(kVerbs[kind]) : CString();
}

CString JobTitle(int kind)
{
    CString verb = JobVerb(kind == kJobUpdateRevision ? kJobUpdate : kind);
    verb.MakeUpper();
    CString title;
    title.Format(u"CVS %s - lumetra studio", verb);
    return title;
}

std::vector<CString> OutputRows(const CString& text)
{
    std::vector<CString> rows;
    if (text.IsEmpty())
        return rows;
    CTokenizer lines(text, u"\n");
    while (lines.HasMoreTokens()) {
        CString line = lines.NextToken();
        line.Trim();
        if (line.IsEmpty()) {
            rows.push_back(line);
            continue;
        }
        for (int at = 0; at < line.GetLength(); at += kRowLength)
            rows.push_back(line.Mid(at, kRowLength));
    }
    return rows;
}

int CvsJob::RunStep(const CommandLine& line, const CString& folder, CString& output, CvsOutputSink& out)
{
    CString header;
    header.Format(u"\n%s:\n%s\n\n", folder, line.DisplayText());
    out.AppendOutput(header, kGrey);
    m_nResult = RunCvsCommand(m_strCvsPath, m_strCvsRoot, folder, line, output, &out, CString(), m_pCancel);
    if (m_nResult == 1 && !Failed(output)) {
        out.AppendOutput(u"\nCompleted... Success!\n", kGrey);
    } else {
        out.AppendOutput(u"\nCompleted... Fail!\n", kRed);
        m_nResult = 0;
    }
    return m_nResult;
}

bool CvsJob::SplitFirst(bool folderRule, CString& folder, CString& name) const
{
    if (m_arrFiles.GetSize() == 0 || !SplitPath(m_arrFiles[0], folder, name))
        return false;
    if (folderRule && m_arrFiles.GetSize() > 1) {
        const CString whole = folder;
        return SplitPath(whole, folder, name) != 0;
    }
    return true;
}

void CvsJob::Run(CvsOutputSink& out)
{
    switch (m_nKind) {
    case kJobAdd:
        m_nResult = Add(out);
        break;
    case kJobCheckout: {
        CString output;
        RunStep(CheckoutLine(m_strCvsPath, m_strCvsRoot, m_strModule, m_strTargetFolder), m_strFolder, output, out);
        break;
    }
    case kJobCommit:
        m_nResult = Commit(out);
        break;
    case kJobEdit:
        m_nResult = OneName(out, true, &EditLine);
        break;
    case kJobUnedit:
        m_nResult = OneName(out, true, &UneditLine);
        break;
    case kJobUpdate:
        m_nResult = Update(out);
        break;
    case kJobUpdateRevision:
        m_nResult = UpdateRevision(out);
        break;
    case kJobImport:
        m_nResult = Import(out);
        break;
    case kJobRemove:
        m_nResult = Remove(out);
        break;
    case kJobRename:
        m_nResult = Rename(out);
        break;
    default:
        break;
    }
}

int CvsJob::Add(CvsOutputSink& out)
{
    // Each folder once, in the order its first file comes.
    CStringArray folders;
    for (INT_PTR i = 0; i < m_arrFiles.GetSize(); ++i) {
        CString entry = m_arrFiles[i];
        if (entry.IsEmpty())
            continue;
        RemoveTrailingBackslash(entry);
        if (!IsDirectory(entry))
            entry = FolderOf(entry);
        bool listed = false;
        for (INT_PTR f = 0; f < folders.GetSize() && !listed; ++f)
            listed = folders[f] == entry;
        if (!listed)
            folders.Add(entry);
    }
    int result = 0;
    for (INT_PTR f = 0; f < folders.GetSize() && !Cancelled(); ++f)
        result = AddFilesOf(folders[f], out);
    return result;
}

int CvsJob::AddFilesOf(const CString& folder, CvsOutputSink& out)
{
    if (!IsUnderCvs(folder) && !AddFolder(folder, out))
        return 0;
    m_strFolder = folder;
    CStringArray names;
    for (INT_PTR i = 0; i < m_arrFiles.GetSize(); ++i)
        if (FolderOf(m_arrFiles[i]).CompareNoCase(folder.GetString()) == 0)
            names.Add(NameOf(m_arrFiles[i]));
    CString output;
    return RunStep(AddFilesLine(m_strCvsPath, m_strCvsRoot, names), folder, output, out);
}

int CvsJob::AddFolder(const CString& path, CvsOutputSink& out)
{
    CString parent;
    CString name;
    if (!SplitPath(path, parent, name))
        return 0;
    if (!IsUnderCvs(parent) && !AddFolder(parent, out))
        return 0;
    CString output;
    return RunStep(AddNameLine(m_strCvsPath, m_strCvsRoot, name), parent, output, out);
}

int CvsJob::Commit(CvsOutputSink& out)
{
    CString output;
    return RunStep(CommitLine(m_strCvsPath, m_strCvsRoot, m_strMessage, m_arrFiles, m_strFolder), m_strFolder,
                   output, out);
}

int CvsJob::OneName(CvsOutputSink& out, bool folderRule,
                    CommandLine (*make)(const CString&, const CString&, const CString&))
{
    CString folder;
    CString name;
    if (!SplitFirst(folderRule, folder, name))
        return 0;
    CString output;
    return RunStep(make(m_strCvsPath, m_strCvsRoot, name), folder, output, out);
}

int CvsJob::Update(CvsOutputSink& out)
{
    m_bConflicts = FALSE;
    CString folder;
    CString name;
    if (!SplitFirst(true, folder, name))
        return 0;
    CString output;
    const int result = RunStep(UpdateLine(m_strCvsPath, m_strCvsRoot, name), folder, output, out);
    if (output.Find(u"conflicts found in") >= 0)
        m_bConflicts = TRUE;
    return result;
}

int CvsJob::UpdateRevision(CvsOutputSink& out)
{
    CString folder;
    CString name;
    if (!SplitFirst(false, folder, name))
        return 0;
    CString output;
    const int result =
        RunStep(UpdateRevisionLine(m_strCvsPath, m_strCvsRoot, m_strRevision, name), folder, output, out);
    if (result && !HasCvsError(output))
        out.AppendOutput(u"\nNotice : If this file have been opended, \t\t\t\t\t\t you have to refresh this file "
                         u"manually.",
                         kBlue);
    return result;
}

int CvsJob::Import(CvsOutputSink& out)
{
    RemoveTrailingBackslash(m_strFolder);
    const CString failed = u"Faild to create for temprory directory!";
    // The first free "CVSTempFiles<n>" in the project folder.
    CString temporary;
    for (int n = 0;; ++n) {
        temporary.Format(u"%s/CVSTempFiles%d", m_strFolder, n);
        if (::mkdir(temporary.ToUtf8().c_str(), 0700) == 0)
            break;
        if (errno != EEXIST) {
            out.AppendOutput(failed, kRed);
            return 0;
        }
    }
    const CString moduleFolder = temporary + u"/" + m_strModule;
    if (::mkdir(moduleFolder.ToUtf8().c_str(), 0700) != 0) {
        ::rmdir(temporary.ToUtf8().c_str());
        out.AppendOutput(failed, kRed);
        return 0;
    }
    CString output;
    const int imported = RunStep(ImportLine(m_strCvsPath, m_strCvsRoot, m_strModule), moduleFolder, output, out);
    ::rmdir(moduleFolder.ToUtf8().c_str());
    ::rmdir(temporary.ToUtf8().c_str());
    if (!imported || HasCvsError(output))
        return 0;
    CString parent;
    CString name;
    if (!SplitPath(m_strFolder, parent, name))
        return 0;
    const int result =
        RunStep(ImportCheckoutLine(m_strCvsPath, m_strCvsRoot, name, m_strModule), parent, output, out);
    if (result)
        out.AppendOutput(u"\nNotice : The top-level folder of project has now been created in CVS\n\t\t\t\t\t\t\t To "
                         u"add files and subfolders, invoke the CVS Add command.",
                         kBlue);
    return result;
}

int CvsJob::Remove(CvsOutputSink& out)
{
    CString folder;
    CString name;
    if (!SplitFirst(false, folder, name))
        return 0;
    m_strFolder = folder;
    Commit(out);
    if (Cancelled())
        return 0;
    CStringArray names;
    for (INT_PTR i = 0; i < m_arrFiles.GetSize(); ++i)
        names.Add(NameOf(m_arrFiles[i]));
    CString output;
    int result = RunStep(RemoveLine(m_strCvsPath, m_strCvsRoot, names), m_strFolder, output, out);
    if (result && output.Find(u"nothing known") < 0)
        result = RunStep(RemovedCommitLine(m_strCvsPath, m_strCvsRoot, names), m_strFolder, output, out);
    return result;
}

int CvsJob::Rename(CvsOutputSink& out)
{
    if (m_arrFiles.GetSize() < 2)
        return 0;
    CString oldFolder;
    CString oldName;
    CString newFolder;
    CString newName;
    if (!SplitPath(m_arrFiles[0], oldFolder, oldName) || !SplitPath(m_arrFiles[1], newFolder, newName))
        return 0;
    CString output;
    if (!RunStep(RemoveNameLine(m_strCvsPath, m_strCvsRoot, oldName), oldFolder, output, out))
        return 0;
    if (!RunStep(AddNameLine(m_strCvsPath, m_strCvsRoot, newName), newFolder, output, out))
        return 0;
    return RunStep(RenamedCommitLine(m_strCvsPath, m_strCvsRoot, oldName, newName), newFolder, output, out);
}

}  // namespace lumcvs
