// URL parts for the cookie store, read through Cy_Url so that the store
// and every other caller agree on what the host of a URL is.
#include "Cy_CookieUrl_p.h"

#include "lumnet/Cy_Url.h"

namespace lumnet {

Cy_XString CookieUrlHost(const Cy_XString& url)
{
    return Cy_Url::ExtractDomain(url);
}

Cy_XString CookieUrlPage(const Cy_XString& url)
{
    // A fragment never reaches the server, so it is no part of the path.
    Cy_XString page = Cy_Url::ExtractPageUrl(url);
    const int fragment = page.Find(u'#');
    return fragment >= 0 ? page.Left(fragment) : page;
}

bool CookieUrlIsHttps(const Cy_XString& url)
{
    return Cy_Url::ExtractProtocol(url).CompareNoCase("https") == 0;
}

}  // namespace lumnet
