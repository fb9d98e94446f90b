// Hunts for crashes, hangs and unbounded memory in the HTTP client's reading
// of an answer: the input is sent, byte for byte, as the whole answer of a
// loopback server (status line, headers, body), and the client queries its
// status, headers, length and cookies and reads the body to its end. The
// byte ceiling and the deadline are small, so an answer that claims more
// than it sends or runs on ends with a failure, never a wait.
#include "lumengine/comm/Cy_CookieManager.h"
#include "lumengine/comm/Cy_Http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace lumrt;

constexpr int32_t kCeiling = 64 * 1024;

// One listening socket for the whole run; each input is one connection.
int Listener(int& port)
{
    static int fd = -1;
    static int bound = 0;
    if (fd < 0) {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 4) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        bound = ntohs(address.sin_port);
        Cy_HttpSession::Get().SetTimeouts(2);
        Cy_HttpSession::Get().SetDeadline(2);
        Cy_HttpSession::Get().SetByteCeiling(kCeiling);
    }
    port = bound;
    return fd;
}

// Reads the request head, answers with the input and closes.
void Answer(int listener, const uint8_t* data, size_t size)
{
    const int fd = accept(listener, nullptr, nullptr);
    if (fd < 0)
        return;
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = recv(fd, buffer, sizeof(buffer), 0);
        if (got <= 0)
            break;
        head.append(buffer, size_t(got));
    }
    for (size_t at = 0; at < size;) {
        const ssize_t sent = send(fd, data + at, size - at, MSG_NOSIGNAL);
        if (sent <= 0)
            break;
        at += size_t(sent);
    }
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int port = 0;
    const int listener = Listener(port);
    std::thread server(Answer, listener, data, size);

    Cy_XString url;
    const std::string text = "http://127.0.0.1:" + std::to_string(port) + "/head";
    (void)url.SetUtf8(text.data(), int32_t(text.size()));
    Cy_CookieManager cookies;
    {
        Cy_Http http;
        http.SetCookieManager(&cookies);
        if (http.OpenRequest(Cy_XString(u"GET"), url, 2, 0, 2, 0, 0, 0) == 0 && http.SendRequest() == 0) {
            (void)http.QueryStatusCode();
            Cy_XString value;
            for (int level : {HTTP_QUERY_ETAG, HTTP_QUERY_LAST_MODIFIED, HTTP_QUERY_LOCATION, HTTP_QUERY_CONNECTION})
                (void)http.QueryHeader(level, value);
            uint32_t length = 0;
            (void)http.GetContentLength(length);
            http.GetResponseCookies(url, value);
            int64_t read = 0;
            for (;;) {
                Cy_Buffer block;
                const int got = http.ReadResponse(block);
                if (got <= 0)
                    break;
                read += block.GetLength();
                // Nothing beyond what was sent, and never past the ceiling.
                if (read > int64_t(size) || read > kCeiling)
                    std::abort();
            }
            (void)http.HandleStatus(http.GetStatus());
            http.EndRequest();
        }
        (void)http.CloseRequest(1);
    }
    server.join();
    return 0;
}
