// A scripted host for the sample's tests: opens an application on the host
// face and carries out the steps named on its command line in order, as a
// user at the screen would (clicks, typing and keys go in through the
// window back end), printing what it reads. The first step that fails
// ends the run with its reason on standard error and exit status 1.
//
//   orders_drive [--backend gtk] DEFINITION STEP...
//
//   settle                  wait until the start has loaded and painted
//   wait PATH=VALUE         run until PATH reads VALUE
//   click PATH[@X,Y]        click the component's centre (or X,Y from its
//                           top-left corner)
//   rect PATH               print PATH=LEFT,TOP,RIGHT,BOTTOM on the screen
//   type TEXT               type TEXT (UTF-8)
//   key NAME                press a key: TAB, ENTER, SPACE, DOWN, UP, HOME,
//                           END, BACK, DELETE, ESCAPE, or a virtual-key code
//   read PATH               print PATH=VALUE
//   write PATH=VALUE        set a property as a script would
//   run MS                  run the loop for MS milliseconds
//   png DIR                 write each window as DIR/<frame id>.png
#include "lumcore/PlatformLib/Host/Cy_Host.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSettleMs = 30000;
constexpr int kWaitMs = 20000;

bool SplitAssignment(const std::string& text, std::string& path, std::string& value)
{
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        return false;
    path = text.substr(0, equals);
    value = text.substr(equals + 1);
    return true;
}

int KeyCode(const std::string& name)
{
    static const std::map<std::string, int> kKeys = {
        {"TAB", 0x09}, {"ENTER", 0x0D}, {"SPACE", 0x20}, {"UP", 0x26},    {"DOWN", 0x28},
        {"HOME", 0x24}, {"END", 0x23},   {"BACK", 0x08},  {"DELETE", 0x2E}, {"ESCAPE", 0x1B}};
    if (const auto found = kKeys.find(name); found != kKeys.end())
        return found->second;
    char* end = nullptr;
    const long code = std::strtol(name.c_str(), &end, 0);
    return end && *end == '\0' && code > 0 && code < 0xFF ? int(code) : -1;
}

// One step; false (with why set) when it fails.
bool Step(lumhost::Application& app, const std::string& verb, const std::string& argument, std::string& why)
{
    std::string path, value;
    if (verb == "settle") {
        if (!app.WaitUntilSettled(kSettleMs))
            why = "the start did not settle";
    } else if (verb == "wait") {
        if (!SplitAssignment(argument, path, value)) {
            why = "wait takes PATH=VALUE";
        } else {
            std::string seen;
            const lumhost::RunEnd end = app.Run(kWaitMs, [&] { return app.Read(path, seen) && seen == value; });
            if (end != lumhost::RunEnd::ConditionHeld)
                why = path + " read \"" + seen + "\", not \"" + value + "\"";
        }
    } else if (verb == "click") {
        const size_t at = argument.find('@');
        int x = -1, y = -1;
        if (at != std::string::npos && std::sscanf(argument.c_str() + at + 1, "%d,%d", &x, &y) != 2)
            why = "click takes PATH@X,Y";
        else if (!app.Click(argument.substr(0, at), x, y))
            why = "nothing to click at " + argument;
        else
            (void)app.Run(100);
    } else if (verb == "rect") {
        int rect[4];
        if (!app.ScreenRect(argument, rect))
            why = "nothing at " + argument;
        else
            std::printf("%s=%d,%d,%d,%d\n", argument.c_str(), rect[0], rect[1], rect[2], rect[3]);
    } else if (verb == "type") {
        if (!app.Type(argument))
            why = "typing failed";
        else
            (void)app.Run(100);
    } else if (verb == "key") {
        const int code = KeyCode(argument);
        if (code < 0 || !app.Key(code))
            why = "no key " + argument;
        else
            (void)app.Run(100);
    } else if (verb == "read") {
        if (!app.Read(argument, value))
            why = "nothing at " + argument;
        else
            std::printf("%s=%s\n", argument.c_str(), value.c_str());
    } else if (verb == "write") {
        if (!SplitAssignment(argument, path, value) || !app.Write(path, value))
            why = "cannot write " + argument;
    } else if (verb == "run") {
        (void)app.Run(std::atoi(argument.c_str()));
    } else if (verb == "png") {
        std::vector<std::string> written;
        if (lumhost::Error error = app.WritePngs(argument, &written))
            why = error.text;
        for (const std::string& file : written)
            std::printf("png: %s\n", file.c_str());
    } else {
        why = "unknown step " + verb;
    }
    std::fflush(stdout);
    return why.empty();
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    lumhost::EngineOptions options;
    if (!arguments.empty() && arguments.front() == "--backend" && arguments.size() > 1) {
        options.backend = arguments[1] == "gtk" ? lumhost::Backend::Gtk : lumhost::Backend::Headless;
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty()) {
        std::fprintf(stderr, "usage: orders_drive [--backend gtk] DEFINITION STEP...\n");
        return 2;
    }
    if (lumhost::Error error = lumhost::StartEngine(options)) {
        std::fprintf(stderr, "orders_drive: %s\n", error.text.c_str());
        return 1;
    }
    int status = 0;
    {
        lumhost::Application app;
        if (lumhost::Error error = app.Open(arguments.front())) {
            std::fprintf(stderr, "orders_drive: %s\n", error.text.c_str());
            status = 1;
        }
        for (size_t k = 1; status == 0 && k < arguments.size(); ++k) {
            const std::string verb = arguments[k];
            const bool bare = verb == "settle";
            const std::string argument = bare || k + 1 >= arguments.size() ? std::string() : arguments[++k];
            std::string why;
            if (!Step(app, verb, argument, why)) {
                std::fprintf(stderr, "orders_drive: %s %s: %s\n", verb.c_str(), argument.c_str(), why.c_str());
                status = 1;
            }
        }
        if (status == 0)
            for (const std::string& text : app.ErrorTexts())
                std::fprintf(stderr, "orders_drive: reported: %s\n", text.c_str());
    }
    lumhost::StopEngine();
    return status;
}
