// The drag and clipboard sources: COleDropSource's defaults and
// COleDataSource over the platform's memory data object.
#include "lummfc/ole/COleDataSource.h"

#include "lummfc/ole/DropRecord.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Clipboard.h"

#include <algorithm>

LUM_IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)
LUM_IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

// ---- COleDropSource ----------------------------------------------------------------

COleDropSource::COleDropSource()
{
    m_xDropSource.m_pOwner = this;
}

COleDropSource::~COleDropSource() = default;

BOOL COleDropSource::OnBeginDrag(CWnd*)
{
    // The button down now drops; the other one cancels.
    const bool right = (GetKeyState(VK_RBUTTON) & 0x8000) && !(GetKeyState(VK_LBUTTON) & 0x8000);
    m_dwButtonDrop = right ? MK_RBUTTON : MK_LBUTTON;
    m_dwButtonCancel = right ? MK_LBUTTON : MK_RBUTTON;
    return TRUE;
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    if (bEscapePressed || (dwKeyState & m_dwButtonCancel))
        return DRAGDROP_S_CANCEL;
    if (!(dwKeyState & m_dwButtonDrop))
        return m_bDragStarted ? DRAGDROP_S_DROP : DRAGDROP_S_CANCEL;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

HRESULT COleDropSource::XDropSource::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = (iid == IID_IUnknown || iid == IID_IDropSource) ? static_cast<IDropSource*>(this) : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT COleDropSource::XDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    return m_pOwner->QueryContinueDrag(escapePressed, keyState);
}

HRESULT COleDropSource::XDropSource::GiveFeedback(DWORD effect)
{
    return m_pOwner->GiveFeedback(effect);
}

// ---- COleDataSource ----------------------------------------------------------------

COleDataSource::COleDataSource() : m_lpDataObject(plat::NewMemoryDataObject()) {}

COleDataSource::~COleDataSource()
{
    if (m_lpDataObject)
        m_lpDataObject->Release();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    STGMEDIUM medium{TYMED_HGLOBAL, hGlobal, nullptr};
    CacheData(cfFormat, &medium, lpFormatEtc);
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    if (!lpStgMedium)
        return;
    FORMATETC format = lpFormatEtc ? *lpFormatEtc : FORMATETC{cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    format.cfFormat = cfFormat;
    // The medium is the source's from here on, kept or not.
    if (!m_lpDataObject || m_lpDataObject->SetData(&format, lpStgMedium, TRUE) != S_OK) {
        ReleaseStgMedium(lpStgMedium);
        return;
    }
    if (std::find(m_formats.begin(), m_formats.end(), cfFormat) == m_formats.end())
        m_formats.push_back(cfFormat);
}

BOOL COleDataSource::CacheProcessRecord(CLIPFORMAT cfFormat, const void* payload, size_t size)
{
    HGLOBAL block = lum::NewDropRecordBlock(payload, size);
    if (!block)
        return FALSE;
    CacheGlobalData(cfFormat, block);
    return std::find(m_formats.begin(), m_formats.end(), cfFormat) != m_formats.end();
}

void COleDataSource::Empty()
{
    if (m_lpDataObject)
        m_lpDataObject->Release();
    m_lpDataObject = plat::NewMemoryDataObject();
    m_formats.clear();
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT, COleDropSource* pDropSource)
{
    if (!m_lpDataObject)
        return DROPEFFECT_NONE;
    COleDropSource fallback;
    COleDropSource* source = pDropSource ? pDropSource : &fallback;
    if (!source->OnBeginDrag(CWnd::GetCapture()))
        return DROPEFFECT_NONE;
    source->m_bDragStarted = TRUE;
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT hr = ::DoDragDrop(m_lpDataObject, source->GetDropSource(), dwEffects, &effect);
    source->m_bDragStarted = FALSE;
    return hr == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

void COleDataSource::SetClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        for (CLIPFORMAT format : m_formats) {
            std::string bytes;
            if (!plat::GetDataBytes(m_lpDataObject, format, bytes))
                continue;
            HGLOBAL block = plat::NewGlobalBlock(bytes.data(), bytes.size());
            if (block && !SetClipboardData(format, block))
                GlobalFree(block);
        }
        CloseClipboard();
    }
    delete this;
}
