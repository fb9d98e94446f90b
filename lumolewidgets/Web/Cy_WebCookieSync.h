// Cookie synchronisation of the web browser: before a navigation with
// "cookiesynctype" "always", each shared global variable of the
// application becomes one session cookie "name=value" for the target's
// host (host-only: no Domain attribute is ever written).
//
// Only for targets the application may hand its variables to: one that
// counts as its own (Cy_AppUrls::CheckValidDomain) or one the user
// trusted (IsTrustDomain), never asking. A name or value cannot add
// cookies or attributes of its own: ";", a control character and "%" are
// percent-encoded (so the text decodes back to the variable's), and so are
// "=" in a name and a blank at either end (which a cookie reader trims);
// one variable gives exactly one cookie text.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_SharedVariables.h"

#include "lumbase/text/Cy_XString.h"

#include <string>
#include <vector>

class Cy_Component;

// The cookie text of one variable ("a=1", "b=x%3By").
std::u16string CyWebCookieText(const Cy_SharedVariable& variable);
// The cookie texts of the variables, in their order.
std::vector<std::u16string> CyWebCookieTexts(const std::vector<Cy_SharedVariable>& variables);
// Writes the component's application's shared variables as cookies for
// the URL when the URL is one the rule above allows; the number written
// (failed writes are not counted and not reported).
int CyWebSyncCookies(Cy_Component& component, const Cy_XString& url);
