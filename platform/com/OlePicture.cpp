// The picture object and the loader that loads nothing.
#include "platform/com/OlePicture.h"
#include "platform/com/ComObject.h"

#include <atomic>
#include <new>
#include <string>

namespace {

// Wraps a bitmap handle in a scriptable object with two read-only properties, and answers requests
// to load a picture with a failure code. OleCreatePictureIndirect builds the object, lets
// QueryInterface fill the caller's pointer and then drops its own reference. Scripts turn a name
// into an id with GetIDsOfNames and read the value with Invoke; both values are fixed at
// construction. The handle is borrowed, so the bitmap must outlive any use of it through the
// object.
class PictureObject final : public plat::ComObjectT<PictureObject, IDispatch> {
    // Deletes the object when its last reference goes.
    friend class plat::ComObjectT<PictureObject, IDispatch>;

public:
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == IID_IPictureDisp; }
    // A type other than PICTYPE_BITMAP is stored as PICTYPE_NONE with a null handle, so a nonnull
    // handle implies type 1.
    explicit PictureObject(const PICTDESC& description)
        : m_handle(description.picType == PICTYPE_BITMAP ? description.bmp.hbitmap : nullptr),
          m_type(description.picType == PICTYPE_BITMAP ? PICTYPE_BITMAP : PICTYPE_NONE)
    {
    }

    HRESULT GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_INVALIDARG;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        if (info)
            *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        if (!names || !ids || count == 0 || !names[0])
            return E_INVALIDARG;
        const std::u16string name(names[0]);
        ids[0] = name == u"Handle" ? DISPID_PICT_HANDLE : name == u"Type" ? DISPID_PICT_TYPE : DISPID_UNKNOWN;
        // Asking for more than one name fails even when the first is known: "Type" with a second
        // name sets ids[0] to 3 but answers DISP_E_UNKNOWNNAME.
        return ids[0] == DISPID_UNKNOWN || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        if (!(flags & DISPATCH_PROPERTYGET) || (id != DISPID_PICT_HANDLE && id != DISPID_PICT_TYPE))
            return DISP_E_MEMBERNOTFOUND;
        if (!result)
            return E_POINTER;
        // VariantClear reads the old tag, so the caller must pass an initialised VARIANT.
        VariantClear(result);
        result->vt = id == DISPID_PICT_TYPE ? VT_I2 : VT_I4;
        if (id == DISPID_PICT_TYPE)
            result->iVal = int16_t(m_type);
        else
            // The handle as the 32-bit number the system's pictures give.
            result->lVal = LONG(reinterpret_cast<uintptr_t>(m_handle));
        return S_OK;
    }

private:
    ~PictureObject() = default;

    HBITMAP m_handle;
    UINT m_type;
};

}  // namespace

HRESULT OleCreatePictureIndirect(const PICTDESC* description, REFIID iid, BOOL, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    const PICTDESC none {sizeof(PICTDESC), PICTYPE_NONE, {}};
    auto* picture = new (std::nothrow) PictureObject(description ? *description : none);
    if (!picture)
        return E_OUTOFMEMORY;
    const HRESULT hr = picture->QueryInterface(iid, object);
    // Drops the creation reference. After a successful query the caller's reference keeps the
    // object; after a failed one the object is deleted here.
    picture->Release();
    return hr;
}

HRESULT OleLoadPicturePath(LPOLESTR path, IUnknown*, DWORD, DWORD, REFIID, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!path)
        return E_INVALIDARG;
    return std::u16string(path).find(u"://") != std::u16string::npos ? INET_E_DOWNLOAD_FAILURE : E_NOTIMPL;
}
