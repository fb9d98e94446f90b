// CssErrorLine: the output pane's line of a sheet's parse error.
#include "lumide/views/css/CssErrorLine.h"

#include <climits>
#include <string>

namespace lumide::css {

// Splits an error text at its first colon, so later colons stay in the message, and rebuilds it
// with path and line: "12: bad" for a.css, with lineOf(12) giving 2, becomes bad : "a.css"(3).
bool CssErrorLine(const CString& error, const CString& path, const std::function<int(int pos)>& lineOf,
                  CString& line)
{
    const int colon = error.Find(u':');
    if (colon < 0)
        return false;
    CString number = error.Left(colon);
    number.Trim();
    if (number.IsEmpty())
        return false;
    long long pos = 0;
    for (char16_t unit : number.str()) {
        if (unit < u'0' || unit > u'9')
            return false;
        pos = pos * 10 + (unit - u'0');
        // Tested after each digit, so a long number can neither overflow pos nor be cut by the
        // cast to int.
        if (pos > INT_MAX)
            return false;
    }
    CString message = error.Mid(colon + 1);
    message.Trim();
    const int zeroBased = lineOf(static_cast<int>(pos));
    line = message + u" : \"" + path + u"\"(" + CString(std::to_string(zeroBased + 1).c_str()) + u")";
    return true;
}

}  // namespace lumide::css
