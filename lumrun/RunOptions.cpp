// Reads lumrun's arguments. Each option takes its value as the next
// argument or after "="; a value that does not fit is a usage error.
#include "RunOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

bool TakeValue(const std::vector<std::string>& arguments, size_t& k, const std::string& name, std::string& value,
               std::string& error)
{
    const std::string& argument = arguments[k];
    if (argument.size() > name.size() && argument.compare(0, name.size() + 1, name + "=") == 0) {
        value = argument.substr(name.size() + 1);
    } else if (k + 1 < arguments.size()) {
        value = arguments[++k];
    } else {
        error = name + " needs a value";
        return false;
    }
    if (value.empty()) {
        error = name + " needs a value";
        return false;
    }
    return true;
}

bool Named(const std::string& argument, const char* name)
{
    const std::string option(name);
    return argument == option || argument.compare(0, option.size() + 1, option + "=") == 0;
}

}  // namespace

const char* RunUsage()
{
    return "usage: lumrun [options] URL-or-file\n"
           "Runs the application whose definition is at URL (http, https or file) or in a local file.\n"
           "\n"
           "  --backend headless|gtk  where windows go: memory images (the default) or the desktop\n"
           "  --modules DIR           the folder component libraries load from (default: beside the engine)\n"
           "  --png DIR               once the start has loaded and painted, write each top-level window\n"
           "                          as DIR/<frame id>.png\n"
           "  --seconds N             end after N seconds (0: once the start has settled, pictures and\n"
           "                          figures taken)\n"
           "  --until PATH=VALUE      end once the property or form variable at PATH reads VALUE\n"
           "                          (PATH like cfEntry.form.edName.value)\n"
           "  --stats                 print the time from start to the first complete paint, the forms and\n"
           "                          components made and the peak memory\n"
           "  --verbose               print a line for each load step and each transaction's end\n"
           "  --help                  print this text\n"
           "\n"
           "Exit status: 0 when the main frame closed, the time ran out or --until held; 1 another failure;\n"
           "2 a usage error; 3 the definition was not found or is unreadable; 4 an address was refused by\n"
           "the trust check or is malformed; 5 a class no module provides; 6 a script error while loading.\n";
}

bool ParseRunOptions(const std::vector<std::string>& arguments, RunOptions& options, std::string& error)
{
    for (size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        std::string value;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--stats") {
            options.stats = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (Named(argument, "--backend")) {
            if (!TakeValue(arguments, k, "--backend", value, error))
                return false;
            if (value != "headless" && value != "gtk") {
                error = "--backend takes headless or gtk, not " + value;
                return false;
            }
            options.gtk = value == "gtk";
        } else if (Named(argument, "--modules")) {
            if (!TakeValue(arguments, k, "--modules", options.modules, error))
                return false;
        } else if (Named(argument, "--png")) {
            if (!TakeValue(arguments, k, "--png", options.pngFolder, error))
                return false;
        } else if (Named(argument, "--seconds")) {
            if (!TakeValue(arguments, k, "--seconds", value, error))
                return false;
            char* end = nullptr;
            errno = 0;
            const double seconds = std::strtod(value.c_str(), &end);
            if (errno != 0 || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 86400.0 * 365) {
                error = "--seconds takes a number of seconds, not " + value;
                return false;
            }
            options.seconds = seconds;
        } else if (Named(argument, "--until")) {
            if (!TakeValue(arguments, k, "--until", value, error))
                return false;
            const size_t equals = value.find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "--until takes PATH=VALUE, not " + value;
                return false;
            }
            options.untilPath = value.substr(0, equals);
            options.untilValue = value.substr(equals + 1);
        } else if (argument.size() > 1 && argument[0] == '-') {
            error = "unknown option " + argument;
            return false;
        } else if (!options.definition.empty()) {
            error = "one application at a time: " + options.definition + " and " + argument;
            return false;
        } else {
            options.definition = argument;
        }
    }
    if (!options.help && options.definition.empty()) {
        error = "no application definition named";
        return false;
    }
    return true;
}
