// Cy_Url: static text functions that take URLs apart and match host patterns.
// The cookie store keys its cookies by ExtractDomain and ExtractPageUrl, the
// proxy settings match bypass entries with CompareDomain, the platform
// library uses the extractors for making URLs absolute, and the trust checks
// and both transports read a URL's server with ReadServer.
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

#include <cstdint>

class Cy_Url {
public:
    Cy_Url() = delete;

    // The server a URL names, as every trust check reads it and as both
    // transports connect to it: one reading, so that the host a check
    // passes is the host a request reaches. It is stricter than the
    // extractors below: a URL whose server cannot be named this way is
    // checked as no server at all and is never sent.
    struct Server {
        // A host the rules accept: letters, digits and "-._~" (no escape,
        // no byte above 0x7F), a dotted IPv4 form included, or an IPv6
        // literal in brackets (no zone, no future form).
        bool named = false;
        // The authority holds user-info ("@"). Such a URL is refused
        // everywhere: the text before the "@" reads as a host to a person
        // and to lax parsers.
        bool userInfo = false;
        Cy_XString host;    // brackets kept for an IPv6 literal
        int32_t port = 0;   // the port written (1 to 65535); 0 none, empty
                            // or 0 (the scheme's own); -1 not a port
        int32_t rest = 0;   // where the path, query or fragment starts
        // named, no user-info and a port that is one.
        bool IsUsable() const { return named && !userInfo && port >= 0; }
    };
    static Server ReadServer(const Cy_XString& url);
    // The address a socket connects to for a host ReadServer gave: an IPv6
    // literal without its brackets, an IPv4-mapped one as its IPv4 form.
    static Cy_XString ConnectAddress(const Cy_XString& host);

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
