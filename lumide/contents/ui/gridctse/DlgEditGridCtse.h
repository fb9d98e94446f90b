// CDlgEditGridCtse: the modal dialog in which the form designer edits a
// Grid's formats (dialog 241). It owns the editor's core (CGridCtseCore),
// which keeps the formats, the design form and the undo list, and answers
// the core's questions over its own windows:
//
//   1390 -> 1490  the format tabs, one per format and "+" last, mirroring
//                 the core's tab model;
//   1076          the frame the design form (and its design grid) lies in;
//   2391          the split bar between the design view and the pane;
//   1020          the property pane, 1022 the pseudo states above it;
//   1391 -> 1491  "Formats" (the design view) and "Design Source";
//   1133          the XML source editor over tabs, view and pane.
//
// The design grid tells the dialog of presses, selections, resizes and
// right clicks by messages 2025-2027 and 2125-2133; the pane by 10975.
// After OK the caller reads GetContents(), the whole "Formats" text.
#pragma once

#include "lumide/contents/core/gridctse/GridCtseHost.h"
#include "lumide/contents/core/gridctse/GridCtseModel.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lummfc/controls/CComboBox.h"
#include "lumuikit/tab/CXTPTabCtrl.h"

#include <memory>
#include <string>
#include <vector>

namespace lumide::formedits {
struct ContentsEditorRequest;
}

namespace lumide::contents {

// What the editor needs of the IDE around it.
class GridCtseEditorSite {
public:
    virtual ~GridCtseEditorSite() = default;
    // The default design-time engine (no screen name).
    virtual Cy_PlatformGlobal* DesignEngine() = 0;
    // Whether the open project has an application object.
    virtual bool HasProjectApplication() = 0;
    // The main frame's image names, for the pane's image rows.
    virtual std::vector<std::string> FrameImageNames() { return {}; }
};

}  // namespace lumide::contents

class CDlgEditGridCtse : public CQDResizeDialog, public lumide::contents::GridCtseHost {
    LUM_DECLARE_DYNAMIC(CDlgEditGridCtse)

public:
    // A tab strip of the editor: the format tabs (1490) or the view tabs
    // (1491). It keeps the index of its current tab and reports each
    // selection to the dialog.
    class CQdCtseTabWnd : public CXTPTabCtrl {
    public:
        explicit CQdCtseTabWnd(CDlgEditGridCtse& owner) : m_owner(owner) {}
        int GetCurSel() const;
        int GetItemCount() const;
        int AppendTab(const CString& text);
        // Empty for a tab that cannot be read.
        CString GetTabText(int index) const;
        void SetTabText(int index, const CString& text);
        // Selects the tab and reports it; the previous selection.
        int SelectTab(int index);
        // The tab under a client point, -1 for none.
        int TabAt(CPoint point) const;
        void OnSelChange() override;

        int m_nCurrent = -1;

    private:
        CDlgEditGridCtse& m_owner;
    };

    // The parent is the form designer's control (or any window).
    CDlgEditGridCtse(CWnd* pParent, lumide::contents::GridCtseEditorSite& site);
    ~CDlgEditGridCtse() override;

    // What the form designer hands over before DoModal.
    void TakeRequest(const lumide::formedits::ContentsEditorRequest& request, const Cy_XString& formPath);
    // The "Formats" text after IDOK.
    const std::string& GetContents() const { return m_strContents; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // ---- what the tests and the driver read ----
    lumide::contents::CGridCtseCore& Core() { return m_core; }
    CQdCtseTabWnd* FormatTabs() const { return m_pFormatTab.get(); }
    CQdCtseTabWnd* ViewTabs() const { return m_pViewTab.get(); }
    CLumcodeedit& SourceEditor() { return m_wndSource; }
    CTiPropGrid& PropertyGrid() { return m_wndPropGrid; }
    CTiSplitBar& SplitBar() { return m_wndSplitBar; }
    bool IsSourceShown() const { return m_bSourceShown != 0; }

    // The start's steps that may fail, for the tests to make fail.
    struct StartFaults {
        bool propertyGrid = false;
        bool splitBar = false;
        bool tabWindow = false;
        bool sourceEditor = false;
    };
    void SetStartFaults(const StartFaults& faults) { m_faults = faults; }

    // ---- the source view (DlgEditGridCtseSource.cpp) ----
    void ShowSource(int show);
    int ApplySource();

    // ---- GridCtseHost ----
    Cy_PlatformGlobal* DesignEngine() override { return m_site.DesignEngine(); }
    bool HasProjectApplication() override { return m_site.HasProjectApplication(); }
    HWND FormParent() override { return GetSafeHwnd(); }
    void FormFrame(int& x, int& y, int& width, int& height) override;
    int AskYesNoCancel(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text, const std::string& caption, unsigned icon) override;
    void Beep() override;
    bool AskName(const std::string& title, std::string& text) override;
    int AskColumnsOrRows(const std::string& title) override;
    int AskPasteMode() override;
    bool AskSameSize(int current, bool& direct, std::string& typed) override;
    void Invalidate() override;
    void RefreshPropertyRow(const std::string& name, bool compound) override;
    void ShowObjectProperties(Cy_Object* real, Cy_Object* design) override;
    void ClearProperties() override;
    bool ShowPopupMenu(int menu, const std::vector<lumide::contents::GridCtseMenuItem>& items, int x,
                       int y) override;
    std::vector<std::string> FrameImageNames() override { return m_site.FrameImageNames(); }

protected:
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    LRESULT OnNcHitTest(CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    LRESULT OnSplitBarMoved(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormButton(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridSelection(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridRButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridResizing(WPARAM wParam, LPARAM lParam);
    LRESULT OnPropGridNotify(WPARAM wParam, LPARAM lParam);
    void OnPseudoChanged();
    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class CQdCtseTabWnd;
    int CreatePropertyGrid();
    int CreateSplitBar();
    std::unique_ptr<CQdCtseTabWnd> CreateTabWnd(int placeholder);
    int CreateTabWindows();
    int CreateSourceEditor();
    void SetResizeAnchors();
    // The design form over the frame 1076 (less trim pixels of width).
    void LayoutDesignForm(int trim = 0);
    void OnTabSelected(int id, int index);
    // The format tabs shown as the core's tab model has them.
    void SyncFormatTabs();
    // The format menu on a right button release over the format tabs.
    void ShowFormatMenu(CPoint client, UINT message);
    // The child's rectangle in the dialog's client coordinates.
    CRect ChildRect(int id) const;
    void ShowEditorWindows(bool shown);
    void RunCommand(UINT id);
    bool IsEditorCommand(UINT id) const;

    lumide::contents::GridCtseEditorSite& m_site;
    lumide::contents::CGridCtseCore m_core;
    HACCEL m_hAccel = nullptr;
    HACCEL m_hMainAccel = nullptr;
    CTiPropGrid m_wndPropGrid;
    CTiSplitBar m_wndSplitBar;
    std::unique_ptr<CQdCtseTabWnd> m_pFormatTab;
    std::unique_ptr<CQdCtseTabWnd> m_pViewTab;
    CLumcodeedit m_wndSource;
    CComboBox m_cmbPseudo;
    std::string m_strContents;
    int m_bSourceShown = 0;
    int m_bApplied = 0;
    bool m_bSyncingTabs = false;
    // A popup asked for at a screen point (the context menu) rather than
    // at a point of the design view.
    bool m_bScreenPoint = false;
    StartFaults m_faults;
};
