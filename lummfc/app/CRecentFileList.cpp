// The recent-file list and the shortening of its paths for the menu.
#include "lummfc/app/CRecentFileList.h"

#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/PathCompare.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/WinMenu.h"
#include "platform/debug/DebugOutput.h"

#include <algorithm>
#include <string>

namespace {

bool IsSeparator(char16_t c)
{
    return c == u'\\' || c == u'/';
}

std::u16string Decimal(int value)
{
    std::u16string text;
    const std::string digits = std::to_string(value);
    text.assign(digits.begin(), digits.end());
    return text;
}

}  // namespace

CRecentFileList::CRecentFileList(UINT start, const char16_t* section, const char16_t* entryFormat, int size,
                                 int maxDisplayLength)
    : m_nSize(std::clamp(size, 1, kMaxSize)),
      m_arrNames(static_cast<size_t>(m_nSize)),
      m_strSectionName(section),
      m_strEntryFormat(entryFormat),
      m_nStart(start),
      m_nMaxDisplayLength(maxDisplayLength)
{
}

bool CRecentFileList::InRange(int index, const char* what) const
{
    if (index >= 0 && index < m_nSize)
        return true;
    const std::string note = std::string("CRecentFileList::") + what + ": index " + std::to_string(index) +
                             " is outside the list of " + std::to_string(m_nSize) + "; nothing done\n";
    plat::OutputDebugStringA(note.c_str());
    return false;
}

CString& CRecentFileList::operator[](int index)
{
    if (InRange(index, "operator[]"))
        return m_arrNames[static_cast<size_t>(index)];
    static thread_local CString scratch;
    scratch.Empty();
    return scratch;
}

int CRecentFileList::GetCount() const
{
    return static_cast<int>(std::count_if(m_arrNames.begin(), m_arrNames.end(),
                                          [](const CString& name) { return !name.IsEmpty(); }));
}

void CRecentFileList::Add(const char16_t* pathName)
{
    const std::u16string_view path(pathName ? pathName : u"");
    if (path.empty())
        return;
    // The listed one (or the oldest) leaves its place; the rest move down.
    size_t at = m_arrNames.size() - 1;
    for (size_t i = 0; i < m_arrNames.size(); ++i)
        if (AfxComparePath(m_arrNames[i].str(), path)) {
            at = i;
            break;
        }
    for (size_t i = at; i > 0; --i)
        m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = CString(path);
}

void CRecentFileList::Remove(int index)
{
    if (!InRange(index, "Remove"))
        return;
    m_arrNames.erase(m_arrNames.begin() + index);
    m_arrNames.emplace_back();
}

CString CRecentFileList::EntryName(int index) const
{
    // The format's first %d takes the number; a format without one gets it
    // at the end, so that no two entries share a name.
    std::u16string name = m_strEntryFormat.str();
    const size_t at = name.find(u"%d");
    if (at == std::u16string::npos)
        name += Decimal(index + 1);
    else
        name.replace(at, 2, Decimal(index + 1));
    return CString(std::move(name));
}

void CRecentFileList::ReadList(const CAppProfile& profile)
{
    std::vector<CString> read;
    for (int i = 0; i < m_nSize; ++i) {
        CString path = profile.GetProfileString(m_strSectionName, EntryName(i), u"");
        if (path.IsEmpty())
            continue;
        const bool listed = std::any_of(read.begin(), read.end(), [&](const CString& other) {
            return AfxComparePath(other.str(), path.str());
        });
        if (!listed)
            read.push_back(std::move(path));
    }
    read.resize(static_cast<size_t>(m_nSize));
    m_arrNames = std::move(read);
}

void CRecentFileList::WriteList(CAppProfile& profile) const
{
    // Each entry is set in place (an entry that holds its path already
    // writes nothing) and those past the list are removed, so no entry of
    // a longer list, even one of a larger size, is left.
    int written = 0;
    for (const CString& name : m_arrNames)
        if (!name.IsEmpty())
            profile.WriteProfileString(m_strSectionName, EntryName(written++), name);
    for (int i = written; i < kMaxSize; ++i)
        profile.WriteProfileString(m_strSectionName, EntryName(i), nullptr);
}

