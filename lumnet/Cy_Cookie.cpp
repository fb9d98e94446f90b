// The cookie tree's classes and the text rules of the cookie store.
#include "Cy_Cookie_p.h"

#include "Cy_CookieUrl_p.h"

#include "lumbase/core/Cy_CString.h"

#include <cstring>

// Gives the cookie tree's classes their type records and holds the text rules the cookie store
// applies before it keeps or sends anything. The rules work on bytes and lengths, keep no state
// and take no lock. Names and values are checked first, a page's URL is then reduced to a
// directory, and stored directories are matched against that form. Dates go through a tokenizer
// whose small digit readers report failure as -1, and the accepted fields become seconds since
// 1970.
CY_IMPLEMENT_TYPE(Cy_CookieItem, Cy_Object, "CookieItem")
CY_IMPLEMENT_TYPE(Cy_CookiePath, Cy_Object, "CookiePath")
CY_IMPLEMENT_TYPE(Cy_Cookie, Cy_Object, "Cookie")
CY_IMPLEMENT_TYPE(Cy_CookieItemArrayObject, Cy_ObjectArrayObject, "CookieItemArray")
CY_IMPLEMENT_TYPE(Cy_CookiePathArrayObject, Cy_ObjectArrayObject, "CookiePathArray")
CY_IMPLEMENT_TYPE(Cy_CookieArrayObject, Cy_ObjectArrayObject, "CookieArray")

