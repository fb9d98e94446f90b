// BookmarkEditorSync: the bookmarks and the editors' bookmark markers kept
// in step. When a view opens a file its editor gets a marker on each listed
// bookmark's line (a bookmark past the file's end is reported and goes);
// after edits the markers, which the editor moves with the text, give the
// bookmarks their lines back, paired in order.
#pragma once

#include "lumide/bookmarks/CQDBookmarkStore.h"

#include <functional>
#include <string_view>

class CLumcodeedit;

class BookmarkEditorSync {
public:
    // output: a line for the output pane.
    BookmarkEditorSync(CQDBookmarkStore& store, std::function<void(std::string_view)> output)
        : m_store(store), m_output(std::move(output))
    {
    }

    // type: "script" for a form's script page or an application script
    // view, "" otherwise.
    void ApplyToEditor(const CString& file, CLumcodeedit& editor, const CString& type);
    // The bookmarks follow their markers' lines; true when one moved or
    // went (the list then shows them anew).
    bool SyncFromEditor(const CString& file, CLumcodeedit& editor, const CString& type);
    // The bookmark of the file and type at the (1-based) line goes.
    void RemoveBookmarkForView(const CString& file, const CString& type, int line);
    // Toggle at the editor's caret: the marker switches and the bookmark
    // is added (with the open project) or removed with it.
    void Toggle(const CString& file, CLumcodeedit& editor, const CString& type, const CString& project);

    CQDBookmarkStore& Store() { return m_store; }

private:
    std::vector<_xmlNode*> RowsOf(const CString& file, const CString& type) const;

    CQDBookmarkStore& m_store;
    std::function<void(std::string_view)> m_output;
};
