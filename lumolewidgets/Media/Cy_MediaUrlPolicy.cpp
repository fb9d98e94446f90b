// The media player's URL policy over the application's address rules.
#include "lumolewidgets/Media/Cy_MediaUrlPolicy.h"

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/ActiveX/Cy_AxText.h"

#include <algorithm>

#include <strings.h>

namespace {

std::string Utf8Of(const char16_t* text)
{
    const Cy_XString narrow = CyAxTextOf(text);
    return narrow.GetString() ? std::string(narrow.GetString(), size_t(narrow.GetLength())) : std::string();
}

bool HasScheme(const std::string& url, const char* scheme)
{
    const size_t length = std::char_traits<char>::length(scheme);
    return url.size() > length && strncasecmp(url.c_str(), scheme, length) == 0;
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

// Percent escapes decoded; empty when one is malformed or decodes to NUL.
std::string Unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0))
            return {};
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace

std::string Cy_MediaUrlPolicy::FilePathOf(const std::string& url)
{
    std::string path;
    if (HasScheme(url, "file://")) {
        std::string rest = url.substr(7);
        if (HasScheme(rest, "localhost/"))
            rest = rest.substr(9);
        // A query or fragment is no part of a file's name.
        rest = rest.substr(0, rest.find_first_of("?#"));
        if (rest.empty() || rest[0] != '/')
            return {};
        path = Unescaped(rest);
    } else if (url.size() > 1 && url[0] == '/' && url[1] != '/') {
        // An absolute path as a form names a clip on this machine.
        path = url;
    }
    if (path.empty() || path.find('\0') != std::string::npos)
        return {};
    // The trust check compares folders by their text: a path that walks
    // out of one must not pass as inside it.
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment == "." || segment == "..")
            return {};
        start = end + 1;
    }
    return path;
}

HRESULT Cy_MediaUrlPolicy::AllowUrl(const char16_t* url)
{
    return m_owner ? Decide(Cy_AppUrlsOf(m_owner->GetPlatformGlobal()), url) : S_FALSE;
}

HRESULT Cy_MediaUrlPolicy::Decide(Cy_AppUrls* rules, const char16_t* url)
{
    if (!rules || !url)
        return S_FALSE;
    const std::string address = Utf8Of(url);
    if (HasScheme(address, "http://") || HasScheme(address, "https://"))
        return rules->CanReachUrl(Cy_XString(address.c_str())) == 1 ? S_OK : S_FALSE;
    const std::string path = FilePathOf(address);
    if (!path.empty())
        return rules->IsTrustPath(Cy_XString(path.c_str())) == 1 ? S_OK : S_FALSE;
    return S_FALSE;
}
