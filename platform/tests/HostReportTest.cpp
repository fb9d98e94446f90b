// The host report channel: the exact bytes of a record, how a long text is
// cut into records, delivery to a host socket in order, the bounded wait on
// a host that does not answer, and the hosts that are refused.
#include "platform/ipc/HostReport.h"

#include "platform/clock/Clock.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

using namespace plat;

namespace {

uint32_t Get32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

std::u16string UnitsAt(const HostRecord& record, size_t offset, size_t count)
{
    std::u16string units;
    for (size_t i = 0; i < count; ++i)
        units += char16_t(record.bytes[offset + 2 * i] | record.bytes[offset + 2 * i + 1] << 8);
    return units;
}

// A host: a socket in a private folder that takes records and answers each
// one, or none when silent.
class Host {
public:
    explicit Host(bool answer, mode_t folderMode = 0700) : m_answer(answer)
    {
        m_folder = std::filesystem::temp_directory_path() / ("hostreport-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directory(m_folder);
        ::chmod(m_folder.c_str(), folderMode);
        m_path = (m_folder / "host.sock").string();
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listener, 4), 0);
        m_thread = std::thread([this] { Serve(); });
    }
    ~Host()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
        std::filesystem::remove_all(m_folder);
    }
    const std::string& Path() const { return m_path; }
    // What arrived: each data word followed by its record bytes.
    std::vector<std::vector<uint8_t>> Received()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        return m_received;
    }

private:
    void Serve()
    {
        const int peer = ::accept(m_listener, nullptr, nullptr);
        if (peer < 0)
            return;
        std::vector<uint8_t> message(4 + kHostRecordSize);
        for (;;) {
            size_t got = 0;
            while (got < message.size()) {
                const ssize_t n = ::recv(peer, message.data() + got, message.size() - got, 0);
                if (n <= 0)
                    break;
                got += size_t(n);
            }
            if (got < message.size())
                break;
            m_received.push_back(message);
            if (m_answer) {
                const uint8_t result[4] = {1, 0, 0, 0};
                ::send(peer, result, sizeof result, MSG_NOSIGNAL);
            }
        }
        ::close(peer);
    }

    bool m_answer;
    std::filesystem::path m_folder;
    std::string m_path;
    int m_listener = -1;
    std::thread m_thread;
    std::vector<std::vector<uint8_t>> m_received;
};

}  // namespace

TEST(HostReport, ARecordHoldsItsFieldsAtTheirOffsetsInUtf16)
{
    const HostRecord record = MakeHostRecord(kHostDataText, 1234, 1, u"app\uD55C", u"x\u00E9", 3, 2);
    ASSERT_EQ(record.bytes.size(), 4636u);
    EXPECT_EQ(record.dataWord, 102u);
    EXPECT_EQ(Get32(&record.bytes[0]), 1234u);
    EXPECT_EQ(Get32(&record.bytes[4]), 1u);
    EXPECT_EQ(Get32(&record.bytes[8]), 5u);
    EXPECT_EQ(UnitsAt(record, 12, 5), std::u16string(u"app\uD55C\0", 5));
    EXPECT_EQ(record.bytes[12 + 6], 0x5C);  // low byte first
    EXPECT_EQ(record.bytes[12 + 7], 0xD5);
    EXPECT_EQ(Get32(&record.bytes[532]), 3u);
    EXPECT_EQ(UnitsAt(record, 536, 3), std::u16string(u"x\u00E9\0", 3));
    EXPECT_EQ(Get32(&record.bytes[4632]), 2u);
}

TEST(HostReport, TheNameIsCutTo259UnitsAndKeepsItsTerminator)
{
    const std::u16string name(300, u'k');
    const HostRecord record = MakeHostRecord(kHostDataText, 1, 0, name, u"", 1, 1);
    EXPECT_EQ(Get32(&record.bytes[8]), 260u);
    EXPECT_EQ(UnitsAt(record, 12, 260), std::u16string(259, u'k') + u'\0');
    EXPECT_EQ(Get32(&record.bytes[532]), 1u);  // nothing of the name spilled over
}

