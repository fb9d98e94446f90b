// A FileOpenSite that records what the go-to roads ask for: the tree holds
// the paths it is given, every opener answers a view (or none, when told),
// and each view's page has a real code editor.
#pragma once

#include "FindScene.h"

#include "lumide/core/FileOpenSite.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace find_test {

// Answers every open-site question from sets held in memory, and writes most of what it is asked
// into calls in the order it came. View invents one handle per path, and EditorOf builds a real
// editor on first use for a handle and page, so a view that was opened, then shown, then looked up
// by path leads to the same text. Item invents tree items the same way and keeps the way back from
// item to path, which the calls that get only an item rely on. A test fills the public sets before
// it acts and compares calls afterwards.
class RecordingOpenSite : public lumide::FileOpenSite {
public:
    std::set<std::string> treePaths;       // paths the tree holds
    std::set<std::string> openViews;       // paths with an open view
    std::set<std::string> failingOpeners;  // opener names that answer none
    bool adlSourceOpen = false;
    std::vector<std::string> calls;

    // The kind is recorded but takes no part in the lookup. A path not in treePaths answers null,
    // and no item is made for it.
    HTREEITEM FindTreeItem(const CString& path, int kind) override
    {
        calls.push_back("tree " + path.ToUtf8() + " " + std::to_string(kind));
        return treePaths.count(path.ToUtf8()) ? Item(path) : nullptr;
    }
    bool HasProjectItem(HTREEITEM) override { return true; }
    void SelectTreeItem(HTREEITEM item) override { calls.push_back("select " + m_itemPaths[item]); }
    // A path with an open view leaves two records, "find p" and then "open p", because the answer
    // goes through View. An entry "open" in failingOpeners therefore hides even a path listed in
    // openViews.
    lumide::OpenedView FindOpenView(const CString& path, bool applicationView, bool* frameFound) override
    {
        calls.push_back("find " + path.ToUtf8() + (applicationView ? " app" : ""));
        if (frameFound)
            *frameFound = false;
        return openViews.count(path.ToUtf8()) ? View("open", path, path.Right(5) == u".jfdl") : lumide::OpenedView();
    }
    bool OpenFile(const CString& path, HTREEITEM) override
    {
        calls.push_back("file " + path.ToUtf8());
        // From here on FindOpenView finds the path; the other openers leave openViews alone.
        openViews.insert(path.ToUtf8());
        return true;
    }
    lumide::OpenedView OpenFormView(const CString& path, HTREEITEM) override { return View("form", path, true); }
    lumide::OpenedView OpenTextView(const CString& path, const char* kind, HTREEITEM) override
    {
        // The kind is part of the opener's name: to make this one fail, failingOpeners needs the
        // whole "text:txt", not "text".
        return View(std::string("text:") + kind, path, false);
    }
    lumide::OpenedView OpenCssView(const CString& path) override { return View("css", path, false); }
    lumide::OpenedView OpenAdlSourceView(HTREEITEM item) override
    {
        return View("adlsource", CString::FromUtf8(m_itemPaths[item]), false);
    }
    lumide::OpenedView OpenAdlScriptView(HTREEITEM item) override
    {
        return View("adlscript", CString::FromUtf8(m_itemPaths[item]), false);
    }
    bool IsAdlSourceViewOpen(HTREEITEM) override { return adlSourceOpen; }
    lumide::OpenedView OpenGlobalVariablesView() override { return View("globals", u"globals", false); }
    CLumcodeedit* ShowEditor(const lumide::OpenedView& view, int page) override
    {
        calls.push_back("page " + std::to_string(page));
        return &EditorOf(view, page);
    }
    CLumcodeedit* OpenViewEditor(const CString& path, bool script) override
    {
        // Looks without inserting, so a path no view was made for answers null. Nothing is
        // recorded here.
        auto at = m_viewsByPath.find(path.ToUtf8());
        return at == m_viewsByPath.end() ? nullptr : &EditorOf({at->second, true}, script ? 2 : 1);
    }
    void MessageBox(const CString& text, const CString& caption) override
    {
        calls.push_back("box " + caption.ToUtf8() + ": " + text.ToUtf8());
    }

    // The editor a view's page shows (made on first use, with text lines).
    CLumcodeedit& EditorOf(const lumide::OpenedView& view, int page)
    {
        // A reference into the map, so the editor made below is stored for the next call with the
        // same handle and page. The view's form flag is no part of the key.
        std::unique_ptr<Editor>& editor = m_editors[{view.handle, page}];
        if (!editor) {
            editor = std::make_unique<Editor>();
            std::string text;
            for (int i = 1; i <= 20; ++i)
                text += "line " + std::to_string(i) + " dsCategory\n";
            editor->editor.SetTextUtf8(text);
        }
        return editor->editor;
    }
    CLumcodeedit& EditorOfPath(const std::string& path, int page) { return EditorOf({m_viewsByPath[path], true}, page); }

private:
    HTREEITEM Item(const CString& path)
    {
        auto& item = m_items[path.ToUtf8()];
        if (!item) {
            // The lookup above has already inserted the entry, so the size is at least 1 and the
            // item is never null: the first path gets 1, the second 2.
            item = reinterpret_cast<HTREEITEM>(m_items.size());
            m_itemPaths[item] = path.ToUtf8();
        }
        return item;
    }
    lumide::OpenedView View(const std::string& opener, const CString& path, bool form)
    {
        // Recorded before the refusal below, so an opener told to fail still shows that it was
        // asked.
        calls.push_back(opener + " " + path.ToUtf8());
        if (failingOpeners.count(opener))
            return {};
        void*& handle = m_viewsByPath[path.ToUtf8()];
        // Numbered like the items, from 1 up; a path opened again, by whichever opener, keeps its
        // first handle.
        if (handle == nullptr)
            handle = reinterpret_cast<void*>(m_viewsByPath.size());
        return {handle, form};
    }

    std::map<std::string, HTREEITEM> m_items;
    std::map<HTREEITEM, std::string> m_itemPaths;
    std::map<std::string, void*> m_viewsByPath;
    std::map<std::pair<void*, int>, std::unique_ptr<Editor>> m_editors;
};

}  // namespace find_test
