// The player's items: what newMedia and currentItem hand out, and what a
// MediaError event carries.
#include "PlayerControl_p.h"

#include "PlayerTypeLib_p.h"

#include <utility>

namespace plat::media {

// The item holds a reference on the control for its whole life, so later calls use m_control
// unchecked, even after the clip is closed. A control that kept an item in turn would never be
// freed.
MediaItem::MediaItem(PlayerControl* control, std::u16string url) : m_control(control), m_url(std::move(url))
{
    static_cast<IWMPPlayer4*>(m_control)->AddRef();
}

MediaItem::~MediaItem()
{
    static_cast<IWMPPlayer4*>(m_control)->Release();
}

HRESULT MediaItem::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // The item answers for these three interfaces only, all through the one IWMPMedia pointer; on
    // a refusal the caller's pointer is already null.
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != IID_IWMPMedia)
        return E_NOINTERFACE;
    *object = static_cast<IWMPMedia*>(this);
    AddRef();
    return S_OK;
}

ULONG MediaItem::Release()
{
    // The count is kept in a local because m_count is gone once the object has deleted itself.
    const ULONG count = --m_count;
    if (count == 0)
        delete this;
    return count;
}

HRESULT MediaItem::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

// The reference that LoadPlayerTypeInfo gives passes straight to the caller, hence no AddRef here.
// A type that fails to load gets the same DISP_E_BADINDEX as an index other than 0.
HRESULT MediaItem::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = index == 0 ? LoadPlayerTypeInfo(kMediaType) : nullptr;
    return *info ? S_OK : DISP_E_BADINDEX;
}

HRESULT MediaItem::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    ITypeInfo* info = LoadPlayerTypeInfo(kMediaType);
    if (!info)
        return DISP_E_UNKNOWNNAME;
    const HRESULT hr = info->GetIDsOfNames(names, count, ids);
    info->Release();
    return hr;
}

// The four properties are read-only, so a call without the property-get flag finds no member. The
// value is built in a local: the caller's VARIANT is written only on success, and a string nobody
// takes is freed by VariantClear.
HRESULT MediaItem::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*)
{
    if (!(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    VARIANT out;
    VariantInit(&out);
    HRESULT hr = S_OK;
    switch (id) {
    case kSourceUrlId:
        out.vt = VT_BSTR;
        hr = get_sourceURL(&out.bstrVal);
        break;
    case kWidthId:
        out.vt = VT_I4;
        hr = get_imageSourceWidth(reinterpret_cast<int32_t*>(&out.lVal));
        break;
    case kHeightId:
        out.vt = VT_I4;
        hr = get_imageSourceHeight(reinterpret_cast<int32_t*>(&out.lVal));
        break;
    case kDurationId:
        out.vt = VT_R8;
        hr = get_duration(&out.dblVal);
        break;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
    if (SUCCEEDED(hr) && result)
        *result = out;
    else
        VariantClear(&out);
    return hr;
}

HRESULT MediaItem::get_sourceURL(BSTR* url)
{
    if (!url)
        return E_POINTER;
    *url = SysAllocStringLen(m_url.data(), UINT(m_url.size()));
    return *url ? S_OK : E_OUTOFMEMORY;
}

// OpenPictureSize fills both dimensions, so the height goes to a local and is dropped. Without an
// open clip the answer is 0 with S_OK, not an error; with one still prerolling the call can block
// for up to two seconds.
HRESULT MediaItem::get_imageSourceWidth(int32_t* width)
{
    if (!width)
        return E_POINTER;
    int32_t height = 0;
    *width = 0;
    if (IsOpen())
        m_control->OpenPictureSize(width, &height);
    return S_OK;
}

HRESULT MediaItem::get_imageSourceHeight(int32_t* height)
{
    if (!height)
        return E_POINTER;
    int32_t width = 0;
    *height = 0;
    if (IsOpen())
        m_control->OpenPictureSize(&width, height);
    return S_OK;
}

HRESULT MediaItem::get_duration(double* seconds)
{
    if (!seconds)
        return E_POINTER;
    *seconds = IsOpen() ? m_control->OpenDuration() : 0;
    return S_OK;
}

}  // namespace plat::media
