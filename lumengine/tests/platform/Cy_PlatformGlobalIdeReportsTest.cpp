// The platform global's reports to the IDE window: a long trace text in
// its records, byte for byte the host record layout; nothing without -Q;
// the open-source and debugged-window records with the IDE's answer.
// Private profile values and the HTTP timeout sit here too: the profile
// file is read back by Python's xml.etree.
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "SysUtilFixture.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/ipc/HostReport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lumrt {
namespace {

using namespace lumrt::testing;

// Reads a little-endian word byte by byte, so neither the alignment of the pointer nor the byte
// order of the machine matters. The bytes 67 00 00 00 give 0x67, which is 103. The casts come
// before the shifts so that a high top byte is not shifted into the sign bit of an int.
uint32_t Get32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// The IDE's socket under a private runtime folder: takes every record of
// every connection and answers each with answerWord.
class Ide {
public:
    // The number becomes part of the socket name, host-7.sock for 7, and must equal the
    // m_ideWindow that a test sets. The environment variable has to be set before the platform
    // global looks for the socket, so tests build the Ide first.
    Ide(int number, uint32_t answerWord) : m_answer(answerWord)
    {
        // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/lumrt-ide-XXXXXX";
        m_root = mkdtemp(pattern);
        setenv("XDG_RUNTIME_DIR", m_root.c_str(), 1);
        const std::string folder = m_root + "/lumetra";
        ::mkdir(folder.c_str(), 0700);
        const std::string path = folder + "/host-" + std::to_string(number) + ".sock";
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and one byte is held back, so the path keeps its terminator even
        // if it were cut.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listener, 8), 0);
        // The thread starts last because Serve uses m_listener at once. Since listen has already
        // been called, a client can connect as soon as the constructor returns.
        m_thread = std::thread([this] { Serve(); });
    }
    ~Ide()
    {
        Stop();
        unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(m_root);
    }
    // Each record as its data word followed by its 4636 bytes.
    std::vector<std::vector<uint8_t>> Received()
    {
        // Joining the thread first is what allows m_received to be read without a lock. It also
        // ends the listening, so call this after the last report of a test; a later report would
        // find no server.
        Stop();
        return m_received;
    }

private:
    // Shutting the listener down wakes a thread blocked in accept, which then fails and ends
    // Serve; closing the descriptor alone would not reliably wake it. The join comes before the
    // close so that Serve never works on a closed or reused descriptor. A second call, from the
    // destructor after Received, finds the thread joined and the listener at -1.
    void Stop()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
        m_listener = -1;
    }
    void Serve()
    {
        for (;;) {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            if (peer < 0)
                return;
            // One message is the 4-byte data word plus the 4636-byte record, 4640 bytes in all.
            std::vector<uint8_t> message(4 + plat::kHostRecordSize);
            for (;;) {
                size_t got = 0;
                // A stream socket may hand over a message in pieces, so reading goes on until it
                // is full. If the peer closes or fails midway, got stays short, the test below
                // leaves the connection, and the partial record is not kept.
                while (got < message.size()) {
                    const ssize_t n = ::recv(peer, message.data() + got, message.size() - got, 0);
                    if (n <= 0)
                        break;
                    got += size_t(n);
                }
                if (got < message.size())
                    break;
                m_received.push_back(message);
                // The answer goes out low byte first, so 0x2A is sent as 2A 00 00 00.
                const uint8_t word[4] = {uint8_t(m_answer), uint8_t(m_answer >> 8), uint8_t(m_answer >> 16),
                                         uint8_t(m_answer >> 24)};
                ::send(peer, word, sizeof word, MSG_NOSIGNAL);
            }
            ::close(peer);
        }
    }

    uint32_t m_answer;
    std::string m_root;
    int m_listener = -1;
    std::thread m_thread;
    std::vector<std::vector<uint8_t>> m_received;
};

