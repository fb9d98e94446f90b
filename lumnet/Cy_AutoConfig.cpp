// Fetching auto-configuration texts (local files directly, "https" URLs
// through libcurl) and reading INI text.
#include "Cy_AutoConfig_p.h"

#include "Cy_Inet_p.h"
#include "lumbase/core/Cy_CString.h"

#include <curl/curl.h>

#include <fstream>

namespace lumproxy {

namespace {

bool SameNoCase(std::string_view a, std::string_view b)
{
    return lum::EqualNoCase(a.data(), a.size(), b.data(), b.size());
}

bool StartsNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && SameNoCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::string_view();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// "%XX" escapes of a file URL's path; a malformed escape or a NUL fails.
bool DecodePath(std::string_view path, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        if (c == '%') {
            auto hex = [](char h) {
                return h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            };
            if (i + 2 >= path.size() || hex(path[i + 1]) < 0 || hex(path[i + 2]) < 0)
                return false;
            c = char(hex(path[i + 1]) * 16 + hex(path[i + 2]));
            i += 2;
        }
        if (c == '\0')
            return false;
        out += c;
    }
    return !out.empty();
}

size_t Collect(char* data, size_t size, size_t count, void* userdata)
{
    std::string* text = static_cast<std::string*>(userdata);
    const size_t bytes = size * count;
    if (bytes > kMaxAutoConfigText - text->size())
        return 0;
    text->append(data, bytes);
    return bytes;
}

bool FetchHttps(const std::string& url, std::string& text, std::string& why)
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        why = "no transfer handle";
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, long(kMaxAutoConfigText));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "lumetra");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &text);
    lumnet::inet::ApplyCertificateStore(curl);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        why = curl_easy_strerror(code);
        text.clear();
        return false;
    }
    return true;
}

}  // namespace

bool ReadLocalFile(const std::string& path, std::string& text)
{
    text.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    char block[4096];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        if (size_t(in.gcount()) > kMaxAutoConfigText - text.size())
            return false;
        text.append(block, size_t(in.gcount()));
    }
    return !in.bad();
}

bool FetchAutoConfig(const std::string& url, std::string& text, std::string& why)
{
    text.clear();
    if (StartsNoCase(url, "file://")) {
        // "file:///path" and "file://localhost/path"; another host is not ours.
        std::string_view rest = std::string_view(url).substr(7);
        if (StartsNoCase(rest, "localhost/"))
            rest.remove_prefix(9);
        std::string path;
        if (rest.empty() || rest[0] != '/' || !DecodePath(rest.substr(0, rest.find_first_of("?#")), path)) {
            why = "not a local file URL";
            return false;
        }
        if (!ReadLocalFile(path, text)) {
            why = "cannot read the file";
            return false;
        }
        return true;
    }
    if (StartsNoCase(url, "https://"))
        return FetchHttps(url, text, why);
    why = "only https and local file URLs are used";
    return false;
}

IniText::IniText(std::string_view text)
{
    std::string section;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            section = std::string(Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        m_entries.push_back({section, std::string(Trim(line.substr(0, equals))), std::string(Trim(line.substr(equals + 1)))});
    }
}

std::string IniText::Get(std::string_view section, std::string_view key) const
{
    // A repeated key takes its last value, as an editor's later line wins.
    std::string value;
    for (const Entry& entry : m_entries) {
        if (SameNoCase(entry.section, section) && SameNoCase(entry.key, key))
            value = entry.value;
    }
    return value;
}

}  // namespace lumproxy
