// URL helpers of the resource road: telling a full address from a relative
// one, cutting an address down to its folder, and turning a full address
// into one absolute, normalised URL. Every definition, script and image
// address passes through these before anything is loaded, so two spellings
// of one file ("a/./b/../c.xml", "a\c.xml") reach the caches as one URL.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_UrlHlp {
public:
    // 1 when the text begins with "/" or "\"; 0 when it holds "::" (a
    // service address); 1 when it holds ":/" or ":\" (a scheme or a drive);
    // else 0.
    static int IsFullUrl(const Cy_XString& url);
    // The position of the last "/" or "\" in front of the query ("?"), or
    // -1 when there is none.
    static int FindLastUrlIndicator(const Cy_XString& url);
    // The text up to and including FindLastUrlIndicator's separator; the
    // empty text when there is none.
    static Cy_XString SeparateUrl(const Cy_XString& url);
    // Folds "." and ".." segments of a URL with "://" and turns every "\"
    // into "/"; the empty text when the URL has no "://", nothing is left,
    // or ".." climbs above the host.
    static Cy_XString NormalizeAbsUrl(const Cy_XString& url);
    // Completes a full address and normalises it in place: a drive path
    // gains "file://", a path beginning with a separator gains "file://" or
    // the scheme, host and port of an http(s) base. 1 when the result is
    // not empty (url replaced); else 0 and url untouched. A relative
    // address is never joined with the base here.
    static int TransAbsUrl(const Cy_XString& base, Cy_XString& url);
};
