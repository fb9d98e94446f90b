// Which addresses the browser control loads, whoever asks (a Navigate
// call, a link, a script, a redirect, a post's answer):
//   1. "about:blank" always;
//   2. http, https and file addresses when the host's policy allows them
//      (the application's own and trusted domains, trusted folders);
//   3. nothing else: no other scheme (data, javascript, ftp, ...) and,
//      without a policy, nothing but about:blank.
#include "BrowserControl_p.h"

#include <cctype>

namespace plat::web {

bool BrowserControl::AllowsUrl(const std::string& uri) const
{
    if (uri == "about:blank")
        return true;
    const size_t colon = uri.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = uri.substr(0, colon);
    for (char& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return false;
    if (!m_policy)
        return false;
    const std::u16string text = Utf16Of(uri);
    return m_policy->AllowUrl(text.c_str()) == S_OK;
}

}  // namespace plat::web
