// The browsers a quick view or launch may open, found as desktop entries
// in the "applications" folders of XDG_DATA_HOME (else ~/.local/share) and
// XDG_DATA_DIRS (else /usr/local/share:/usr/share). Each browser is listed
// once, in a fixed order, whatever the number of its entries.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

struct BrowserEntry {
    CString caption;       // "FireFox", "Chrome", ...
    std::string desktop;   // the entry's full path
};

// The data folders to look in, the user's first, as the environment
// names them (null: unset).
std::vector<std::string> BrowserDataFolders(const char* dataHome, const char* home, const char* dataDirs);
std::vector<BrowserEntry> FindBrowserEntries(const std::vector<std::string>& dataFolders);
// The same from the process's environment.
std::vector<BrowserEntry> FindInstalledBrowsers();
