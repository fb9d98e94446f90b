// The installer's command line and the shortcut refresh after an engine
// update.
//
// The engine's update starts the installer with one argument wrapping the
// runtime's own options: "/vISSCRIPTCMDLINE=\"" and the options, each in
// apostrophes ('/S' '-k' '<key>' '-s' '<url>' '-US' 'true'), then a blank
// and a quotation mark. The installer then asks no version question, and
// when it is done starts lumetra again with those options and, with -US
// true, makes again the launchers' shortcuts of the same key and address.
//
// Options are kept by name: "/S" and the runtime's -K, -S, -US, -CJ, -D,
// -OO, -FJ, -VQ, -GF, -I, -TW, -THR, -CT, -Q, -MM, -SCR, -SO and -SP, each
// under its upper-case form; every other name is dropped with its value.
// lumetra is started with an argument vector of the kept runtime options
// only, and a shortcut made again starts it with -K and -S only: no text
// from the command line or the record becomes a command.
#pragma once

#include <map>
#include <string>
#include <vector>

class Cy_QJLauncherUtil;

namespace Cy_InstallerCommandLine {

using OptionMap = std::map<std::string, std::string>;

inline constexpr const char kMarker[] = "/vISSCRIPTCMDLINE=";
// The most text and tokens read; a longer command line is read as empty.
inline constexpr size_t kMaxText = 2047;
inline constexpr size_t kMaxTokens = 2048;

// Blanks outside quotes part tokens; a quotation mark or an apostrophe
// opens a quoted part that the same character closes, and is dropped;
// tokens are trimmed and empty ones dropped.
std::vector<std::string> Tokenize(const std::string& text);
// Fills the map from the text: a first token holding ".exe" (any case) is
// the program and skipped, a token holding the marker is skipped, "/S"
// stores "FALSE", any other token is a name and the next its value.
void ParseOptions(const std::string& text, OptionMap& options);
// The runtime options an argument carries after the marker (the marker
// removed, the closing blank and quotation mark dropped); empty without it.
std::string RuntimeOptions(const std::string& argument);
// The options of the program's arguments: a wrapped argument by its
// runtime options, any other as one token.
OptionMap OptionsFromArguments(const std::vector<std::string>& arguments);
// True when the options ask for a silent run.
bool IsSilent(const OptionMap& options);
// The arguments lumetra is started with: each kept runtime option found,
// name then value, in the order above.
std::vector<std::string> RuntimeArguments(const OptionMap& options);

// With -US true: each recorded shortcut whose command names the same key
// and address (ignoring case) is made again when its file is missing or
// its target is not the installed lumetra. The number made again.
int RefreshShortcuts(const std::string& installFolder, const OptionMap& options, const Cy_QJLauncherUtil& util);

}  // namespace Cy_InstallerCommandLine
