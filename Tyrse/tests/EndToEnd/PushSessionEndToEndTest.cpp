// The push client's sessions end to end: the served application of
// PushFormScene.h (a Tyrse, the datasets of two message types and a grid
// of lumsheet bound to the prices) against push_server.py on two ports,
// in single- and in dual-channel mode. The form's script connects and
// registers eight price codes ("update") and four trade codes ("append");
// once the trades are registered the server pushes 9,040 records in
// frames cut into random pieces, a frame whose check sum fails and a frame
// without its terminator. The client reconnects to the other port at once
// and registers every key again; the server then pushes the last 960
// records and a "PINF" notice, and once the test has seen the form hear
// everything, its good-bye.
//
// Checked: every frame the server got, byte for byte; both datasets and
// every callback's arguments against push_decode.py reading the frames
// the server sent; the recovery notices and the onerror log; the window
// (scenes/pushed.png, the same picture on the headless and on the GTK
// back end: the grid shows the prices the last records left).
#include "tests/Binding/DecodeSupport.h"
#include "tests/EndToEnd/PushFormScene.h"
#include "tests/Support/PushServer.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/io/Cy_Compress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using tyrse_test::PushLogEntry;
using tyrse_test::PushServer;
using tyrse_test::Text;

constexpr int kPrices = 8;
constexpr int kTrades = 4;
constexpr int kRecords = 10000;

// The codes a form registers: "A0000,A0001,..." or, as the "ADDF" frame
// carries them, each followed by 0x11.
std::string Codes(const char* prefix, int count, bool inFrame)
{
    std::string codes;
    for (int i = 0; i < count; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "%s%04d", prefix, i);
        codes += inFrame ? std::string(code) + "\x11" : std::string(i ? "," : "") + code;
    }
    return codes;
}

std::string Frame(const std::string& command, const std::string& body)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06zu", command.size() + body.size() + 1);
    return digits + command + body + "\xFF";
}

// The server's script. The session's frames are awaited before the
// unterminated frame, so that every acknowledgement lands on the
// connection of its message; the good-bye waits for the file go, which the
// test writes once the form has heard everything (the good-bye resets the
// transport and its registrations at once).
std::string Script(int firstFrames, const std::string& go)
{
    const auto prices = [](int first, int count) {
        return R"({"bulk": {"type": "MKDT", "key": "A", "first": )" + std::to_string(first) +
               R"(, "count": )" + std::to_string(count) +
               R"(, "per_frame": 50, "keys": 8, "values": ["A{k:04d}", "{i}", "{n}"]}, "pieces": "random", "gap_ms": 0})";
    };
    return R"({"on_addf": {"QTDT": [[)" + prices(0, 6000) + R"(,
        {"malformed": "bad_crc"},
        {"bulk": {"type": "QTDT", "key": "T", "count": 40, "per_frame": 10, "keys": 4, "values": ["T{k:04d}", "{i}"]}},
        )" + prices(6000, 3000) + R"(,
        {"await_frames": )" + std::to_string(firstFrames) + R"(, "timeout_ms": 120000},
        {"malformed": "no_terminator", "command": "MKDT"}], [)" +
           prices(9000, 960) + R"(,
        {"keyed": {"type": "PINF", "key": "P", "records": "1200\u0011server notice"}},
        {"await_file": )" + decode_test::Json(go) + R"(, "timeout_ms": 120000},
        {"bye": true}]]}})";
}

// A keyed message the server sent, cut as the client cuts it; false for
// another frame or one whose check sum fails.
bool CutKeyed(const std::string& frame, decode_test::ItemDef& item)
{
    if (frame.size() < 10 + 4 + 4 + 5 || frame.back() != '\xFF')
        return false;
    const std::string keyed = frame.substr(10, frame.size() - 11);
    const size_t marker = keyed.find("\x11\x12");
    if (marker == std::string::npos || keyed.size() < marker + 2 + 4 + 1 + 5)
        return false;
    const size_t checked = keyed.size() - 4;
    uint32_t stored = 0;
    for (size_t i = checked; i < keyed.size(); ++i)
        stored = stored << 8 | uint8_t(keyed[i]);
    if (keyed[checked - 1] != '\xFF' ||
        Cy_Compress::get_crc32(0, reinterpret_cast<const unsigned char*>(keyed.data()), uint32_t(checked)) != stored)
        return false;
    item.kind = PUSH_ITEM_KEYED;
    item.text = keyed.substr(0, marker);
    item.command = keyed.substr(marker + 2, 4);
    item.body = keyed.substr(marker + 7, checked - 1 - (marker + 7));
    return true;
}

