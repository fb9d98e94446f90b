// The copy phase of an installation: the payload's files, extracted into
// a private folder, go one by one into the installation folder by the
// rules of their rows (replaced by version, always, or only on the named
// system), the control is registered, the plug-in keys written, and at
// the end the shared files counted and the uninstall entry written.
//
// The installation folder is <prefix>/lib/lumetra/14, made when missing;
// it is used only when each of its three folders is a real folder of this
// user (no link) and the whole lies inside the prefix once both are made
// canonical. A file is replaced through a new file beside it, renamed over
// it: a program running from the old one keeps its own, and no reader ever
// sees half a file. Nothing from the payload is ever run: rows 11 and 12
// have no counterpart here and are only counted.
#pragma once

#include <functional>
#include <string>

namespace Cy_InstallSteps {

// What the copy phase tells and asks of its dialog.
struct Link {
    // Before each row: the row's file name, its number from 1 and 13.
    std::function<void(const std::string& name, int position, int count)> progress;
    // Read between rows: true once the user asked to cancel.
    std::function<bool()> cancelled;
    // The pause before each row (100 ms).
    std::function<void(int ms)> wait;
};

inline constexpr int kDone = 3;
inline constexpr int kCancelled = 5;
inline constexpr int kFailed = -1;

// Makes the installation folder under prefix and checks it as above: true
// with the folder, or false with the error text.
bool PrepareInstallFolder(const std::string& prefix, std::string& folder, std::string& error);

// The copy phase from the extracted files in sourceFolder: kDone,
// kCancelled, or kFailed with the error text ("* <code>: <message>").
int CopyPhase(const std::string& sourceFolder, const std::string& prefix, const Link& link, std::string& error);

// "* <code>: <message>" for a system error code.
std::string ErrorText(int code);

}  // namespace Cy_InstallSteps
