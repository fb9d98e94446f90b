// The host's listener: records in order with the kernel's id of the peer
// and the handler's answer sent back, the private folder it makes or
// refuses, and the peers it closes unread (another user, a cut or stalled
// record, too many bytes, too many connections).
#include "platform/ipc/HostReportListener.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

using namespace plat;

namespace host_report_listener_test {

struct Arrival {
    uint32_t dataWord;
    uint32_t claimedProcess;
    int32_t peer;
};

class Listening : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = std::filesystem::temp_directory_path() / ("hostlisten-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directory(m_root);
        ::chmod(m_root.c_str(), 0700);
        m_path = (m_root / "lumetra" / "host-1.sock").string();
    }
    void TearDown() override
    {
        m_listener.Stop();
        std::filesystem::remove_all(m_root);
    }
    bool Start(HostReportLimits limits = {}, HostRefusal* why = nullptr)
    {
        return m_listener.Start(
            m_path,
            [this](uint32_t word, const uint8_t* record, int32_t peer) {
                std::lock_guard<std::mutex> held(m_lock);
                uint32_t claimed = 0;
                std::memcpy(&claimed, record, 4);
                m_arrivals.push_back(Arrival{word, claimed, peer});
                return int32_t(m_arrivals.size() + 40);
            },
            why, limits);
    }
    std::vector<Arrival> Arrivals()
    {
        std::lock_guard<std::mutex> held(m_lock);
        return m_arrivals;
    }
    // A raw connection to the listener.
    int Connect()
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return fd;
    }
    // Waits for the listener to have closed `count` connections (bounded).
    bool WaitClosed(size_t count)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_listener.ClosedConnections() < count && std::chrono::steady_clock::now() < end)
            std::this_thread::yield();
        return m_listener.ClosedConnections() >= count;
    }
    // True when the listener closed fd: a read sees the end.
    static bool SeesEnd(int fd)
    {
        uint8_t byte = 0;
        return ::recv(fd, &byte, 1, 0) == 0;
    }

    std::filesystem::path m_root;
    std::string m_path;
    HostReportListener m_listener;
    std::mutex m_lock;
    std::vector<Arrival> m_arrivals;
};

TEST_F(Listening, RecordsArriveInOrderWithTheKernelsPeerIdAndTheAnswerGoesBack)
{
    ASSERT_TRUE(Start());
    struct stat folder {}, socket {};
    ASSERT_EQ(::stat((m_root / "lumetra").c_str(), &folder), 0);
    ASSERT_EQ(::stat(m_path.c_str(), &socket), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(socket.st_mode & 0777, 0600u);

    // The record claims process 4242; the listener reports who sent it.
    std::vector<HostRecord> records = MakeHostTextRecords(4242, 1, u"key", std::u16string(5000, u'x'), 1);
    int32_t lastAnswer = 0;
    HostRefusal refusal = HostRefusal::None;
    EXPECT_EQ(SendHostRecords(m_path, records, 5000, &refusal, &lastAnswer), 3);
    EXPECT_EQ(refusal, HostRefusal::None);
    EXPECT_EQ(lastAnswer, 43);
    const std::vector<Arrival> got = Arrivals();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].dataWord, 103u);
    EXPECT_EQ(got[1].dataWord, 103u);
    EXPECT_EQ(got[2].dataWord, 102u);
    for (const Arrival& a : got) {
        EXPECT_EQ(a.claimedProcess, 4242u);
        EXPECT_EQ(a.peer, int32_t(::getpid()));
    }
    EXPECT_EQ(m_listener.ClosedConnections(), 0u);

    // Stopping removes the socket; starting again finds a fresh one.
    m_listener.Stop();
    EXPECT_FALSE(std::filesystem::exists(m_path));
    EXPECT_EQ(SendHostRecords(m_path, records, 200, &refusal), 0);
    EXPECT_EQ(refusal, HostRefusal::Unreachable);
}

TEST_F(Listening, AFolderOpenToOthersOrABadNameIsRefused)
{
    std::filesystem::create_directory(m_root / "lumetra");
    ::chmod((m_root / "lumetra").c_str(), 0755);
    HostRefusal why = HostRefusal::None;
    EXPECT_FALSE(Start({}, &why));
    EXPECT_EQ(why, HostRefusal::UnsafeFolder);
    EXPECT_FALSE(m_listener.Start("", nullptr, &why));
    EXPECT_EQ(why, HostRefusal::BadName);
    EXPECT_FALSE(m_listener.Start("/tmp/" + std::string(200, 'n'), nullptr, &why));
    EXPECT_EQ(why, HostRefusal::BadName);
    // A stale socket of the same name is replaced.
    ::chmod((m_root / "lumetra").c_str(), 0700);
    ASSERT_TRUE(Start());
    m_listener.Stop();
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    EXPECT_TRUE(Start());
}

TEST_F(Listening, APeerOfAnotherUserIsClosedUnread)
{
    HostReportLimits limits;
    limits.peerUser = ::geteuid() + 1;
    ASSERT_TRUE(Start(limits));
    const std::vector<HostRecord> records = MakeHostTextRecords(1, 0, u"key", u"text", 0);
    EXPECT_EQ(SendHostRecords(m_path, records, 2000), 0);
    EXPECT_TRUE(WaitClosed(1));
    EXPECT_TRUE(Arrivals().empty());
}

TEST_F(Listening, CutStalledAndFloodingConnectionsAreClosed)
{
    HostReportLimits limits;
    limits.readTimeoutMs = 100;
    limits.bytesPerSecond = 6000;  // one record, not two
    limits.maxConnections = 2;
    ASSERT_TRUE(Start(limits));
    const HostRecord record = MakeHostRecord(kHostDataText, 9, 0, u"k", u"t", 2, 0);
    std::vector<uint8_t> message(4, 0);
    message[0] = 102;
    message.insert(message.end(), record.bytes.begin(), record.bytes.end());

    // Cut inside a record: closed, nothing handled.
    int fd = Connect();
    ASSERT_EQ(::send(fd, message.data(), 100, MSG_NOSIGNAL), 100);
    ::close(fd);
    EXPECT_TRUE(WaitClosed(1));

    // Stalled inside a record: closed at the read time-out.
    fd = Connect();
    ASSERT_EQ(::send(fd, message.data(), 100, MSG_NOSIGNAL), 100);
    EXPECT_TRUE(SeesEnd(fd));
    ::close(fd);
    EXPECT_TRUE(WaitClosed(2));

    // Two records in one second from one peer: the first is answered.
    fd = Connect();
    std::vector<uint8_t> two = message;
    two.insert(two.end(), message.begin(), message.end());
    ::send(fd, two.data(), two.size(), MSG_NOSIGNAL);
    uint8_t answer[4] = {};
    EXPECT_EQ(::recv(fd, answer, 4, MSG_WAITALL), 4);
    EXPECT_EQ(answer[0], 41);
    EXPECT_TRUE(SeesEnd(fd));
    ::close(fd);
    EXPECT_TRUE(WaitClosed(3));
    EXPECT_EQ(Arrivals().size(), 1u);

    // A third connection beyond the two open is closed at once.
    const int a = Connect(), b = Connect(), c = Connect();
    EXPECT_TRUE(SeesEnd(c));
    ::close(a);
    ::close(b);
    ::close(c);
    EXPECT_EQ(Arrivals().size(), 1u);
}

}  // namespace host_report_listener_test