// Bytes with the separators and the terminator spelled out.
std::string Printable(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "<%02X>", c);
        out += c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : std::string(hex);
    }
    return out;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            kept.push_back(line);
    return kept;
}

// What a dataset holds, in the reference decoder's lines.
std::vector<std::string> Rows(const Cy_Dataset& dataset)
{
    std::vector<std::string> rows;
    for (int r = 0; r < dataset.GetRowCount(); ++r) {
        std::string row = "row " + std::to_string(r) + ": ";
        for (int k = 0; k < dataset.GetRawColCount(); ++k) {
            Cy_Variant cell;
            (void)dataset.GetColumn(r, k, cell);
            row += (k ? "|" : "") + (cell.IsEmptyOrNull() ? std::string() : Text(cell.Deref().ToString()));
        }
        rows.push_back(row);
    }
    return rows;
}

class PushSessionEndToEndPaint : public tyrse_e2e::PushFormScene {
protected:
    // The session in mode ("single" or "dual") up to the server's
    // good-bye; false when it cannot run here (m_skip says why) or did
    // not end.
    bool Run(const std::string& mode)
    {
        m_single = mode == "single";
        // What the session's connections receive before each await: the
        // authentications, the keep-alive and both registrations, then
        // (single channel only) one acknowledgement a keyed message.
        const int first = m_single ? 4 + 6000 / 50 + 4 + 3000 / 50 : 5;
        std::string why;
        const std::string go = m_signals.File("go");
        if (!SkipReason().empty() ||
            !m_server.Start({.ports = 2, .mode = mode, .script = Script(first, go)}, why)) {
            m_skip = SkipReason().empty() ? why : SkipReason();
            return false;
        }
        const std::string iplist = "127.0.0.1:" + std::to_string(m_server.Port(0)) + ",127.0.0.1:" +
                                   std::to_string(m_server.Port(1));
        if (!Build({{"IPLIST", iplist}, {"CHANNEL", mode}}) || !Push()) {
            ADD_FAILURE() << "the form did not load";
            return false;
        }
        EXPECT_EQ(Call("start"), "1") << Call("state");
        EXPECT_EQ(Call("register", {Codes("A", kPrices, false), Codes("T", kTrades, false)}), "0");
        // Every record called back, the notice and both controls'
        // recoveries heard
        // (and on the single channel every message acknowledged): then the
        // good-bye, reported as a lost connection.
        const int acknowledged = 4 + 960 / 50 + 1 + 1;
        const bool heard = tyrse_test::TyrseApplication::PumpUntil(
            [&] {
                return Call("callCount") == std::to_string(kRecords) && Call("errorLog") == "1200|" &&
                       Call("recoveryLog").find(';') != std::string::npos &&
                       (!m_single || Received(m_server.Log()).size() >= acknowledged);
            },
            240000);
        EXPECT_TRUE(heard) << "calls " << Call("callCount") << ", errors " << Call("errorLog");
        EXPECT_TRUE(m_signals.Write("go", ""));
        const bool done = tyrse_test::TyrseApplication::PumpUntil(
            [&] { return Call("errorLog").find("-100|") != std::string::npos; }, 30000);
        EXPECT_TRUE(done) << "errors " << Call("errorLog");
        return heard && done;
    }

    // The frames each connection received, in order, by connection. After
    // a reconnect the keep-alive goes through the control queue while the
    // registrations are sent again from the reconnecting thread: either
    // may be first, so the one keep-alive of a later session is put where
    // the first session has it, behind the authentication.
    std::map<int, std::vector<std::string>> ReceivedByConnection() const
    {
        std::map<int, std::vector<std::string>> frames;
        for (const PushLogEntry& entry : m_server.Log())
            if (entry.dir == "in")
                frames[entry.conn].push_back(entry.role + ":" + Printable(entry.bytes));
        bool first = true;
        for (auto& [conn, received] : frames) {
            if (received.empty() || received[0].rfind("data:", 0) == 0)
                continue;
            const auto keepAlive = std::find_if(received.begin() + 1, received.end(), [](const std::string& frame) {
                return frame.find(":000001<FF>") != std::string::npos;
            });
            if (!first && keepAlive != received.end())
                std::rotate(received.begin() + 1, keepAlive, keepAlive + 1);
            first = false;
        }
        return frames;
    }

