// FileOpenSite: what the go-to roads of the find-result and bookmark panes
// need of the frame to show a file at a line: the project tree's items,
// the openers of each kind of view, the editor of a view's page and the
// message box. The assembly implements it over the main frame, the view
// manager and the project pane; the tests record it. Every answer of none
// is harmless: nothing opens.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

class CLumcodeedit;

namespace lumide {

// A view found or opened, as the roads carry it: the opener's own handle
// (the view itself in the IDE) and whether it is a form design view.
struct OpenedView {
    void* handle = nullptr;
    bool formView = false;
    explicit operator bool() const { return handle != nullptr; }
};

// The pages a form view's editor is asked for (any other view has one
// editor, page 0).
inline constexpr int kSourcePage = 1;
inline constexpr int kScriptPage = 2;

// The extension after the last dot of the file name, lower case ("" for
// none): the roads choose their view by it.
inline CString LowerExtensionOf(const CString& path)
{
    const int dot = path.ReverseFind(u'.');
    const int slash = path.ReverseFind(u'/') > path.ReverseFind(u'\\') ? path.ReverseFind(u'/') : path.ReverseFind(u'\\');
    if (dot < 0 || dot < slash)
        return CString();
    CString extension = path.Mid(dot + 1);
    extension.MakeLower();
    return extension;
}

inline bool SameNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b.GetString()) == 0; }

class FileOpenSite {
public:
    virtual ~FileOpenSite() = default;

    // The project tree's item of the path for a file kind (kFileKind...),
    // null when the tree does not hold it; whether the item carries a
    // project item; the item selected in the tree.
    virtual HTREEITEM FindTreeItem(const CString& /*path*/, int /*kind*/) { return nullptr; }
    virtual bool HasProjectItem(HTREEITEM) { return false; }
    virtual void SelectTreeItem(HTREEITEM) {}

    // The open view of the path with its frame activated (an application
    // file's source view when applicationView); frameFound tells a frame
    // that gives no view.
    virtual OpenedView FindOpenView(const CString& /*path*/, bool /*applicationView*/, bool* frameFound)
    {
        if (frameFound)
            *frameFound = false;
        return {};
    }
    // Opens the file the way the project tree does.
    virtual bool OpenFile(const CString& /*path*/, HTREEITEM) { return false; }
    // Each finds the view or opens it.
    virtual OpenedView OpenFormView(const CString& /*path*/, HTREEITEM) { return {}; }
    virtual OpenedView OpenTextView(const CString& /*path*/, const char* /*kind*/, HTREEITEM) { return {}; }
    virtual OpenedView OpenCssView(const CString& /*path*/) { return {}; }
    virtual OpenedView OpenAdlSourceView(HTREEITEM) { return {}; }
    virtual OpenedView OpenAdlScriptView(HTREEITEM) { return {}; }
    // Whether one of the item's open views is its application source view.
    virtual bool IsAdlSourceViewOpen(HTREEITEM) { return false; }
    // The project's global-variables source view, when the project has
    // that file.
    virtual OpenedView OpenGlobalVariablesView() { return {}; }

    // The editor of the view's page, the page shown first (form views:
    // kSourcePage, kScriptPage; other views: 0); null without one.
    virtual CLumcodeedit* ShowEditor(const OpenedView&, int /*page*/) { return nullptr; }
    // The bookmark editor of an open view of the path (its script editor
    // for script), found without activating the view; null when none is
    // open.
    virtual CLumcodeedit* OpenViewEditor(const CString& /*path*/, bool /*script*/) { return nullptr; }
    virtual void MessageBox(const CString& /*text*/, const CString& /*caption*/) {}
};

}  // namespace lumide