TEST(Cy_PlatformGlobalIdeReports, ALongTraceReachesTheIdeAsTwoLeadingRecordsAndALastOne)
{
    Ide ide(7, 1);
    Cy_PlatformGlobal global;
    global.m_key = Cy_XString(u"demo");
    global.m_ideWindow = 7;
    global.m_debuggerWanted = 1;
    std::u16string units;
    // 5000 units are more than two full records hold: 2 x 2048 is 4096, which leaves 904 for the
    // last one.
    for (int i = 0; i < 5000; ++i)
        units += char16_t(u'a' + i % 26);
    Cy_XString text(units.data(), int32_t(units.size()));
    EXPECT_EQ(global.TraceMessage(text, 2), 0);
    const auto received = ide.Received();
    // The same process id, key, text and level go in here, so the records can be compared whole.
    // The numbers written out below check the words and lengths without relying on this helper.
    const std::vector<plat::HostRecord> expected =
        plat::MakeHostTextRecords(uint32_t(::getpid()), 1, u"demo", units, 2);
    ASSERT_EQ(received.size(), 3u);
    const uint32_t words[3] = {103, 103, 102};
    // The last length is 905, one more than the 904 units that remain.
    const uint32_t lengths[3] = {2048, 2048, 905};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Get32(received[i].data()), words[i]);
        // The first 4 skips the data word in front of the record; 532 is the offset inside the
        // record. The level at 4632 fills the last four of the 4636 bytes.
        EXPECT_EQ(Get32(received[i].data() + 4 + 532), lengths[i]);
        EXPECT_EQ(Get32(received[i].data() + 4 + 4), 1u);     // the debugger is wanted
        EXPECT_EQ(Get32(received[i].data() + 4 + 4632), 2u);  // the level
        EXPECT_TRUE(std::equal(expected[i].bytes.begin(), expected[i].bytes.end(), received[i].begin() + 4));
    }
}

TEST(Cy_PlatformGlobalIdeReports, WithoutAnIdeWindowNothingIsSent)
{
    // A server is listening all the same, so an empty list means that nothing was sent, not that
    // nobody was there to take it.
    Ide ide(7, 1);
    Cy_PlatformGlobal global;
    Cy_XString text(u"trace");
    Cy_XString empty;
    Cy_XString url(u"http://h/app/main.js");
    EXPECT_EQ(global.TraceMessage(text, 1), 0);
    // An empty address gives 0 here but -1 once an IDE window is set, so the missing window
    // decides before the address is looked at.
    EXPECT_EQ(global.RequestOpenSource(empty), 0);
    EXPECT_EQ(global.RequestOpenSource(url), 0);
    int window = 0;
    EXPECT_EQ(global.SetupWindowHandleForDebug(&window), 0);
    EXPECT_TRUE(ide.Received().empty());
}

TEST(Cy_PlatformGlobalIdeReports, OpenSourceAndTheDebuggedWindow)
{
    // The answer 0x2A is chosen to differ from 0 and 1, so that it can be recognised when a call
    // passes it on. SetupWindowHandleForDebug returns it, while RequestOpenSource returns 0 in
    // spite of it.
    Ide ide(9, 0x2A);
    Cy_PlatformGlobal global;
    global.m_key = Cy_XString(u"demo");
    global.m_ideWindow = 9;
    Cy_XString empty;
    EXPECT_EQ(global.RequestOpenSource(empty), -1);
    Cy_XString url(u"http://h/app/main.js");
    EXPECT_EQ(global.RequestOpenSource(url), 0);
    auto* window = reinterpret_cast<void*>(uintptr_t(0x1234ABCD));
    // Without the debugger wanted the window is not reported.
    EXPECT_EQ(global.SetupWindowHandleForDebug(window), 0);
    global.m_debuggerWanted = 1;
    EXPECT_EQ(global.SetupWindowHandleForDebug(nullptr), 0);
    EXPECT_EQ(global.SetupWindowHandleForDebug(window), 0x2A);
    const auto received = ide.Received();
    // Five calls were made but two records arrive: the empty address, the call without the
    // debugger wanted and the null window send nothing.
    ASSERT_EQ(received.size(), 2u);
    const plat::HostRecord source = plat::MakeHostUrlRecord(uint32_t(::getpid()), u"demo", u"http://h/app/main.js");
    EXPECT_EQ(Get32(received[0].data()), 104u);
    EXPECT_TRUE(std::equal(source.bytes.begin(), source.bytes.end(), received[0].begin() + 4));
    // The window travels as text, its address in upper-case hexadecimal. The text has 10 units and
    // the length passed is 11.
    const plat::HostRecord shown = plat::MakeHostRecord(105, uint32_t(::getpid()), 0, u"demo", u"0x1234ABCD", 11, 0);
    EXPECT_EQ(Get32(received[1].data()), 105u);
    EXPECT_TRUE(std::equal(shown.bytes.begin(), shown.bytes.end(), received[1].begin() + 4));
}

