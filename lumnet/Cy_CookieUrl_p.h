// The parts of a URL the cookie store keys cookies by: the host, the page
// path and whether the scheme is https.
//
// The authority is read the way RFC 3986 reads it, so that user information
// in front of the host never passes for the host ("http://a:b@c/" is host
// c). These helpers fold into Cy_Url once its own authority parsing is in.
#pragma once

#include "lumbase/text/Cy_XString.h"

namespace lumnet {

// The host of url: after a leading "scheme://" (or from the start), the
// authority up to the first "/", "?" or "#", without user information up to
// its last "@" and without a ":port"; a bracketed IPv6 literal keeps its
// brackets. Letter case is kept.
Cy_XString CookieUrlHost(const Cy_XString& url);

// The path of url: from the first "/" after the authority up to the first
// "?" or "#"; "/" when the authority is followed by no path; empty when
// nothing follows "://".
Cy_XString CookieUrlPage(const Cy_XString& url);

// Whether url's scheme is "https", any case.
bool CookieUrlIsHttps(const Cy_XString& url);

}  // namespace lumnet
