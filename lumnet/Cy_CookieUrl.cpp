// URL parts for the cookie store; see Cy_CookieUrl_p.h.
#include "Cy_CookieUrl_p.h"

#include "lumbase/core/Cy_CString.h"

namespace lumnet {

namespace {

bool IsAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSchemeByte(char c)
{
    return IsAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// Length of a leading "scheme:" followed by "//", or 0 when the text has none
// (the text then starts with its authority).
int SchemeLength(const char* s, int n)
{
    if (n == 0 || !IsAlpha(s[0]))
        return 0;
    int i = 1;
    while (i < n && IsSchemeByte(s[i]))
        ++i;
    return (i + 3 <= n && s[i] == ':' && s[i + 1] == '/' && s[i + 2] == '/') ? i : 0;
}

// Start of the authority (past "scheme://") and its end (first "/", "?" or
// "#", or the end of the text).
void Authority(const char* s, int n, int& begin, int& end)
{
    const int scheme = SchemeLength(s, n);
    begin = scheme ? scheme + 3 : 0;
    end = begin;
    while (end < n && s[end] != '/' && s[end] != '?' && s[end] != '#')
        ++end;
}

}  // namespace

Cy_XString CookieUrlHost(const Cy_XString& url)
{
    const char* s = url.GetString();
    const int n = url.GetLength();
    int begin = 0, end = 0;
    Authority(s, n, begin, end);
    for (int i = end - 1; i >= begin; --i)
        if (s[i] == '@') {
            begin = i + 1;
            break;
        }
    int hostEnd = begin;
    if (hostEnd < end && s[hostEnd] == '[') {
        while (hostEnd < end && s[hostEnd] != ']')
            ++hostEnd;
        if (hostEnd < end)
            ++hostEnd;
    } else {
        while (hostEnd < end && s[hostEnd] != ':')
            ++hostEnd;
    }
    return Cy_XString(s + begin, hostEnd - begin);
}

Cy_XString CookieUrlPage(const Cy_XString& url)
{
    const char* s = url.GetString();
    const int n = url.GetLength();
    int begin = 0, end = 0;
    Authority(s, n, begin, end);
    if (begin > 0 && begin == n)
        return Cy_XString();
    if (end == n || s[end] != '/')
        return Cy_XString("/");
    int stop = end;
    while (stop < n && s[stop] != '?' && s[stop] != '#')
        ++stop;
    return Cy_XString(s + end, stop - end);
}

bool CookieUrlIsHttps(const Cy_XString& url)
{
    const char* s = url.GetString();
    const int n = url.GetLength();
    return SchemeLength(s, n) == 5 && cy_strnicmp(s, "https", 5) == 0;
}

}  // namespace lumnet
