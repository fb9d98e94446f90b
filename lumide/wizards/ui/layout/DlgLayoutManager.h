// CDlgLayoutManager: the page on which a list of layouts is edited as a
// grid, one row per layout, with Add Layout, Delete and Template. It serves
// the form's layout list (mode 1, template 4029) and a component's sub
// layout list (mode 4, template 4046); the host sets the mode and the copy
// of the list before it creates the page. The page edits rows only: its
// rows are a LayoutListTable, which applies the cell rules, and the grid
// shows them. Writing the rows back is the host's (ApplyLayouts,
// ApplySubLayouts).
//
// The grid and the table are kept row for row: every edit goes to the
// table first and the grid's cells of the touched rows are written from it,
// so that a value the rules refused shows what the table kept.
#pragma once

#include "lumide/wizards/core/layout/LayoutListWriter.h"
#include "lumide/wizards/core/layout/LayoutRowData.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lummfc/dialog/CPropertySheet.h"

#include <functional>
#include <memory>

struct _xmlNode;

class CDlgLayoutManager : public CPropertyPage {
public:
    static constexpr int kFormLayouts = 1;
    static constexpr int kSubLayouts = 4;

    CDlgLayoutManager();
    ~CDlgLayoutManager() override;

    // Both before the window is made.
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    void SetLayoutList(_xmlNode* list) { m_pList = list; }
    // The active application's definition: its screens fill the screenid
    // column's list (mode 1).
    void SetApplication(_xmlNode* application) { m_pApplication = application; }
    // What Template runs over the rows (the screen template picker); true
    // when it added rows.
    void SetTemplateDialog(std::function<bool(lumide::wizards::LayoutListTable& rows)> run)
    {
        m_templateDialog = std::move(run);
    }

    // The page's template for its mode.
    UINT TemplateId() const;

    int CheckRows();
    // The rows written into the form or the component (LayoutListWriter.h);
    // the rows taken out as they are matched.
    int ApplyLayouts(_xmlNode* form, lumide::wizards::LayoutListWriteSite& site);
    int ApplySubLayouts(_xmlNode* component, int width, int height, lumide::wizards::LayoutListWriteSite& site);

    CTiReportControl& GetGrid() { return m_grid; }
    lumide::wizards::LayoutListTable* GetRows() { return m_pRows.get(); }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnAddLayout();
    void OnDeleteLayout();
    void OnTemplate();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnUpdateDelete(CCmdUI* pCmdUI);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The grid's rows made again from the table.
    void ShowAllRows();
    // One row's cells from the table.
    void ShowRow(int row);
    // The grid's cell selection given to the table.
    void TakeSelection();
    void MoveToCurrentCell();
    void OnValueChanged(CXTPReportRecordItem* item);
    void Reposition();

    int m_nMode = 0;
    _xmlNode* m_pList = nullptr;
    _xmlNode* m_pApplication = nullptr;
    std::unique_ptr<lumide::wizards::WizardMessages> m_pMessages;
    std::unique_ptr<lumide::wizards::LayoutListTable> m_pRows;
    std::function<bool(lumide::wizards::LayoutListTable&)> m_templateDialog;
    CTiReportControl m_grid;
    CTiButtonControl m_btnAdd;
    CTiButtonControl m_btnDelete;
    CTiButtonControl m_btnTemplate;
};