    // The keyed messages the server sent that pass their check, by type,
    // in order; each also in the order of all.
    std::vector<decode_test::ItemDef> SentMessages(const std::string& type) const
    {
        std::vector<decode_test::ItemDef> items;
        for (const PushLogEntry& entry : m_server.Log()) {
            decode_test::ItemDef item;
            if (entry.dir == "out" && CutKeyed(entry.bytes, item) && (type.empty() || item.command == type))
                items.push_back(item);
        }
        return items;
    }

    // The reference decoder's lines for the prices or the trades.
    std::vector<std::string> Reference(bool prices)
    {
        // Filled member by member: the case's parts have defaults of their own.
        decode_test::DecodeCase c{};
        c.name = prices ? "prices" : "trades";
        c.layoutName = prices ? "MKDT" : "QTDT";
        const auto field = [](const char* id, const char* type, bool key) {
            decode_test::FieldDef field;
            field.id = id;
            field.type = type;
            field.size = 8;
            field.key = key;
            return field;
        };
        c.fields = {field("Code", "STRING", true), field(prices ? "Price" : "Qty", "INT", false)};
        c.columns = {{"Code", "STRING"}, {prices ? "Price" : "Qty", "INT"}};
        if (prices) {
            c.fields.push_back(field("Volume", "INT", false));
            c.columns.push_back({"Volume", "INT"});
            for (int i = 0; i < kPrices; ++i)
                c.rows.push_back({Codes("A", i + 1, false).substr(6 * i), "0", "0"});
        }
        decode_test::ControlDef control;
        control.type = c.layoutName;
        control.update = prices ? PUSH_UPDATE_UPDATE : PUSH_UPDATE_APPEND;
        control.keys = prices ? Codes("A", kPrices, false) : Codes("T", kTrades, false);
        control.callback = prices ? "onPrices" : "onTrades";
        c.controls = {control};
        for (const decode_test::ItemDef& item : SentMessages(""))
            if (item.command == c.layoutName || (prices && item.command == "PINF"))
                c.items.push_back(item);
        std::string why;
        const std::vector<std::string> lines = decode_test::RunDecodeOracle(c, why);
        EXPECT_FALSE(lines.empty()) << why;
        return lines;
    }

    // What each connection should have received, by connection: the
    // sessions' requests, and on the single channel one acknowledgement
    // (the message key in a "DATA" frame) for every keyed message the
    // connection carried.
    std::map<int, std::vector<std::string>> ExpectedFrames() const
    {
        const std::vector<std::string> requests = {
            Printable("000001\xFF"s), Printable(Frame("ADDF", "MKDT\x11" + Codes("A", kPrices, true))),
            Printable(Frame("ADDF", "QTDT\x11" + Codes("T", kTrades, true)))};
        const std::string auth = Printable(Frame("AUTH", "kim\x11s1"));
        std::map<int, std::vector<std::string>> frames;
        int sessions = 0;
        for (const PushLogEntry& entry : m_server.Log()) {
            if (entry.event == "open" && entry.role == "single") {
                frames[entry.conn].push_back("single:" + auth);
                for (const std::string& request : requests)
                    frames[entry.conn].push_back("single:" + request);
            }
            // A dual session: the control connection as above, the data
            // connection proving itself with the control's reply text.
            if (entry.dir == "in" && entry.role == "data" && frames[entry.conn].empty()) {
                frames[entry.conn].push_back(
                    "data:" + Printable(Frame("AUTH", "kim\x11TOKEN-" + std::to_string(++sessions))));
            }
            if (entry.dir == "in" && entry.role == "control" && frames[entry.conn].empty()) {
                frames[entry.conn].push_back("control:" + auth);
                for (const std::string& request : requests)
                    frames[entry.conn].push_back("control:" + request);
            }
            decode_test::ItemDef item;
            if (m_single && entry.dir == "out" && CutKeyed(entry.bytes, item))
                frames[entry.conn].push_back("single:" + Printable(Frame("DATA", item.text)));
        }
        return frames;
    }