TEST(HostReport, ALongTextGoesAsLeadingPartsOf2048UnitsAndALastPart)
{
    struct Row {
        size_t units;
        std::vector<std::pair<uint32_t, uint32_t>> words;  // data word, length field
    };
    const Row rows[] = {
        {0, {{102, 1}}},
        {2048, {{102, 2049}}},
        {2049, {{103, 2048}, {102, 2}}},
        {5000, {{103, 2048}, {103, 2048}, {102, 905}}},
    };
    for (const Row& row : rows) {
        std::u16string text;
        for (size_t i = 0; i < row.units; ++i)
            text += char16_t(u'a' + i % 26);
        const std::vector<HostRecord> records = MakeHostTextRecords(7, 0, u"key", text, 2);
        ASSERT_EQ(records.size(), row.words.size()) << row.units;
        std::u16string joined;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].dataWord, row.words[i].first) << row.units << " #" << i;
            const uint32_t length = Get32(&records[i].bytes[532]);
            EXPECT_EQ(length, row.words[i].second) << row.units << " #" << i;
            joined += UnitsAt(records[i], 536, records[i].dataWord == 103 ? length : length - 1);
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(HostReport, TheExactCutEndsAMultipleOf2048WithAnEmptyLastRecord)
{
    struct Row {
        size_t units;
        std::vector<std::pair<uint32_t, uint32_t>> words;  // data word, length field
    };
    const Row rows[] = {
        {0, {{102, 1}}},
        {2048, {{102, 2049}}},
        {2049, {{103, 2048}, {102, 2}}},
        {4096, {{103, 2048}, {103, 2048}, {102, 1}}},
        {5000, {{103, 2048}, {103, 2048}, {102, 905}}},
        {6144, {{103, 2048}, {103, 2048}, {103, 2048}, {102, 1}}},
    };
    for (const Row& row : rows) {
        std::u16string text;
        for (size_t i = 0; i < row.units; ++i)
            text += char16_t(u'a' + i % 26);
        const std::vector<HostRecord> records = MakeHostTextRecordsExact(7, 999, u"key", text, 3);
        ASSERT_EQ(records.size(), row.words.size()) << row.units;
        std::u16string joined;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].dataWord, row.words[i].first) << row.units << " #" << i;
            const uint32_t length = Get32(&records[i].bytes[532]);
            EXPECT_EQ(length, row.words[i].second) << row.units << " #" << i;
            joined += UnitsAt(records[i], 536, records[i].dataWord == 103 ? length : length - 1);
        }
        EXPECT_EQ(joined, text);
        const uint32_t lastUnits = Get32(&records.back().bytes[532]) - 1;
        if (lastUnits < 2048)  // a full field has no room for the terminator
            EXPECT_EQ(UnitsAt(records.back(), 536 + 2 * lastUnits, 1), std::u16string(1, u'\0'));
    }
}

