// The rename run's host in the tests: a project tree of its own (items with
// a type and a file path), views over headless code editors, and a record
// of every opener and page call.
#pragma once

#include "lumide/rename/ports/RenameHost.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rename_test {

using lumide::rename::RenameView;

// A parent window for the editors, for the life of a host.
inline HWND MakeEditorParent()
{
    // Each host registers this class name again. Win32 refuses a second registration, so the
    // result is not checked and the window is created from the class already there.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &::DefWindowProcW;
    wc.lpszClassName = u"RenameTestParent";
    ::RegisterClassExW(&wc);
    return ::CreateWindowExW(0, u"RenameTestParent", u"parent", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr,
                             nullptr);
}

class RecordingView : public RenameView {
public:
    RecordingView(int kind, std::string path, std::vector<std::string>& calls, HWND parent)
        : m_kind(kind), m_path(std::move(path)), m_calls(calls), m_parent(parent)
    {
    }
    ~RecordingView() override
    {
        // Slots for pages that were given no editor are null. The windows go first, while the
        // editor objects that own them still exist.
        for (auto& editor : editors)
            if (editor)
                editor->DestroyWindow();
    }
    // Gives the view an editor on that page holding text.
    CLumcodeedit& AddEditor(int page, const std::string& text)
    {
        // Pages may be added in any order: page 2 on an empty view makes three slots, with 0 and 1
        // null. Growing moves the pointers, not the editors, so references returned earlier stay
        // valid.
        if (editors.size() <= size_t(page))
            editors.resize(size_t(page) + 1);
        editors[size_t(page)] = std::make_unique<CLumcodeedit>();
        CLumcodeedit& editor = *editors[size_t(page)];
        EXPECT_TRUE(editor.Create(u"", 0, CRect(0, 0, 400, 300), CWnd::FromHandle(m_parent), 100 + page));
        editor.SetTextUtf8(text);
        return editor;
    }
    // The page must already have an editor from AddEditor; unlike GetEditor, this does no check.
    std::string Text(int page) const { return editors[size_t(page)]->GetTextUtf8(); }

    int GetKind() const override { return m_kind; }
    Cy_XString GetDocumentPath() const override { return m_path.c_str(); }
    CLumcodeedit* GetEditor(int page) override
    {
        // A negative page becomes a huge size_t and so gives null, as does a page past the end or
        // an empty slot.
        return size_t(page) < editors.size() ? editors[size_t(page)].get() : nullptr;
    }
    // Leaves a record but changes no editor, so a test puts the source text it wants in place
    // itself.
    void UpdateSourceFromDesign() override { m_calls.push_back("UpdateSourceFromDesign"); }
    int GetCurrentPage() const override { return currentPage; }
    void SelectTab(int page) override
    {
        m_calls.push_back("SelectTab " + std::to_string(page));
        currentPage = page;
    }

    std::vector<std::unique_ptr<CLumcodeedit>> editors;
    int currentPage = 0;

private:
    int m_kind;
    std::string m_path;
    // The host's own list, so page calls and opener calls stand in one sequence. It must outlive
    // the view.
    std::vector<std::string>& m_calls;
    HWND m_parent;
};

class RecordingRenameHost : public lumide::rename::RenameHost {
public:
    struct Node {
        int type = 0;
        std::string path;
        std::vector<int> children;
    };
    // The root takes index 0, which GetRootItem relies on.
    RecordingRenameHost() : m_parent(MakeEditorParent()) { nodes.push_back({0, "", {}}); }
    ~RecordingRenameHost() override
    {
        // The views' editors are children of the parent window, so they are destroyed before it.
        views.clear();
        ::DestroyWindow(m_parent);
    }

