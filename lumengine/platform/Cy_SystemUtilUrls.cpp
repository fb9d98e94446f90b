// URLs and relative locations: whether a text is absolute, the folding of
// "." and ".." segments, and resolving a location against a base (the
// bootstrap's and the forms' script lists are relative to their file).
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilText_p.h"

#include <string>
#include <vector>

namespace lumrt {
namespace {

using namespace sysutil;

bool Holds(const std::u16string& text, const char16_t* part)
{
    return text.find(part) != std::u16string::npos;
}

}  // namespace

namespace Cy_SystemUtil {

int IsFullUrl(const Cy_XString& url)
{
    const std::u16string text = Units(url);
    if (text.empty() || text[0] == u'/' || text[0] == u'\\')
        return 1;
    for (size_t at = 1; at + 1 < text.size(); ++at)
        if (text[at] == u':' && (text[at + 1] == u'/' || text[at + 1] == u'\\'))
            return 1;
    return 0;
}

Cy_XString GetAbsUrl(const Cy_XString& url)
{
    const std::u16string text = Units(url);
    const size_t mark = text.find(u"://");
    if (mark == std::u16string::npos)
        return Cy_XString();
    const size_t restAt = mark + 3;
    std::vector<std::u16string> kept;
    size_t at = restAt;
    while (at <= text.size()) {
        size_t end = text.find_first_of(u"/\\", at);
        const bool last = end == std::u16string::npos;
        if (last)
            end = text.size();
        std::u16string segment = text.substr(at, end - at);
        // The empty text after a final separator is no segment.
        if (last && segment.empty() && at > restAt)
            break;
        if (segment == u"..") {
            if (kept.empty())
                return Cy_XString();
            kept.pop_back();
        } else if (segment != u".") {
            kept.push_back(std::move(segment));
        }
        at = end + 1;
    }
    std::u16string out = text.substr(0, restAt);
    for (size_t k = 0; k < kept.size(); ++k) {
        if (k)
            out += u'/';
        out += kept[k];
    }
    return Text(out);
}

Cy_XString GetUrlScheme(const Cy_XString& url)
{
    const std::u16string text = Units(url);
    const size_t mark = text.find(u"://");
    if (mark == std::u16string::npos)
        return Cy_XString();
    const std::u16string scheme = text.substr(0, mark);
    if (scheme.find_first_of(u"/:?{}()[]") != std::u16string::npos)
        return Cy_XString();
    return Text(scheme);
}

Cy_XString GetUrlHost(const Cy_XString& url)
{
    const std::u16string text = Units(url);
    const size_t mark = text.find(u"://");
    const size_t from = mark == std::u16string::npos ? 0 : mark + 3;
    const size_t end = text.find_first_of(u":/", from);
    return Text(text.substr(from, end == std::u16string::npos ? std::u16string::npos : end - from));
}

int TransAbsUrl(const Cy_XString& base, Cy_XString& url)
{
    const std::u16string text = Units(url);
    const std::u16string baseText = Units(base);
    std::u16string s = text;
    if (IsFullUrl(url) && !Holds(text, u"://") && !text.empty()) {
        if (text[0] != u'/' && text[0] != u'\\') {
            s = u"file://" + text;
        } else if (!Holds(baseText, u"://") || Holds(baseText, u"file://")) {
            s = u"file://" + text;
        } else if (Holds(baseText, u"http://") || Holds(baseText, u"https://")) {
            const size_t from = baseText.find(u"://") + 3;
            const size_t slash = baseText.find(u'/', from);
            const std::u16string host =
                baseText.substr(from, slash == std::u16string::npos ? std::u16string::npos : slash - from);
            s = Units(GetUrlScheme(base)) + u"://" + host + text;
        }
    }
    const Cy_XString resolved = GetAbsUrl(Text(s));
    if (resolved.IsEmpty())
        return 0;
    url = resolved;
    return 1;
}

Cy_XString TransURL(const Cy_XString& base, const Cy_XString& url)
{
    Cy_XString out = url;
    if (IsFullUrl(url)) {
        (void)TransAbsUrl(base, out);
        return out;
    }
    const std::u16string baseText = Units(base);
    const size_t separator = baseText.find_last_of(u"/\\");
    std::u16string folder;
    if (separator != std::u16string::npos && separator != 0)
        folder = baseText.substr(0, separator + 1);
    out = Text(folder + Units(url));
    if (IsFullUrl(out))
        (void)TransAbsUrl(base, out);
    return out;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
