// Reading proxy auto-configuration sources: fetching the text an
// auto-configuration URL names, and the small INI reader that serves both the
// per-user proxy settings file and ".ins" auto-configuration files.
//
// An auto-configuration source decides where every request goes, so it is
// taken only from places an attacker on the network cannot forge: a local
// "file://" URL, or an "https://" URL whose certificate checks out. A source
// named by a plain "http://" URL (or any other scheme) is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumproxy {

// Largest auto-configuration text accepted, in bytes.
constexpr size_t kMaxAutoConfigText = size_t(1) << 20;

// Fetches the text of url. True with text set; false with why set to a short
// reason for the debug output. Redirects are followed only to "https" URLs;
// an HTTP status of 400 or more fails, and no proxy is used.
bool FetchAutoConfig(const std::string& url, std::string& text, std::string& why);

// Reads a local file whole, up to kMaxAutoConfigText bytes.
bool ReadLocalFile(const std::string& path, std::string& text);

// INI text: "[section]" lines and "key=value" lines; lines that start with
// ";" or "#" are comments. Section and key names are matched without regard
// to case; values are taken whole (a ";" inside a value is kept) and trimmed.
class IniText {
public:
    explicit IniText(std::string_view text);
    // The value of key in section, or an empty text.
    std::string Get(std::string_view section, std::string_view key) const;

private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };
    std::vector<Entry> m_entries;
};

}  // namespace lumproxy
