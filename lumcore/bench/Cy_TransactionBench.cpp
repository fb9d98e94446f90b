// Transactions per second over loopback: nginx on 127.0.0.1 serves one
// answer of 10,000 rows (four columns) in each envelope the engine reads,
// XML, SSV and binary, written by the engine's own writers.
//
//   async    Cy_PlatformGlobal::Transaction with the asynchronous flag: the
//            load manager's thread hands each chunk to the platform window
//            and this thread runs the message loop until the callback
//   sync     the same transaction on the synchronous road
//   floor    a plain libcurl fetch of the same bytes on a reused handle,
//            then the dataset reader alone on them (the stream function of
//            the format)
//
// Each engine is run and checked once before the timing starts. Each
// round then runs every engine once per format, in an order that turns
// from round to round. Every run is checked: the callback's code is 0 and
// the output dataset holds all rows with the last row's values, or the
// floor's reader gives the same. Printed: the time of one transaction in
// the best round, transactions per second and the ratio to the floor's
// best; then the median round's time and the median of each round's ratio
// to the floor's run of the same round, which a busy machine disturbs
// less, since the engines of a round run one right after the other; and,
// per transaction, the processor time of all the process's threads (and
// the part of it spent in the kernel), how often they went to sleep
// (voluntary context switches) and how many pages they touched for the
// first time (minor page faults), which count the work, the hand-offs
// between threads and fresh memory whatever the machine's load.
//
//   lumcore_transaction_bench [transactions per run, default 20] [rounds, default 5]
//                             [xml|ssv|binary: that format only]
//                             [async|sync|floor: that engine only, e.g. to
//                              count one engine's system calls under strace]
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdata/Data/Cy_DataStreamFunctions.h"
#include "platform/window/WinUser.h"
#include "tests/Cy_TestPeers.h"

#include "BenchTiming_p.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int kRows = 10000;

enum Format { kXml, kSsv, kBin };
const char* const kFormatNames[] = {"XML", "SSV", "binary"};
const char* const kFiles[] = {"answer.xml", "answer.ssv", "answer.bin"};

std::string LastName() { return "name " + std::to_string(kRows - 1); }

std::string MakeAnswer(Format format)
{
    Cy_VariableArray variables;
    (void)variables.Set("ErrorCode", Cy_Variant(int32_t(0)));
    (void)variables.Set("ErrorMsg", Cy_Variant(Cy_XString("ok")));
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName(Cy_XString("out"));
    dataset->AddColumn(Cy_XString("id"), CY_COLTYPE_INT, 4, 0);
    dataset->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
    dataset->AddColumn(Cy_XString("qty"), CY_COLTYPE_INT, 4, 0);
    dataset->AddColumn(Cy_XString("note"), CY_COLTYPE_STRING, 64, 0);
    for (int i = 0; i < kRows; ++i) {
        const int row = dataset->AppendRow(CY_ROWTYPE_NORMAL);
        dataset->SetColumn(row, 0, Cy_Variant(int32_t(i)));
        dataset->SetColumn(row, 1, Cy_Variant(Cy_XString(("name " + std::to_string(i)).c_str())));
        dataset->SetColumn(row, 2, Cy_Variant(int32_t(i % 97)));
        dataset->SetColumn(row, 3, Cy_Variant(Cy_XString("a note of a few words & <marks>")));
    }
    Cy_DatasetArray datasets;
    (void)datasets.Add("out", dataset.Get());
    Cy_Buffer bytes;
    const int written = format == kXml   ? CyXmlStreamSave(variables, datasets, bytes, 65001, 0)
                        : format == kSsv ? CySsvStreamSave(variables, datasets, bytes, 65001, 0)
                                         : CyBinStreamSave(variables, datasets, bytes, 65001, 0);
    if (written <= 0)
        return {};
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
}

// The answer's dataset as the engine gave it: every row, the last one's
// values.
bool Whole(Cy_Dataset* dataset)
{
    if (!dataset || dataset->GetRowCount() != kRows)
        return false;
    Cy_Variant id, name;
    dataset->GetColumn(kRows - 1, 0, id, -1);
    dataset->GetColumn(kRows - 1, 1, name, -1);
    return id.ToInt32() == kRows - 1 && LastName() == name.ToString().GetString();
}

