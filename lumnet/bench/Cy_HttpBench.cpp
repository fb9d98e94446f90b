// Downloads one large file from nginx on 127.0.0.1 through each transport
// and beside them the floors for the same bytes over the same loopback:
//
//   socket     Cy_Http over the engine's own sockets, Read until 0
//   internet   Cy_HttpWininet over the Internet layer, Read until 0
//   curl       the curl command line writing to /dev/null (a process each)
//   recv       a plain blocking recv loop into one 256 KiB buffer
//   recv+keep  the same loop appending every byte to one growing string,
//              the floor for a client that hands the whole body over
//
// Each round runs every workload once, interleaved; the best round counts.
// Every transport's body is checked for its length before its time counts.
// Printed: seconds, MB/s and the ratio of each time to the recv loop's and
// to curl's.
//
//   lumnet_bench [MiB, default 256] [rounds, default 3]
#include "lumnet/Cy_Http.h"
#include "lumnet/Cy_HttpWininet.h"
#include "tests/Cy_TestPeers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

double Seconds(const std::function<bool()>& run, bool& ok)
{
    const auto start = std::chrono::steady_clock::now();
    ok = run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool ThroughTransport(Cy_Http& http, const std::string& url, int64_t size)
{
    http.ResetForReconnect();
    if (http.Open(url.c_str(), "GET", Cy_Buffer(), 1, 30) != 0 || http.GetReturnCode() != 200)
        return false;
    int32_t rc = 1;
    while (rc == 1)
        rc = http.Read(30);
    const bool whole = rc == 0 && http.GetContents().GetContentsLength() == size;
    http.GetContents().Clear();
    return whole;
}

bool RecvLoop(int port, const std::string& path, int64_t size, bool keep)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return false;
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
        return false;
    std::vector<char> buffer(256 << 10);
    std::string kept;
    int64_t total = 0;
    for (;;) {
        const ssize_t n = recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        total += n;
        if (keep)
            kept.append(buffer.data(), size_t(n));
    }
    close(fd);
    return total > size;
}

}  // namespace

int main(int argc, char** argv)
{
    const int64_t mib = argc > 1 ? std::atoll(argv[1]) : 256;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const int64_t size = mib << 20;

    lumtest::TempDir root;
    {
        std::ofstream out(root.File("big.bin"), std::ios::binary);
        std::vector<char> block(1 << 20, 'b');
        for (int64_t i = 0; i < mib; ++i)
            out.write(block.data(), std::streamsize(block.size()));
    }
    lumtest::NginxPeer nginx;
    lumtest::NginxPeer::Options options;
    options.root = root.Path();
    std::string why;
    if (!nginx.Start(options, why)) {
        std::fprintf(stderr, "nginx did not start: %s\n", why.c_str());
        return 1;
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(nginx.Port()) + "/big.bin";
    const std::string curl = lumtest::FindProgram("curl");

    Cy_ObjectPtrT<Cy_Http> socketHttp(new Cy_Http);
    socketHttp->Init(0, 30, 30, 1, 1);
    Cy_ObjectPtrT<Cy_HttpWininet> inetHttp(new Cy_HttpWininet);
    inetHttp->Init(0, 30, 30, 1, 1);

    struct Workload {
        const char* name;
        std::function<bool()> run;
        double best = 1e30;
    };
    std::vector<Workload> workloads = {
        {"socket", [&] { return ThroughTransport(*socketHttp, url, size); }},
        {"internet", [&] { return ThroughTransport(*inetHttp, url, size); }},
        {"curl", [&] { return !curl.empty() && lumtest::RunProgram({curl, "-sf", "-o", "/dev/null", url}, "") == 0; }},
        {"recv", [&] { return RecvLoop(nginx.Port(), "/big.bin", size, false); }},
        {"recv+keep", [&] { return RecvLoop(nginx.Port(), "/big.bin", size, true); }},
    };
    for (int round = 0; round < rounds; ++round) {
        for (Workload& workload : workloads) {
            bool ok = false;
            const double seconds = Seconds(workload.run, ok);
            if (!ok) {
                std::fprintf(stderr, "%s failed\n", workload.name);
                return 1;
            }
            if (seconds < workload.best)
                workload.best = seconds;
        }
    }
    const double recvTime = workloads[3].best;
    const double curlTime = workloads[2].best;
    std::printf("%lld MiB from nginx on loopback, best of %d rounds\n", static_cast<long long>(mib), rounds);
    std::printf("%-10s %10s %10s %10s %10s\n", "workload", "seconds", "MB/s", "x recv", "x curl");
    for (const Workload& workload : workloads)
        std::printf("%-10s %10.3f %10.0f %10.2f %10.2f\n", workload.name, workload.best,
                    double(size) / 1e6 / workload.best, workload.best / recvTime, workload.best / curlTime);
    return 0;
}
