// 1000 asynchronous 4 KiB text loads from the loopback server through the
// whole load road (load queue, communication workers over libcurl,
// responses delivered to resource items), beside the native engine's
// HTTP client (lumnet's Cy_HttpWininet, in a process of its own) and
// Python's urllib fetching the same URL 1000 times from as many threads as
// the road has communication workers. Every side checks every answer;
// rounds alternate between the sides, and the min and median of each are
// printed.
//
// Then the cache decision a load asks before it is sent: CheckCache of a
// 4 KiB entry at level "default" among 1000, in microseconds per check.
//
//   lumengine_load_bench [rounds]
#include "lumengine/comm/Cy_CacheManager.h"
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

// Handed to posix_spawn so that the peers run with this process's environment.
extern char** environ;

namespace {

using namespace lumrt;
using lum_bench::Now;
using lum_bench::Samples;

constexpr int kLoads = 1000;
// Also passed to both peers as their thread count, so the three sides fetch with the same number
// of workers.
constexpr int kCommWorkers = 3;

// Counts the ends of loads as messages arrive from the queues' threads, while the main thread
// sleeps in Wait. The lock guards both counters.
class CountingHost : public Cy_LoadHost {
public:
    int PostLoadMessage(uint32_t code, int32_t, Cy_ResourceItem*) override
    {
        std::lock_guard<std::mutex> held(m_lock);
        // Any code other than completion counts as a failure, so a load that ends badly still
        // brings the waiter closer to its total instead of leaving it asleep.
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
        // The condition is tested before sleeping, so nothing is lost when all loads ended before
        // Wait was called.
        m_changed.wait(held, [&] { return m_done + m_failed >= count; });
        const int failed = m_failed;
        // Clearing both counters under the same lock readies the host for the next round. This
        // relies on rounds not overlapping: a late message from an earlier round would be counted
        // in the next.
        m_done = m_failed = 0;
        return failed;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_done = 0;
    int m_failed = 0;
};

// One round of the load road: a new resource manager and new items, all requests posted at once,
// then a wait for the last to end. The time includes making the items.
double RunRoad(CountingHost& host, const Cy_XString& url, const std::string& expected)
{
    Cy_ResourceManager manager;
    std::vector<Cy_ObjectPtrT<Cy_ResourceItem>> items(kLoads);
    const double start = Now();
    for (auto& item : items) {
        Cy_ObjectPtrT<Cy_LoadRequestObject> request;
        (void)manager.MakeItem(url, item);
        item->SetKindAndGlobal(kResourceText, &host);
        // A refused request ends the run, because Wait counts on a message for all kLoads
        // requests.
        if (GetLoadManager().RequestLoad(url, item.Get(), &manager, 0, Cy_XString(), 1, 0, 30, 0, 30, 0, 1, 2,
                                         Cy_Buffer(), Cy_XString(), &host, request) != 0) {
            std::fprintf(stderr, "a load was refused\n");
            std::exit(1);
        }
    }
    const int failed = host.Wait(kLoads);
    const double seconds = Now() - start;
    // The texts are compared after the clock has stopped. Any failure in the round ends the run at
    // the first item, whatever that item holds.
    for (auto& item : items) {
        if (failed || static_cast<Cy_BaseResourceItem*>(item.Get())->m_text.ToUtf8String() != expected) {
            std::fprintf(stderr, "a load did not bring the file (%d failed)\n", failed);
            std::exit(1);
        }
    }
    return seconds;
}

// The seconds a peer process took, as it printed them; it exits 0 only
// when every answer was right.
double RunProcess(std::vector<std::string> args, const char* what)
{
    // The child writes its result into this pipe and the parent reads it from out[0].
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end becomes the child's standard output, and the child gives up the read end,
    // which belongs to the parent.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The pointers lead into the strings of args, which is taken by value and so stays alive and
    // writable through the spawn. The list must end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument has to be a path to the program.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own copy of the write end, or the read loop below would never see
    // the end of the output.
    close(out[1]);
    std::string text;
    char buffer[256];
    // Reading to the end before waiting keeps a child with much output from blocking on a full
    // pipe while the parent waits for it.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    // The wait is skipped when nothing was spawned. An end by signal or a nonzero exit code, such
    // as the 3 both peers use for a wrong answer, fails the run.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s's run failed\n", what);
        std::exit(1);
    }
    return std::atof(text.c_str());
}

// The script takes its own time around the pool, so the interpreter's start-up is left out.
// Leaving the with block waits for the threads, and the sizes are checked after the clock. After
// -c, sys.argv[1] is the URL.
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
    return RunProcess({"/usr/bin/python3", "-c", script, url, std::to_string(kLoads), std::to_string(kCommWorkers),
                       std::to_string(length)},
                      "urllib");
}

