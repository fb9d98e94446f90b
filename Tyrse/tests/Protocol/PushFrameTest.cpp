// The frame writers, the key splitter, the cutting of frames and the reply
// checks, against exact bytes.
#include "Tyrse/Protocol/Cy_PushFrame.h"
#include "Tyrse/Protocol/Cy_PushReply.h"

#include "lumbase/text/Cy_XStrArray.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

Cy_XString X(const std::string& text)
{
    return Cy_XString(text.data(), int(text.size()));
}

struct FrameRow {
    const char* what;
    std::function<int32_t(Cy_Buffer&)> build;
    std::string bytes;
};

TEST(PushFrameWriters, BuildTheExactBytes)
{
    Cy_XStrArrayBase keys;
    ASSERT_EQ(SplitPushKeys("K1,K2", keys), 2);
    PushFrameRecord record;
    record.command = "ABCD";
    record.body.Set(reinterpret_cast<const unsigned char*>("xy"), 2);
    record.length = 2;

    const std::vector<FrameRow> rows = {
        {"keep-alive", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "K1", PUSH_KIND_KEEPALIVE); },
         "\x30\x30\x30\x30\x30\x31\xFF"s},
        {"bye final", [](Cy_Buffer& b) { return BuildByeFrame(b, 1); }, "000010BYECFINAL\xFF"s},
        {"bye 0", [](Cy_Buffer& b) { return BuildByeFrame(b, 0); }, "000008BYECTRY\xFF"s},
        {"bye 2", [](Cy_Buffer& b) { return BuildByeFrame(b, 2); }, "000008BYECTRY\xFF"s},
        {"bye -1", [](Cy_Buffer& b) { return BuildByeFrame(b, -1); }, "000008BYECTRY\xFF"s},
        {"ADDF K1,K2", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "K1,K2", PUSH_KIND_ADD); },
         "\x30\x30\x30\x30\x31\x36\x41\x44\x44\x46\x4D\x4B\x44\x54\x11\x4B\x31\x11\x4B\x32\x11\xFF"s},
        {"DELF", [](Cy_Buffer& b) { return BuildFilterFrame(b, "QTDT", "A", PUSH_KIND_DELETE); },
         "000012DELFQTDT\x11" "A\x11\xFF"s},
        {"no keys", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "", PUSH_KIND_ADD); },
         "000010ADDFMKDT\x11\xFF"s},
        {"a,,b", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "a,,b", PUSH_KIND_ADD); },
         "000015ADDFMKDT\x11" "a\x11\x11" "b\x11\xFF"s},
        {",a", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", ",a", PUSH_KIND_ADD); },
         "000013ADDFMKDT\x11\x11" "a\x11\xFF"s},
        {"a,", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "a,", PUSH_KIND_ADD); },
         "000012ADDFMKDT\x11" "a\x11\xFF"s},
        {"quoted", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "\"x,y\"", PUSH_KIND_ADD); },
         "000014ADDFMKDT\x11x,y\x11\xFF"s},
        {"spaces stay", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", " a ,b", PUSH_KIND_ADD); },
         "000016ADDFMKDT\x11 a \x11" "b\x11\xFF"s},
        {"long type cut", [](Cy_Buffer& b) { return BuildFilterFrame(b, "ABCDEF", "k", PUSH_KIND_ADD); },
         "000012ADDFABCDEk\x11\xFF"s},
        {"short type", [](Cy_Buffer& b) { return BuildFilterFrame(b, "AB", "", PUSH_KIND_ADD); },
         "000010ADDFAB\x11\0\0\xFF"s},
        {"DATA unchanged", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "a,\"b\"", PUSH_KIND_DATA); },
         "000010DATAa,\"b\"\xFF"s},
        {"AUTH u/s", [](Cy_Buffer& b) { return BuildAuthFrame(b, "u", "s"); }, "000008AUTHu\x11s\xFF"s},
        {"AUTH empty", [](Cy_Buffer& b) { return BuildAuthFrame(b, "", ""); }, "000006AUTH\x11\xFF"s},
        {"SESS", [](Cy_Buffer& b) { return BuildSessionFrame(b, "S1"); }, "000007SESSS1\xFF"s},
        {"REQD", [](Cy_Buffer& b) { return BuildDataRequestFrame(b, "a\x11" "b"); }, "000008REQDa\x11" "b\xFF"s},
        {"server key", [&](Cy_Buffer& b) { return BuildServerKeyFrame(b, "MKDT", &keys); },
         "000016ADDFMKDT\x11K1\x11K2\x11\xFF"s},
        {"server key none", [](Cy_Buffer& b) { return BuildServerKeyFrame(b, "MKDT", nullptr); },
         "000010ADDFMKDT\x11\xFF"s},
        {"record", [&](Cy_Buffer& b) { return MakeFrame(b, record); }, "000007ABCDxy\xFF"s},
        {"UTF-8 kept", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "\xED\x95\x9C", PUSH_KIND_DATA); },
         "000008DATA\xED\x95\x9C\xFF"s},
    };
    for (const FrameRow& row : rows) {
        Cy_Buffer out;
        EXPECT_EQ(row.build(out), 0) << row.what;
        EXPECT_EQ(Bytes(out), row.bytes) << row.what;
    }
}