    // Everything the session left, against the reference decoder and the
    // server's frames; then the window.
    void CheckSession()
    {
        EXPECT_EQ(ReceivedByConnection(), ExpectedFrames());
        if (HasFailure())
            WriteLog();
        // Two sessions (a connection each, or a control and a data
        // connection each), the second on the other port.
        std::vector<int> ports;
        for (const PushLogEntry& entry : m_server.Log())
            if (entry.event == "open")
                ports.push_back(entry.port);
        ASSERT_EQ(ports.size(), m_single ? 2u : 4u);
        EXPECT_NE(ports.front(), ports.back());

        const std::vector<std::string> prices = Reference(true), trades = Reference(false);
        EXPECT_EQ(Lines(Call("priceCalls")), Starting(prices, "call "));
        EXPECT_EQ(Lines(Call("tradeCalls")), Starting(trades, "call "));
        EXPECT_EQ(Call("callCount"), std::to_string(kRecords));
        EXPECT_EQ(Rows(*Dataset("dsPrices")), Starting(prices, "row "));
        EXPECT_EQ(Rows(*Dataset("dsTrades")), Starting(trades, "row "));
        EXPECT_EQ(Dataset("dsTrades")->GetRowCount(), 40);
        // Every key registered again: each control hears of it once.
        EXPECT_EQ(Call("recoveryLog"), "P|-1||;T|-1||");
        // The notice, then the server's good-bye as a lost connection.
        EXPECT_EQ(Starting(prices, "error "), std::vector<std::string>{"error 1200"});
        EXPECT_EQ(Call("errorLog"), "1200|;-100|" + Text(CySysErrorStr(0)));
        EXPECT_EQ(Call("state"), "-100|" + Text(CySysErrorStr(0)));

        PaintAll();
        CompareWith("pushed");
    }

    // The server's log, readable, beside the test's pictures: what a
    // failed run saw.
    void WriteLog() const
    {
        const std::string name = std::string("push-session-") + (m_single ? "single" : "dual") + ".log";
        std::ofstream out(name, std::ios::trunc);
        for (const PushLogEntry& entry : m_server.Log())
            out << entry.conn << ' ' << entry.port << ' ' << entry.role << ' ' << entry.dir << entry.event << ' '
                << Printable(entry.bytes).substr(0, 160) << '\n';
        ADD_FAILURE() << "the server's log is in " << name;
    }

    // The frames the last connection received.
    static std::vector<std::string> Received(const std::vector<PushLogEntry>& log)
    {
        std::vector<std::string> frames;
        const int last = log.empty() ? 0 : log.back().conn;
        for (const PushLogEntry& entry : log)
            if (entry.dir == "in" && entry.conn == last)
                frames.push_back(entry.bytes);
        return frames;
    }

    PushServer m_server;
    lumtest::TempDir m_signals;
    std::string m_skip;
    bool m_single = true;
};

#define RUN_OR_SKIP(mode)                        \
    do {                                         \
        if (!Run(mode)) {                        \
            if (!m_skip.empty())                 \
                GTEST_SKIP() << m_skip;          \
            FAIL() << "the session did not end"; \
        }                                        \
    } while (0)

// Before any session: the grid, made through the type definition, shows
// the prices' eight rows as the form declares them.
TEST_F(PushSessionEndToEndPaint, TheFormComesWithItsGridThroughTheTypeDefinition)
{
    if (!SkipReason().empty())
        GTEST_SKIP() << SkipReason();
    ASSERT_NE(Build({{"IPLIST", "127.0.0.1:1"}, {"CHANNEL", "single"}}), nullptr);
    ASSERT_NE(Push(), nullptr);
    ASSERT_NE(Dataset("dsPrices"), nullptr);
    EXPECT_EQ(Dataset("dsPrices")->GetRowCount(), kPrices);
    ASSERT_NE(Grid(), nullptr);
    EXPECT_STREQ(Grid()->GetClassObjectBase()->GetClassName(), "Grid");
    CompareWith("empty");
}

TEST_F(PushSessionEndToEndPaint, SingleChannelSession)
{
    RUN_OR_SKIP("single");
    CheckSession();
}

TEST_F(PushSessionEndToEndPaint, DualChannelSession)
{
    RUN_OR_SKIP("dual");
    CheckSession();
}

}  // namespace