    // An item under parent (0: the root); its handle.
    HTREEITEM Add(HTREEITEM parent, int type, const std::string& path)
    {
        nodes.push_back({type, path, {}});
        const int index = int(nodes.size()) - 1;
        // The parent is looked up after the push, which may have moved the nodes; children are
        // kept as indexes for the same reason.
        nodes[size_t(IndexOf(parent))].children.push_back(index);
        return HandleOf(index);
    }
    // A view of kind over path, found by FindViewByPath while open; the
    // openers answer with it too.
    RecordingView& AddView(int kind, const std::string& path, bool open = true)
    {
        // A second call for the same path replaces the view and ends the earlier reference.
        views[path] = std::make_unique<RecordingView>(kind, path, calls, m_parent);
        if (open)
            openPaths.push_back(path);
        return *views[path];
    }

    HTREEITEM GetRootItem() override { return HandleOf(0); }
    HTREEITEM GetChildItem(HTREEITEM item) override
    {
        const Node& node = nodes[size_t(IndexOf(item))];
        return node.children.empty() ? nullptr : HandleOf(node.children.front());
    }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) override
    {
        // Nodes hold no parent link, so the child lists are searched. With children {1, 3}, item 1
        // gives 3 and item 3 gives null; the root is in no list and gives null too.
        const int index = IndexOf(item);
        for (const Node& node : nodes)
            for (size_t i = 0; i < node.children.size(); ++i)
                if (node.children[i] == index)
                    return i + 1 < node.children.size() ? HandleOf(node.children[i + 1]) : nullptr;
        return nullptr;
    }
    int GetItemType(HTREEITEM item) override { return nodes[size_t(IndexOf(item))].type; }
    Cy_XString GetFilePath(HTREEITEM item) override { return nodes[size_t(IndexOf(item))].path.c_str(); }
    RenameView* FindViewByPath(const Cy_XString& path) override
    {
        // Paths must match exactly, case included. The lookup itself is not recorded.
        for (const std::string& open : openPaths)
            if (open == path.GetString())
                return views[open].get();
        return nullptr;
    }
    RenameView* OpenFormView(const Cy_XString& path, HTREEITEM item) override
    {
        return Opened("OpenFormView " + std::string(path) + " " + Name(item) + " 0", path);
    }
    RenameView* OpenCssView(const Cy_XString& path, HTREEITEM item) override
    {
        return Opened("OpenCssView " + std::string(path) + " " + Name(item), path);
    }
    RenameView* OpenTextView(const Cy_XString& path, const Cy_XString& format, HTREEITEM item) override
    {
        return Opened("OpenTextView " + std::string(path) + " " + std::string(format) + " " + Name(item), path);
    }
    RenameView* OpenAdlSourceView(HTREEITEM item) override
    {
        // The path comes from the item, so the view must have been added under the same path as
        // the node.
        return Opened("OpenAdlSourceView " + Name(item), nodes[size_t(IndexOf(item))].path.c_str());
    }

    static std::string Name(HTREEITEM item) { return "#" + std::to_string(IndexOf(item)); }
    // Adding one keeps the root's handle from being null: index 0 becomes 16, index 2 becomes 48,
    // and IndexOf turns 48 back into 48 / 16 - 1 = 2.
    static HTREEITEM HandleOf(int index) { return reinterpret_cast<HTREEITEM>(uintptr_t(index + 1) * 16); }
    static int IndexOf(HTREEITEM item) { return int(reinterpret_cast<uintptr_t>(item) / 16) - 1; }

    std::vector<Node> nodes;
    // Holds closed views as well; openPaths decides which of them FindViewByPath can see.
    std::map<std::string, std::unique_ptr<RecordingView>> views;
    std::vector<std::string> openPaths;
    std::vector<std::string> calls;

private:
    HWND m_parent;

    RenameView* Opened(const std::string& call, const Cy_XString& path)
    {
        // Recorded before the lookup, so an open that fails still shows in the calls.
        calls.push_back(call);
        auto at = views.find(path.GetString());
        // A path without an AddView stands for a file that can't be opened.
        if (at == views.end())
            return nullptr;
        // From here on FindViewByPath finds the view. Opening it again returns the same object,
        // with its texts and current page kept, and lists the path no second time.
        if (std::find(openPaths.begin(), openPaths.end(), at->first) == openPaths.end())
            openPaths.push_back(at->first);
        return at->second.get();
    }
};

} // namespace rename_test
