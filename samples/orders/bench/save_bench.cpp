// The orders sample's save round trip, timed on the host face: the sample
// is opened and left to settle, then, round after round, a field of the
// entry form is edited as a user edits it (a click into it, typed text),
// the Save button is clicked and the time is taken until the form
// variable the save's callback sets has a value again. Between rounds the
// application settles (the callback reads the list again), so that no
// round waits on the one before.
//
//   save_bench [options] URL-OF-START-DEFINITION
//     --rounds N       rounds of saving (default 10)
//     --field PATH     the component typed into (entry.form.divOrder.edtNote)
//     --button PATH    the component clicked (entry.form.btnSave)
//     --saved PATH     the variable the callback sets (entry.form.saved),
//                      "<code>|<message>"; emptied before each click
//     --paint-only     only open, settle and print the start's figures
//
// Prints "ours: first-paint-ms N", "ours: peak-rss-kb N" once settled (the
// host face's own figures), then "save: round K ms N" and
// "save: median-ms N". Exit status 0 when every save answered code 0.
#include "lumcore/PlatformLib/Host/Cy_Host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string definition;
    int rounds = 10;
    std::string field = "entry.form.divOrder.edtNote";
    std::string button = "entry.form.btnSave";
    std::string saved = "entry.form.saved";
    bool paintOnly = false;
};

constexpr int kSettleMs = 30000;
constexpr int kSaveLimitMs = 10000;

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        const bool valued = k + 1 < argc;
        if (argument == "--rounds" && valued)
            options.rounds = std::atoi(argv[++k]);
        else if (argument == "--field" && valued)
            options.field = argv[++k];
        else if (argument == "--button" && valued)
            options.button = argv[++k];
        else if (argument == "--saved" && valued)
            options.saved = argv[++k];
        else if (argument == "--paint-only")
            options.paintOnly = true;
        else if (!argument.empty() && argument[0] != '-' && options.definition.empty())
            options.definition = argument;
        else
            return false;
    }
    return !options.definition.empty() && options.rounds > 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One save: the field edited, Save clicked, the callback's answer awaited.
// Returns the milliseconds from the click to the answer, or -1.
double TimeOneSave(lumhost::Application& application, const Options& options, int round, std::string& answer)
{
    if (!application.Write(options.saved, "")) {
        std::fprintf(stderr, "save_bench: no variable %s\n", options.saved.c_str());
        return -1;
    }
    if (!application.Click(options.field)) {
        std::fprintf(stderr, "save_bench: no component %s\n", options.field.c_str());
        return -1;
    }
    application.Run(20);
    application.Type(" r" + std::to_string(round));
    application.Run(20);
    const auto clicked = std::chrono::steady_clock::now();
    if (!application.Click(options.button)) {
        std::fprintf(stderr, "save_bench: no component %s\n", options.button.c_str());
        return -1;
    }
    const lumhost::RunEnd end = application.Run(kSaveLimitMs, [&] {
        return application.Read(options.saved, answer) && !answer.empty();
    });
    if (end != lumhost::RunEnd::ConditionHeld) {
        std::fprintf(stderr, "save_bench: round %d: no answer within %d ms\n", round, kSaveLimitMs);
        return -1;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked).count();
}

int Bench(const Options& options)
{
    lumhost::Application application;
    if (lumhost::Error error = application.Open(options.definition)) {
        std::fprintf(stderr, "save_bench: %s\n", error.text.c_str());
        return 1;
    }
    if (!application.WaitUntilSettled(kSettleMs)) {
        std::fprintf(stderr, "save_bench: the start did not settle within %d ms\n", kSettleMs);
        return 1;
    }
    // A load error the engine reported while it went on (a missing theme
    // package, say) is shown, not taken for a failure of the bench.
    for (const std::string& text : application.ErrorTexts())
        std::fprintf(stderr, "save_bench: the engine reported: %s\n", text.c_str());
    const lumhost::Stats stats = application.GetStats();
    std::printf("ours: first-paint-ms %.1f\nours: peak-rss-kb %lld\n", stats.firstPaintMs,
                static_cast<long long>(stats.peakResidentKb));
    std::fflush(stdout);
    if (options.paintOnly)
        return 0;

    std::vector<double> times;
    int failed = 0;
    for (int round = 1; round <= options.rounds; ++round) {
        std::string answer;
        const double ms = TimeOneSave(application, options, round, answer);
        if (ms < 0)
            return 1;
        std::printf("save: round %d ms %.1f answer %s\n", round, ms, answer.c_str());
        if (answer.rfind("0|", 0) != 0)
            ++failed;
        times.push_back(ms);
        (void)application.WaitUntilSettled(kSaveLimitMs);
    }
    std::string note;
    (void)application.Read(options.field + ".value", note);
    std::printf("save: median-ms %.1f\nsave: field now \"%s\"\n", Median(times), note.c_str());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: save_bench [--rounds N] [--field PATH] [--button PATH] [--saved PATH] "
                             "[--paint-only] URL\n");
        return 2;
    }
    if (lumhost::Error error = lumhost::StartEngine(lumhost::EngineOptions())) {
        std::fprintf(stderr, "save_bench: %s\n", error.text.c_str());
        return 1;
    }
    const int status = Bench(options);
    lumhost::StopEngine();
    return status;
}
