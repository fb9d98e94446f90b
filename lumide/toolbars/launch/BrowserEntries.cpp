// Desktop entries stand for the browser check by installation records:
// an entry file present in an applications folder means installed.
#include "lumide/toolbars/launch/BrowserEntries.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Finds installed browsers by looking for known desktop entry files below a list of data folders.
// The environment values become an ordered folder list, and each known browser is then searched
// for through that list until its first file turns up. The order of the table fixes the order of
// the result, and the order of the folders decides which file stands for a browser.
struct KnownBrowser {
    const char16_t* caption;
    const char* files[2];
};

const KnownBrowser kBrowsers[] = {
    {u"FireFox", {"firefox.desktop", "firefox-esr.desktop"}},
    {u"Chrome", {"google-chrome.desktop", "chromium.desktop"}},
};

bool IsFile(const std::filesystem::path& path)
{
    // The overload with an error code reports a missing or unreadable path as false instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> BrowserDataFolders(const char* dataHome, const char* home, const char* dataDirs)
{
    std::vector<std::string> folders;
    // A relative or empty dataHome counts as unset and the home folder is tried; if that is not
    // absolute either, no user folder is listed.
    if (dataHome && *dataHome == '/')
        folders.emplace_back(dataHome);
    else if (home && *home == '/')
        folders.push_back(std::string(home) + "/.local/share");
    const std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    size_t start = 0;
    while (start <= dirs.size()) {
        // The last part has no colon after it, so the end is capped at the length. For the default
        // text the parts are 0 to 16 and 17 to 27; start then becomes 28, beyond the length of 27,
        // and the loop ends.
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        // Relative entries are not data folders.
        if (end > start && dirs[start] == '/')
            folders.push_back(dirs.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

std::vector<BrowserEntry> FindBrowserEntries(const std::vector<std::string>& dataFolders)
{
    std::vector<BrowserEntry> found;
    for (const KnownBrowser& browser : kBrowsers) {
        bool listed = false;
        for (const std::string& folder : dataFolders) {
            for (const char* file : browser.files) {
                const std::filesystem::path path = std::filesystem::path(folder) / "applications" / file;
                // The folder counts before the file name: firefox-esr.desktop in the first folder
                // wins over firefox.desktop in the second.
                if (!listed && IsFile(path)) {
                    found.push_back({CString(browser.caption), path.string()});
                    listed = true;
                }
            }
        }
    }
    return found;
}

std::vector<BrowserEntry> FindInstalledBrowsers()
{
    return FindBrowserEntries(BrowserDataFolders(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                                                 std::getenv("XDG_DATA_DIRS")));
}
