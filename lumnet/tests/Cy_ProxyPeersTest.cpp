// The proxy authenticators against real proxies: Basic through tinyproxy and
// the three-leg NTLM handshake through squid, over plain sockets, so what is
// checked is only that the proxies accept the headers these objects make.
#include "tests/Cy_TestProxyPeers.h"

#include "lumnet/Cy_HttpAuth.h"
#include "lumnet/Cy_HttpAuthProxyNTLM.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using lumtest::ProxyPeer;

std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

int ConnectTo(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Reads until the head is complete and the body's Content-Length has
// arrived; ten seconds at most.
std::string ReadMessage(int fd)
{
    std::string data;
    for (int rounds = 0; rounds < 1000; ++rounds) {
        const size_t end = data.find("\r\n\r\n");
        if (end != std::string::npos) {
            size_t length = 0;
            const size_t field = data.find("\r\nContent-Length:");
            if (field != std::string::npos && field < end)
                length = std::stoul(data.substr(field + 17));
            if (data.size() >= end + 4 + length)
                return data;
        }
        pollfd watch{fd, POLLIN, 0};
        if (poll(&watch, 1, 10000) <= 0)
            break;
        char block[4096];
        const ssize_t n = recv(fd, block, sizeof block, 0);
        if (n <= 0)
            break;
        data.append(block, size_t(n));
    }
    return data;
}

int StatusOf(const std::string& response)
{
    return response.size() > 12 ? std::atoi(response.c_str() + 9) : 0;
}

// The value of a response header (first occurrence whose value starts with
// prefix), or an empty text.
std::string HeaderValue(const std::string& response, const std::string& name, const std::string& prefix = "")
{
    for (size_t at = response.find("\r\n" + name + ":"); at != std::string::npos;
         at = response.find("\r\n" + name + ":", at + 2)) {
        size_t begin = at + 2 + name.size() + 1;
        while (begin < response.size() && response[begin] == ' ')
            ++begin;
        const std::string value = response.substr(begin, response.find("\r\n", begin) - begin);
        if (value.compare(0, prefix.size(), prefix) == 0)
            return value;
    }
    return std::string();
}

// An origin server answering "ok" to every request, recording each request
// line; it serves until destroyed.
class Origin {
public:
    Origin()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listener, 8);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~Origin()
    {
        m_stop = true;
        m_thread.join();
        close(m_listener);
    }
    int Port() const { return m_port; }
    std::vector<std::string> Requests()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_requests;
    }

private:
    void Serve()
    {
        while (!m_stop) {
            pollfd watch{m_listener, POLLIN, 0};
            if (poll(&watch, 1, 50) <= 0)
                continue;
            const int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            const std::string request = ReadMessage(fd);
            {
                std::lock_guard<std::mutex> hold(m_lock);
                m_requests.push_back(request.substr(0, request.find("\r\n")));
            }
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            send(fd, reply, sizeof reply - 1, MSG_NOSIGNAL);
            close(fd);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_requests;
};

std::string Request(int originPort, const std::string& extraHeaders)
{
    const std::string authority = "127.0.0.1:" + std::to_string(originPort);
    return "GET http://" + authority + "/peer HTTP/1.1\r\nHost: " + authority + "\r\n" + extraHeaders + "\r\n";
}

std::string Exchange(int fd, const std::string& request)
{
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    return ReadMessage(fd);
}

TEST(Cy_ProxyPeersTest, BasicCredentialsThroughTinyproxy)
{
    ProxyPeer proxy;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartTinyproxy({"alice", "s3cret"}, why), why);
    Origin origin;

    int fd = ConnectTo(proxy.Port());
    ASSERT_GE(fd, 0);
    const std::string challenge = Exchange(fd, Request(origin.Port(), ""));
    close(fd);
    ASSERT_EQ(StatusOf(challenge), 407) << challenge;

    Cy_HttpAuthProxyBasic auth;
    ASSERT_EQ(auth.SetResponseHeader(Cy_HttpAuthMap::ProxyKey("127.0.0.1", proxy.Port()),
                                     Cy_XString(HeaderValue(challenge, "Proxy-Authenticate").c_str())),
              1);
    auth.user = "alice";
    auth.password = "wrong";
    fd = ConnectTo(proxy.Port());
    ASSERT_GE(fd, 0);
    const std::string refused =
        Exchange(fd, Request(origin.Port(), "Proxy-Authorization: " + Str(auth.MakeAuthRequestHeader("", "")) + "\r\n"));
    close(fd);
    // This proxy refuses wrong credentials with 401, not 407.
    EXPECT_EQ(StatusOf(refused), 401);
    EXPECT_TRUE(origin.Requests().empty());

    auth.password = "s3cret";
    fd = ConnectTo(proxy.Port());
    ASSERT_GE(fd, 0);
    const std::string answer =
        Exchange(fd, Request(origin.Port(), "Proxy-Authorization: " + Str(auth.MakeAuthRequestHeader("", "")) + "\r\n"));
    close(fd);
    EXPECT_EQ(StatusOf(answer), 200) << answer;
    EXPECT_EQ(origin.Requests(), std::vector<std::string>{"GET /peer HTTP/1.1"});
}