namespace lumnet {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Delimiters between the tokens of a cookie date.
bool IsDateDelimiter(unsigned char c)
{
    // The colon, 0x3A, is left out of the ranges so that "08:49:37" stays one token for ParseTime.
    return c == 0x09 || (c >= 0x20 && c <= 0x2F) || (c >= 0x3B && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
           (c >= 0x7B && c <= 0x7E);
}

// 1*max digits at s[*i], at least min of them: their value, or -1.
int ReadDigits(const char* s, int n, int& i, int min, int max)
{
    // The index moves even when the answer is -1, so a caller that tries again must reset it.
    // Callers ask for at most 4 digits, which keeps the int from overflowing.
    int value = 0, count = 0;
    while (i < n && IsDigit(s[i]) && count < max) {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++count;
    }
    return count >= min ? value : -1;
}

// A token that starts with digits may carry any non-digit tail.
bool EndsDigits(const char* s, int n, int i)
{
    return i >= n || !IsDigit(s[i]);
}

bool ParseTime(const char* s, int n, int& hour, int& minute, int& second)
{
    // Ranges are not checked here: "99:99:99" parses, and ParseCookieDate refuses it at the end. A
    // failure may leave -1 in an output.
    int i = 0;
    hour = ReadDigits(s, n, i, 1, 2);
    if (hour < 0 || i >= n || s[i++] != ':')
        return false;
    minute = ReadDigits(s, n, i, 1, 2);
    if (minute < 0 || i >= n || s[i++] != ':')
        return false;
    second = ReadDigits(s, n, i, 1, 2);
    return second >= 0 && EndsDigits(s, n, i);
}

int MonthOf(const char* s, int n)
{
    static const char months[] = "janfebmaraprmayjunjulaugsepoctnovdec";
    if (n < 3)
        return 0;
    // The first three letters decide, so "November" matches at offset 30 and gives 11; 0 means no
    // month.
    for (int m = 0; m < 12; ++m)
        if (lum::EqualNoCase(s, 3, months + 3 * m, 3))
            return m + 1;
    return 0;
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t year, int month, int day)
{
    // Years are counted from March, which puts the leap day last. For 1970-01-01 the year becomes
    // 1969, era 4, year of era 369, day of year 306 and day of era 135080; 4 * 146097 + 135080 -
    // 719468 is 0.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

bool IsCookieAttributeName(const char* name, int length)
{
    static const char* const names[] = {"domain",   "path",     "secure",   "expires",
                                        "max-age",  "httponly", "samesite", "partitioned"};
    for (const char* attribute : names)
        if (lum::EqualNoCase(name, length, attribute, int(std::strlen(attribute))))
            return true;
    return false;
}

bool IsValidCookieText(const char* text, int length, bool nameText)
{
    for (int i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The byte is unsigned so that those from 0x80 up pass instead of looking negative. A
        // value may hold "=", but a name may not, since the first "=" ends it.
        if (c < 0x20 || c == 0x7F || c == ';' || (nameText && c == '='))
            return false;
    }
    return true;
}

Cy_XString CookieDirectory(const Cy_XString& url)
{
    // A page "/shop/cart.html" gives "/shop", "/index.html" gives an empty text, and "/" stays
    // "/". The leading "/" added here also guarantees that the backward search below ends.
    Cy_XString page = CookieUrlPage(url);
    if (page.GetLength() == 0 || page.GetString()[0] != '/')
        page = "/" + page;
    if (page.GetLength() == 1)
        return page;
    const char* s = page.GetString();
    int last = page.GetLength() - 1;
    while (s[last] != '/')
        --last;
    return Cy_XString(s, last);
}

bool CookieDirectoryMatches(const Cy_XString& stored, int32_t exact, const Cy_XString& request)
{
    const char* p = stored.GetString();
    const int pLength = stored.GetLength();
    const char* d = request.GetString();
    const int dLength = request.GetLength();
    if (exact)
        return lum::EqualNoCase(p, pLength, d, dLength);
    if (pLength == 1 && p[0] == '/')
        return true;
    // Without this case an empty stored path would pass the prefix test below for every directory
    // that starts with "/".
    if (pLength == 0)
        return dLength == 0;
    // The byte after the prefix must be "/": "/shop" covers "/shop/cart" but not "/shopping".
    return dLength >= pLength && lum::EqualNoCase(p, pLength, d, pLength) && (dLength == pLength || d[pLength] == '/');
}

bool ParseCookieDate(const char* text, int length, int64_t& seconds)
{
    // Each token fills the first field still missing, tried as time, day, month, year; tokens that
    // fit none, such as "Sun" or "GMT", are passed over. "Sun, 06 Nov 1994 08:49:37 GMT" gives
    // 784111777.
    bool haveTime = false, haveDay = false, haveMonth = false, haveYear = false;
    int hour = 0, minute = 0, second = 0, day = 0, month = 0, year = 0;
    int i = 0;
    while (i < length) {
        while (i < length && IsDateDelimiter(static_cast<unsigned char>(text[i])))
            ++i;
        const int start = i;
        while (i < length && !IsDateDelimiter(static_cast<unsigned char>(text[i])))
            ++i;
        const char* token = text + start;
        const int n = i - start;
        if (n == 0)
            continue;
        int h, m, s;
        if (!haveTime && ParseTime(token, n, h, m, s)) {
            haveTime = true;
            hour = h;
            minute = m;
            second = s;
            continue;
        }
        int at = 0;
        if (!haveDay) {
            const int value = ReadDigits(token, n, at, 1, 2);
            if (value >= 0 && EndsDigits(token, n, at)) {
                haveDay = true;
                day = value;
                continue;
            }
        }
        if (!haveMonth) {
            if (const int value = MonthOf(token, n)) {
                haveMonth = true;
                month = value;
                continue;
            }
        }
        // A failed day attempt on "1994" has moved the index to 2, so the year must start over
        // from the first digit.
        at = 0;
        if (!haveYear) {
            const int value = ReadDigits(token, n, at, 2, 4);
            if (value >= 0 && EndsDigits(token, n, at)) {
                haveYear = true;
                year = value;
                continue;
            }
        }
    }
    // Two-digit years fall in 1970 to 2069: 94 becomes 1994 and 15 becomes 2015.
    if (year >= 70 && year <= 99)
        year += 1900;
    else if (year >= 0 && year <= 69)
        year += 2000;
    // The flags are tested first, so DaysInMonth never sees month 0, which would index before its
    // table. The output is left unchanged on failure.
    if (!haveTime || !haveDay || !haveMonth || !haveYear || year < 1601 || hour > 23 || minute > 59 ||
        second > 59 || day < 1 || day > DaysInMonth(year, month))
        return false;
    seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

}  // namespace lumnet