TEST(PushFrameWriters, AppendAfterWhatTheBufferHolds)
{
    Cy_Buffer out;
    ASSERT_TRUE(out.Append(reinterpret_cast<const unsigned char*>("ab"), 2));
    ASSERT_EQ(BuildByeFrame(out, 0), 0);
    EXPECT_EQ(Bytes(out), "ab000008BYECTRY\xFF"s);
}

// L counts command, body and terminator; six digits carry at most 999999.
TEST(PushFrameWriters, RefuseWhatSixDigitsCannotCarry)
{
    const std::string fits(999999 - 5, 'x');
    const std::string tooLong(999999 - 4, 'x');
    Cy_Buffer out;
    ASSERT_EQ(BuildDataRequestFrame(out, X(fits)), 0);
    EXPECT_EQ(out.GetLength(), 6 + 999999);
    EXPECT_EQ(Bytes(out).substr(0, 10), "999999REQD");

    const std::vector<std::pair<const char*, std::function<int32_t(Cy_Buffer&)>>> refused = {
        {"REQD", [&](Cy_Buffer& b) { return BuildDataRequestFrame(b, X(tooLong)); }},
        {"SESS", [&](Cy_Buffer& b) { return BuildSessionFrame(b, X(tooLong)); }},
        {"AUTH", [&](Cy_Buffer& b) { return BuildAuthFrame(b, X(fits), "s"); }},
        {"DATA", [&](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", X(tooLong), PUSH_KIND_DATA); }},
        {"ADDF", [&](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", X(std::string(999990, 'k')), PUSH_KIND_ADD); }},
        {"record", [&](Cy_Buffer& b) {
             PushFrameRecord record;
             record.command = "DATA";
             record.body.Set(reinterpret_cast<const unsigned char*>(tooLong.data()), int(tooLong.size()));
             record.length = record.body.GetLength();
             return MakeFrame(b, record);
         }},
        {"record length past body", [](Cy_Buffer& b) {
             PushFrameRecord record;
             record.command = "DATA";
             record.length = 3;
             return MakeFrame(b, record);
         }},
        {"kind 2", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "a", PUSH_KIND_RESTORE); }},
        {"kind 5", [](Cy_Buffer& b) { return BuildFilterFrame(b, "MKDT", "a", 5); }},
    };
    for (const auto& [what, build] : refused) {
        Cy_Buffer kept;
        ASSERT_TRUE(kept.Append(reinterpret_cast<const unsigned char*>("ab"), 2));
        EXPECT_EQ(build(kept), -1) << what;
        EXPECT_EQ(Bytes(kept), "ab") << what;
    }
}

TEST(PushKeys, SplitAtEveryComma)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
        {"", {}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {",", {""}},
        {"\"x,y\"", {"x,y"}},
        {"'x,y',z", {"x,y", "z"}},
        {" a , b", {" a ", " b"}},
        {"a\\,b", {"a\\", "b"}},
    };
    for (const auto& [text, expected] : rows) {
        Cy_XStrArrayBase keys;
        EXPECT_EQ(SplitPushKeys(X(text), keys), int(expected.size())) << text;
        std::vector<std::string> got;
        for (int i = 0; i < keys.GetSize(); ++i)
            got.push_back(Text(keys.GetAt(i)));
        EXPECT_EQ(got, expected) << text;
    }
}

struct ParseRow {
    std::string bytes;  // the frame without its terminator
    int32_t result;
    int32_t length;
    std::string command;
    std::string body;
};

TEST(PushFrameParse, CutsIntoCommandAndBody)
{
    const std::vector<ParseRow> rows = {
        {"000000", 0, 0, "", ""},
        {"000001", 0, 1, "", ""},
        {"000007AUTHOK", 0, 7, "AUTH", "OK"},
        {"000005ABCD", 0, 5, "ABCD", ""},
        {"000002A", 0, 2, "", ""},
        {"000004ABC", 0, 4, "", ""},
        {"000008DATAxyzX", 0, 8, "DATA", "xyzX"},  // the unterminated "DATA" rule keeps L - 4
        {"000006REQDOK\xFF" "00", 0, 6, "REQD", "OK"},    // never past what L announces
        {"-00001", 0, -1, "", ""},
        {"abcdef", 0, 0, "", ""},
        {"00012", -1, 0, "", ""},
        {"", -1, 0, "", ""},
        {"000009HE", 0, 9, "", ""},
        {"000009HEAD\0\x11" "a"s, 0, 9, "HEAD\0"s.substr(0, 4), "\0\x11" "a"s},
    };
    for (const ParseRow& row : rows) {
        PushFrameRecord record;
        record.command = "OLD!";
        record.body.Set(reinterpret_cast<const unsigned char*>("old"), 3);
        EXPECT_EQ(ParseFrame(reinterpret_cast<const uint8_t*>(row.bytes.data()), row.bytes.size(), record),
                  row.result)
            << row.bytes;
        EXPECT_EQ(record.length, row.length) << row.bytes;
        EXPECT_EQ(Text(record.command), row.command) << row.bytes;
        EXPECT_EQ(Bytes(record.body), row.body) << row.bytes;
        EXPECT_EQ(record.reserved, 0);
    }
}

TEST(PushFrameParse, LengthFieldReadsAsTheEngineReadsNumbers)
{
    const std::vector<std::pair<std::string, int32_t>> rows = {
        {"000000", 0}, {"999999", 999999}, {"000123", 123}, {"-00012", -12}, {"+00012", 12},
        {"  0012", 12}, {"12ab00", 0},    {"xxxxxx", 0},     {"00\0" "123"s, 0},
    };
    for (const auto& [digits, value] : rows)
        EXPECT_EQ(ParsePushLength(reinterpret_cast<const uint8_t*>(digits.data())), value) << digits;
}

struct ReplyRow {
    Cy_PushReplyFor what;
    std::string raw;  // length field, command, body; no terminator
    int32_t result;
    std::string text;  // "=" leaves the text as it was
};

TEST(PushReplies, ClassifyAndCarryTheReplyText)
{
    using R = Cy_PushReplyFor;
    const std::vector<ReplyRow> rows = {
        {R::Auth, "000011AUTHOK\x11" "abc", 0, "abc"},
        {R::Auth, "000011authok\x11" "abc", 0, "abc"},
        {R::Auth, "000008AUTHOK\x11", 0, ""},
        {R::Auth, "000007AUTHOK", 0, ""},
        {R::Auth, "000013AUTHOK\x11" "ab\0cd"s, 0, "ab"},
        {R::Auth, "000011AUTHNG\x11" "bad", -3, "bad"},
        {R::Auth, "000011AUTHXX\x11" "bad", -3, "bad"},
        {R::Auth, "000008HEADNG\x11", -2, "="},
        {R::Auth, "000008HeadNg\x11", -2, "="},
        {R::Auth, "000008HEADOK\x11", -1, "="},
        {R::Auth, "000008ADDFOK\x11", -1, "="},
        {R::Auth, "000001", -1, "="},
        {R::Session, "000010SESSOK\x11S2", 11, "S2"},
        {R::Session, "000011SESSNG\x11" "why", -11, "why"},
        {R::Session, "000008HEADNG\x11", -1, "="},
        {R::Data, "000007REQDOK\xFF", 12, ""},
        {R::Data, "000007REQDOK", 12, ""},
        {R::Data, "000011REQDNG\x11" "why", -12, "why"},
        {R::Data, "000008AUTHOK\x11", -1, "="},
        {R::Control, "000008HEADNG\x11", -2, "="},
        {R::Control, "000008HEADOK\x11", 0, "="},
        {R::Control, "000008ADDFNG\x11", 0, "="},
        {R::Control, "000001", 0, "="},
        {R::Control, "0000", 0, "="},
    };
    for (const ReplyRow& row : rows) {
        Cy_XString text = "before";
        const int32_t result =
            CheckPushReply(row.what, reinterpret_cast<const uint8_t*>(row.raw.data()), row.raw.size(), text);
        EXPECT_EQ(result, row.result) << row.raw;
        EXPECT_EQ(Text(text), row.text == "=" ? "before" : row.text) << row.raw;
    }
}

TEST(PushReplies, ReplyTextOfShortBodiesIsEmpty)
{
    for (const char* body : {"", "O", "OK", "OK\x11"}) {
        Cy_Buffer buffer(reinterpret_cast<const unsigned char*>(body), int(std::string(body).size()));
        EXPECT_TRUE(PushReplyText(buffer).IsEmpty()) << body;
    }
}

}  // namespace
