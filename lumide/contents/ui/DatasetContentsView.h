// CDatasetContentsView: the dataset editor that the dataset pane and the
// global dataset view embed (child dialog 447). Its tab control (1970)
// shows "Contents", the page of three lists (CDatasetContents), and
// "Source", an XML editor (1971) over the dataset element. The editing
// itself is the dataset model's; the view shows the model in the lists,
// turns the page's buttons and list changes into model calls and answers
// the model's questions with boxes on itself.
//
// What the view tells its parent window:
//   10124  after every change applied to the engine dataset;
//   10024  with the tab index after the tab changed.
// The site the view is built with supplies the undo group and its steps,
// the id check and the output pane, and hears the frame's editing mode.
//
// An undefined rows-list cell shows "[Undefined]" in grey. When an edit of
// such a cell starts, the placeholder goes and the cell is empty and black;
// when the edit ends with the cell still undefined, the placeholder comes
// back.
#pragma once

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/DatasetClipboard.h"
#include "lumide/contents/core/DatasetElementModel.h"
#include "lumide/contents/core/DatasetSource.h"
#include "lumide/contents/ui/DatasetContents.h"
#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include <string>
#include <utility>
#include <vector>

class CTiObject;

inline constexpr UINT kDatasetApplied = 10124;
inline constexpr UINT kDatasetTabChanged = 10024;

// The site of a dataset view: the contents host of the file that holds the
// datasets, and the frame's editing mode.
class DatasetViewSite : public lumide::contents::ContentsHost {
public:
    // The view's tab and home as the main frame's dataset edit mode.
    virtual void SetDatasetEditMode(int /*mode*/) {}
    // A key pressed with Ctrl held in the view, offered to the host's
    // shortcuts before the view's dialog keys take it; true when taken.
    virtual bool TranslateShortcut(MSG* /*message*/) { return false; }
};

class CDatasetContentsView : public CQDResizeDialog, public lumide::contents::ContentsHost {
    LUM_DECLARE_DYNAMIC(CDatasetContentsView)

public:
    static constexpr COLORREF kUndefinedColour = RGB(100, 100, 100);
    static constexpr int kContentsTab = 0;
    static constexpr int kSourceTab = 1;

    CDatasetContentsView(DatasetViewSite& site, CWnd* pParent = nullptr);
    ~CDatasetContentsView() override;

    // Creates the view as a child of the parent.
    BOOL CreateView(CWnd* parent);

    // ---- the hosts' operations ----
    // 0 (and the previous dataset stays) unless the item wraps a normal
    // dataset; with save the outgoing dataset's widths are remembered.
    int AttachObject(CTiObject* item, int save);
    void ClearContents(int save);
    void ResetAndRefresh();
    // The view is about to be left (its pane closed, a host's own
    // operation): a changed Source text is checked and applied, by the
    // Source tab's protocol (DatasetSource.h) with flags kShowParseErrors
    // and kOfferRecovery. 1, back on Contents, when the view may be left;
    // 0, the Source tab kept with the focus in its editor, when it may not.
    // 1 at once without a dataset or on the Contents tab.
    int ApplyXmlSource(int flags);
    // The lists again when the item's element was replaced or changed
    // outside the view (an undo of the form), as the user comes back into
    // the view.
    void CheckTarget();
    CTiObject* GetTargetObject() const { return m_pTarget; }
    void SetModeFlag(int home);
    void SetUndoSnapshotMode(int on) { m_model.SetWholeDatasetUndo(on != 0); }
    void SetReadOnly(int readOnly);
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void EnableControls(int enable);
    // 0 const columns, 1 columns, 2 rows, 3 any other window.
    int GetPaneOfWnd(CWnd* window);
    int GetPaneOfHandle(HWND window);
    void DeleteInPane(CWnd* window);
    void SetSelectedCellsUndefined();
    void SetSelectedCellsEmpty();
    void CopyInFocusedPane();
    void CutInFocusedPane();
    void PasteInFocusedPane();
    void SelectAllInFocusedPane();
    void ForgetColumnWidths(const std::string& formPath) { m_model.ForgetColumnWidths(formPath); }

    // The tab change as a click on the tab does it.
    void ChangeTab(int tab);
    int CurrentTab() const { return m_source.CurrentTab(); }

    // ---- what the tests and the driver read ----
    lumide::contents::DatasetElementModel& Model() { return m_model; }
    lumide::contents::DatasetSource& Source() { return m_source; }
    CDatasetContents& Page() { return m_page; }
    CQdTabCtrl& Tabs() { return m_wndTabs; }
    CLumcodeedit& SourceEditor() { return m_wndSource; }
    CTiReportControl* ListOf(lumide::contents::DatasetList list);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // ---- ContentsHost: the model's questions on this view, the rest from
    // the site ----
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    bool AskOkCancel(const std::string& text, const std::string& caption) override;
    void Beep() override;
    void ShowMessage(const std::string& text, const std::string& caption, unsigned icon) override;
    void AddOutputLine(bool error, const std::string& text) override { m_site.AddOutputLine(error, text); }
    CTiUndoItem* UndoGroup() override;
    void CloseUndoStep() override;
    void DatasetApplied() override;
    _xmlNode* TypeDefinitionRoot() override { return m_site.TypeDefinitionRoot(); }
    bool ValidateComponentId(const std::string& id, bool report) override
    {
        return m_site.ValidateComponentId(id, report);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnAskTabSwitch(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckEditEnded(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnOK() override {}
    void OnCancel() override {}
    LUM_DECLARE_MESSAGE_MAP()

private:
    void LoadLists();
    void LoadConstList();
    void LoadColumnsList();
    void LoadRowsList();
    void ShowRowCell(int row, int column);
    void FocusNewRow(CTiReportControl& list, int row);
    // The rows of the list holding a selected cell.
    std::vector<int> RowsWithSelection(CTiReportControl& list);
    std::vector<std::pair<int, int>> SelectedCells(CTiReportControl& list);
    void OnCellChanged(lumide::contents::DatasetList list, int row, int column);
    // An in-place edit of the rows list's focused cell is about to begin.
    void PrepareUndefinedCell(int row, int column);
    void SyncWidthsToModel();
    void RestoreListWidths();
    void FillSource();
    int FocusedPane();
    void ApplyEditableState();

    DatasetViewSite& m_site;
    lumide::contents::DatasetElementModel m_model;
    lumide::contents::DatasetClipboard m_clipboard;
    lumide::contents::DatasetSource m_source;
    CDatasetContents m_page;
    CQdTabCtrl m_wndTabs;
    CLumcodeedit m_wndSource;
    CTiObject* m_pTarget = nullptr;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bEnabled = TRUE;
    bool m_loading = false;
    // The undefined cell whose placeholder an edit took away, or (-1, -1).
    std::pair<int, int> m_editedUndefined{-1, -1};
};
