// The routing a bar's controls are brought up to date through when the
// window they serve is no frame (a popup's owner, a pane or dialog holding
// a toolbar): that window is asked first, then the frame it lies in, so
// its own commands and the frame's both keep their controls enabled.
#pragma once

#include "lummfc/frame/CFrameWnd.h"

class XTPOwnerRouting : public CCmdTarget {
public:
    // frame: the frame asked after the owner; null for the owner's own
    // parent frame when the owner is no frame.
    explicit XTPOwnerRouting(CWnd* owner, CFrameWnd* frame = nullptr) : m_owner(owner), m_frame(frame)
    {
        if (!m_frame && m_owner && !LUM_DYNAMIC_DOWNCAST(CFrameWnd, m_owner))
            m_frame = m_owner->GetParentFrame();
        if (m_frame == m_owner)
            m_frame = nullptr;
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (m_owner && m_owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return m_frame && m_frame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    // Only a frame's own rule disables what nobody handles.
    BOOL DisableIfNoHandler() const
    {
        auto* frame = m_owner ? LUM_DYNAMIC_DOWNCAST(CFrameWnd, m_owner) : nullptr;
        return frame ? frame->m_bAutoMenuEnable : FALSE;
    }

private:
    CWnd* m_owner = nullptr;
    CFrameWnd* m_frame = nullptr;
};
