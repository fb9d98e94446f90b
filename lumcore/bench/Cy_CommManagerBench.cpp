// Many small loads over loopback: nginx on 127.0.0.1 serves a 4 KiB file,
// fetched N times (default 1000)
//
//   manager  through the communication manager: every load queued at once
//            (CommRequest) on W workers with keep-alive, then each
//            response waited for and its data taken (GetAllData)
//   multi    libcurl's multi interface doing the same loads, W at a time on
//            W reused handles, the floor for the same work
//
// Each round runs both once; the best round counts. Every load's body is
// checked for its length before a time counts. Printed: seconds, loads per
// second and the manager's time over the multi interface's.
//
//   lumcore_comm_bench [loads, default 1000] [workers, default 4] [rounds, default 3]
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "tests/Cy_TestPeers.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kBodyBytes = 4096;

bool ThroughManager(const std::string& url, int loads)
{
    std::vector<Cy_CommAnyResPtr> responses;
    responses.reserve(size_t(loads));
    const int32_t state = 0;
    for (int i = 0; i < loads; ++i) {
        Cy_CommAnyResPtr response(new Cy_CommAnyRes());
        Cy_RequestObjectPtr request;
        if (CommRequest(CY_LOAD_BUFFER, url.c_str(), Cy_VariableArray(), 0, Cy_XString(), Cy_XString(), Cy_Buffer(),
                        response.Get(), request, Cy_XString(), 30, 1, 1, &state) != 0)
            return false;
        responses.push_back(response);
    }
    bool whole = true;
    for (const Cy_CommAnyResPtr& response : responses) {
        int32_t event = CY_RESPONSE_PROCESS;
        while (event == CY_RESPONSE_PROCESS) {
            Cy_CommResItemPtr item;
            event = response->WaitResponse(30000, item);
        }
        Cy_Buffer data;
        response->GetAllData(data);
        whole = whole && event == CY_RESPONSE_END && data.GetLength() == kBodyBytes;
    }
    return whole;
}

size_t Count(char*, size_t size, size_t count, void* total)
{
    *static_cast<size_t*>(total) += size * count;
    return size * count;
}

// Keeps at most `workers` transfers running and hands each finished easy
// handle the next load, so its connection is reused. Adding all loads at
// once would measure libcurl's queue of pending handles, not the transfers.
bool ThroughMulti(const std::string& url, int loads, int workers)
{
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, long(workers));
    std::vector<size_t> received(size_t(loads), 0);
    std::vector<CURL*> handles;
    int started = 0;
    const auto start = [&](CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Count);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received[size_t(started)]);
        curl_multi_add_handle(multi, easy);
        ++started;
    };
    for (int i = 0; i < workers && started < loads; ++i) {
        handles.push_back(curl_easy_init());
        start(handles.back());
    }
    bool whole = true;
    int running = 1;
    while (running > 0 || started < loads) {
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            whole = whole && message->data.result == CURLE_OK;
            CURL* easy = message->easy_handle;
            curl_multi_remove_handle(multi, easy);
            if (started < loads) {
                start(easy);
                running = 1;
            }
        }
        if (running > 0)
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (size_t i = 0; i < received.size(); ++i)
        whole = whole && received[i] == size_t(kBodyBytes);
    for (CURL* easy : handles)
        curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    return whole;
}

double Seconds(bool& ok, const auto& run)
{
    const auto start = std::chrono::steady_clock::now();
    ok = run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const int loads = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int workers = argc > 2 ? std::atoi(argv[2]) : 4;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    if (loads <= 0 || workers <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: lumcore_comm_bench [loads] [workers] [rounds]\n");
        return 2;
    }

    lumtest::TempDir root;
    {
        std::ofstream out(root.File("small.bin"), std::ios::binary);
        const std::string body(kBodyBytes, 's');
        out.write(body.data(), std::streamsize(body.size()));
    }
    lumtest::NginxPeer nginx;
    lumtest::NginxPeer::Options options;
    options.root = root.Path();
    // Every load of a round may go over one kept connection.
    options.extra = "keepalive_requests 100000;\n";
    std::string why;
    if (!nginx.Start(options, why)) {
        std::fprintf(stderr, "nginx did not start: %s\n", why.c_str());
        return 1;
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(nginx.Port()) + "/small.bin";
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The manager allows one worker more than it is given.
    StartCommQueue(workers - 1, -1);

    double bestManager = 1e30, bestMulti = 1e30;
    for (int round = 0; round < rounds; ++round) {
        bool ok = false;
        const double manager = Seconds(ok, [&] { return ThroughManager(url, loads); });
        if (!ok) {
            std::fprintf(stderr, "a load through the manager failed\n");
            return 1;
        }
        bestManager = std::min(bestManager, manager);
        const double multi = Seconds(ok, [&] { return ThroughMulti(url, loads, workers); });
        if (!ok) {
            std::fprintf(stderr, "a load through the multi interface failed\n");
            return 1;
        }
        bestMulti = std::min(bestMulti, multi);
    }
    Cy_CommManager2::GetManager().ClearQueueObjects();
    StopCommQueue(-1);
    curl_global_cleanup();

    std::printf("%d loads of %d bytes, %d workers, best of %d rounds\n", loads, kBodyBytes, workers, rounds);
    std::printf("%-8s %9.3f s %10.0f loads/s\n", "manager", bestManager, loads / bestManager);
    std::printf("%-8s %9.3f s %10.0f loads/s\n", "multi", bestMulti, loads / bestMulti);
    std::printf("manager / multi: %.2f\n", bestManager / bestMulti);
    return 0;
}