// An application whose callbacks note their code.
class BenchGlobal : public Cy_PlatformGlobal {
public:
    using Cy_Object::CallMethod;
    int32_t CallMethod(const Cy_XString&, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        code = argc >= 2 ? args[1].ToInt32() : -12345;
        called = true;
        result.SetNULL();
        return 0;
    }
    bool called = false;
    int32_t code = 0;
};

// --- the engine -------------------------------------------------------------------------

bool Transactions(BenchGlobal* global, Cy_NormalDataset* output, const std::string& url, Format format, bool async,
                  int count)
{
    const Cy_XString address(url.c_str());
    const int32_t dataType = format == kXml ? 0 : format == kBin ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        output->ClearData(0);
        global->called = false;
        if (global->Transaction(nullptr, Cy_XString("t"), address, Cy_XString(), Cy_XString("dsOut=out"),
                                Cy_XString("a=1"), Cy_XString("cb"), async ? 1 : 0, dataType, 0) != 0)
            return false;
        MSG msg{};
        while (!global->called) {
            if (GetMessageW(&msg, nullptr, 0, 0) <= 0)
                return false;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (global->code != 0 || !Whole(output))
            return false;
    }
    return true;
}

// --- the floor --------------------------------------------------------------------------

size_t Collect(char* data, size_t size, size_t count, void* out)
{
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

bool Floor(CURL* easy, const std::string& url, Format format, int count)
{
    std::string bytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bytes);
    for (int i = 0; i < count; ++i) {
        bytes.clear();
        if (curl_easy_perform(easy) != CURLE_OK)
            return false;
        const Cy_Buffer data(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
        Cy_VariableArray variables;
        Cy_DatasetArray datasets;
        const int read = format == kXml   ? CyXmlStreamLoad(variables, datasets, data)
                         : format == kSsv ? CySsvStreamLoad(variables, datasets,
                                                            Cy_XString(bytes.data(), int(bytes.size())), 0xFFFFFFFFu)
                                          : CyBinStreamLoad(variables, datasets, data);
        if (read < 1 || !Whole(datasets.FindDataset("out")))
            return false;
    }
    return true;
}

// What this process's threads have used so far: processor seconds, and
// how often they gave up the processor to wait.
struct Usage {
    double cpu = 0;
    double system = 0;
    int64_t sleeps = 0;
    int64_t faults = 0;
};

Usage UsageSoFar()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return {};
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), seconds(usage.ru_stime), usage.ru_nvcsw,
            usage.ru_minflt};
}

