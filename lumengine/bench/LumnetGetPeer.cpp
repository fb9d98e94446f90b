// The native engine's side of the load benchmark, a process of its own:
// n GETs of one URL through lumnet's Cy_HttpWininet from as many threads
// as the load road has communication workers, each thread with its own
// client reusing its connection. Every body is checked for its length;
// the seconds the GETs took are printed, or the exit code is 3.
//
//   lumengine_lumnet_get_peer url count threads size
#include "lumnet/Cy_HttpWininet.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    const std::string url = argv[1];
    const int count = std::atoi(argv[2]);
    const int threads = std::max(1, std::atoi(argv[3]));
    const int64_t size = std::atoll(argv[4]);
    std::atomic<int> next{0};
    std::atomic<int> wrong{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            Cy_HttpWininet http;
            while (next.fetch_add(1) < count) {
                http.ResetForReconnect();
                if (http.Open(url.c_str(), "GET", Cy_Buffer(), 1, 30) != 0 || http.GetReturnCode() != 200) {
                    ++wrong;
                    continue;
                }
                int32_t rc = 1;
                while (rc == 1)
                    rc = http.Read(30);
                if (rc != 0 || http.GetContents().GetContentsLength() != size)
                    ++wrong;
                http.GetContents().Clear();
            }
        });
    for (auto& thread : pool)
        thread.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (wrong.load() != 0)
        return 3;
    std::printf("%f\n", seconds);
    return 0;
}
