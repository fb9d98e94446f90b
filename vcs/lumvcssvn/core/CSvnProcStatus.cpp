// Status words, the status cache and the enabling of commands
// (CSvnProc.h).
#include "core/CSvnProc.h"

#include "commands/Command.h"

#include "lummfc/object/CCmdUI.h"

#include <filesystem>

namespace lumvcssvn {

namespace {

CString Normalised(const CString& path)
{
    CString normal = CString::FromUtf8(std::filesystem::path(path.ToUtf8()).lexically_normal().string());
    if (normal.GetLength() > 1)
        normal.TrimRight(u'/');
    return normal;
}

bool InsideOrSame(const CString& folder, const CString& path)
{
    const CString root = Normalised(folder);
    const CString normal = Normalised(path);
    return !root.IsEmpty() && (normal == root || normal.Left(root.GetLength() + 1) == root + u"/");
}

// A path field of the project: it starts with the folder's text and stays
// inside the folder once normalised.
bool InProject(const CString& folder, const CString& field)
{
    CString root = folder;
    if (root.GetLength() > 1)
        root.TrimRight(u'/');
    return !root.IsEmpty() && field.Left(root.GetLength()) == root && InsideOrSame(root, field);
}

// Whether the right-trimmed line's path field is exactly the path: the
// line ends with it and a blank stands before it.
bool LineNames(const CString& line, const CString& path)
{
    CString text = line;
    text.TrimRight();
    const int start = text.GetLength() - path.GetLength();
    return !path.IsEmpty() && start > 0 && text.GetAt(start - 1) == u' ' && text.Mid(start) == path;
}

// The whole text, NULs included.
std::u16string Key(const CString& text)
{
    return std::u16string(text.GetString(), size_t(text.GetLength()));
}

int BulkWord(const CString& line)
{
    return int((unsigned(StatusCodeOfLetter(line.GetAt(0))) << 16) | 0xFFFFu);
}

}  // namespace

int CSvnProc::GetStatusCode(const CString& path)
{
    StatusCommand status(m_session);
    status.SetTarget(path);
    return status.Run() ? status.code : kStatusUnknown;
}

int CSvnProc::GetLockState(const CString& path)
{
    InfoCommand info(m_session);
    info.SetTarget(path);
    if (!info.Run())
        return -1;
    if (info.fields.lockOwner.IsEmpty())
        return 0;
    return info.fields.lockOwner.CompareNoCase(m_session.userName.GetString()) == 0 ? 1 : 2;
}

int CSvnProc::RefreshStatus(const CString& path, int* status, int bulk)
{
    if (!m_active || !status)
        return 0;
    if (bulk)
        *status = BulkStatus(path);
    else
        *status = int((unsigned(GetStatusCode(path)) << 16) | (unsigned(GetLockState(path)) & 0xFFFFu));
    return 1;
}

int CSvnProc::RefreshStatusAll()
{
    if (!m_active)
        return 0;
    StatusCommand status(m_session);
    status.SetTrimLines(0);
    status.SetTarget(m_projectFolder);
    if (status.Run())
        SetStatusCache(status.GetLines());
    return 0;
}

// A line's path field may be any text after a blank that starts with the
// project folder and runs to the line's end (a line may hold the folder
// more than once); fields that leave the project folder are not indexed.
// The first line of a path wins, as in a scan.
void CSvnProc::SetStatusCache(std::vector<CString> lines)
{
    m_statusCache = std::move(lines);
    m_cacheIndex.clear();
    CString folder = m_projectFolder;
    if (folder.GetLength() > 1)
        folder.TrimRight(u'/');
    if (folder.IsEmpty())
        return;
    const CString marker = u" " + folder;
    for (size_t i = 0; i < m_statusCache.size(); ++i) {
        CString line = m_statusCache[i];
        line.TrimRight();
        for (int at = line.Find(marker.GetString()); at >= 0; at = line.Find(marker.GetString(), at + 1)) {
            const CString field = line.Mid(at + 1);
            if (InProject(folder, field))
                m_cacheIndex.emplace(Key(field), i);
        }
    }
}

int CSvnProc::BulkStatus(const CString& path) const
{
    const auto found = m_cacheIndex.find(Key(path));
    return found == m_cacheIndex.end() ? int(0xFFFFFFFFu) : BulkWord(m_statusCache[found->second]);
}

int CSvnProc::BulkStatusByScan(const CString& path) const
{
    if (!InProject(m_projectFolder, path))
        return int(0xFFFFFFFFu);
    for (const CString& line : m_statusCache)
        if (LineNames(line, path))
            return BulkWord(line);
    return int(0xFFFFFFFFu);
}

bool CSvnProc::IsCommandEnabled(UINT id, int status, int statusKnown, int renamable, int project) const
{
    if (!m_active)
        return id == kIdBrowser;
    const int s = statusKnown ? int((unsigned(status) >> 16) & 0xFFFFu) : -1;
    const int k = statusKnown ? int(unsigned(status) & 0xFFFFu) : -1;
    switch (id) {
    case kIdUpdate:
    case kIdUpdateServices:
        return s == 0 || s == 3 || project == 1;
    case kIdCommit:
        return project == 1 || ((s == 1 || s == 2 || s == 3) && (k == 0 || k == 1));
    case kIdGetLock:
    case kIdRefresh:
    case kIdBrowser:
        return true;
    case kIdReleaseLock:
        return k == 1;
    case kIdAdd:
        return s == 8;
    case kIdDelete:
        return s == 0 || s == 3;
    case kIdRename:
        return s != -1 && renamable != 0;
    case kIdShowLog:
    case kIdDiff:
        return s != -1 && s != 8;
    case kIdRevert:
        return s == 1 || s == 2 || s == 3;
    case kIdResolved:
        return s == 5;
    default:
        return false;
    }
}

int CSvnProc::UpdateCommandUI(CCmdUI* ui, int status, int statusKnown, int /*removable*/, int renamable,
                              int project)
{
    if (!ui)
        return 0;
    ui->Enable(IsCommandEnabled(ui->m_nID, status, statusKnown, renamable, project) ? TRUE : FALSE);
    return 1;
}

int CSvnProc::UpdateServiceCommandUI(CCmdUI* ui)
{
    if (!ui)
        return 0;
    const UINT id = ui->m_nID;
    bool on = id == kIdBrowser;
    if (m_active)
        on = on || id == kIdUpdate || id == kIdCommit || id == kIdAdd || id == kIdRefresh || id == kIdUpdateServices;
    ui->Enable(on ? TRUE : FALSE);
    return 1;
}

}  // namespace lumvcssvn
