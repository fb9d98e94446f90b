// The command line and the shortcut refresh of Cy_InstallerCommandLine.h.
#include "Cy_InstallerCommandLine.h"

#include "lumlauncherbase/Cy_QJLauncherUtil.h"
#include "lumlauncherbase/Cy_QJSetupInfo.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace Cy_InstallerCommandLine {

namespace {

// Turns command-line text into a map of options, and that map back into an argument vector for the
// program started afterwards. OptionsFromArguments joins the arguments into one text, unwrapping
// marked ones through RuntimeOptions; ParseOptions splits it with Tokenize and pairs names with
// values. This name table is both the filter for what is kept and the order in which
// RuntimeArguments writes. RefreshShortcuts runs the same parser over each recorded command to
// compare its key and address with the current options.
constexpr const char* kRuntimeNames[] = {"-K", "-S",  "-US", "-CJ", "-D",  "-OO",  "-FJ", "-VQ", "-GF",
                                         "-I", "-TW", "-THR", "-CT", "-Q", "-MM", "-SCR", "-SO", "-SP"};

std::string Upper(std::string text)
{
    // toupper is undefined for negative values, which a plain char above 0x7F can be; hence the
    // cast.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsRuntimeName(const std::string& upper)
{
    return std::find_if(std::begin(kRuntimeNames), std::end(kRuntimeNames),
                        [&](const char* name) { return upper == name; }) != std::end(kRuntimeNames);
}

std::string Value(const OptionMap& options, const char* name)
{
    // An absent option and an empty one both read as empty here; callers that must tell them apart
    // use count as well.
    const auto found = options.find(name);
    return found == options.end() ? std::string() : found->second;
}

}  // namespace

std::vector<std::string> Tokenize(const std::string& text)
{
    std::vector<std::string> tokens;
    if (text.size() > kMaxText)
        return tokens;
    std::string current;
    char quote = 0;
    auto finish = [&] {
        // Trimming also applies to what stood inside quotes, so a quoted part of blanks alone
        // yields no token.
        std::string token = Trim(current);
        current.clear();
        if (!token.empty() && tokens.size() < kMaxTokens)
            tokens.push_back(std::move(token));
    };
    for (char c : text) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                current += c;
        } else if (c == '"' || c == '\'') {
            // A quote may open in the middle of a token and does not part it: a"b c"d gives the
            // single token ab cd. One left open runs to the end of the text.
            quote = c;
        } else if (c == ' ') {
            // Only the blank parts tokens. A tab stays inside its token unless it stands at an
            // edge, where Trim removes it.
            finish();
        } else {
            current += c;
        }
    }
    // The last token has no blank after it to finish it.
    finish();
    return tokens;
}

void ParseOptions(const std::string& text, OptionMap& options)
{
    if (text.empty())
        return;
    const std::vector<std::string> tokens = Tokenize(text);
    size_t at = 0;
    if (!tokens.empty()) {
        std::string first = tokens[0];
        for (char& c : first)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (first.find(".exe") != std::string::npos)
            at = 1;
    }
    // Example: lumetra.exe -k abc /s -X 1 -us true starts at token 1 and stores -K = abc, /S =
    // FALSE and -US = true; -X is unknown and goes together with its 1.
    while (at < tokens.size()) {
        const std::string& token = tokens[at];
        if (token.find(kMarker) != std::string::npos) {
            ++at;
        } else if (strcasecmp(token.c_str(), "/S") == 0) {
            options["/S"] = "FALSE";
            ++at;
        } else {
            // A name at the end without a value stores nothing.
            if (at + 1 >= tokens.size())
                return;
            const std::string name = Upper(token);
            // A name given twice keeps its last value. Only the name is upper-cased; the value
            // keeps its case.
            if (IsRuntimeName(name))
                options[name] = tokens[at + 1];
            at += 2;
        }
    }
}

