// Browser launch and the launch address rules.
#include "lumide/build/core/BrowserLaunch.h"

#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/core/BuildHost.h"
#include "platform/process/Process.h"
#include "platform/shell/Shell.h"

#include <cctype>
#include <sstream>

namespace lumide::build {

namespace {

const char* const kEntryBrowsers[] = {"FireFox", "Chrome", "Safari", "Opera"};

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && EqualsNoCase(text.substr(text.size() - tail.size()), tail);
}

bool IsEntryBrowser(const std::string& name)
{
    for (const char* browser : kEntryBrowsers)
        if (EqualsNoCase(name, browser))
            return true;
    return false;
}

std::string EntryOf(BuildHost& host, const std::string& name)
{
    // The first entry with a matching caption wins; "" means there is none, which callers take as
    // not installed.
    for (const auto& [caption, desktop] : host.BrowserEntries())
        if (EqualsNoCase(caption, name))
            return desktop;
    return {};
}

}  // namespace

bool IsLaunchableAddress(const std::string& address)
{
    // The length 3 is given explicitly because the literal starts with a NUL and would otherwise
    // make an empty string.
    if (address.find_first_of(std::string("\0\r\n", 3)) != std::string::npos)
        return false;
    for (const char* scheme : {"http://", "https://", "file://"})
        if (address.compare(0, std::char_traits<char>::length(scheme), scheme) == 0)
            return true;
    return false;
}

bool IsBrowserInstalled(BuildHost& host, const std::string& name)
{
    return IsEntryBrowser(name) && !EntryOf(host, name).empty();
}

std::string ReadExecLine(const std::string& desktopFile)
{
    std::string bytes;
    // Files above 1 MiB (1 << 20 bytes) are not read and give an empty line.
    if (!ReadWholeFile(desktopFile, bytes, 1 << 20))
        return {};
    std::istringstream lines(bytes);
    std::string line;
    bool inEntry = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Each group header switches the flag, so an Exec line under a later group such as
        // "[Desktop Action new-window]" is not taken for the main one.
        if (!line.empty() && line[0] == '[')
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.compare(0, 5, "Exec=") == 0)
            return line.substr(5);
    }
    return {};
}

std::vector<std::string> ExpandExecLine(const std::string& exec, const std::string& address)
{
    std::vector<std::string> out;
    bool placed = false;
    // The line is split before the address goes in, so an address with spaces or quotes stays one
    // argument.
    const std::vector<std::string> words = plat::SplitCommandLine(exec);
    // The program is the first word as written: a field code never makes
    // the address the program.
    if (words.empty() || words[0].empty() || words[0].find('%') != std::string::npos)
        return {};
    for (const std::string& word : words) {
        std::string expanded;
        bool dropped = false;
        for (size_t i = 0; i < word.size(); ++i) {
            // A "%" at the very end of a word has no code after it and is kept as written.
            if (word[i] != '%' || i + 1 == word.size()) {
                expanded += word[i];
                continue;
            }
            const char code = word[++i];
            if (code == '%') {
                expanded += '%';
            } else if (code == 'u' || code == 'U' || code == 'f' || code == 'F') {
                // The address is placed once. With "app %u %U" the second code is dropped, giving
                // "app" and the address.
                if (!placed)
                    expanded += address;
                else if (word.size() == 2)
                    dropped = true;
                placed = true;
            } else if (word.size() == 2) {
                // Inside a longer word just the code disappears: "--name=%c" becomes "--name=",
                // while a lone "%i" leaves no argument at all.
                dropped = true;  // a field code standing alone
            }
        }
        if (!dropped)
            out.push_back(expanded);
    }
    if (!placed)
        out.push_back(address);
    return out;
}

int LaunchInBrowser(BuildHost& host, const std::string& address)
{
    const std::string browser = host.Setting("defaultbrowser");
    if (address.empty() || browser.empty() || !IsLaunchableAddress(address))
        return 0;
    // This name stands for the desktop's default browser, so no desktop entry is looked up.
    if (EqualsNoCase(browser, "Internet Explorer"))
        return plat::ShellOpen(address, host.SearchPath()) ? 1 : 0;
    if (!IsEntryBrowser(browser))
        return 0;
    const std::string entry = EntryOf(host, browser);
    if (entry.empty())
        return 0;
    // An entry without a usable Exec line gives an empty string here, which expands to an empty
    // vector and ends in 0 below.
    std::vector<std::string> args = ExpandExecLine(ReadExecLine(entry), address);
    if (args.empty())
        return 0;
    const std::string program = args.front();
    args.erase(args.begin());
    plat::ProcessId id = -1;
    if (!plat::StartProcess(program, args, host.SearchPath(), id))
        return 0;
    plat::ReleaseProcess(id);
    return 1;
}

std::string UrlEncode(const std::string& text)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // The unsigned value matters twice: std::isalnum is undefined for negative values, and a
        // negative byte would index outside kHex. Each byte of a UTF-8 character is encoded by
        // itself, so C3 A9 becomes "%C3%A9".
        const unsigned char byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::string LaunchAddress::PageName(int mode)
{
    return mode == 1 ? "QuickView.html" : "index.html";
}

std::string LaunchAddress::Suffix(const std::string& stored, int mode)
{
    return (EndsWith(stored, "/") ? "" : "/") + PageName(mode);
}

std::string LaunchAddress::InitialText(const std::string& stored, int mode)
{
    const std::string suffix = Suffix(stored, mode);
    // An empty address stays empty, so the edit box does not show a bare page name. The comparison
    // ignores case, so an address ending in "/quickview.html" does not get the page a second time
    // in mode 1.
    if (stored.empty() || EndsWithNoCase(stored, suffix))
        return stored;
    return stored + suffix;
}

std::string LaunchAddress::TextToStore(const std::string& text, int mode)
{
    const std::string tail = "/" + PageName(mode);
    return EndsWith(text, tail) ? text.substr(0, text.size() - tail.size()) : text;
}

void LaunchAddress::Commit(BuildHost& host, const std::string& text, int mode)
{
    const std::string stored = TextToStore(text, mode);
    // Comparing first avoids setting the project option when nothing has changed.
    if (stored != host.ProjectOption("ajaxlaunchurl"))
        host.SetProjectOption("ajaxlaunchurl", stored);
}

std::string LaunchAddress::GetUrl(const std::string& stored, int mode)
{
    const std::string suffix = Suffix(stored, mode);
    if (stored.size() > suffix.size() && !EndsWith(stored, suffix))
        return stored + suffix;
    return stored;
}

std::string LaunchAddress::WithFormName(const std::string& url, const std::string& serviceLocation)
{
    // The "?" is added unconditionally, so url must not carry a query already. Only the service
    // location is encoded: "a::b.jfdl" becomes "a%3A%3Ab.jfdl".
    return url + "?formname=" + UrlEncode(serviceLocation);
}

}  // namespace lumide::build
