// The web browser's cookie synchronisation: encoding each shared variable
// into one cookie text and writing the texts for an allowed target.
#include "lumolewidgets/Web/Cy_WebCookieSync.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "platform/inet/Inet.h"

namespace {

// Appends text (engine text) as UTF-16 with the bytes that could end or
// extend the cookie escaped; "=" too when it is a name.
void AppendEncoded(std::u16string& out, const Cy_XString& text, bool name)
{
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    const Cy_WString wide(text.GetString(), text.GetLength());
    const char16_t* units = wide.GetString();
    for (int i = 0; i < wide.GetLength(); ++i) {
        const char16_t unit = units[i];
        // A blank at either end would be trimmed off by a cookie reader.
        const bool edge = unit == u' ' && (i == 0 || i + 1 == wide.GetLength());
        const bool escape =
            edge || unit < 0x20 || unit == 0x7F || unit == u';' || unit == u'%' || (name && unit == u'=');
        if (!escape) {
            out += unit;
            continue;
        }
        out += u'%';
        out += kHex[(unit >> 4) & 0xF];
        out += kHex[unit & 0xF];
    }
}

}  // namespace

std::u16string CyWebCookieText(const Cy_SharedVariable& variable)
{
    std::u16string text;
    AppendEncoded(text, variable.name, true);
    text += u'=';
    AppendEncoded(text, variable.value, false);
    return text;
}

std::vector<std::u16string> CyWebCookieTexts(const std::vector<Cy_SharedVariable>& variables)
{
    std::vector<std::u16string> texts;
    texts.reserve(variables.size());
    for (const Cy_SharedVariable& variable : variables)
        texts.push_back(CyWebCookieText(variable));
    return texts;
}

int CyWebSyncCookies(Cy_Component& component, const Cy_XString& url)
{
    Cy_PlatformGlobal* global = component.GetPlatformGlobal();
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!urls || url.IsEmpty())
        return 0;
    if (urls->CheckValidDomain(url) != 1 && urls->IsTrustDomain(url) != 1)
        return 0;
    // The variables are copied under the context's lock; the cookies are
    // written after it is released.
    const std::vector<std::u16string> texts = CyWebCookieTexts(CyReadSharedVariables(global));
    const Cy_WString target(url.GetString(), url.GetLength());
    const std::u16string address(target.GetString(), size_t(target.GetLength()));
    int written = 0;
    for (const std::u16string& text : texts)
        if (InternetSetCookieW(address.c_str(), nullptr, text.c_str()))
            ++written;
    return written;
}
