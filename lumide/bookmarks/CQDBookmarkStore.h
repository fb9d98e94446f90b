// CQDBookmarkStore: the bookmarks of every project, kept as "Bookmark"
// children of the line-marker file's "GlobalBookmarks" element (id,
// filename, line counted from 1 as the editor counts, enable, type "script"
// or "", project), with the element's "Filter" the list's project filter.
// The store is also the bookmark list's model: the rows that pass the
// filter, in store order, with their selection, and the filter entries
// ("(Show All Bookmarks)", "(Show Bookmarks that marked in current project
// only)", then every project seen, which only ever grow).
#pragma once

#include "lumstrings/strings/CString.h"

#include <functional>
#include <vector>

struct _xmlNode;
class CLumcodeedit;

namespace lumide {
class FileOpenSite;
}

struct BookmarkRow {
    _xmlNode* element = nullptr;
    bool selected = false;
};

class CQDBookmarkStore {
public:
    // element: the "GlobalBookmarks" element (null: nothing is kept);
    // openProject: the open project's path, "" without one.
    CQDBookmarkStore(_xmlNode* element, std::function<CString()> openProject);

    _xmlNode* Element() const { return m_element; }

    // ---- the stored bookmarks ----
    std::vector<_xmlNode*> Bookmarks() const;
    bool HasBookmarks() const;
    // The first "Bookmark%d" counting up from the list's row count that no
    // bookmark has as its id.
    CString MakeNewId() const;
    // Adds a bookmark (listed when it passes the filter); its element.
    _xmlNode* AddBookmark(const CString& file, int line, const CString& type, const CString& project);
    // The first bookmark of the file and type (without case) at the line
    // loses its row and element.
    bool RemoveBookmark(const CString& file, int line, const CString& type);
    void RemoveElement(_xmlNode* bookmark);
    void RemoveAll();

    // ---- one bookmark's fields ----
    static CString IdOf(_xmlNode* bookmark);
    static CString FileOf(_xmlNode* bookmark);
    static int LineOf(_xmlNode* bookmark);
    static CString TypeOf(_xmlNode* bookmark);
    static CString ProjectOf(_xmlNode* bookmark);
    static bool IsEnabled(_xmlNode* bookmark);
    static void SetLine(_xmlNode* bookmark, int line);
    static void SetEnabled(_xmlNode* bookmark, bool enabled);
    static void Rename(_xmlNode* bookmark, const CString& id);

    // ---- the filter ----
    // The stored selection; 1 when it is absent or empty.
    int GetFilter() const;
    // Stores the selection and rebuilds the rows.
    void SetFilter(int selection);
    const std::vector<CString>& FilterEntries() const { return m_filterEntries; }
    void UpdateFilterEntries();
    bool PassesFilter(_xmlNode* bookmark) const;

    // ---- the list ----
    void RebuildList();
    std::vector<BookmarkRow>& Rows() { return m_rows; }
    const std::vector<BookmarkRow>& Rows() const { return m_rows; }
    int SelectedCount() const;
    void Select(int row);  // the only selected row (-1: none)
    // Previous and next: the next checked row after (before) the selected
    // one, wrapping; with none selected the first row, checked or not; -1
    // when nothing is to be gone to. The row found becomes the selection.
    int NextBookmark(bool forward);

    // ---- commands over open editors ----
    // Delete (selected rows), Delete All and Clear, Clear in Document; the
    // marker goes from the editor of an open view of the file.
    void DeleteSelected(lumide::FileOpenSite& site);
    void ClearAll(lumide::FileOpenSite& site);
    void ClearInDocument(const CString& file, lumide::FileOpenSite& site);
    // Enable All: every row checked and every bookmark enabled.
    void EnableAll();
    bool AnyRowDisabled() const;

private:
    void RemoveRowOf(_xmlNode* bookmark);
    static void RemoveMarker(_xmlNode* bookmark, lumide::FileOpenSite& site);

    _xmlNode* m_element;
    std::function<CString()> m_openProject;
    std::vector<BookmarkRow> m_rows;
    std::vector<CString> m_filterEntries;
};

namespace lumide::bookmarks {

inline constexpr const char16_t* kScriptType = u"script";
inline constexpr const char16_t* kShowAllEntry = u"(Show All Bookmarks)";
inline constexpr const char16_t* kCurrentProjectEntry = u"(Show Bookmarks that marked in current project only)";

}  // namespace lumide::bookmarks
