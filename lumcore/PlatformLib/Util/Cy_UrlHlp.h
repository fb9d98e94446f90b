// URL helpers of the resource road: telling a full address from a relative
// one, cutting an address down to its folder, removing "./" from a path and
// turning a full address into one absolute, normalised URL. Every
// definition, script and image address passes through these before
// anything is loaded, so two spellings of one file ("a/./b/../c.xml",
// "a\c.xml") reach the caches as one URL.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_Object;

// 1 when the text begins with "/" or "\"; 0 when it holds "::" (a service
// address); 1 when it holds ":/" or ":\" (a scheme or a drive); else 0.
int IsFullUrl(const Cy_XString& url);
// 1 when the text holds ":" anywhere.
int IsURL(const Cy_XString& text);
// 1 when the two texts are equal without regard to case. The form is not
// looked at.
int IsSameURL(const Cy_Object* form, const Cy_XString& url1, const Cy_XString& url2);
// The position of the last "/" or "\" in front of the query ("?"), or -1
// when there is none.
int FindLastUrlIndicator(const Cy_XString& url);
// The text up to and including FindLastUrlIndicator's separator; the empty
// text when there is none.
Cy_XString SeparateUrl(const Cy_XString& url);
// Removes the "./" pieces at or after start, left to right: one at the very
// beginning is dropped, one that ends a "../" stays, any other is cut out
// ("x./y" becomes "xy").
void TrimSelfDir(Cy_XString& path, int start);

class Cy_UrlHlp {
public:
    // Folds "." and ".." segments of a URL with "://" and turns every "\"
    // into "/"; the host is the first segment. The empty text when the URL
    // has no "://", nothing is left, or a ".." would climb onto or above
    // the host: an address never changes the server it names.
    static Cy_XString NormalizeAbsUrl(const Cy_XString& url);
    // Completes a full address and normalises it in place: a drive path
    // gains "file://", a path beginning with a separator gains "file://" or
    // the scheme, host and port of an http(s) base. 1 when the result is
    // not empty (url replaced); else 0 and url untouched. A relative
    // address is never joined with the base here.
    static int TransAbsUrl(const Cy_XString& base, Cy_XString& url);

    // The free functions above, under the names older callers use.
    static int IsFullUrl(const Cy_XString& url) { return ::IsFullUrl(url); }
    static int FindLastUrlIndicator(const Cy_XString& url) { return ::FindLastUrlIndicator(url); }
    static Cy_XString SeparateUrl(const Cy_XString& url) { return ::SeparateUrl(url); }
};
