// lumpage: the browser side of the browser hosts, a page host of our own.
//
//   lumpage --backend headless|gtk --page page.json [--png DIR] [--seconds N]
//
// It shows the page the file describes, makes each element's plug-in or
// control through the road of its kind, plays the page's steps and writes
// one log line per call on standard output (see Page.h), then "result: ok"
// or "result: failed". Exit status 0 when every step succeeded, 1 when one
// failed, 64 for a bad command line, 65 for a bad page file.
#include "PageFile.h"
#include "PageRunner.h"

#include "platform/window/WindowBackend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace lumrt::lumpage;

namespace {

bool ParseOptions(int argc, char** argv, RunOptions& options, std::string& pagePath)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (arg == "--backend")
            options.backend = value;
        else if (arg == "--page")
            pagePath = value;
        else if (arg == "--png")
            options.pngFolder = value;
        else if (arg == "--seconds") {
            char* end = nullptr;
            options.seconds = std::strtod(value, &end);
            if (*end || options.seconds < 0 || options.seconds > 3600)
                return false;
        } else
            return false;
    }
    return !pagePath.empty() && (options.backend == "headless" || options.backend == "gtk");
}

}  // namespace

int main(int argc, char** argv)
{
    RunOptions options;
    std::string pagePath;
    if (!ParseOptions(argc, argv, options, pagePath)) {
        std::fprintf(stderr, "usage: lumpage --backend headless|gtk --page page.json [--png DIR] [--seconds N]\n");
        return 64;
    }
    PageSpec spec;
    std::string error;
    if (!ReadPageFile(pagePath, &spec, &error)) {
        std::fprintf(stderr, "lumpage: %s: %s\n", pagePath.c_str(), error.c_str());
        return 65;
    }
    setenv("LUM_WINDOW_BACKEND", options.backend.c_str(), 1);
    const std::string backend = plat::CurrentWindowBackend().Name();
    LogLine("backend: " + backend);
    if (backend != options.backend) {
        std::fprintf(stderr, "lumpage: the %s back end is not available\n", options.backend.c_str());
        return 69;
    }
    bool ok = false;
    {
        PageRunner runner(spec, options);
        ok = runner.Run();
    }
    LogLine(ok ? "result: ok" : "result: failed");
    return ok ? 0 : 1;
}
