// COleDataObject over a data object or the clipboard.
#include "lummfc/ole/COleDataObject.h"

#include "lummfc/ole/DropRecord.h"
#include "platform/window/Clipboard.h"


namespace {

FORMATETC FormatOf(CLIPFORMAT cfFormat, LPFORMATETC given)
{
    if (given)
        return *given;
    return FORMATETC{cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// A copy of a block, for a caller who frees it.
HGLOBAL CopyBlock(HGLOBAL block)
{
    std::string bytes;
    if (!plat::CopyGlobalBlock(block, bytes))
        return nullptr;
    return plat::NewGlobalBlock(bytes.data(), bytes.size());
}

}  // namespace

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach()
{
    LPDATAOBJECT held = m_lpDataObject;
    m_lpDataObject = nullptr;
    m_bAutoRelease = FALSE;
    m_bClipboard = FALSE;
    return held;
}

void COleDataObject::Release()
{
    if (m_lpDataObject && m_bAutoRelease)
        m_lpDataObject->Release();
    m_lpDataObject = nullptr;
    m_bAutoRelease = FALSE;
    m_bClipboard = FALSE;
}

BOOL COleDataObject::AttachClipboard()
{
    Release();
    m_bClipboard = TRUE;
    return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_bClipboard)
        return IsClipboardFormatAvailable(cfFormat);
    if (!m_lpDataObject)
        return FALSE;
    const FORMATETC format = FormatOf(cfFormat, lpFormatEtc);
    return m_lpDataObject->QueryGetData(&format) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_bClipboard) {
        if (!OpenClipboard(nullptr))
            return nullptr;
        HGLOBAL copy = CopyBlock(static_cast<HGLOBAL>(GetClipboardData(cfFormat)));
        CloseClipboard();
        return copy;
    }
    STGMEDIUM medium{};
    if (!GetData(cfFormat, &medium, lpFormatEtc))
        return nullptr;
    if (medium.tymed != TYMED_HGLOBAL) {
        ReleaseStgMedium(&medium);
        return nullptr;
    }
    if (!medium.pUnkForRelease)
        return medium.hGlobal;  // the block is ours already
    HGLOBAL copy = CopyBlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    return copy;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    if (!lpStgMedium)
        return FALSE;
    if (m_bClipboard) {
        HGLOBAL copy = GetGlobalData(cfFormat, lpFormatEtc);
        if (!copy)
            return FALSE;
        *lpStgMedium = STGMEDIUM{TYMED_HGLOBAL, copy, nullptr};
        return TRUE;
    }
    if (!m_lpDataObject)
        return FALSE;
    const FORMATETC format = FormatOf(cfFormat, lpFormatEtc);
    return m_lpDataObject->GetData(&format, lpStgMedium) == S_OK;
}

BOOL COleDataObject::GetProcessRecord(CLIPFORMAT cfFormat, std::string* payload)
{
    HGLOBAL block = GetGlobalData(cfFormat);
    if (!block)
        return FALSE;
    const bool ok = lum::ReadDropRecordBlock(block, payload);
    GlobalFree(block);
    return ok ? TRUE : FALSE;
}
