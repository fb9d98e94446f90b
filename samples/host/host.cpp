// A minimal host program: runs the application named on its command line
// in memory windows, waits until its start has loaded and painted, prints
// what each path named after it reads, clicks the components given with
// --click and writes a picture of every window into the current folder.
// It uses the engine's host face and nothing else; build.sh builds it from
// an installed tree alone.
//
//   host DEFINITION [--click PATH] [PATH...]
#include "lumcore/PlatformLib/Host/Cy_Host.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: host DEFINITION [--click PATH] [PATH...]\n");
        return 2;
    }
    if (lumhost::Error error = lumhost::StartEngine(lumhost::EngineOptions())) {
        std::fprintf(stderr, "host: %s\n", error.text.c_str());
        return int(error.kind);
    }
    int status = 0;
    {
        lumhost::Application application;
        if (lumhost::Error error = application.Open(argv[1])) {
            std::fprintf(stderr, "host: %s\n", error.text.c_str());
            status = int(error.kind);
        } else if (!application.WaitUntilSettled(30000)) {
            std::fprintf(stderr, "host: the application did not settle\n");
            status = 1;
        }
        for (int k = 2; status == 0 && k < argc; ++k) {
            const std::string argument = argv[k];
            if (argument == "--click" && k + 1 < argc) {
                const std::string path = argv[++k];
                if (!application.Click(path))
                    std::printf("%s: nothing to click\n", path.c_str());
                // Clicks are queued: a short run delivers them.
                (void)application.Run(200);
                continue;
            }
            std::string value;
            if (application.Read(argument, value))
                std::printf("%s = %s\n", argument.c_str(), value.c_str());
            else
                std::printf("%s: not found\n", argument.c_str());
        }
        if (status == 0) {
            std::vector<std::string> written;
            if (lumhost::Error error = application.WritePngs(".", &written)) {
                std::fprintf(stderr, "host: %s\n", error.text.c_str());
                status = 1;
            }
            for (const std::string& path : written)
                std::printf("picture: %s\n", path.c_str());
        }
    }
    lumhost::StopEngine();
    return status;
}
