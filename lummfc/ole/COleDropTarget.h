// COleDropTarget: makes a window a drop target (Register) and turns the
// drag loop's calls into virtual operations a class overrides. Points are
// in the window's client coordinates.
//
// While the pointer is over the window: OnDragEnter once, then at every
// move OnDragScroll and, unless it answered DROPEFFECT_SCROLL, OnDragOver;
// OnDragLeave when the pointer leaves or the drag is cancelled; at the
// drop OnDropEx and, when it answers -1 (the default), OnDrop with the
// effect OnDragOver last answered. The data object handed to them lives
// for the call. Deleting the target (or Revoke) while a drag runs stops
// its calls at once.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/object/CCmdTarget.h"

class CWnd;
class LumDropTargetSite;

class COleDropTarget : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(COleDropTarget)

public:
    COleDropTarget();
    ~COleDropTarget() override;

    BOOL Register(CWnd* pWnd);
    virtual void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // -1: not handled here, OnDrop decides.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    // DROPEFFECT_SCROLL (with the effect) when the window scrolled for the
    // drag; the default scrolls nothing.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    HWND m_hWnd = nullptr;  // the registered window

private:
    friend class LumDropTargetSite;
    LumDropTargetSite* m_pSite = nullptr;
};
