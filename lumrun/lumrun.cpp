// lumrun: opens an application from its definition and runs it, on the
// engine's host face alone. Headless by default (memory windows, pictures
// on request), or in real windows with --backend gtk. See RunUsage for the
// options and the exit codes; each failure is one line on standard error,
// and a second with the engine's own message when the engine reported it.
#include "RunOptions.h"

#include "lumcore/PlatformLib/Host/Cy_Host.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kUsage = 2;
// How long the start may take to load and paint, from opening the
// definition on, before pictures are taken of whatever it shows.
constexpr int kSettleLimitMs = 30000;

const char* KindName(lumhost::ErrorKind kind)
{
    switch (kind) {
    case lumhost::ErrorKind::NotFound:
        return "not found";
    case lumhost::ErrorKind::Refused:
        return "refused";
    case lumhost::ErrorKind::MissingClass:
        return "missing class";
    case lumhost::ErrorKind::ScriptError:
        return "script error";
    default:
        return "failed";
    }
}

// The failure's line in English, then the engine's own message (in its
// catalogue's language) on a line of its own, for the record.
int Fail(const lumhost::Error& error)
{
    std::fprintf(stderr, "lumrun: %s: %s\n", KindName(error.kind), error.text.c_str());
    if (!error.engineText.empty())
        std::fprintf(stderr, "lumrun: engine error 0x%08X: %s\n", unsigned(error.engineCode),
                     error.engineText.c_str());
    return int(error.kind);
}

void PrintStep(const lumhost::LoadStep& step)
{
    if (!step.transactionId.empty()) {
        std::printf("transaction: %s %s status %d error %d%s%s\n", step.transactionId.c_str(), step.url.c_str(),
                    step.status, step.errorCode, step.errorText.empty() ? "" : ": ", step.errorText.c_str());
        std::fflush(stdout);
        return;
    }
    std::printf("load: %s %s status %d in %.1f ms\n", step.kind.c_str(), step.url.c_str(), step.status,
                step.milliseconds);
    std::fflush(stdout);
}

int Run(const RunOptions& options)
{
    const auto started = std::chrono::steady_clock::now();
    auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    auto remainingMs = [&](int cap) {
        if (options.seconds < 0)
            return cap;
        const double left = options.seconds * 1000.0 - elapsedMs();
        return left <= 0 ? 0 : cap >= 0 && left > cap ? cap : int(left);
    };

    lumhost::EngineOptions engine;
    engine.backend = options.gtk ? lumhost::Backend::Gtk : lumhost::Backend::Headless;
    // On the desktop the forms take drags from other programs.
    engine.systemDragDrop = options.gtk;
    if (lumhost::Error error = lumhost::StartEngine(engine))
        return Fail(error);

    int status = 0;
    {
        lumhost::Application application;
        if (options.verbose)
            application.SetLoadStepListener(&PrintStep);
        // The start, from opening the definition to its first complete
        // paint, has its own cap; --seconds bounds it too, unless pictures
        // or figures of the settled start are asked for.
        const bool wantsStart = !options.pngFolder.empty() || options.stats;
        const double startEndsMs = elapsedMs() + (wantsStart ? kSettleLimitMs : remainingMs(kSettleLimitMs));
        const auto startLeftMs = [&] { return std::max(0, int(startEndsMs - elapsedMs())); };
        if (lumhost::Error error = application.Open(options.definition, options.modules, startLeftMs()))
            status = Fail(error);
        // A theme that cannot be read is said once and does not stop the
        // run: a default stands in for it.
        if (const std::string note = status == 0 ? application.ThemeNote() : std::string(); !note.empty())
            std::fprintf(stderr, "lumrun: theme: %s\n", note.c_str());

        std::function<bool()> until;
        if (!options.untilPath.empty())
            until = [&] {
                std::string value;
                return application.Read(options.untilPath, value) && value == options.untilValue;
            };

        // Errors of the start (a form's script, a class of a form) come
        // while its forms load; pictures and figures wait for the end.
        // Pictures and figures are of the settled start, however short the
        // run was asked to be: --seconds 0 --png DIR takes them and ends.
        const bool settled = status == 0 && application.WaitUntilSettled(startLeftMs());
        if (lumhost::Error error = status == 0 ? application.FirstError() : lumhost::Error())
            status = Fail(error);
        if (status == 0 && options.verbose)
            std::printf("open: %s %s after %.1f ms\n", options.definition.c_str(),
                        settled ? "settled" : "not settled", elapsedMs());
        if (status == 0 && !options.pngFolder.empty()) {
            std::vector<std::string> written;
            if (lumhost::Error error = application.WritePngs(options.pngFolder, &written))
                status = Fail(error);
            for (const std::string& path : written)
                std::printf("png: %s\n", path.c_str());
        }
        if (status == 0 && options.stats) {
            const lumhost::Stats stats = application.GetStats();
            std::printf("stats: first-paint-ms %.1f\nstats: forms %d\nstats: components %d\n"
                        "stats: peak-rss-kb %lld\n",
                        stats.firstPaintMs, stats.forms, stats.components,
                        static_cast<long long>(stats.peakResidentKb));
        }
        std::fflush(stdout);
        if (status == 0 && !(until && until()) && (options.seconds < 0 || remainingMs(-1) > 0))
            (void)application.Run(options.seconds < 0 ? -1 : remainingMs(-1), until);
    }
    lumhost::StopEngine();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    RunOptions options;
    std::string error;
    if (!ParseRunOptions(arguments, options, error)) {
        std::fprintf(stderr, "lumrun: %s (lumrun --help lists the options)\n", error.c_str());
        return kUsage;
    }
    if (options.help) {
        std::fputs(RunUsage(), stdout);
        return 0;
    }
    return Run(options);
}
