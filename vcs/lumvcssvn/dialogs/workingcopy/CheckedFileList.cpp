// The checked file lists' rows and their sources (CheckedFileList.h).
#include "dialogs/workingcopy/CheckedFileList.h"

#include "commands/Command.h"

#include <filesystem>
#include <system_error>

namespace lumvcssvn {

namespace {

// The path with its links resolved as far as it exists.
CString Resolved(const CString& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path.ToUtf8(), error);
    return error ? path : CString::FromUtf8(resolved.string());
}

CString FileName(const CString& path)
{
    return path.Mid(path.ReverseFind(u'/') + 1);
}

bool IsFolder(const CString& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path.ToUtf8(), error);
}

// The full paths of a folder's plain status lines; none when it fails.
// An external's line ("X") and what the client prints after its heading
// for the externals belong to other working copies, which neither the
// project's add nor its commit reach.
std::vector<CString> FolderStatusPaths(const SvnSession& session, const CString& folder)
{
    std::vector<CString> paths;
    StatusCommand status(session);
    status.SetTarget(folder);
    if (!status.Run(false, false))
        return paths;
    for (const CString& line : status.GetLines()) {
        if (line.Find(u"Performing status on external item") == 0)
            break;
        if (!line.IsEmpty() && line[0] == u'X')
            continue;
        const CString path = StatusLinePath(line);
        if (!path.IsEmpty())
            paths.push_back(path);
    }
    return paths;
}

}  // namespace

bool CheckedFileList::Add(const CString& fullPath, std::vector<CString> columns)
{
    if (!IsInsideOrSame(m_projectFolder, fullPath) || fullPath.GetLength() <= m_projectFolder.GetLength() + 1)
        return false;
    if (!IsInsideOrSame(Resolved(m_projectFolder), Resolved(fullPath)))
        return false;
    m_rows.push_back({fullPath.Mid(m_projectFolder.GetLength() + 1), std::move(columns), true});
    return true;
}

void CheckedFileList::SetChecked(int row, bool checked)
{
    if (row >= 0 && row < int(m_rows.size()))
        m_rows[size_t(row)].checked = checked;
}

int CheckedFileList::CheckedCount() const
{
    int count = 0;
    for (const FileRow& row : m_rows)
        count += row.checked ? 1 : 0;
    return count;
}

SelectAllState CheckedFileList::Summary() const
{
    const int checked = CheckedCount();
    if (checked == 0)
        return m_rows.empty() ? kAllChecked : kNoneChecked;
    return checked == int(m_rows.size()) ? kAllChecked : kSomeChecked;
}

SelectAllState CheckedFileList::ClickSelectAll(int newState)
{
    const bool check = newState == kAllChecked;
    for (FileRow& row : m_rows)
        row.checked = check;
    return check ? kAllChecked : kNoneChecked;
}

CString CheckedFileList::Counter() const
{
    CString text;
    text.Format(u"%d files selected, %d files total", CheckedCount(), int(m_rows.size()));
    return text;
}

std::vector<CString> CheckedFileList::CheckedPaths() const
{
    std::vector<CString> paths;
    for (const FileRow& row : m_rows) {
        if (row.checked)
            paths.push_back(m_projectFolder + u"/" + row.text);
    }
    return paths;
}

CString StatusLinePath(const CString& line)
{
    if (line.GetLength() < 9 || line[7] != u' ' || line[8] != u'/')
        return {};
    CString path = line.Mid(8);
    path.TrimRight(u"\r\n");
    return path;
}

CString ExtensionWithDot(const CString& path)
{
    return CString::FromUtf8(std::filesystem::path(path.ToUtf8()).extension().string());
}

CString ExtensionWithoutDot(const CString& path)
{
    const CString name = FileName(path);
    const int dot = name.ReverseFind(u'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

void FillAddRows(CheckedFileList& list, const SvnSession& session, const std::vector<CString>& paths)
{
    for (const CString& path : paths) {
        if (!IsFolder(path)) {
            list.Add(path, {ExtensionWithoutDot(path)});
            continue;
        }
        for (const CString& line : FolderStatusPaths(session, path))
            list.Add(line, {ExtensionWithDot(line)});
    }
}

void FillCommitRows(CheckedFileList& list, const SvnSession& session, const std::vector<CString>& paths)
{
    std::vector<CString> files;
    for (const CString& path : paths) {
        if (!IsFolder(path)) {
            files.push_back(path);
            continue;
        }
        for (const CString& line : FolderStatusPaths(session, path))
            files.push_back(line);
    }
    for (const CString& file : files) {
        StatusCommand status(session);
        status.SetTarget(file);
        if (!status.Run(true, false))
            continue;
        InfoCommand info(session);
        info.SetTarget(file);
        if (!info.Run() || status.code == kStatusNormal)
            continue;
        list.Add(file, {ExtensionWithoutDot(file), status.codeText, info.fields.lockOwner});
    }
}

void FillLockRows(CheckedFileList& list, const SvnSession& session, const std::vector<CString>& paths)
{
    for (const CString& path : paths) {
        InfoCommand info(session);
        info.SetTarget(path);
        if (info.Run())
            list.Add(path, {ExtensionWithoutDot(path), info.fields.lockOwner});
    }
}

void FillUnlockRows(CheckedFileList& list, const std::vector<CString>& paths)
{
    for (const CString& path : paths)
        list.Add(path, {});
}

void FillRevertRows(CheckedFileList& list, const SvnSession& session, const std::vector<CString>& paths)
{
    for (const CString& path : paths) {
        StatusCommand status(session);
        status.SetTarget(path);
        if (!status.Run(true, false))
            continue;
        if (status.code == kStatusAdded || status.code == kStatusDeleted || status.code == kStatusModified)
            list.Add(path, {status.codeText});
    }
}

}  // namespace lumvcssvn