TEST(Cy_PlatformGlobalIdeReports, HttpTimeoutIgnoresZero)
{
    Cy_PlatformGlobal global;
    EXPECT_EQ(global.m_httpTimeout, 30);
    global.SetHttpTimeout(0);
    EXPECT_EQ(global.m_httpTimeout, 30);
    global.SetHttpTimeout(45);
    EXPECT_EQ(global.m_httpTimeout, 45);
}

TEST(Cy_PlatformGlobalIdeReports, TheDuplicateMessageHookGoesWithItsInstance)
{
    {
        // The inner block destroys the global, and the checks after it show that its destructor
        // took back both the hook and the owner. Otherwise the shared window settings would keep
        // pointing at a dead object.
        Cy_PlatformGlobal global;
        global.SetDuplicateExcutionMsg(0xC123);
        EXPECT_EQ(CyWindowInputSettings().duplicateExecutionMessage, 0xC123u);
        EXPECT_EQ(CyWindowInputSettings().globalValueOwner, &global);
        EXPECT_NE(CyWindowInputSettings().reloadGlobalValue, nullptr);
    }
    EXPECT_EQ(CyWindowInputSettings().globalValueOwner, nullptr);
    EXPECT_EQ(CyWindowInputSettings().reloadGlobalValue, nullptr);
    // These settings outlive the test, so they are put back to their defaults for the tests that
    // follow.
    CyWindowInputSettings() = {};
}

TEST(Cy_PlatformGlobalIdeReports, InitHandsTheWindowsTheIdeFlagAndHoverDelay)
{
    Cy_ParsedCmd cmd;
    ASSERT_EQ(cmd.ParseCommandLineWithOption(Cy_XString(u"-K demo -Q 12")), 1);
    Cy_PlatformGlobal global;
    global.m_mouseHoverTime = 750;
    global.Init(&cmd);
    // The path is empty exactly when the runtime folder variable is unset, so this holds on
    // machines with and without it.
    EXPECT_EQ(global.IdeSocketPath().empty(), std::getenv("XDG_RUNTIME_DIR") == nullptr);
    // The windows get a flag, not the window number: -Q 12 arrives as 1.
    EXPECT_EQ(CyWindowInputSettings().ideWindow, 1);
    EXPECT_EQ(CyWindowInputSettings().tooltipDelay, 750);
    CyWindowInputSettings() = {};
}

class Cy_PlatformGlobalProfile : public UserTree {};

std::string Dump(const std::string& file)
{
    // Error output is joined to the normal output, so a Python failure appears in the text that
    // the checks print. If the pipe can't be opened the result is an empty string, and the
    // searches in it fail.
    const std::string command = "/usr/bin/python3 " LUMENGINE_ORACLES "/profile_dump.py '" + file + "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

TEST_F(Cy_PlatformGlobalProfile, SettingAPathCreatesItsElementsAndSaves)
{
    {
        Cy_PlatformGlobal global;
        global.m_key = Cy_XString(u"demo");
        global.m_appDefUrl = Cy_XString(u"http://h/app/start.json");
        Cy_XString left(u"120");
        Cy_XString shared(u"on");
        // Backslashes separate the elements here and slashes do so in the reading below; both lead
        // to /key/app/window/left. The last argument picks the root: 0 for the key element, 1 for
        // the common one.
        EXPECT_EQ(global.SetPrivateProfile(Cy_XString(u"app\\window\\left"), left, 0), 0);
        EXPECT_EQ(global.SetPrivateProfile(Cy_XString(u"sound"), shared, 1), 0);
    }
    const std::string dump = Dump(Settings() + "lumetra.xml");
    EXPECT_NE(dump.find("/key/app/window/left '120'"), std::string::npos) << dump;
    EXPECT_NE(dump.find("/common/sound 'on'"), std::string::npos) << dump;
    // A new instance reads them back from the file.
    Cy_PlatformGlobal again;
    again.m_key = Cy_XString(u"demo");
    again.m_appDefUrl = Cy_XString(u"http://h/app/start.json");
    Cy_XString value;
    EXPECT_EQ(again.GetPrivateProfile(Cy_XString(u"app/window/left"), value, 0), 0);
    EXPECT_EQ(S(value), "120");
    EXPECT_EQ(again.GetPrivateProfile(Cy_XString(u"sound"), value, 1), 0);
    EXPECT_EQ(S(value), "on");
    // The value was stored under common, and a lookup in the key element does not fall back to it.
    EXPECT_EQ(again.GetPrivateProfile(Cy_XString(u"sound"), value, 0), -1);  // not in the key element
}

}  // namespace
}  // namespace lumrt
