// CFileDialog on the platform's open and save dialogs (see CFileDialog.h).
#include "lummfc/dialog/CFileDialog.h"

#include "platform/window/MessageBox.h"

#include <algorithm>

// Turns the caller's arguments into an OPENFILENAMEW record, runs the system's open or save dialog
// on it and splits the answer into full paths. The record points into strings this object owns, so
// they have to stay unchanged while it is in use. DoModal fills m_paths; the name, title,
// extension and folder getters cut their part out of the first path, and the position pair walks
// them all.
LUM_IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

constexpr size_t kDefaultFileBuffer = 260 * 4;

// Both slashes count, so paths written in either style are split.
bool IsSeparator(char16_t c)
{
    return c == u'/' || c == u'\\';
}

// Where the name of `path` starts (after its last separator).
size_t NameStart(const std::u16string& path)
{
    // For "/a/b.txt" the last separator is at index 2, so the name starts at 3. A path without a
    // separator is all name and gives 0.
    for (size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1]))
            return i;
    return 0;
}

// Where the extension's dot of the name starting at `nameStart` is; npos
// when the name has none.
size_t ExtensionDot(const std::u16string& path, size_t nameStart)
{
    // A dot before the name belongs to a folder: in "a.d/b" it is at 1 and the name starts at 4,
    // so there is no extension.
    const size_t dot = path.rfind(u'.');
    return dot == std::u16string::npos || dot < nameStart ? std::u16string::npos : dot;
}

// The texts of a NUL-separated list that ends with an empty text (or the
// buffer's end).
std::vector<std::u16string> SplitList(const char16_t* buffer, size_t capacity)
{
    std::vector<std::u16string> parts;
    size_t i = 0;
    // "dir", NUL, "a", NUL, "b", NUL, NUL gives three texts. The capacity check ends the walk when
    // the closing NULs are absent.
    while (i < capacity && buffer[i] != 0) {
        size_t end = i;
        while (end < capacity && buffer[end] != 0)
            ++end;
        parts.emplace_back(buffer + i, end - i);
        i = end + 1;
    }
    return parts;
}

std::u16string JoinPath(const std::u16string& folder, const std::u16string& name)
{
    if (folder.empty() || IsSeparator(folder.back()))
        return folder + name;
    return folder + u'/' + name;
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                         LPCWSTR lpszFilter, CWnd* pParentWnd, DWORD, BOOL)
    : m_bOpenFileDialog(bOpenFileDialog), m_file(kDefaultFileBuffer, u'\0')
{
    m_pParentWnd = pParentWnd;
    if (lpszFilter != nullptr) {
        m_filter = lpszFilter;
        // "Text (*.txt)|*.txt||" becomes "Text (*.txt)", NUL, "*.txt", NUL, NUL: pairs of a shown
        // text and its pattern.
        std::replace(m_filter.begin(), m_filter.end(), u'|', u'\0');
        m_filter.push_back(u'\0');  // the list ends with an empty text whatever the caller wrote
    }
    if (lpszDefExt != nullptr)
        m_defExt = lpszDefExt;
    if (lpszFileName != nullptr) {
        const std::u16string name(lpszFileName);
        // At most one character less than the buffer is copied, so the last element stays NUL and
        // the text is always ended.
        std::copy_n(name.begin(), std::min(name.size(), m_file.size() - 1), m_file.begin());
    }
    m_ofn.lStructSize = sizeof(OPENFILENAMEW);
    // The pointers are taken only now that the strings are final; a later change to one could move
    // its buffer and leave m_ofn pointing at freed memory.
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    // Filters are counted from 1, so this selects the first.
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.lpstrDefExt = m_defExt.empty() ? nullptr : m_defExt.c_str();
    m_ofn.Flags = dwFlags;
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal()
{
    // Paths of an earlier run are dropped first, so after a cancel the getters answer empty texts.
    m_paths.clear();
    m_ofn.hwndOwner = PreModal();
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
    if (!chosen || m_ofn.lpstrFile == nullptr)
        return IDCANCEL;
    // Read through m_ofn and not m_file, because the caller may have put in a buffer of its own.
    std::vector<std::u16string> parts = SplitList(m_ofn.lpstrFile, m_ofn.nMaxFile);
    // Several files come as the folder followed by bare names: "/home", "x", "y" becomes "/home/x"
    // and "/home/y". A single file comes as one full path, even with multiple selection allowed,
    // and takes the other branch.
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0 && parts.size() > 1) {
        for (size_t i = 1; i < parts.size(); ++i)
            m_paths.push_back(JoinPath(parts[0], parts[i]));
    } else if (!parts.empty()) {
        m_paths.push_back(std::move(parts[0]));
    }
    return IDOK;
}

CString CFileDialog::GetPathName() const
{
    return m_paths.empty() ? CString() : CString(m_paths.front());
}

CString CFileDialog::GetFileName() const
{
    if (m_paths.empty())
        return CString();
    const std::u16string& path = m_paths.front();
    return CString(path.substr(NameStart(path)));
}

CString CFileDialog::GetFileTitle() const
{
    if (m_paths.empty())
        return CString();
    const std::u16string& path = m_paths.front();
    const size_t start = NameStart(path);
    const size_t dot = ExtensionDot(path, start);
    // For "/a/b.txt" the start is 3 and the dot is at 4, so one character is taken: "b". Without a
    // dot, npos takes the rest of the path.
    return CString(path.substr(start, dot == std::u16string::npos ? std::u16string::npos : dot - start));
}

CString CFileDialog::GetFileExt() const
{
    if (m_paths.empty())
        return CString();
    const std::u16string& path = m_paths.front();
    const size_t dot = ExtensionDot(path, NameStart(path));
    return dot == std::u16string::npos ? CString() : CString(path.substr(dot + 1));
}

CString CFileDialog::GetFolderPath() const
{
    if (m_paths.empty())
        return CString();
    const std::u16string& path = m_paths.front();
    const size_t start = NameStart(path);
    // The separator is dropped, "/d/a.txt" giving "/d", except when it is the whole folder:
    // "/a.txt" has its name at 1 and gives "/". A bare name gives an empty text.
    return CString(path.substr(0, start > 1 ? start - 1 : start));
}

BOOL CFileDialog::GetReadOnlyPref() const
{
    return (m_ofn.Flags & OFN_READONLY) != 0 ? TRUE : FALSE;
}

POSITION CFileDialog::GetStartPosition() const
{
    // A position is the path's index plus one, which leaves null free to mean the end.
    return m_paths.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    const auto index = reinterpret_cast<uintptr_t>(pos);
    if (index == 0 || index > m_paths.size()) {
        pos = nullptr;
        return CString();
    }
    // With two paths the position goes from 1 to 2 and then to null, so a loop on a non-null
    // position reads each path once.
    pos = index < m_paths.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return CString(m_paths[index - 1]);
}
