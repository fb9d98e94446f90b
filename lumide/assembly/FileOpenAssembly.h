// The go-to roads' site in the IDE: the project tree through the frame's
// open port, the views through the view manager and the frame's openers.
#pragma once

#include "lumide/core/FileOpenSite.h"

class CMainFrame;

namespace lumide {

class FrameFileOpenSite : public FileOpenSite {
public:
    explicit FrameFileOpenSite(CMainFrame& frame) : m_frame(frame) {}

    HTREEITEM FindTreeItem(const CString& path, int kind) override;
    bool HasProjectItem(HTREEITEM item) override;
    void SelectTreeItem(HTREEITEM item) override;
    OpenedView FindOpenView(const CString& path, bool applicationView, bool* frameFound) override;
    bool OpenFile(const CString& path, HTREEITEM item) override;
    OpenedView OpenFormView(const CString& path, HTREEITEM item) override;
    OpenedView OpenTextView(const CString& path, const char* kind, HTREEITEM item) override;
    OpenedView OpenCssView(const CString& path) override;
    OpenedView OpenAdlSourceView(HTREEITEM item) override;
    OpenedView OpenAdlScriptView(HTREEITEM item) override;
    bool IsAdlSourceViewOpen(HTREEITEM item) override;
    OpenedView OpenGlobalVariablesView() override;
    CLumcodeedit* ShowEditor(const OpenedView& view, int page) override;
    CLumcodeedit* OpenViewEditor(const CString& path, bool script) override;
    void MessageBox(const CString& text, const CString& caption) override;

private:
    CMainFrame& m_frame;
};

}  // namespace lumide
