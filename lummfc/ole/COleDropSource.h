// COleDropSource: what a drag asks while it runs. The default drops when
// the button that started the drag is released, cancels on Escape or when
// the other button is pressed, and lets the system show its cursors.
#pragma once

#include "lummfc/object/CCmdTarget.h"
#include "platform/com/DragDrop.h"

class CWnd;

class COleDropSource : public CCmdTarget {
    LUM_DECLARE_DYNAMIC(COleDropSource)

public:
    COleDropSource();
    ~COleDropSource() override;

    // Before the loop: notes which button drops; FALSE starts no drag.
    virtual BOOL OnBeginDrag(CWnd* pWnd);
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);

    // The interface the drag loop calls (valid while this object lives).
    IDropSource* GetDropSource() { return &m_xDropSource; }

    // Set once the drag loop runs.
    BOOL m_bDragStarted = FALSE;
    DWORD m_dwButtonDrop = MK_LBUTTON;
    DWORD m_dwButtonCancel = MK_RBUTTON;

private:
    class XDropSource final : public IDropSource {
    public:
        COleDropSource* m_pOwner = nullptr;
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override { return 1; }  // lives as long as its owner
        ULONG Release() override { return 1; }
        HRESULT QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
        HRESULT GiveFeedback(DWORD effect) override;
    };
    XDropSource m_xDropSource;
};