BOOL CRecentFileList::GetDisplayName(CString& name, int index, const char16_t* currentDir, int currentDirLength,
                                     BOOL atLeastName) const
{
    name.Empty();
    if (index < 0 || index >= m_nSize || m_arrNames[static_cast<size_t>(index)].IsEmpty())
        return FALSE;
    std::u16string path = m_arrNames[static_cast<size_t>(index)].str();
    // A file of the current folder is named by its name alone.
    if (currentDir && currentDirLength > 0 && static_cast<size_t>(currentDirLength) < path.size()) {
        const std::u16string_view folder(currentDir, static_cast<size_t>(currentDirLength));
        const std::u16string_view rest = std::u16string_view(path).substr(folder.size());
        const bool inFolder = AfxComparePath(std::u16string_view(path).substr(0, folder.size()), folder) &&
                              (IsSeparator(folder.back()) || IsSeparator(rest.front()));
        if (inFolder) {
            std::u16string_view relative = IsSeparator(rest.front()) ? rest.substr(1) : rest;
            if (std::none_of(relative.begin(), relative.end(), IsSeparator))
                path = std::u16string(relative);
        }
    }
    name = AfxAbbreviateName(CString(path), m_nMaxDisplayLength, atLeastName);
    return TRUE;
}

CString AfxAbbreviateName(const CString& path, int maxLength, BOOL atLeastName)
{
    const std::u16string& text = path.str();
    if (maxLength <= 0 || static_cast<int>(text.size()) <= maxLength)
        return path;
    const size_t lastSeparator = text.find_last_of(u"\\/");
    const std::u16string fileName = lastSeparator == std::u16string::npos ? text : text.substr(lastSeparator + 1);
    if (static_cast<int>(fileName.size()) >= maxLength || lastSeparator == std::u16string::npos)
        return atLeastName ? CString(fileName) : CString();
    // The root: a leading separator with the first name ("/home",
    // "\\server"), or a drive with its separator ("c:\").
    size_t rootEnd = text.find_first_of(u"\\/", IsSeparator(text[0]) ? 1 : 0);
    if (rootEnd == std::u16string::npos || rootEnd >= lastSeparator)
        return atLeastName ? CString(fileName) : CString();
    const std::u16string root = text.substr(0, rootEnd + 1);
    const std::u16string ellipsis = u"...";
    // Trailing names are added while the whole still fits.
    size_t tailStart = lastSeparator;
    while (tailStart > rootEnd) {
        const size_t previous = text.find_last_of(u"\\/", tailStart - 1);
        if (previous == std::u16string::npos || previous <= rootEnd)
            break;
        const size_t length = root.size() + ellipsis.size() + (text.size() - previous);
        if (static_cast<int>(length) > maxLength)
            break;
        tailStart = previous;
    }
    const std::u16string shortened = root + ellipsis + text.substr(tailStart);
    if (static_cast<int>(shortened.size()) <= maxLength)
        return CString(shortened);
    return atLeastName ? CString(fileName) : CString();
}

// ---- the application's profile and menu ----

void CRecentFileList::ReadList()
{
    if (CWinApp* app = AfxGetApp())
        ReadList(*app);
}

void CRecentFileList::WriteList()
{
    if (CWinApp* app = AfxGetApp())
        WriteList(*app);
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    HMENU menu = pCmdUI->m_hMenu;
    const int count = GetCount();
    if (!menu) {
        // Not a menu (a bar's button): the newest path names it.
        pCmdUI->Enable(count > 0);
        return;
    }
    const UINT first = ID_FILE_MRU_FILE1 + m_nStart;
    if (m_strOriginal.IsEmpty()) {
        char16_t text[256] = {};
        ::GetMenuStringW(menu, pCmdUI->m_nIndex, text, 256, MF_BYPOSITION);
        m_strOriginal = text;
    }
    // The list's items go, then come back as the list stands: "&1 name"
    // from the item's place on, or the original text, disabled, when the
    // list is empty.
    for (int i = 0; i < kMaxSize; ++i)
        ::DeleteMenu(menu, first + static_cast<UINT>(i), MF_BYCOMMAND);
    if (count == 0) {
        ::InsertMenuW(menu, pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING | MF_GRAYED, first, m_strOriginal);
    } else {
        for (int i = 0; i < count; ++i) {
            CString name;
            GetDisplayName(name, i, nullptr, 0);
            // "&" in a path would mark a mnemonic: it is doubled.
            std::u16string shown = u"&" + CString::FromUtf8(std::to_string(i + 1)).str() + u" ";
            for (char16_t c : name.str()) {
                shown += c;
                if (c == u'&')
                    shown += u'&';
            }
            ::InsertMenuW(menu, pCmdUI->m_nIndex + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                          first + static_cast<UINT>(i), shown.c_str());
        }
    }
    // The update goes on after the list's last item.
    const UINT shown = static_cast<UINT>(count > 0 ? count : 1);
    pCmdUI->m_nIndex += shown - 1;
    pCmdUI->m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(menu));
    pCmdUI->m_bEnableChanged = TRUE;
}
