// 1000 asynchronous text loads from the loopback server through the whole
// load road (load queue, communication workers over libcurl, responses
// delivered to resource items), beside Python's urllib fetching the same
// URL 1000 times from as many threads as the road has communication
// workers. Both sides check every answer; rounds alternate between the
// sides, and the min and median of each are printed.
//
//   lumengine_load_bench [rounds]
#include "lumengine/comm/Cy_CommManager.h"
#include "lumengine/comm/Cy_LoadManager.h"
#include "lumengine/comm/Cy_QueueManager.h"
#include "lumengine/comm/Cy_ResourceManager.h"
#include "platform/tests/support/LoopbackPythonServer.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <spawn.h>
#include <sys/wait.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>

extern char** environ;

namespace {

using namespace lumrt;
using lum_bench::Now;
using lum_bench::Samples;

constexpr int kLoads = 1000;
constexpr int kCommWorkers = 3;

class CountingHost : public Cy_LoadHost {
public:
    int PostLoadMessage(uint32_t code, int32_t, Cy_ResourceItem*) override
    {
        std::lock_guard<std::mutex> held(m_lock);
        ++(code == kLoadCompleteMessage ? m_done : m_failed);
        m_changed.notify_all();
        return 0;
    }
    bool HasPlatformWindow() const override { return true; }
    bool ReportToBootstrap(const Cy_XString&, const Cy_Buffer&, bool) override { return false; }
    // Waits until count loads ended; the failures among them.
    int Wait(int count)
    {
        std::unique_lock<std::mutex> held(m_lock);
        m_changed.wait(held, [&] { return m_done + m_failed >= count; });
        const int failed = m_failed;
        m_done = m_failed = 0;
        return failed;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_done = 0;
    int m_failed = 0;
};

double RunRoad(CountingHost& host, const Cy_XString& url, const std::string& expected)
{
    Cy_ResourceManager manager;
    std::vector<Cy_ObjectPtrT<Cy_ResourceItem>> items(kLoads);
    const double start = Now();
    for (auto& item : items) {
        Cy_ObjectPtrT<Cy_LoadRequestObject> request;
        (void)manager.MakeItem(url, item);
        item->SetKindAndGlobal(kResourceText, &host);
        if (GetLoadManager().RequestLoad(url, item.Get(), &manager, 0, Cy_XString(), 1, 0, 30, 0, 30, 0, 1, 2,
                                         Cy_Buffer(), Cy_XString(), &host, request) != 0) {
            std::fprintf(stderr, "a load was refused\n");
            std::exit(1);
        }
    }
    const int failed = host.Wait(kLoads);
    const double seconds = Now() - start;
    for (auto& item : items) {
        if (failed || static_cast<Cy_BaseResourceItem*>(item.Get())->m_text.ToUtf8String() != expected) {
            std::fprintf(stderr, "a load did not bring the file (%d failed)\n", failed);
            std::exit(1);
        }
    }
    return seconds;
}

// The seconds Python's urllib took for the same loads, as it measured them.
double RunUrllib(const std::string& url, size_t length)
{
    const std::string script =
        "import sys, time, urllib.request\n"
        "from concurrent.futures import ThreadPoolExecutor\n"
        "url, n, workers, size = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])\n"
        "def get(_):\n"
        "    with urllib.request.urlopen(url) as r:\n"
        "        return len(r.read())\n"
        "start = time.perf_counter()\n"
        "with ThreadPoolExecutor(workers) as pool:\n"
        "    sizes = list(pool.map(get, range(n)))\n"
        "took = time.perf_counter() - start\n"
        "sys.exit(3) if any(s != size for s in sizes) else print(took)\n";
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string count = std::to_string(kLoads), workers = std::to_string(kCommWorkers),
                      size = std::to_string(length);
    std::vector<char*> argv = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>("-c"),
                               const_cast<char*>(script.c_str()), const_cast<char*>(url.c_str()),
                               const_cast<char*>(count.c_str()), const_cast<char*>(workers.c_str()),
                               const_cast<char*>(size.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "urllib's run failed\n");
        std::exit(1);
    }
    return std::atof(text.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    plat_test::LoopbackPythonServer server("lum-load-bench");
    std::filesystem::create_directories(server.Folder() + "/root");
    std::ofstream(server.Folder() + "/routes.json") << "{}";
    std::string body(1024, 'x');
    std::ofstream(server.Folder() + "/root/t.txt", std::ios::binary) << body;
    std::string port, why;
    if (!server.Start(LUMENGINE_COMM_PEER_SCRIPT,
                      {"--port-file", server.Folder() + "/port", "--log", "/dev/null", "--routes",
                       server.Folder() + "/routes.json", "--root", server.Folder() + "/root"},
                      server.Folder() + "/port", "the loopback server", port, why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    const std::string url = "http://127.0.0.1:" + port + "/t.txt";
    Cy_XString xurl;
    (void)xurl.SetUtf8(url.c_str());

    GetCommQueue().SetJobManager(&Cy_CommManager::Get());
    GetLoadQueue().StartQueueHandler(2);
    GetCommQueue().StartQueueHandler(kCommWorkers);
    CountingHost host;
    (void)RunRoad(host, xurl, body);  // warm-up: connections and caches
    Samples road, urllib;
    for (int round = 0; round < rounds; ++round) {
        road.seconds.push_back(RunRoad(host, xurl, body));
        urllib.seconds.push_back(RunUrllib(url, body.size()));
    }
    GetCommQueue().StopQueueHandler(-1);
    GetLoadQueue().StopQueueHandler(-1);
    std::printf("%d async 1 KB text loads from the loopback server, %d rounds\n", kLoads, rounds);
    std::printf("  load road (2 load, %d comm workers)  min %.3f s  median %.3f s\n", kCommWorkers, road.Min(),
                road.Median());
    std::printf("  python urllib, %d threads           min %.3f s  median %.3f s\n", kCommWorkers, urllib.Min(),
                urllib.Median());
    return 0;
}