std::string RuntimeOptions(const std::string& argument)
{
    const std::string marker = std::string(kMarker) + "\"";
    std::string rest = argument;
    bool removed = false;
    for (size_t at; (at = rest.find(marker)) != std::string::npos;) {
        rest.erase(at, marker.size());
        removed = true;
    }
    if (!removed)
        return std::string();
    // The wrapper must end in a blank and a quotation mark, as the last two characters are cut by
    // count: '-k' 'a' " becomes '-k' 'a'. Shorter remains give an empty text.
    return rest.size() >= 2 ? rest.substr(0, rest.size() - 2) : std::string();
}

OptionMap OptionsFromArguments(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const std::string& argument : arguments) {
        const std::string wrapped = RuntimeOptions(argument);
        // The second test catches a marked argument with no options in it; it adds just a blank
        // instead of being read as an option name.
        if (!wrapped.empty() || argument.find(kMarker) != std::string::npos) {
            text += wrapped + " ";
        } else if (argument.find_first_of(" \"'") != std::string::npos) {
            // One argument stays one token: quoted with a quote it lacks.
            const char quote = argument.find('"') == std::string::npos ? '"' : '\'';
            // The argument a b is written as "a b", and a"b as 'a"b', so Tokenize gives back one
            // token for each.
            text += quote + argument + quote + " ";
        } else {
            text += argument + " ";
        }
    }
    OptionMap options;
    ParseOptions(text, options);
    return options;
}

bool IsSilent(const OptionMap& options)
{
    // "FALSE" is what ParseOptions stores when it meets /S. Without /S the value is empty and the
    // run is not silent.
    return strcasecmp(Value(options, "/S").c_str(), "FALSE") == 0;
}

std::vector<std::string> RuntimeArguments(const OptionMap& options)
{
    std::vector<std::string> arguments;
    // /S is not in the table, so it is not handed on to the started program.
    for (const char* name : kRuntimeNames) {
        const auto found = options.find(name);
        if (found != options.end()) {
            arguments.emplace_back(name);
            arguments.push_back(found->second);
        }
    }
    return arguments;
}

int RefreshShortcuts(const std::string& installFolder, const OptionMap& options, const Cy_QJLauncherUtil& util)
{
    if (strcasecmp(Value(options, "-US").c_str(), "true") != 0)
        return 0;
    std::vector<Cy_QJSetupRecord> records;
    if (Cy_QJSetupInfo::Read(Cy_QJSetupInfo::FilePath(util), records) != 1)
        return 0;
    const std::string program = installFolder + "/lumetra";
    int made = 0;
    for (const Cy_QJSetupRecord& record : records) {
        OptionMap command;
        // The prepended name is the program token ParseOptions skips, so a recorded command can
        // begin with its options. The map is new for each record, so no value carries over from
        // the one before.
        ParseOptions("lumetra.exe " + record.command, command);
        const std::string key = Value(command, "-K");
        const std::string url = Value(command, "-S");
        // The count tests matter because Value gives an empty text for an absent option: a record
        // without -K would otherwise match options without -K.
        if (!command.count("-K") || !command.count("-S") || strcasecmp(key.c_str(), Value(options, "-K").c_str()) != 0 ||
            strcasecmp(url.c_str(), Value(options, "-S").c_str()) != 0)
            continue;
        const size_t slash = record.location.find_last_of("/\\");
        if (record.location.empty() || record.location[0] != '/' || slash == std::string::npos)
            continue;
        // A shortcut is left alone only when its file exists and its recorded target is already
        // the installed program.
        if (Cy_QJLauncherUtil::ShortcutExists(record.location) && strcasecmp(record.target.c_str(), program.c_str()) == 0)
            continue;
        // Zero is counted as success; a shortcut that fails is left out of the count and the loop
        // goes on.
        if (Cy_QJLauncherUtil::CreateShortcutFile(record.location, program, {"-K", key, "-S", url}, record.icon,
                                                  record.location.substr(0, slash), record.id, false) == 0)
            ++made;
    }
    return made;
}

}  // namespace Cy_InstallerCommandLine
