// OleTranslateColor and the standard font object.
#include "platform/com/OleFont.h"
#include "platform/com/ComObject.h"

#include "platform/window/WinUser.h"

#include <atomic>
#include <new>
#include <string>

namespace {

struct FontMember {
    const char16_t* name;
    DISPID id;
};

constexpr FontMember kFontMembers[] = {
    {u"Name", DISPID_FONT_NAME},     {u"Size", DISPID_FONT_SIZE},
    {u"Bold", DISPID_FONT_BOLD},     {u"Italic", DISPID_FONT_ITALIC},
    {u"Underline", DISPID_FONT_UNDER}, {u"Strikethrough", DISPID_FONT_STRIKE},
    {u"Weight", DISPID_FONT_WEIGHT}, {u"Charset", DISPID_FONT_CHARSET},
};

bool SameNameNoCase(const char16_t* a, const char16_t* b)
{
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (; *a && *b; ++a, ++b) {
        if (fold(*a) != fold(*b))
            return false;
    }
    return *a == *b;
}

class FontObject final : public plat::ComObjectT<FontObject, IDispatch> {
    // Deletes the object when its last reference goes.
    friend class plat::ComObjectT<FontObject, IDispatch>;

public:
    static bool Answers(REFIID iid) { return iid == IID_IDispatch || iid == IID_IFontDisp; }
    explicit FontObject(const FONTDESC& description)
        : m_size(description.cySize), m_weight(description.sWeight), m_charset(description.sCharset),
          m_italic(description.fItalic != 0), m_underline(description.fUnderline != 0),
          m_strikethrough(description.fStrikethrough != 0)
    {
        if (description.lpstrName)
            m_name = description.lpstrName;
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
        if (!names || !ids || count == 0)
            return E_INVALIDARG;
        for (UINT i = 0; i < count; ++i)
            ids[i] = DISPID_UNKNOWN;
        for (const FontMember& member : kFontMembers) {
            if (names[0] && SameNameNoCase(member.name, names[0])) {
                ids[0] = member.id;
                return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
            }
        }
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                   UINT*) override
    {
        if (flags & DISPATCH_PROPERTYGET)
            return Get(id, result);
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
            if (!params || params->cArgs != 1 || !params->rgvarg)
                return DISP_E_BADPARAMCOUNT;
            return Put(id, params->rgvarg[0]);
        }
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    ~FontObject() = default;

    HRESULT Get(DISPID id, VARIANT* result)
    {
        if (!result)
            return E_POINTER;
        VariantClear(result);
        switch (id) {
        case DISPID_FONT_NAME:
            result->bstrVal = SysAllocStringLen(m_name.data(), UINT(m_name.size()));
            if (!result->bstrVal)
                return E_OUTOFMEMORY;
            result->vt = VT_BSTR;
            return S_OK;
        case DISPID_FONT_SIZE: result->vt = VT_CY; result->cyVal = m_size; return S_OK;
        case DISPID_FONT_BOLD: return Flag(result, m_weight >= 600);
        case DISPID_FONT_ITALIC: return Flag(result, m_italic);
        case DISPID_FONT_UNDER: return Flag(result, m_underline);
        case DISPID_FONT_STRIKE: return Flag(result, m_strikethrough);
        case DISPID_FONT_WEIGHT: result->vt = VT_I2; result->iVal = m_weight; return S_OK;
        case DISPID_FONT_CHARSET: result->vt = VT_I2; result->iVal = m_charset; return S_OK;
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }
    static HRESULT Flag(VARIANT* result, bool on)
    {
        result->vt = VT_BOOL;
        result->boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    HRESULT Put(DISPID id, const VARIANT& value)
    {
        const VARTYPE type = id == DISPID_FONT_NAME ? VT_BSTR : id == DISPID_FONT_SIZE ? VT_CY : VT_I4;
        VARIANT converted;
        VariantInit(&converted);
        if (type == VT_CY) {
            VARIANT number;
            VariantInit(&number);
            const HRESULT hr = VariantChangeType(&number, &value, 0, VT_R8);
            if (FAILED(hr))
                return hr;
            converted.vt = VT_CY;
            converted.cyVal.int64 = int64_t(number.dblVal * 10000.0);
        } else {
            const HRESULT hr = VariantChangeType(&converted, &value, 0, type);
            if (FAILED(hr))
                return hr;
        }
        switch (id) {
        case DISPID_FONT_NAME: m_name.assign(converted.bstrVal ? converted.bstrVal : u"", SysStringLen(converted.bstrVal)); break;
        case DISPID_FONT_SIZE: m_size = converted.cyVal; break;
        case DISPID_FONT_BOLD: m_weight = converted.lVal ? 700 : 400; break;
        case DISPID_FONT_ITALIC: m_italic = converted.lVal != 0; break;
        case DISPID_FONT_UNDER: m_underline = converted.lVal != 0; break;
        case DISPID_FONT_STRIKE: m_strikethrough = converted.lVal != 0; break;
        case DISPID_FONT_WEIGHT: m_weight = SHORT(converted.lVal); break;
        case DISPID_FONT_CHARSET: m_charset = SHORT(converted.lVal); break;
        default: VariantClear(&converted); return DISP_E_MEMBERNOTFOUND;
        }
        VariantClear(&converted);
        return S_OK;
    }

    std::u16string m_name;
    CY m_size;
    SHORT m_weight;
    SHORT m_charset;
    bool m_italic;
    bool m_underline;
    bool m_strikethrough;
};

}  // namespace

HRESULT OleTranslateColor(OLE_COLOR color, void*, COLORREF* rgb)
{
    const DWORD high = color >> 24;
    COLORREF out = 0;
    if (high == 0)
        out = color;
    else if (high == 0x80 && (color & 0x00FFFF00u) == 0 && (color & 0xFF) <= 30)
        out = GetSysColor(int(color & 0xFF));
    else
        return E_INVALIDARG;
    if (rgb)
        *rgb = out;
    return S_OK;
}

HRESULT OleCreateFontIndirect(const FONTDESC* description, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!description)
        return E_INVALIDARG;
    auto* font = new (std::nothrow) FontObject(*description);
    if (!font)
        return E_OUTOFMEMORY;
    const HRESULT hr = font->QueryInterface(iid, object);
    font->Release();
    return hr;
}
