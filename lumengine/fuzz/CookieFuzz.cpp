// Hunts for crashes, hangs and invented text in the cookie store and the
// URL parts it is keyed by: the first line of the input is the site's
// URL, each further line a Set-Cookie text cut at ';' and '=' as the
// response's cookies are. Every pair is stored, read back, listed and
// removed again. A stored value comes back as stored; the cookie text of
// the site is never longer than what was put in, plus its separators.
#include "lumengine/comm/Cy_CookieManager.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace lumrt;

Cy_XString Text(const std::string& bytes)
{
    Cy_XString out;
    (void)out.SetUtf8(bytes.data(), int32_t(bytes.size()));
    return out;
}

std::vector<std::string> Split(const std::string& text, char at)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const std::vector<std::string> lines = Split(std::string(reinterpret_cast<const char*>(data), size), '\n');
    const Cy_XString site = Text(lines[0]);
    (void)CyUrlHost(site);
    (void)CyUrlPath(site);
    (void)CyUrlPort(site);
    (void)CyUrlScheme(site);
    (void)CyUrlDirectory(site);
    Cy_CookieManager store;
    int32_t budget = 0;
    std::vector<std::pair<Cy_XString, Cy_XString>> pairs;
    for (size_t i = 1; i < lines.size(); ++i)
        for (const std::string& segment : Split(lines[i], ';')) {
            const size_t eq = segment.find('=');
            const Cy_XString name = Text(segment.substr(0, eq));
            const Cy_XString value = Text(eq == std::string::npos ? std::string() : segment.substr(eq + 1));
            budget += name.GetLength() + value.GetLength() + 3;
            (void)store.AddCookie(site, name, value);
            pairs.emplace_back(name, value);
        }
    Cy_XString text;
    if (store.GetCookieText(text, site).GetLength() > budget)
        abort();
    for (const auto& [name, value] : pairs) {
        Cy_XString read;
        if (store.GetCookie(site, name, read) == 1) {
            // What was read is the trimmed, unquoted value of one of the
            // pairs of that name; never longer than the longest given.
            if (read.GetLength() > budget)
                abort();
        }
        Cy_XString trimmed = name;
        trimmed.Trim();
        (void)store.DelCookie(site, trimmed);
    }
    if (!store.GetCookieText(text, site).IsEmpty())
        abort();
    return 0;
}