// One three-leg handshake on one connection; the status of the last answer.
int NtlmHandshake(int proxyPort, int originPort, const char* password)
{
    const int fd = ConnectTo(proxyPort);
    EXPECT_GE(fd, 0);
    const std::string keepAlive = "Proxy-Connection: Keep-Alive\r\nConnection: Keep-Alive\r\n";
    const std::string first = Exchange(fd, Request(originPort, keepAlive));
    EXPECT_EQ(StatusOf(first), 407) << first;
    EXPECT_EQ(HeaderValue(first, "Proxy-Authenticate", "NTLM"), "NTLM");

    Cy_HttpAuthProxyNTLM auth;
    const Cy_XString key = Cy_HttpAuthMap::ProxyKey("127.0.0.1", proxyPort);
    EXPECT_EQ(auth.SetResponseHeader(key, "NTLM"), 1);
    auth.user = "CORP\\alice";
    auth.password = password;
    const std::string negotiate = Str(auth.MakeAuthRequestHeader("", ""));
    EXPECT_EQ(negotiate.compare(0, 5, "NTLM "), 0);
    EXPECT_EQ(auth.IsHandshakePending(), 1);

    const std::string second =
        Exchange(fd, Request(originPort, keepAlive + "Proxy-Authorization: " + negotiate + "\r\n"));
    EXPECT_EQ(StatusOf(second), 407) << second;
    const std::string token = HeaderValue(second, "Proxy-Authenticate", "NTLM ");
    EXPECT_EQ(auth.SetResponseHeader(key, Cy_XString(token.c_str())), 1);
    const std::string authenticate = Str(auth.MakeAuthRequestHeader("", ""));
    EXPECT_EQ(authenticate.compare(0, 5, "NTLM "), 0);
    EXPECT_EQ(auth.IsHandshakePending(), 0);

    const std::string third =
        Exchange(fd, Request(originPort, keepAlive + "Proxy-Authorization: " + authenticate + "\r\n"));
    close(fd);
    return StatusOf(third);
}

TEST(Cy_ProxyPeersTest, NtlmHandshakeThroughSquid)
{
    ProxyPeer proxy;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(proxy.StartSquidNtlm("pw", why), why);
    Origin origin;

    EXPECT_EQ(NtlmHandshake(proxy.Port(), origin.Port(), "wrong"), 407);
    EXPECT_NE(proxy.Log().find("refused: wrong proof for CORP\\alice"), std::string::npos) << proxy.Log();
    EXPECT_TRUE(origin.Requests().empty());

    // The proxy's helper checks the NTLMv2 proof against the password.
    EXPECT_EQ(NtlmHandshake(proxy.Port(), origin.Port(), "pw"), 200);
    EXPECT_NE(proxy.Log().find("accepted CORP\\alice"), std::string::npos) << proxy.Log();
    EXPECT_EQ(origin.Requests(), std::vector<std::string>{"GET /peer HTTP/1.1"});
}

}  // namespace
