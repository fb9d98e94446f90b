// The page's document as a read-only dispatch object: "title", "URL" and
// "readyState" as texts, "body" as an object whose "innerText" the page's
// script gives within the script deadline (an error after it). Names are
// matched without regard to case; nothing can be written.
#include "BrowserControl_p.h"

#include "WebServer.h"

#include "platform/com/ComObject.h"

#include <cctype>

namespace plat::web {

namespace {

constexpr HRESULT kTimedOut = MakeHResult(0x800705B4u);
constexpr HRESULT kGone = MakeHResult(0x80010108u);  // RPC_E_DISCONNECTED

enum : DISPID { kTitle = 1, kUrl = 2, kReadyState = 3, kBody = 4, kInnerText = 5 };

bool SameName(const char16_t* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (*a > 0x7F || std::tolower(int(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return !*a && !*b;
}

class DocumentObject final : public plat::ComObjectT<DocumentObject, IDispatch> {
public:
    DocumentObject(BrowserView* view, std::weak_ptr<bool> alive, bool body)
        : m_view(view), m_alive(std::move(alive)), m_body(body)
    {
    }
    static bool Answers(REFIID iid) { return iid == IID_IDispatch; }

    HRESULT GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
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
        const char* const own[] = {"title", "url", "readystate", "body"};
        if (m_body) {
            if (SameName(names[0], "innertext"))
                ids[0] = kInnerText;
        } else {
            for (DISPID id = kTitle; id <= kBody; ++id)
                if (SameName(names[0], own[id - 1]))
                    ids[0] = id;
        }
        return ids[0] == DISPID_UNKNOWN || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override
    {
        if (!(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        if (m_alive.expired())
            return kGone;
        VARIANT ignored;
        VARIANT* out = result ? result : &ignored;
        VariantInit(out);
        std::string text;
        switch (m_body ? (id == kInnerText ? id : DISPID_UNKNOWN) : (id == kInnerText ? DISPID_UNKNOWN : id)) {
        case kTitle: {
            // The page's own title: the view's copy of it can come after
            // the load is reported complete.
            const std::optional<std::string> title = m_view->EvaluateText("document.title", ScriptDeadline());
            if (m_alive.expired())
                return kGone;
            text = title ? *title : m_view->Title();
            break;
        }
        case kUrl: text = m_view->Uri(); break;
        case kReadyState: text = m_view->ReadyState(); break;
        case kBody:
            out->vt = VT_DISPATCH;
            out->pdispVal = new DocumentObject(m_view, m_alive, true);
            if (out == &ignored)
                VariantClear(out);
            return S_OK;
        case kInnerText: {
            const std::optional<std::string> read =
                m_view->EvaluateText("document.body ? document.body.innerText : ''", ScriptDeadline());
            if (!read)
                return kTimedOut;
            // The view may have gone while the page's script was served.
            if (m_alive.expired())
                return kGone;
            text = *read;
            break;
        }
        default:
            return DISP_E_MEMBERNOTFOUND;
        }
        const std::u16string units = Utf16Of(text);
        out->vt = VT_BSTR;
        out->bstrVal = SysAllocStringLen(units.data(), UINT(units.size()));
        if (out == &ignored)
            VariantClear(out);
        return S_OK;
    }

private:
    BrowserView* m_view;
    std::weak_ptr<bool> m_alive;
    bool m_body;
};

}  // namespace

HRESULT NewDocument(BrowserView* view, std::weak_ptr<bool> alive, IDispatch** document)
{
    if (!document)
        return E_POINTER;
    *document = new DocumentObject(view, std::move(alive), false);
    return S_OK;
}

}  // namespace plat::web