double Seconds(bool& ok, const std::function<bool()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    ok = run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 20;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string only = argc > 3 ? argv[3] : "";
    const std::string onlyEngine = argc > 4 ? argv[4] : "";
    const char* const engines[] = {"async", "sync", "floor"};
    const auto chosen = [&](Format format) {
        const char* const names[] = {"xml", "ssv", "binary"};
        return only.empty() || only == names[format];
    };
    const auto engineChosen = [&](int engine) { return onlyEngine.empty() || onlyEngine == engines[engine]; };
    if (count <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: lumcore_transaction_bench [transactions per run] [rounds] [format] [engine]\n");
        return 2;
    }

    lumtest::TempDir root;
    std::vector<size_t> sizes;
    for (Format format : {kXml, kSsv, kBin}) {
        const std::string answer = MakeAnswer(format);
        if (answer.empty() || !root.Write(kFiles[format], answer)) {
            std::fprintf(stderr, "cannot write the %s answer\n", kFormatNames[format]);
            return 1;
        }
        sizes.push_back(answer.size());
    }
    lumtest::NginxPeer nginx;
    lumtest::NginxPeer::Options options;
    options.root = root.Path();
    // Transactions post their arguments; the static answer comes back all
    // the same.
    options.extra = "    error_page 405 =200 $uri;\n    keepalive_requests 100000;\n";
    std::string why;
    if (!nginx.Start(options, why)) {
        std::fprintf(stderr, "nginx did not start: %s\n", why.c_str());
        return 1;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(nginx.Port()) + "/";

    curl_global_init(CURL_GLOBAL_DEFAULT);
    Cy_PlatformApp* app = CyGetApp();
    app->InitManagers(3, -1, Cy_XString(), Cy_XString(), 0);
    lumtest::TempDir folder;
    Cy_ObjectPtrT<BenchGlobal> global(new BenchGlobal());
    const Cy_XString definition((base + "start.jadl").c_str());
    global->SetADLUrl(definition);
    if (global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), definition) != 0) {
        std::fprintf(stderr, "the platform global did not start\n");
        return 1;
    }
    Cy_ObjectPtrT<Cy_NormalDataset> output(new Cy_NormalDataset);
    (void)global->GetGlobalVariableContext()->GetDatasetList().Add("dsOut", output.Get());
    CURL* easy = curl_easy_init();

    // One run of an engine: count transactions, or count floor fetches.
    const auto run = [&](Format format, int engine, int runs) {
        const std::string url = base + kFiles[format];
        return engine == 2 ? Floor(easy, url, format, runs)
                           : Transactions(global.Get(), output.Get(), url, format, engine == 0, runs);
    };
    // Every engine is checked once before anything is timed; this also
    // opens the connections and warms the caches for the first round.
    for (Format format : {kXml, kSsv, kBin}) {
        for (int engine = 0; engine < 3 && chosen(format); ++engine) {
            if (engineChosen(engine) && !run(format, engine, 1)) {
                std::fprintf(stderr, "a %s run of %s failed\n", engine == 2 ? "floor" : "transaction",
                             kFormatNames[format]);
                return 1;
            }
        }
    }

    // Per format and engine, the time of one transaction in each round.
    lum_bench::Samples times[3][3];
    Usage used[3][3];
    for (int round = 0; round < rounds; ++round) {
        for (Format format : {kXml, kSsv, kBin}) {
            if (!chosen(format))
                continue;
            for (int turn = 0; turn < 3; ++turn) {
                const int engine = (turn + round) % 3;
                if (!engineChosen(engine))
                    continue;
                bool ok = false;
                const Usage start = UsageSoFar();
                const double seconds = Seconds(ok, [&] { return run(format, engine, count); });
                const Usage end = UsageSoFar();
                used[format][engine].cpu += end.cpu - start.cpu;
                used[format][engine].system += end.system - start.system;
                used[format][engine].sleeps += end.sleeps - start.sleeps;
                used[format][engine].faults += end.faults - start.faults;
                if (!ok) {
                    std::fprintf(stderr, "a %s run of %s failed\n", engine == 2 ? "floor" : "transaction",
                                 kFormatNames[format]);
                    return 1;
                }
                times[format][engine].seconds.push_back(seconds / count);
            }
        }
    }

    curl_easy_cleanup(easy);
    global->OnDestroy();
    global.Release();
    app->CloseManagers(-1);
    curl_global_cleanup();

    std::printf("%d rows a transaction, %d transactions a run, %d rounds: best, then median\n", kRows, count,
                rounds);
    for (Format format : {kXml, kSsv, kBin}) {
        if (!chosen(format))
            continue;
        std::printf("%s answer, %zu bytes\n", kFormatNames[format], sizes[size_t(format)]);
        const lum_bench::Samples& floor = times[format][2];
        for (int engine = 0; engine < 3; ++engine) {
            if (!engineChosen(engine))
                continue;
            const lum_bench::Samples& own = times[format][engine];
            lum_bench::Samples ratios;
            for (size_t round = 0; round < own.seconds.size() && round < floor.seconds.size(); ++round)
                ratios.seconds.push_back(own.seconds[round] / floor.seconds[round]);
            // With one engine chosen there is no floor to compare with.
            const bool compared = !ratios.seconds.empty();
            const double transactions = double(rounds) * count;
            std::printf("  %-6s %8.2f ms %8.1f transactions/s  %.2fx the floor  | median %8.2f ms  %.2fx"
                        "  | cpu %6.2f ms (system %5.2f) %5.1f sleeps %6.1f page faults\n",
                        engines[engine], own.Min() * 1000, 1 / own.Min(), compared ? own.Min() / floor.Min() : 0.0,
                        own.Median() * 1000, compared ? ratios.Median() : 0.0, used[format][engine].cpu / transactions * 1000,
                        used[format][engine].system / transactions * 1000,
                        double(used[format][engine].sleeps) / transactions,
                        double(used[format][engine].faults) / transactions);
        }
    }
    return 0;
}
