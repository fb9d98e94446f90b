// Lines: the store counts from 1 as the editor's line numbers show, the
// editor's markers from 0.
#include "lumide/bookmarks/BookmarkEditorSync.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/core/FileOpenSite.h"

#include <algorithm>

// Keeps stored bookmarks and an editor's markers in agreement, in both directions. Rows are picked
// by file and type, both compared without regard to case; applying turns them into markers,
// syncing writes marker positions back as line numbers, and toggling changes both sides. The
// selection is a separate vector of element pointers, so callers can remove elements from the
// store while looping over it.
std::vector<_xmlNode*> BookmarkEditorSync::RowsOf(const CString& file, const CString& type) const
{
    std::vector<_xmlNode*> matching;
    for (const BookmarkRow& row : m_store.Rows())
        if (lumide::SameNoCase(CQDBookmarkStore::FileOf(row.element), file) &&
            lumide::SameNoCase(CQDBookmarkStore::TypeOf(row.element), type))
            matching.push_back(row.element);
    return matching;
}

void BookmarkEditorSync::ApplyToEditor(const CString& file, CLumcodeedit& editor, const CString& type)
{
    if (!editor.GetSafeHwnd())
        return;
    // Old markers go first, so applying again leaves markers for the listed bookmarks only.
    editor.RemoveAllBookmarks();
    const int lines = editor.GetLineCount();
    for (_xmlNode* bookmark : RowsOf(file, type)) {
        const int line = CQDBookmarkStore::LineOf(bookmark);
        // With 10 lines, bookmark 10 becomes marker 9, while 0 or 11 is reported and removed.
        if (line >= 1 && line <= lines) {
            editor.AddBookmark(line - 1);
            continue;
        }
        if (m_output) {
            const std::string text = "Cannot find line " + std::to_string(line) + " : \"" + file.ToUtf8() + "\" (" +
                                     type.ToUtf8() + ")";
            m_output(text);
        }
        m_store.RemoveElement(bookmark);
    }
}

bool BookmarkEditorSync::SyncFromEditor(const CString& file, CLumcodeedit& editor, const CString& type)
{
    if (!editor.GetSafeHwnd())
        return false;
    std::vector<_xmlNode*> bookmarks = RowsOf(file, type);
    // An emptied editor drops the file's bookmarks instead of pairing them.
    if (editor.GetLength() == 0) {
        for (_xmlNode* bookmark : bookmarks)
            m_store.RemoveElement(bookmark);
        return !bookmarks.empty();
    }
    // Markers are found from the top down, so pairing by position needs ascending lines.
    std::stable_sort(bookmarks.begin(), bookmarks.end(), [](_xmlNode* a, _xmlNode* b) {
        return CQDBookmarkStore::LineOf(a) < CQDBookmarkStore::LineOf(b);
    });
    // The n-th marked line is the n-th bookmark's; markers beyond the
    // bookmarks have none to move.
    const int mask = int(codeedit::MarkerMask(codeedit::kMarkerBookmark));
    size_t next = 0;
    bool moved = false;
    // Bookmarks at 3 and 8 with markers at 2 and 9 end at 3 and 10. Bookmarks left without a
    // marker keep their line.
    for (int line = editor.FindMarker(0, mask, 1); line >= 0 && next < bookmarks.size();
         line = editor.FindMarker(line + 1, mask, 1)) {
        _xmlNode* bookmark = bookmarks[next++];
        if (CQDBookmarkStore::LineOf(bookmark) == line + 1)
            continue;
        CQDBookmarkStore::SetLine(bookmark, line + 1);
        moved = true;
    }
    return moved;
}

void BookmarkEditorSync::RemoveBookmarkForView(const CString& file, const CString& type, int line)
{
    (void)m_store.RemoveBookmark(file, line, type);
}

void BookmarkEditorSync::Toggle(const CString& file, CLumcodeedit& editor, const CString& type,
                                const CString& project)
{
    const int line = editor.GetCaretLine();
    editor.ToggleBookmark(line);
    // Asked after the switch, so the store follows the editor's new state.
    if (editor.HasBookmark(line))
        (void)m_store.AddBookmark(file, line + 1, type, project);
    else
        (void)m_store.RemoveBookmark(file, line + 1, type);
}
