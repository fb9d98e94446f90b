// Starting an engine setup program that an update names: the one road by
// which a downloaded program is run.
//
// The setup is fetched together with the signed list beside it
// (UpdateManifest) and started only when the list names it with the
// SHA-256 of the bytes fetched. It is saved first, mode 0700, into a
// folder that must be the user's own and closed to everyone else, and
// started with an argument vector (never through a shell), not waited for.
//
// The installed engine's version is what its setup wrote into the
// uninstall entry: the user's entry first, then the machine's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The "DisplayVersion" of the uninstall entry named setupKey (at most 260
// characters); empty when neither store has one.
std::u16string InstalledEngineVersion(std::u16string_view setupKey);

// The installer's one argument carrying the engine's start options:
// "/vISSCRIPTCMDLINE=" and a quotation mark, each item between apostrophes
// and followed by a blank, then a quotation mark. False when an item holds
// either quote (it could not come through whole).
bool WrapInstallerOptions(const std::vector<std::string>& items, std::string& argument);

// Fetches url into bytes; false when nothing came.
using SetupFetch = std::function<bool(const std::string& url, std::string& bytes)>;

// Fetches the list, its signature and the setup at url (a "/" address
// whose last part is the setup's file name), checks them, saves the setup
// into folder (ending with "/") and starts it with arguments. True when the
// setup was started.
bool StartSignedSetup(const std::string& url, const SetupFetch& fetch, const std::string& folder,
                      const std::vector<std::string>& arguments);

}  // namespace plat
