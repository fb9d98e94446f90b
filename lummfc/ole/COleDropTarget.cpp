// COleDropTarget over the platform's drop-target interface. The interface
// is a small counted object of its own (the site), which the drag loop may
// hold past the target's life: a target that goes clears the site's
// pointer back, and the site then answers nothing.
#include "lummfc/ole/COleDropTarget.h"

#include "lummfc/window/CWnd.h"

#include <atomic>
#include <new>

LUM_IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

class LumDropTargetSite final : public IDropTarget {
public:
    explicit LumDropTargetSite(COleDropTarget* owner) : m_pOwner(owner) {}

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = (iid == IID_IUnknown || iid == IID_IDropTarget) ? static_cast<IDropTarget*>(this) : nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override
    {
        const ULONG left = --m_count;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override
    {
        CWnd* wnd = Window();
        if (!wnd || !effect)
            return Refuse(effect);
        COleDataObject object;
        object.Attach(data, FALSE);
        m_allowed = *effect;
        m_last = m_pOwner->OnDragEnter(wnd, &object, keyState, ClientPoint(wnd, point)) & m_allowed;
        *effect = m_last;
        m_data = data;
        return S_OK;
    }
    HRESULT DragOver(DWORD keyState, POINTL point, DWORD* effect) override
    {
        CWnd* wnd = Window();
        if (!wnd || !effect)
            return Refuse(effect);
        const CPoint at = ClientPoint(wnd, point);
        m_allowed = *effect;
        DROPEFFECT scrolled = m_pOwner->OnDragScroll(wnd, keyState, at);
        if (!m_pOwner)  // the handler destroyed the window and its target
            return Refuse(effect);
        if (scrolled & DROPEFFECT_SCROLL) {
            *effect = scrolled & (m_allowed | DROPEFFECT_SCROLL);
            return S_OK;
        }
        COleDataObject object;
        object.Attach(m_data, FALSE);
        m_last = m_pOwner->OnDragOver(wnd, &object, keyState, at) & m_allowed;
        *effect = m_last;
        return S_OK;
    }
    HRESULT DragLeave() override
    {
        if (CWnd* wnd = Window())
            m_pOwner->OnDragLeave(wnd);
        m_data = nullptr;
        return S_OK;
    }
    HRESULT Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override
    {
        CWnd* wnd = Window();
        if (!wnd || !effect)
            return Refuse(effect);
        const CPoint at = ClientPoint(wnd, point);
        COleDataObject object;
        object.Attach(data, FALSE);
        const DROPEFFECT dropDefault = m_last;
        DROPEFFECT taken = m_pOwner->OnDropEx(wnd, &object, dropDefault, m_allowed, at);
        if (taken == DROPEFFECT(-1)) {
            taken = m_pOwner && m_pOwner->OnDrop(wnd, &object, dropDefault, at) ? dropDefault : DROPEFFECT_NONE;
        }
        *effect = taken & m_allowed;
        m_data = nullptr;
        return S_OK;
    }

    COleDropTarget* m_pOwner;

private:
    ~LumDropTargetSite() = default;

    CWnd* Window() const
    {
        if (!m_pOwner || !::IsWindow(m_pOwner->m_hWnd))
            return nullptr;
        return CWnd::FromHandle(m_pOwner->m_hWnd);
    }
    static HRESULT Refuse(DWORD* effect)
    {
        if (effect)
            *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    static CPoint ClientPoint(CWnd* wnd, POINTL point)
    {
        POINT p{point.x, point.y};
        wnd->ScreenToClient(&p);
        return CPoint(p);
    }

    std::atomic<ULONG> m_count{1};
    IDataObject* m_data = nullptr;  // the drag's, between DragEnter and DragLeave or Drop
    DWORD m_allowed = DROPEFFECT_NONE;
    DROPEFFECT m_last = DROPEFFECT_NONE;
};

COleDropTarget::COleDropTarget() = default;

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    if (!pWnd || !pWnd->IsWindow() || m_pSite)
        return FALSE;
    auto* site = new (std::nothrow) LumDropTargetSite(this);
    if (!site)
        return FALSE;
    if (FAILED(RegisterDragDrop(pWnd->GetSafeHwnd(), site))) {
        site->m_pOwner = nullptr;
        site->Release();
        return FALSE;
    }
    m_pSite = site;
    m_hWnd = pWnd->GetSafeHwnd();
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (!m_pSite)
        return;
    LumDropTargetSite* site = m_pSite;
    m_pSite = nullptr;
    site->m_pOwner = nullptr;
    RevokeDragDrop(m_hWnd);
    site->Release();
    m_hWnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    return DROPEFFECT(-1);
}

void COleDropTarget::OnDragLeave(CWnd*) {}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}
