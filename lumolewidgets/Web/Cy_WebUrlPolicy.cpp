// The web browser's address rules for its control.
#include "lumolewidgets/Web/Cy_WebUrlPolicy.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <string>

namespace {

// Decides whether a load may go. AllowUrl passes the control's question to Allows, which sorts the
// address by scheme and asks the application's address services. A file address first goes through
// FilePathOf, so trust is judged on the decoded local path and not on the URL's spelling.
bool StartsNoCase(const std::string& text, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size())
            return false;
        char c = text[i];
        // Only the text is lowered, so the prefix must be given in lower case.
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

HRESULT Cy_WebUrlPolicy::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IHostUrlPolicy)
        return E_NOINTERFACE;
    *object = static_cast<IHostUrlPolicy*>(this);
    AddRef();
    return S_OK;
}

ULONG Cy_WebUrlPolicy::Release()
{
    // The count is kept in a local because the member is gone after the delete.
    const ULONG left = --m_count;
    if (left == 0)
        delete this;
    return left;
}

HRESULT Cy_WebUrlPolicy::AllowUrl(const char16_t* url)
{
    if (!url)
        return S_FALSE;
    // S_FALSE is a success code too, so a caller must compare with S_OK; SUCCEEDED would accept a
    // refusal.
    return Allows(Cy_XString(url)) ? S_OK : S_FALSE;
}

Cy_XString Cy_WebUrlPolicy::FilePathOf(const Cy_XString& url)
{
    std::string text = url.GetString() ? url.GetString() : "";
    if (!StartsNoCase(text, "file://"))
        return Cy_XString();
    text.erase(0, 7);
    // Erases 9 of the 10 characters matched, keeping the slash: "localhost/a" becomes "/a".
    if (StartsNoCase(text, "localhost/"))
        text.erase(0, 9);
    if (text.empty() || text[0] != '/')
        return Cy_XString();
    // The path ends where the query or fragment starts.
    text = text.substr(0, text.find_first_of("?#"));
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        // An incomplete or non-hex escape stays as written. Decoding runs once: "%2541" gives
        // "%41", not "A".
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            const char decoded = char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // A decoded NUL would cut the path where the check looked.
            if (decoded == '\0')
                return Cy_XString();
            path += decoded;
            i += 2;
        } else {
            path += text[i];
        }
    }
    return Cy_XString(path.c_str(), int(path.size()));
}

bool Cy_WebUrlPolicy::Allows(const Cy_XString& url) const
{
    const std::string text = url.GetString() ? url.GetString() : "";
    // Compared exactly and before the owner is needed, so it also holds after Detach.
    if (text == "about:blank")
        return true;
    Cy_AppUrls* urls = m_owner ? Cy_AppUrlsOf(m_owner->GetPlatformGlobal()) : nullptr;
    if (!urls)
        return false;
    if (StartsNoCase(text, "http://") || StartsNoCase(text, "https://"))
        return urls->CanReachUrl(url) == 1;
    if (StartsNoCase(text, "file://")) {
        const Cy_XString path = FilePathOf(url);
        // Searching the decoded path also catches escaped dots: "/a/%2e%2e/b" is refused as
        // "/a/../b".
        return !path.IsEmpty() && path.Find("/../") < 0 && urls->IsTrustPath(path) == 1;
    }
    return false;
}
