// Cy_Url: static text functions that take URLs apart and match host patterns.
// The cookie store keys its cookies by ExtractDomain and ExtractPageUrl, the
// proxy settings match bypass entries with CompareDomain, and the platform
// library uses the extractors for trust checks and for making URLs absolute.
//
// A URL is read as RFC 3986 reads it, without decoding escapes:
//
//   [protocol "://"] [user-info "@"] host [":" port] [path] ["?" query] ["#" ...]
//
// The "://" counts only when no "/", "?" or "#" comes before it; without it
// the text starts with the authority ("h.corp/x"). The authority runs to the
// first "/", "?" or "#". Everything up to its "@" is user-info, never host;
// a host in brackets is an IPv6 or future address literal and keeps its
// brackets. An authority that RFC 3986 could not have produced (a byte below
// 0x21, one of "\"<>\\^`{|}" or 0x7F, more than one "@", a stray bracket)
// has no host and no port, so callers that check hosts fail closed.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_Url {
public:
    Cy_Url() = delete;

    // The text before the first "://"; empty when there is none or when that
    // text holds one of "/:?{}()[]".
    static Cy_XString ExtractProtocol(const Cy_XString& url);
    // The host, brackets included for an address literal.
    static Cy_XString ExtractDomain(const Cy_XString& url);
    // The host and, when the authority has one, ":" and the port.
    static Cy_XString ExtractDomainEx(const Cy_XString& url);
    // ":" and the port, or empty when the authority has no ":".
    static Cy_XString ExtractPort(const Cy_XString& url);
    // The path up to the query; "/" when the URL has no path, empty when the
    // URL ends right after its "://".
    static Cy_XString ExtractPageUrl(const Cy_XString& url);

    // 1 when the text without its "." and "*" is empty or reads as a number:
    // a numeric address or an address pattern. 0 otherwise.
    static int IsDomain(const Cy_XString& text);

    // Matches the host of url against the host pattern of pattern; see the
    // source for the label rules. With wildcards 1 a "*" in a pattern part
    // matches any text that starts with the part's text before the "*".
    // Results: 0 an exact match, 1 a match through a wildcard that took the
    // rest of the host, -1 no match, -2 no match because the host ran out
    // of labels before the pattern did.
    static int CompareDomain(const Cy_XString& pattern, const Cy_XString& url, int wildcards);
};
