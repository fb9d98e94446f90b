// Opening generated HTML5 start pages in a browser, and the rules of the
// address the user gives for the served output.
//
// The launch browser is the "defaultbrowser" setting:
//   "Internet Explorer"  the desktop's default browser (xdg-open);
//   "FireFox", "Chrome", "Safari", "Opera"  the installed desktop entry of
//       that caption, its Exec line split into arguments, the address put
//       in place of %u %U %f %F (one argument; appended when the line has
//       none), other field codes dropped, started as an argument vector;
//   anything else ("[Runtime]" included) opens nothing.
// Only an address beginning with "http://", "https://" or "file://" and
// holding no NUL or line break is handed on.
#pragma once

#include <string>
#include <vector>

namespace lumide::build {

class BuildHost;

bool IsLaunchableAddress(const std::string& address);
// Whether a desktop entry of that browser is installed (false for names
// outside the four).
bool IsBrowserInstalled(BuildHost& host, const std::string& name);
// 1 when a browser was started.
int LaunchInBrowser(BuildHost& host, const std::string& address);

// The program and arguments of a desktop entry's Exec line for address
// (empty when the line holds no program).
std::vector<std::string> ExpandExecLine(const std::string& exec, const std::string& address);
// The Exec line of a desktop entry file's [Desktop Entry] group.
std::string ReadExecLine(const std::string& desktopFile);

// Bytes outside A-Z a-z 0-9 - _ . ! ~ * ' ( ) as %XX.
std::string UrlEncode(const std::string& text);

// The HTML5 launch address dialog's rules (mode 0 launch project, page
// "index.html"; mode 1 quick view, page "QuickView.html").
class LaunchAddress {
public:
    static std::string PageName(int mode);
    // "/" + page, or page alone after an address ending with "/".
    static std::string Suffix(const std::string& stored, int mode);
    // What the edit box shows for the stored address.
    static std::string InitialText(const std::string& stored, int mode);
    // What OK stores for the edit text (a trailing "/" + page cut off).
    static std::string TextToStore(const std::string& text, int mode);
    // OK: the text stored as "ajaxlaunchurl" when it differs.
    static void Commit(BuildHost& host, const std::string& text, int mode);
    // The address to launch for the stored one.
    static std::string GetUrl(const std::string& stored, int mode);
    // The quick view's address of a form given by its service location.
    static std::string WithFormName(const std::string& url, const std::string& serviceLocation);
};

}  // namespace lumide::build
