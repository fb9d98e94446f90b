// Status words, the status cache and the enabling of commands
// (CSvnProc.h).
#include "core/CSvnProc.h"

#include "commands/Command.h"

#include "lummfc/object/CCmdUI.h"

#include <string_view>

namespace lumvcssvn {

namespace {

// The line without the blanks, tabs and line ends at its end.
std::u16string_view RightTrimmed(const CString& line)
{
    std::u16string_view text(line.GetString(), size_t(line.GetLength()));
    while (!text.empty() &&
           (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r' || text.back() == u'\n'))
        text.remove_suffix(1);
    return text;
}

// A path field of the project: it starts with the folder's text and stays
// inside the folder once normalised.
bool InProject(const CString& folder, const CString& field)
{
    CString root = folder;
    if (root.GetLength() > 1)
        root.TrimRight(u'/');
    if (root.IsEmpty() || field.Left(root.GetLength()) != root)
        return false;
    // Most fields hold no "." or ".." component and no empty one: they are
    // inside as they stand, without the cost of normalising.
    const std::u16string_view text(field.GetString(), size_t(field.GetLength()));
    bool plain = text.size() == size_t(root.GetLength()) || text[size_t(root.GetLength())] == u'/';
    for (size_t start = size_t(root.GetLength()) + 1; plain && start <= text.size();) {
        size_t end = text.find(u'/', start);
        if (end == std::u16string_view::npos)
            end = text.size();
        const std::u16string_view component = text.substr(start, end - start);
        plain = !component.empty() && component != u"." && component != u"..";
        start = end + 1;
    }
    return plain || IsInsideOrSame(root, field);
}

// Whether the right-trimmed line's path field is exactly the path: the
// line ends with it and a blank stands before it.
bool LineNames(const CString& line, const CString& path)
{
    const std::u16string_view text = RightTrimmed(line);
    const std::u16string_view wanted(path.GetString(), size_t(path.GetLength()));
    return !wanted.empty() && text.size() > wanted.size() && text[text.size() - wanted.size() - 1] == u' ' &&
           text.substr(text.size() - wanted.size()) == wanted;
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
    const std::u16string marker = u" " + Key(folder);
    for (size_t i = 0; i < m_statusCache.size(); ++i) {
        const CString& line = m_statusCache[i];
        const std::u16string_view text = RightTrimmed(line);
        for (size_t at = text.find(marker); at != std::u16string_view::npos; at = text.find(marker, at + 1)) {
            const CString field(std::u16string(text.substr(at + 1)));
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
