// CObjectListView: the simple-list document view (template 132, kind
// "_qds_simplelist_"): the child objects of one section of a project file
// (variables, widgets, trays, screens) as the rows of a grid (1076), one
// column a property, with Add (1077), Del (1295) and, for screens,
// Template (1078). The rows and their edits are ObjectListEditor's; the
// view keeps the grid in step and answers the property pane:
//   3024   a property edited in the pane: the base's, then the grid again;
//   2325   1 when a child of the section bears the row's new identifier;
//   4024   1 when an element of the section has the identifier (wParam a
//          wide string).
#pragma once

#include "lumide/views/base/CQDMDIView.h"
#include "lumide/views/objlist/ObjectListEditor.h"
#include "lumide/views/objlist/view/ObjectListViewSite.h"

#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/report/CTiReportControl.h"
#include "lumuikit/report/XTPReportDefines.h"

#include <memory>
#include <string>
#include <vector>

class CObjectListView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(CObjectListView)
public:
    static constexpr UINT kGridId = 1076;
    static constexpr UINT kAddId = 1077;
    static constexpr UINT kDeleteId = 1295;
    static constexpr UINT kTemplateId = 1078;
    static constexpr UINT kMsgIsIdUsed = 2325;
    static constexpr UINT kMsgIsNameTaken = 4024;

    CObjectListView();
    ~CObjectListView() override;

    virtual CTiObject* GetListObject(BOOL create);
    virtual int OpenList(CTiFileItem* file, int listType, CTiObject* object);

    void InitControls() override;
    void UpdateControlState() override;
    BOOL OnCloseView() override;
    void InitialiseView(const QDViewOpenArgs& args) override;
    void ShowAgain(const QDViewOpenArgs& args) override;
    CTiObject* GetSelectedObject() const override;
    void SelectObject(CTiObject* object) override;
    void OnObjectAdded(CTiObject* object, int row) override;
    void OnObjectRemoved(CTiObject* object, int row) override;
    void OnObjectChanged(CTiObject* object) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // What the tests and the driver reach.
    lumide::objlist::ObjectListEditor* Editor() { return m_editor.get(); }
    CTiReportControl& Grid() { return m_grid; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* old);
    void OnAdd();
    void OnDelete();
    void OnTemplate();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnGridPropertyEdited(WPARAM, LPARAM);
    LRESULT OnIsIdUsed(WPARAM, LPARAM);
    LRESULT OnIsNameTaken(WPARAM, LPARAM);
    LRESULT OnFocusRowCheck(WPARAM, LPARAM);
    // A cell's in-place button: true once a value was stored.
    bool OnCellButton(const XTP_NM_REPORTINPLACEBUTTON& press);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::objlist::ObjectListViewSite& Site();
    void BuildColumns();
    // The column's drop-down entries become the choices.
    void RefillChoices(int column, const std::vector<std::string>& choices);
    void FillRow(int row);
    void RefillGrid(int focus);
    // The section, its rows and the grid after an undo or redo step of
    // the file.
    void AfterUndoStep();
    // The focused row's object in the property pane when the focus moved
    // to another row (a click, Up or Down).
    void ShowFocusedRow();
    std::vector<int> SelectedRows();
    void LayOut(int cx, int cy);

    std::unique_ptr<lumide::objlist::ObjectListViewSite> m_site;
    std::unique_ptr<lumide::objlist::ObjectListEditor> m_editor;
    CTiReportControl m_grid;
    CTiButtonControl m_add, m_delete, m_template;
    int m_listType = -1;
    bool m_filling = false;
    int m_shownRow = -1;
};