// Passes the same URL, count, thread count and body size as the urllib side, in the same order.
double RunLumnet(const std::string& url, size_t length)
{
    return RunProcess({LUMENGINE_LUMNET_PEER, url, std::to_string(kLoads), std::to_string(kCommWorkers),
                       std::to_string(length)},
                      "lumnet");
}

// Microseconds per cache check (the median of the rounds), every check's
// answer and validator verified.
double CacheCheckMicros(const std::string& folder, int rounds)
{
    Cy_CacheManager cache;
    Cy_XString root;
    (void)root.SetUtf8((folder + "/").c_str());
    if (cache.Open(Cy_XString(u"bench"), root, Cy_XString(u"http://127.0.0.1/start.json"), 0) != 0) {
        std::fprintf(stderr, "the cache database did not open\n");
        std::exit(1);
    }
    const std::string bytes(4096, 'c');
    const Cy_Buffer content(bytes.data(), int32_t(bytes.size()));
    // The names are converted ahead of the clock, so the timed loop measures the checks and not
    // the making of strings.
    std::vector<Cy_XString> ids(kLoads);
    for (int i = 0; i < kLoads; ++i) {
        (void)ids[size_t(i)].SetUtf8(("http://127.0.0.1/entry/" + std::to_string(i) + ".txt").c_str());
        (void)cache.AddCache(ids[size_t(i)], Cy_XString(), Cy_XString(u"\"e\""), Cy_XString(), 1, content);
    }
    Samples checks;
    for (int round = 0; round < rounds; ++round) {
        const double start = Now();
        for (const Cy_XString& id : ids) {
            Cy_XString etag, date;
            Cy_Buffer served;
            int32_t length = 0;
            (void)cache.CheckCache(id, 1, Cy_XString(), etag, date, served, length);
            // etag starts empty for each check, so finding the stored validator in it shows that
            // the entry was found.
            if (etag != u"\"e\"") {
                std::fprintf(stderr, "a cache check lost its entry\n");
                std::exit(1);
            }
        }
        // Seconds for the whole pass become microseconds per check: 0.004 s over 1000 checks is 4.
        checks.seconds.push_back((Now() - start) / kLoads * 1e6);
    }
    cache.Close();
    return checks.Median();
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    plat_test::LoopbackPythonServer server("lum-load-bench");
    // Creates the server's root folder first, since the file streams below do not make folders.
    std::filesystem::create_directories(server.Folder() + "/root");
    std::ofstream(server.Folder() + "/routes.json") << "{}";
    std::string body(4096, 'x');
    // The stream is a temporary and closes here, so all 4096 bytes are written out before the
    // server starts.
    std::ofstream(server.Folder() + "/root/t.txt", std::ios::binary) << body;
    std::string port, why;
    // Start fills in the port used for the URL below, or the reason for a failure in why.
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

    // The communication queue gets its job manager before its handlers start, and both queues run
    // before the first load is requested.
    GetCommQueue().SetJobManager(&Cy_CommManager::Get());
    GetLoadQueue().StartQueueHandler(2);
    GetCommQueue().StartQueueHandler(kCommWorkers);
    CountingHost host;
    (void)RunRoad(host, xurl, body);  // warm-up: connections and caches
    (void)RunLumnet(url, body.size());
    Samples road, lumnet, urllib;
    for (int round = 0; round < rounds; ++round) {
        road.seconds.push_back(RunRoad(host, xurl, body));
        lumnet.seconds.push_back(RunLumnet(url, body.size()));
        urllib.seconds.push_back(RunUrllib(url, body.size()));
    }
    // The handlers are stopped once the last round is over and while host, which receives their
    // messages, still exists. The cache checks follow with the load road out of use.
    GetCommQueue().StopQueueHandler(-1);
    GetLoadQueue().StopQueueHandler(-1);
    std::filesystem::create_directories(server.Folder() + "/cache");
    const double micros = CacheCheckMicros(server.Folder() + "/cache", rounds);
    std::printf("%d async 4 KiB text loads from the loopback server, %d rounds\n", kLoads, rounds);
    // The 2 in this text repeats the count given to the load queue's StartQueueHandler, so the two
    // must be changed together.
    std::printf("  load road (2 load, %d comm workers)  min %.3f s  median %.3f s\n", kCommWorkers, road.Min(),
                road.Median());
    std::printf("  lumnet Cy_HttpWininet, %d threads   min %.3f s  median %.3f s\n", kCommWorkers, lumnet.Min(),
                lumnet.Median());
    std::printf("  python urllib, %d threads           min %.3f s  median %.3f s\n", kCommWorkers, urllib.Min(),
                urllib.Median());
    std::printf("  cache check of a 4 KiB entry among %d, level default   median %.1f us\n", kLoads, micros);
    return 0;
}