TEST(HostReport, AHostNumberNamesItsSocketUnderTheRuntimeFolder)
{
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", "/run/user/77", 1);
    EXPECT_EQ(HostReportSocketPath(12), "/run/user/77/lumetra/host-12.sock");
    EXPECT_EQ(HostReportSocketPath(0), "");
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(HostReportSocketPath(12), "");
    if (saved)
        ::setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

TEST(HostReport, AUrlIsCutTo2047UnitsSoItsTerminatorFits)
{
    struct Row { size_t units; uint32_t length; } rows[] = {{0, 1}, {10, 11}, {2047, 2048}, {3000, 2048}};
    for (const Row& row : rows) {
        const std::u16string url(row.units, u'u');
        const HostRecord record = MakeHostUrlRecord(99, u"key", url);
        EXPECT_EQ(record.dataWord, 104u);
        EXPECT_EQ(Get32(&record.bytes[0]), 99u);
        EXPECT_EQ(Get32(&record.bytes[4]), 0u);
        EXPECT_EQ(Get32(&record.bytes[532]), row.length) << row.units;
        EXPECT_EQ(UnitsAt(record, 536, row.length), std::u16string(row.length - 1, u'u') + u'\0') << row.units;
        EXPECT_EQ(Get32(&record.bytes[4632]), 0u);
    }
}

TEST(HostReport, TheHostsLastAnswerComesBack)
{
    Host host(true);
    int32_t answer = -5;
    const std::vector<HostRecord> records{MakeHostRecord(kHostDataDebugWindow, 1, 0, u"k", u"0x00000010", 11, 0)};
    EXPECT_EQ(SendHostRecords(host.Path(), records, kHostAnswerTimeoutMs, nullptr, &answer), 1);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Get32(host.Received().at(0).data()), 105u);
    // Refused: nothing was read, the answer stays.
    answer = -5;
    EXPECT_EQ(SendHostRecords("", records, 100, nullptr, &answer), 0);
    EXPECT_EQ(answer, -5);
}

TEST(HostReport, RecordsReachTheHostInOrderWithTheirDataWords)
{
    Host host(true);
    const std::vector<HostRecord> records = MakeHostTextRecords(42, 1, u"key", std::u16string(5000, u'z'), 1);
    HostRefusal refusal = HostRefusal::Unreachable;
    EXPECT_EQ(SendHostRecords(host.Path(), records, kHostAnswerTimeoutMs, &refusal), 3);
    EXPECT_EQ(refusal, HostRefusal::None);
    const auto received = host.Received();
    ASSERT_EQ(received.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Get32(received[i].data()), records[i].dataWord);
        EXPECT_TRUE(std::equal(records[i].bytes.begin(), records[i].bytes.end(), received[i].begin() + 4));
    }
}

TEST(HostReport, AHostThatDoesNotAnswerCostsOneTimeoutAndGetsNoMore)
{
    Host host(false);
    const std::vector<HostRecord> records = MakeHostTextRecords(42, 1, u"key", std::u16string(5000, u'z'), 1);
    const uint64_t start = GetTickCount64();
    EXPECT_EQ(SendHostRecords(host.Path(), records, 150), 0);
    const uint64_t waited = GetTickCount64() - start;
    EXPECT_GE(waited, 140u);
    EXPECT_LT(waited, 290u);  // well under the 450 ms three waits would take
    EXPECT_EQ(host.Received().size(), 1u);
}

TEST(HostReport, HostsThatCannotBeTrustedOrReachedAreRefused)
{
    HostRefusal refusal = HostRefusal::None;
    EXPECT_EQ(SendHostRecords("", {}, 100, &refusal), 0);
    EXPECT_EQ(refusal, HostRefusal::BadName);
    EXPECT_EQ(SendHostRecords("/tmp/" + std::string(200, 'x'), {}, 100, &refusal), 0);
    EXPECT_EQ(refusal, HostRefusal::BadName);
    {
        Host open(true, 0755);  // others may enter the folder
        EXPECT_EQ(SendHostRecords(open.Path(), MakeHostTextRecords(1, 0, u"k", u"t", 1), 100, &refusal), 0);
        EXPECT_EQ(refusal, HostRefusal::UnsafeFolder);
        EXPECT_TRUE(open.Received().empty());
    }
    EXPECT_EQ(SendHostRecords("/tmp/hostreport-none/host.sock", {}, 100, &refusal), 0);
    EXPECT_EQ(refusal, HostRefusal::UnsafeFolder);
    {
        Host closed(true);
        const std::string missing = closed.Path() + "-gone";
        EXPECT_EQ(SendHostRecords(missing, {}, 100, &refusal), 0);
        EXPECT_EQ(refusal, HostRefusal::Unreachable);
    }
}
