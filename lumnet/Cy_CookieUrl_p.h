// The parts of a URL the cookie store keys cookies by: the host, the page
// path and whether the scheme is https.
//
// The authority is read the way RFC 3986 reads it (Cy_Url), so that user
// information in front of the host never passes for the host
// ("http://a:b@c/" is host c); a malformed authority has no host, and the
// store keeps no cookie for it.
#pragma once

#include "lumbase/text/Cy_XString.h"

namespace lumnet {

// The host of url (Cy_Url::ExtractDomain): without user information and
// port; a bracketed IPv6 literal keeps its brackets; letter case is kept;
// empty when the authority is malformed.
Cy_XString CookieUrlHost(const Cy_XString& url);

// The path of url (Cy_Url::ExtractPageUrl) without a fragment.
Cy_XString CookieUrlPage(const Cy_XString& url);

// Whether url's scheme is "https", any case.
bool CookieUrlIsHttps(const Cy_XString& url);

}  // namespace lumnet
