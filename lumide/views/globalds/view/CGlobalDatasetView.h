// CGlobalDatasetView: the document view of a project's global datasets
// (template 133, kind "_qds_globalds_"). Its left side lists the dataset
// ids (control 1269) over four icon buttons (Import 1127, Export 1129,
// Add 1130, Delete 1342); its right side is the contents editor (447) of
// the single selected dataset; a split bar (1976) divides them. The edits
// of whole datasets are GlobalDatasetEditor's; the view keeps the list
// control in step with it, the contents editor with the selection, and
// answers the property pane and the contents editor:
//   2325   1 when a dataset shows the id already (any case), else 0;
//   1505   a dataset about to go: the editor lets go, the pane drops it;
//   10024  the editor's tab: 1 (source) disables the list and buttons;
//   10124  the editor applied a change: a changed id renames the dataset.
#pragma once

#include "lumide/views/base/CQDMDIView.h"
#include "lumide/views/globalds/GlobalDatasetEditor.h"
#include "lumide/views/globalds/view/GlobalDatasetViewSite.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lummfc/controls/CListCtrl.h"

#include <memory>

class CGlobalDatasetView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(CGlobalDatasetView)
public:
    static constexpr UINT kListId = 1269;
    static constexpr UINT kImportId = 1127;
    static constexpr UINT kExportId = 1129;
    static constexpr UINT kAddId = 1130;
    static constexpr UINT kDeleteId = 1342;
    static constexpr UINT kContentsId = 447;
    static constexpr UINT kSplitId = 1976;
    static constexpr UINT kMsgIsIdUsed = 2325;
    static constexpr UINT kMsgDatasetRemoving = 1505;
    static constexpr UINT kMsgContentsTab = 10024;
    static constexpr UINT kMsgContentsApplied = 10124;
    static constexpr UINT kSetNullCommand = 34680;
    static constexpr UINT kSetEmptyCommand = 34681;
    static constexpr UINT kDeleteCommand = 32778;

    CGlobalDatasetView();
    ~CGlobalDatasetView() override;

    // Attaches the view to the global variables file and its "Datasets"
    // folder and lists the folder's datasets, the object's selected: a
    // folder, a dataset or a dataset's column item; none lists nothing.
    virtual int ShowDataset(CTiObject* object);
    virtual CTiObject* GetDatasetsFolder();

    void InitControls() override;
    void UpdateControlState() override;
    void InitialiseView(const QDViewOpenArgs& args) override;
    void ShowAgain(const QDViewOpenArgs& args) override;
    int GetItemType() const override { return 12; }
    BOOL CanCloseWithoutSaving() const override;
    CTiObject* GetSelectedObject() const override { return m_editor->SelectedObject(); }
    void SelectObject(CTiObject* object) override;
    int GetObjectList(std::vector<CTiObject*>& out) override;
    void OnObjectAdded(CTiObject* object, int position) override;
    void OnObjectRemoved(CTiObject* object, int position) override;
    void OnObjectChanged(CTiObject* object) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // What the tests and the driver reach.
    lumide::globalds::GlobalDatasetEditor& Editor() { return *m_editor; }
    CListCtrl& List() { return m_list; }
    CWnd* ButtonWindow(UINT id);
    CTiSplitBar& SplitBar() { return m_split; }
    lumide::globalds::DatasetContentsPane* Contents() { return m_contents.get(); }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* old);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnAdd();
    void OnDelete();
    void OnExport();
    void OnImport();
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    LRESULT OnIsIdUsed(WPARAM, LPARAM);
    LRESULT OnDatasetRemoving(WPARAM, LPARAM);
    LRESULT OnContentsTab(WPARAM, LPARAM);
    LRESULT OnContentsApplied(WPARAM, LPARAM);
    LRESULT OnSplitMoved(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    enum class Focus { List, Contents, Other };
    Focus FocusPlace() const;
    void RunClipboardCommand(UINT id);
    bool IsCommandEnabled(UINT id);
    // The list control again from the editor's entries and selection.
    void RefillList();
    // The list, the selection and the contents editor after an undo or
    // redo step of the file.
    void AfterUndoStep();
    void ApplySelection(int select);
    void ShowSelectionInContents();
    void LayOut(int cx, int cy);
    void EnableEditing(bool enable);

    std::unique_ptr<lumide::globalds::GlobalDatasetViewSite> m_site;
    std::unique_ptr<lumide::globalds::GlobalDatasetEditor> m_editor;
    CListCtrl m_list;
    CTiButtonControl m_import, m_export, m_add, m_delete;
    CTiSplitBar m_split;
    std::unique_ptr<lumide::globalds::DatasetContentsPane> m_contents;
    int m_listWidth = 0;
    bool m_filling = false;
    bool m_sourceEditing = false;
    bool m_translating = false;
};
