// The wrapped controls' URL policy over the application's address rules;
// the platform's file-address reading (plat::LocalPathOfFileUrl) does the
// unescaping, and the checks here refuse what it would resolve or pass on.
#include "lumolewidgets/Base/Cy_AxUrlPolicy.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"
#include "platform/inet/Inet.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

bool HasScheme(std::u16string_view url, std::u16string_view scheme)
{
    if (url.size() <= scheme.size())
        return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(), [](char16_t expected, char16_t c) {
        return (c >= 'A' && c <= 'Z' ? char16_t(c - 'A' + 'a') : c) == expected;
    });
}

bool IsHex(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The path as written (before any "?" or "#"): every escape well formed
// and no "." or ".." segment between slashes or backslashes. Reading the
// address would resolve a written "..", so a climb must be refused before.
bool IsPlainlyWritten(std::u16string_view url)
{
    url = url.substr(0, std::min(url.find_first_of(u"?#"), url.size()));
    for (size_t i = 0; i < url.size(); ++i)
        if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
            return false;
    for (size_t start = 0; start <= url.size();) {
        const size_t end = std::min(url.find_first_of(u"/\\", start), url.size());
        const std::u16string_view segment = url.substr(start, end - start);
        if (segment == u"." || segment == u"..")
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

Cy_XString Cy_AxUrlPolicy::FilePathOf(std::u16string_view url, Options options)
{
    const bool fileUrl = HasScheme(url, u"file://");
    const bool plainPath = options.plainPaths && url.size() > 1 && url[0] == '/' && url[1] != '/';
    if ((!fileUrl && !plainPath) || !IsPlainlyWritten(url))
        return Cy_XString();
    const std::optional<std::u16string> path = plat::LocalPathOfFileUrl(url);
    // A drive path ("/C:/a" reads as "C:/a") names no folder of this machine.
    if (!path || path->empty() || (*path)[0] != '/')
        return Cy_XString();
    return Cy_XString(path->data(), int(path->size()));
}

HRESULT Cy_AxUrlPolicy::AllowUrl(const char16_t* url)
{
    return Decide(m_owner ? Cy_AppUrlsOf(m_owner->GetPlatformGlobal()) : nullptr, url, m_options);
}

HRESULT Cy_AxUrlPolicy::Decide(Cy_AppUrls* rules, const char16_t* url, Options options)
{
    if (!url)
        return S_FALSE;
    const std::u16string_view address(url);
    if (options.blankPage && address == u"about:blank")
        return S_OK;
    if (!rules)
        return S_FALSE;
    if (HasScheme(address, u"http://") || HasScheme(address, u"https://"))
        return rules->CanReachUrl(CyAxTextOf(url)) == 1 ? S_OK : S_FALSE;
    const Cy_XString path = FilePathOf(address, options);
    if (!path.IsEmpty())
        return rules->IsTrustPath(path) == 1 ? S_OK : S_FALSE;
    return S_FALSE;
}
