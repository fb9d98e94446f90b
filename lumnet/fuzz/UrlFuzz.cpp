// Fuzzes the URL functions, hunting for crashes, reads outside the text,
// undefined behaviour and leaks, and aborting when a law breaks:
//   - protocol, host, host with port and port are substrings of the URL, the
//     page is one too unless it is the "/" given for a URL without path;
//   - the host with port is the host followed by the port; a port starts
//     with ":"; a host holds no "/", "?", "#", "@" and no ":" outside an
//     address literal, and a literal ends with "]";
//   - a page is empty or starts with "/" and holds no "?";
//   - every URL with a host matches itself exactly, one without never does;
//   - a match always meets both ends of the host: the first and last labels
//     of the pattern equal those of the host unless they are wildcards, and
//     without wildcards all labels are equal.
// The first byte chooses wildcards; the rest is the pattern, a line feed and
// the URL (or one text used as both).
#include "FuzzLaws_p.h"
#include "lumnet/Cy_Url.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using lumfuzz::Check;

namespace {

using View = std::string_view;

View AsView(const Cy_XString& text)
{
    return View(text.GetString(), size_t(text.GetLength()));
}

bool IsSubstring(View part, View whole)
{
    return part.empty() || whole.find(part) != View::npos;
}

char Fold(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameNoCase(View a, View b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    }
    return true;
}

// Labels as a host pattern has them: split at runs of "." and ":", no label
// after a trailing run.
std::vector<View> Labels(View host)
{
    std::vector<View> labels;
    size_t begin = 0;
    for (size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.' || host[i] == ':') {
            if (i > begin || (begin == 0 && i < host.size()))
                labels.push_back(host.substr(begin, i - begin));
            while (i < host.size() && (host[i] == '.' || host[i] == ':'))
                ++i;
            begin = i;
            if (i == host.size())
                break;
        }
    }
    return labels;
}

void CheckParts(const Cy_XString& url)
{
    const View text = AsView(url);
    const Cy_XString protocol = Cy_Url::ExtractProtocol(url);
    const Cy_XString host = Cy_Url::ExtractDomain(url);
    const Cy_XString hostPort = Cy_Url::ExtractDomainEx(url);
    const Cy_XString port = Cy_Url::ExtractPort(url);
    const Cy_XString page = Cy_Url::ExtractPageUrl(url);

    Check(text.substr(0, size_t(protocol.GetLength())) == AsView(protocol));
    Check(IsSubstring(AsView(host), text) && IsSubstring(AsView(hostPort), text) && IsSubstring(AsView(port), text));
    Check(AsView(page) == "/" || IsSubstring(AsView(page), text));

    Check(AsView(hostPort).size() == AsView(host).size() + AsView(port).size());
    Check(AsView(hostPort).substr(0, AsView(host).size()) == AsView(host));
    Check(AsView(hostPort).substr(AsView(host).size()) == AsView(port));
    Check(port.IsEmpty() || AsView(port)[0] == ':');

    const View h = AsView(host);
    Check(h.find_first_of("/?#@") == View::npos);
    if (!h.empty() && h[0] == '[')
        Check(h.back() == ']');
    else
        Check(h.find_first_of(":[]") == View::npos);

    const View p = AsView(page);
    Check(p.empty() || p[0] == '/');
    Check(p.find('?') == View::npos);

    Check(Cy_Url::IsDomain(url) == 0 || Cy_Url::IsDomain(url) == 1);
    Check(Cy_Url::CompareDomain(url, url, 0) == (host.IsEmpty() ? -1 : 0));
}

bool IsWild(View label, bool wildcards)
{
    return wildcards && label.find('*') != View::npos;
}

void CheckMatch(const Cy_XString& pattern, const Cy_XString& url, bool wildcards)
{
    const int result = Cy_Url::CompareDomain(pattern, url, wildcards ? 1 : 0);
    Check(result >= -2 && result <= 1);
    if (result < 0)
        return;
    const Cy_XString patternHost = Cy_Url::ExtractDomain(pattern);
    const Cy_XString host = Cy_Url::ExtractDomain(url);
    Check(!patternHost.IsEmpty() && !host.IsEmpty());
    if (AsView(patternHost)[0] == '[' || AsView(host)[0] == '[')
        return;
    const std::vector<View> p = Labels(AsView(patternHost));
    const std::vector<View> h = Labels(AsView(host));
    if (p.empty() || h.empty()) {
        Check(p.empty() && h.empty());
        return;
    }
    if (!IsWild(p.front(), wildcards))
        Check(SameNoCase(p.front(), h.front()));
    if (!IsWild(p.back(), wildcards))
        Check(SameNoCase(p.back(), h.back()));
    if (!wildcards) {
        Check(p.size() == h.size());
        for (size_t i = 0; i < p.size(); ++i)
            Check(SameNoCase(p[i], h[i]));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const bool wildcards = data[0] & 1;
    const View rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t cut = rest.find('\n');
    const View patternText = cut == View::npos ? rest : rest.substr(0, cut);
    const View urlText = cut == View::npos ? rest : rest.substr(cut + 1);
    const Cy_XString pattern(patternText.data(), int(patternText.size()));
    const Cy_XString url(urlText.data(), int(urlText.size()));
    CheckParts(pattern);
    CheckParts(url);
    CheckMatch(pattern, url, wildcards);
    return 0;
}
