// RenameHost: what a rename run asks of the IDE around it: the project
// tree to walk, the open view of a file and the main frame's four
// openers. The program's answers are the main frame's and the project
// pane's (assembly/RenameAssembly); the tests record them.
//
// A view is seen through RenameView: its kind, its document path and its
// editors (0 of a text, CSS or application source view; 1 source and 2
// script of a form view), and for a form view its pages.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

class CLumcodeedit;

namespace lumide::rename {

class RenameView {
public:
    enum Kind { kOtherView = 0, kTextView, kCssView, kAdlSourceView, kFormView };
    // The form view's pages.
    static constexpr int kDesignPage = 0;
    static constexpr int kSourcePage = 1;
    static constexpr int kScriptPage = 2;

    virtual ~RenameView() = default;
    virtual int GetKind() const = 0;
    virtual Cy_XString GetDocumentPath() const = 0;
    // Null when the view has no such editor.
    virtual CLumcodeedit* GetEditor(int page) = 0;
    // A form view's: its source text made again from the design; the page
    // shown; showing a page.
    virtual void UpdateSourceFromDesign() {}
    virtual int GetCurrentPage() const { return 0; }
    virtual void SelectTab(int /*page*/) {}
};

class RenameHost {
public:
    virtual ~RenameHost() = default;

    // The project tree: its root, an item's first child and next sibling
    // (null when none), the item's type and, when its data is a file item
    // with a file, the file's full path (else empty).
    virtual HTREEITEM GetRootItem() = 0;
    virtual HTREEITEM GetChildItem(HTREEITEM item) = 0;
    virtual HTREEITEM GetNextSiblingItem(HTREEITEM item) = 0;
    virtual int GetItemType(HTREEITEM item) = 0;
    virtual Cy_XString GetFilePath(HTREEITEM item) = 0;

    // The open view of the path (case ignored), or null.
    virtual RenameView* FindViewByPath(const Cy_XString& path) = 0;

    // The main frame's openers, each the view opened or brought up, or null.
    virtual RenameView* OpenFormView(const Cy_XString& path, HTREEITEM item) = 0;
    virtual RenameView* OpenCssView(const Cy_XString& path, HTREEITEM item) = 0;
    virtual RenameView* OpenTextView(const Cy_XString& path, const Cy_XString& format, HTREEITEM item) = 0;
    virtual RenameView* OpenAdlSourceView(HTREEITEM item) = 0;
};

} // namespace lumide::rename
