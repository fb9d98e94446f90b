// hosts_start_bench: the time from a start of lumetra to the first painted
// frame of the sample application (headless back end), beside node
// fetching and compiling the same scripts from the same server: one run of
// each per round, alternating, after one warm-up run each; medians of the
// rounds. Each run's result is checked (lumetra painted, asked the server
// for the application's definition and exited 0; node compiled the three
// scripts).
//
//   hosts_start_bench [ROUNDS]   (default 15)
#include "hosts/tests/endtoend/AppServer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run {
    double ms = 0;
    std::string output;
    int status = -1;
};

// Runs argv with the environment given, its standard output read until it
// ends; the time from the fork to the first line that starts with mark (or
// to the exit without one).
Run Time(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& mark)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const auto begun = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        for (const std::string& pair : env)
            ::putenv(const_cast<char*>(pair.c_str()));
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    Run run;
    char buffer[4096];
    bool marked = false;
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        run.output.append(buffer, size_t(got));
        if (!marked && run.output.find(mark) != std::string::npos) {
            marked = true;
            run.ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
        }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!marked)
        run.ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const fs::path home = fs::temp_directory_path() / ("hosts-start-bench-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "data");
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
    int failures = 0;
    std::vector<double> lumetra, node;
    {
        lumrt::hosttest::AppServer server(HOSTS_APP_SERVER, home / "server");
        if (server.Origin().empty()) {
            std::fprintf(stderr, "hosts_start_bench: the application server did not start\n");
            return 1;
        }
        const std::vector<std::string> env = {"XDG_DATA_HOME=" + (home / "data").string(),
                                              "XDG_RUNTIME_DIR=" + (home / "run").string(),
                                              std::string("FONTCONFIG_FILE=") + HOSTS_FONT_CONFIG,
                                              "LUM_WINDOW_BACKEND=headless"};
        const std::vector<std::string> probe = {HOSTS_START_PROBE, "-K", "demo", "-S", server.BootstrapUrl()};
        const std::vector<std::string> peer = {"node", HOSTS_NODE_PEER, server.BootstrapUrl()};
        for (int round = 0; round <= rounds; ++round) {
            const size_t before = server.Requests().size();
            const Run a = Time(probe, env, "painted");
            const std::vector<std::string> requests = server.Requests();
            const bool asked = std::find(requests.begin() + long(before), requests.end(), "/app/app.jadl") !=
                               requests.end();
            if (a.status != 0 || a.output.find("painted") == std::string::npos || !asked) {
                std::fprintf(stderr, "lumetra round %d: status %d, output [%s]\n", round, a.status, a.output.c_str());
                ++failures;
            }
            const Run b = Time(peer, {}, "compiled");
            if (b.status != 0 || b.output.find("compiled 3") == std::string::npos) {
                std::fprintf(stderr, "node round %d: status %d, output [%s]\n", round, b.status, b.output.c_str());
                ++failures;
            }
            if (round == 0)
                continue;  // the warm-up
            lumetra.push_back(a.ms);
            node.push_back(b.ms);
        }
    }
    fs::remove_all(home);
    std::printf("rounds: %d (interleaved, after one warm-up each)\n", rounds);
    std::printf("lumetra start to first painted frame: median %.1f ms (min %.1f, max %.1f)\n", Median(lumetra),
                *std::min_element(lumetra.begin(), lumetra.end()), *std::max_element(lumetra.begin(), lumetra.end()));
    std::printf("node fetch and compile of the same scripts: median %.1f ms (min %.1f, max %.1f)\n", Median(node),
                *std::min_element(node.begin(), node.end()), *std::max_element(node.begin(), node.end()));
    std::printf("checks: %s\n", failures ? "FAILED" : "ok");
    return failures ? 1 : 0;
}
