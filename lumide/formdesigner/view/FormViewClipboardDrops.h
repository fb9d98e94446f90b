// The form view's drop target: the drag loop's calls handed to the view
// (CFormDesignView::OnDragEnter ... OnDrop), which takes the project
// explorer's datasets and their columns.
#pragma once

#include "lummfc/ole/COleDropTarget.h"

class CFormDesignView;

class FormViewDropTarget : public COleDropTarget {
public:
    explicit FormViewDropTarget(CFormDesignView& view) : m_view(view) {}
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

private:
    CFormDesignView& m_view;
};
