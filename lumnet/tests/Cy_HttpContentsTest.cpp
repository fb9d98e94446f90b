// Message contents: the body operations with their boundaries, the
// Content-Length bookkeeping, decoding under the output limit (a gzip bomb
// among the bodies) and the reading of a response head at the front.
#include "lumnet/Cy_HttpContents.h"

#include "lumbase/io/Cy_Compress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

const unsigned char* Bytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

Cy_Buffer Buffer(const std::string& text)
{
    return Cy_Buffer(Bytes(text), int(text.size()));
}

std::string Str(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

Cy_HttpContents WithBody(const std::string& body)
{
    Cy_HttpContents contents;
    contents.SetContents(Bytes(body), int(body.size()));
    return contents;
}

Cy_Buffer Gzip(const std::string& text)
{
    Cy_Compress codec;
    Cy_Buffer out;
    EXPECT_EQ(codec.EncodeGzip(Buffer(text), out, 6), 0);
    return out;
}

// A bare zlib stream, as HTTP's "deflate" sends it: the codec's own form
// without its two-byte marker.
Cy_Buffer Zlib(const std::string& text)
{
    Cy_Compress codec;
    Cy_Buffer marked;
    EXPECT_EQ(codec.Encode(Buffer(text), marked, 6), 0);
    return Cy_Buffer(marked.GetData() + 2, marked.GetLength() - 2);
}

std::string Headers(const Cy_HttpHeaderList& headers)
{
    std::string out;
    for (const auto& [name, value] : headers)
        out += Str(name) + "=" + Str(value) + ";";
    return out;
}

}  // namespace

// ------------------------------------------------------------------ body

TEST(HttpContents, StartsEmpty)
{
    Cy_HttpContents contents;
    EXPECT_EQ(contents.GetContentsLength(), 0);
    EXPECT_TRUE(contents.GetContents().IsEmpty());
    EXPECT_EQ(Str(contents.GetContentsType()), "");
    EXPECT_EQ(Str(contents.GetContentsEncodingType()), "");
    EXPECT_EQ(contents.GetOutputLimit(), Cy_Compress::kDefaultBodyLimit);
    EXPECT_EQ(contents.GetHeadLimit(), 64 << 10);
}

TEST(HttpContents, SetAndAddBytes)
{
    const std::string abc = "abc";
    const struct {
        const unsigned char* data;
        int length;
        const char* afterSet;
        const char* afterAdd;
    } rows[] = {
        {Bytes(abc), 3, "abc", "xyzabc"},
        {Bytes(abc), 2, "ab", "xyzab"},
        // No bytes to take: Set empties the body, Add leaves it.
        {Bytes(abc), 0, "", "xyz"},
        {Bytes(abc), -1, "", "xyz"},
        {nullptr, 3, "", "xyz"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        Cy_HttpContents set = WithBody("xyz");
        set.SetContents(row.data, row.length);
        EXPECT_EQ(Str(set.GetContents()), row.afterSet);
        EXPECT_EQ(set.GetContentsLength(), int(std::string(row.afterSet).size()));

        Cy_HttpContents add = WithBody("xyz");
        EXPECT_TRUE(add.AddContents(row.data, row.length));
        EXPECT_EQ(Str(add.GetContents()), row.afterAdd);
    }
}

TEST(HttpContents, BytesMayComeFromTheBodyItself)
{
    Cy_HttpContents contents = WithBody("abcdef");
    contents.SetContents(contents.GetContents().GetData() + 2, 3);
    EXPECT_EQ(Str(contents.GetContents()), "cde");
    EXPECT_TRUE(contents.AddContents(contents.GetContents().GetData(), 2));
    EXPECT_EQ(Str(contents.GetContents()), "cdecd");
    EXPECT_TRUE(contents.AddContents(contents.GetContents()));
    EXPECT_EQ(Str(contents.GetContents()), "cdecdcdecd");
}

TEST(HttpContents, BuffersAreSharedNotCopied)
{
    const Cy_Buffer buffer = Buffer("shared");
    Cy_HttpContents contents;
    contents.SetContents(buffer);
    EXPECT_EQ(contents.GetContents().GetData(), buffer.GetData());

    // Appending to an empty body shares as well; to a non-empty one it
    // copies, and the given buffer stays as it was.
    Cy_HttpContents appended;
    EXPECT_TRUE(appended.AddContents(buffer));
    EXPECT_EQ(appended.GetContents().GetData(), buffer.GetData());
    EXPECT_TRUE(appended.AddContents(buffer));
    EXPECT_EQ(Str(appended.GetContents()), "sharedshared");
    EXPECT_EQ(Str(buffer), "shared");
}

TEST(HttpContents, CutDropsTheFront)
{
    const struct {
        int count;
        const char* rest;
    } rows[] = {{-1, "abcdef"}, {0, "abcdef"}, {1, "bcdef"}, {5, "f"}, {6, ""}, {7, ""}, {1 << 30, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        Cy_HttpContents contents = WithBody("abcdef");
        const Cy_Buffer before = contents.GetContents();
        contents.CutContents(row.count);
        EXPECT_EQ(Str(contents.GetContents()), row.rest);
        EXPECT_EQ(Str(before), "abcdef"); // a holder of the old body is untouched
    }
    Cy_HttpContents empty;
    empty.CutContents(3);
    EXPECT_EQ(empty.GetContentsLength(), 0);
}

TEST(HttpContents, ClearSetAndCopies)
{
    Cy_HttpContents source = WithBody("body");
    source.SetContentsType("text/plain");
    source.SetContentsEncodingType(Cy_XString("gzip"));

    Cy_HttpContents target = WithBody("old");
    target.SetContentsType(Cy_XString("old/type"));
    target.SetOutputLimit(10);
    target.Set(source);
    EXPECT_EQ(Str(target.GetContents()), "body");
    EXPECT_EQ(target.GetContents().GetData(), source.GetContents().GetData());
    EXPECT_EQ(Str(target.GetContentsType()), "text/plain");
    EXPECT_EQ(Str(target.GetContentsEncodingType()), "gzip");
    EXPECT_EQ(target.GetOutputLimit(), 10u); // a request setting, not contents

    // Set clears first: what the other lacks does not survive.
    target.Set(Cy_HttpContents());
    EXPECT_EQ(target.GetContentsLength(), 0);
    EXPECT_EQ(Str(target.GetContentsType()), "");
    target.Set(source);
    target.Set(target);
    EXPECT_EQ(Str(target.GetContents()), "body");

    // A copy writes on its own block.
    Cy_HttpContents copy = source;
    EXPECT_TRUE(copy.AddContents(Bytes("!"), 1));
    EXPECT_EQ(Str(source.GetContents()), "body");
    EXPECT_EQ(Str(copy.GetContents()), "body!");

    source.ClearContents();
    EXPECT_EQ(source.GetContentsLength(), 0);
    EXPECT_EQ(Str(source.GetContentsType()), "text/plain");
    EXPECT_EQ(Str(source.GetContentsEncodingType()), "gzip");
    copy.Clear();
    EXPECT_EQ(copy.GetContentsLength(), 0);
    EXPECT_EQ(Str(copy.GetContentsType()), "");
    EXPECT_EQ(Str(copy.GetContentsEncodingType()), "");
}

// --------------------------------------------------------- Content-Length

TEST(HttpContents, HeaderListOrdersNamesWithoutCase)
{
    Cy_HttpHeaderList headers;
    headers.emplace("b", "1");
    headers.emplace("Accept", "2");
    headers.emplace("", "3");
    headers.emplace("a", "4");
    headers.emplace("ACCEPT", "5");
    EXPECT_EQ(Headers(headers), "=3;a=4;Accept=2;ACCEPT=5;b=1;");
    EXPECT_EQ(headers.count("accept"), 2u);
}

TEST(HttpContents, SetContentsLength)
{
    const struct {
        int length;
        std::vector<std::pair<const char*, const char*>> before;
        int result;
        const char* body;
        const char* headers;
    } rows[] = {
        {6, {}, 1, "abcdef", "Content-Length=6;"},
        {4, {{"Accept", "*/*"}}, 1, "abcd", "Accept=*/*;Content-Length=4;"},
        {0, {}, 1, "", "Content-Length=0;"},
        // A present name keeps its spelling; only the first entry changes.
        {3, {{"content-length", "99"}}, 1, "abc", "content-length=3;"},
        {3, {{"CONTENT-LENGTH", "1"}, {"Content-Length", "2"}}, 1, "abc", "CONTENT-LENGTH=3;Content-Length=2;"},
        // Longer than the body, or negative: nothing changes.
        {7, {{"Content-Length", "99"}}, 0, "abcdef", "Content-Length=99;"},
        {-1, {}, 0, "abcdef", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        Cy_HttpContents contents = WithBody("abcdef");
        Cy_HttpHeaderList headers;
        for (const auto& [name, value] : row.before)
            headers.emplace(name, value);
        EXPECT_EQ(contents.SetContentsLength(&headers, row.length), row.result);
        EXPECT_EQ(Str(contents.GetContents()), row.body);
        EXPECT_EQ(Headers(headers), row.headers);

        Cy_HttpContents alone = WithBody("abcdef");
        EXPECT_EQ(alone.SetContentsLength(nullptr, row.length), row.result);
        EXPECT_EQ(Str(alone.GetContents()), row.body);
    }
}

// -------------------------------------------------------------- decoding

TEST(HttpContents, DecodesByContentEncoding)
{
    const std::string text = "The quick brown fox jumps over the lazy dog. The quick brown fox.";
    const struct {
        const char* encoding;
        Cy_Buffer body;
    } rows[] = {
        {"gzip", Gzip(text)},     {"GZip", Gzip(text)},        {" x-gzip ", Gzip(text)},
        {"deflate", Zlib(text)},  {"DEFLATE", Zlib(text)},     {"", Buffer(text)},
        {"identity", Buffer(text)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.encoding);
        Cy_HttpContents contents;
        contents.SetContents(row.body);
        contents.SetContentsEncodingType(row.encoding);
        Cy_Buffer out;
        EXPECT_EQ(contents.GetDecodedContents(out), 0);
        EXPECT_EQ(Str(out), text);
        EXPECT_EQ(Str(contents.GetContents()), Str(row.body)); // the body stays

        EXPECT_EQ(contents.DecodeContents(), 0);
        EXPECT_EQ(Str(contents.GetContents()), text);
        EXPECT_EQ(Str(contents.GetContentsEncodingType()), "");
    }
    // Nothing to decode is empty in any encoding.
    Cy_HttpContents empty;
    empty.SetContentsEncodingType("gzip");
    Cy_Buffer out = Buffer("stale");
    EXPECT_EQ(empty.GetDecodedContents(out), 0);
    EXPECT_TRUE(out.IsEmpty());
}

TEST(HttpContents, BodiesThatDoNotDecodeFailWholly)
{
    const std::string text = "payload payload payload payload";
    const Cy_Buffer gzip = Gzip(text);
    const Cy_Buffer zlib = Zlib(text);
    const std::string gz = Str(gzip);
    const std::string zl = Str(zlib);
    Cy_Compress codec;
    Cy_Buffer raw; // deflate data without the zlib header and check value
    ASSERT_EQ(codec.EncodeGzip(Buffer(text), raw, 6), 0);
    raw = Cy_Buffer(raw.GetData() + 10, raw.GetLength() - 18);

    const struct {
        const char* name;
        const char* encoding;
        std::string body;
    } rows[] = {
        {"unknown encoding", "br", gz},
        {"two encodings", "gzip, deflate", gz},
        {"plain bytes said to be gzip", "gzip", text},
        {"zlib said to be gzip", "gzip", zl},
        {"gzip said to be deflate", "deflate", gz},
        {"raw deflate", "deflate", Str(raw)},
        {"gzip cut short", "gzip", gz.substr(0, gz.size() - 1)},
        {"gzip with a wrong length", "gzip", gz.substr(0, gz.size() - 1) + char(gz.back() + 1)},
        {"gzip with bytes behind", "gzip", gz + "x"},
        {"zlib cut short", "deflate", zl.substr(0, zl.size() - 2)},
        {"zlib with bytes behind", "deflate", zl + "x"},
        {"one byte", "deflate", "x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Cy_HttpContents contents = WithBody(row.body);
        contents.SetContentsEncodingType(row.encoding);
        Cy_Buffer out = Buffer("stale");
        EXPECT_EQ(contents.GetDecodedContents(out), -1);
        EXPECT_TRUE(out.IsEmpty());
        EXPECT_EQ(contents.DecodeContents(), -1);
        EXPECT_EQ(Str(contents.GetContents()), row.body);
        EXPECT_EQ(Str(contents.GetContentsEncodingType()), row.encoding);
    }
}

TEST(HttpContents, OutputLimitStopsAGzipBomb)
{
    // 16 MiB of zeros packs into a few KiB.
    const int size = 16 << 20;
    Cy_Buffer zeros;
    ASSERT_EQ(zeros.Extend(size), size);
    std::fill_n(zeros.GetSafeDataBuffer(-1, -1), size, '\0');
    Cy_Compress codec;
    Cy_Buffer bomb;
    ASSERT_EQ(codec.EncodeGzip(zeros, bomb, 9), 0);
    ASSERT_LT(bomb.GetLength(), 64 << 10);

    Cy_HttpContents contents;
    contents.SetContents(bomb);
    contents.SetContentsEncodingType("gzip");
    const struct {
        uint32_t limit;
        int result;
    } rows[] = {{1 << 20, -1}, {uint32_t(size) - 1, -1}, {uint32_t(size), 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.limit);
        contents.SetOutputLimit(row.limit);
        Cy_Buffer out;
        EXPECT_EQ(contents.GetDecodedContents(out), row.result);
        EXPECT_EQ(out.GetLength(), row.result == 0 ? size : 0);
    }

    contents.SetOutputLimit(1 << 20);
    EXPECT_EQ(contents.DecodeContents(), -1);
    EXPECT_EQ(contents.GetContents().GetData(), bomb.GetData());
    EXPECT_EQ(Str(contents.GetContentsEncodingType()), "gzip");
    contents.SetOutputLimit(0);
    EXPECT_EQ(contents.GetOutputLimit(), Cy_Compress::GetBodyLimit());
    EXPECT_EQ(contents.DecodeContents(), 0);
    EXPECT_EQ(contents.GetContentsLength(), size);
}

TEST(HttpContents, TheProcessBodyLimitHoldsForDeflate)
{
    // The one process setting for received bodies, lowered so the test
    // need not build 256 MiB.
    struct Lowered {
        uint32_t previous = Cy_Compress::SetBodyLimit(1u << 20);
        ~Lowered() { Cy_Compress::SetBodyLimit(previous); }
    } lowered;
    const int size = int(Cy_Compress::GetBodyLimit()) + 1;
    Cy_Buffer zeros;
    ASSERT_EQ(zeros.Extend(size), size);
    std::fill_n(zeros.GetSafeDataBuffer(-1, -1), size, '\0');
    Cy_Compress codec;
    Cy_Buffer marked;
    ASSERT_EQ(codec.Encode(zeros, marked, 1), 0);
    zeros.ReleaseBuffer();

    Cy_HttpContents contents;
    contents.SetContents(marked.GetData() + 2, marked.GetLength() - 2);
    contents.SetContentsEncodingType("deflate");
    Cy_Buffer out;
    EXPECT_EQ(contents.GetDecodedContents(out), -1);
    EXPECT_TRUE(out.IsEmpty());
    contents.SetOutputLimit(uint32_t(size));
    EXPECT_EQ(contents.GetDecodedContents(out), 0);
    EXPECT_EQ(out.GetLength(), size);
}

// --------------------------------------------------------- response head

TEST(HttpContents, HeadEndsWithTheFirstEmptyLine)
{
    const struct {
        const char* name;
        std::string bytes;
        int length;
    } rows[] = {
        {"CR LF", "HTTP/1.1 200 OK\r\n\r\n", 19},
        {"LF", "HTTP/1.1 200 OK\n\n", 17},
        {"body behind", "HTTP/1.1 200 OK\r\nA: b\r\n\r\nbody\r\n\r\n", 25},
        {"LF then CR LF", "HTTP/1.1 200 OK\nA: b\n\r\nbody", 23},
        {"no status text", "\n\n", 2},
        {"CR LF at once", "\r\n\r\n", 4},
        {"CR CR LF is no empty line", "HTTP/1.1 200 OK\r\n\r\r\n\n", 21},
        {"fields only", "HTTP/1.1 200 OK\r\nA: b\r\n", 0},
        {"half an end", "HTTP/1.1 200 OK\r\n\r", 0},
        {"no LF", "HTTP/1.1 200 OK", 0},
        {"empty", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WithBody(row.bytes).GetHeadLength(), row.length);
    }
}

TEST(HttpContents, HeadLimitBoundsTheHead)
{
    const std::string head = "HTTP/1.1 200 OK\r\nX: 0123456789\r\n\r\n"; // 34 bytes
    const struct {
        int limit;
        std::string bytes;
        int length;
    } rows[] = {
        {34, head + "body", 34},
        {33, head, -1},
        {34, head.substr(0, 33), 0},
        {33, head.substr(0, 33), -1},
        {40, head.substr(0, 32) + std::string(20, 'x'), -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.limit);
        Cy_HttpContents contents = WithBody(row.bytes);
        contents.SetHeadLimit(row.limit);
        EXPECT_EQ(contents.GetHeadLength(), row.length);
        Cy_XString value;
        EXPECT_EQ(contents.GetHeaderValue("X", value), row.length > 0 ? 1 : -1);
        EXPECT_EQ(Str(value), row.length > 0 ? "0123456789" : "");
    }
    Cy_HttpContents contents;
    contents.SetHeadLimit(0);
    EXPECT_EQ(contents.GetHeadLimit(), Cy_HttpContents::kDefaultHeadLimit);
    contents.SetHeadLimit(-5);
    EXPECT_EQ(contents.GetHeadLimit(), Cy_HttpContents::kDefaultHeadLimit);
}

TEST(HttpContents, ReadsFieldsOutOfTheHead)
{
    const std::string head =
        "HTTP/1.1 200 OK\r\n"
        "Content-Type:  text/html; charset=utf-8 \t\r\n"
        "no colon here\r\n"
        ": no name\r\n"
        "X-Empty:\r\n"
        "X-Path: C:\\dir\\a\"b\r\n"
        "Set-Cookie: a=1\n"
        "set-cookie:b=2\r\n"
        "\r\n";
    for (const std::string& body : {std::string(), std::string("X-After: body\r\n\r\n")}) {
        Cy_HttpContents contents = WithBody(head + body);
        std::vector<std::pair<std::string, std::string>> fields;
        std::vector<int> offsets;
        int offset = 0;
        Cy_XString name;
        Cy_XString value;
        int rc;
        while ((rc = contents.ReadHeaderField(offset, name, value)) == 1) {
            fields.emplace_back(Str(name), Str(value));
            offsets.push_back(offset);
        }
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(offset, int(head.size()));
        EXPECT_EQ(Str(name), "");
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"Content-Type", "text/html; charset=utf-8"},
            {"X-Empty", ""},
            {"X-Path", "C:\\dir\\a\"b"},
            {"Set-Cookie", "a=1"},
            {"set-cookie", "b=2"},
        };
        EXPECT_EQ(fields, expected);
        EXPECT_EQ(offsets, (std::vector<int>{60, 96, 116, 132, 148}));
        // At the end the answer stays 0.
        EXPECT_EQ(contents.ReadHeaderField(offset, name, value), 0);

        // The last of repeated names wins.
        EXPECT_EQ(contents.GetHeaderValue("SET-COOKIE", value), 1);
        EXPECT_EQ(Str(value), "b=2");
        EXPECT_EQ(contents.GetHeaderValue("X-After", value), 0);
        EXPECT_EQ(Str(value), "");

        // The head is cut away and the body is left.
        contents.CutContents(contents.GetHeadLength());
        EXPECT_EQ(Str(contents.GetContents()), body);
    }
}

TEST(HttpContents, RefusesFieldsThatCouldCarryALineBreak)
{
    const struct {
        const char* name;
        std::string head;
    } rows[] = {
        {"NUL in a value", "HTTP/1.1 200 OK\r\nX: a\0b\r\n\r\n"s},
        {"NUL in a line without colon", "HTTP/1.1 200 OK\r\nab\0\r\n\r\n"s},
        {"bare CR in a value", "HTTP/1.1 200 OK\r\nX: a\rLocation: /evil\r\n\r\n"},
        {"CR CR LF", "HTTP/1.1 200 OK\r\nX: a\r\r\n\r\n"},
        {"CR in a name", "HTTP/1.1 200 OK\r\nX\r: a\r\n\r\n"},
        {"no whole head", "HTTP/1.1 200 OK\r\nX: a\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Cy_HttpContents contents = WithBody(row.head);
        int offset = 0;
        Cy_XString name("stale");
        Cy_XString value("stale");
        EXPECT_EQ(contents.ReadHeaderField(offset, name, value), -1);
        EXPECT_EQ(Str(name), "");
        EXPECT_EQ(Str(value), "");
        EXPECT_EQ(contents.GetHeaderValue("X", value), -1);
        EXPECT_EQ(Str(value), "");
    }

    // A good field before a bad line is read; the bad line fails the head.
    Cy_HttpContents contents = WithBody("HTTP/1.1 200 OK\r\nA: 1\r\nB: \0\r\n\r\n"s);
    int offset = 0;
    Cy_XString name;
    Cy_XString value;
    EXPECT_EQ(contents.ReadHeaderField(offset, name, value), 1);
    EXPECT_EQ(Str(value), "1");
    EXPECT_EQ(contents.ReadHeaderField(offset, name, value), -1);
    EXPECT_EQ(offset, 23);
    EXPECT_EQ(contents.GetHeaderValue("A", value), -1);
}

TEST(HttpContents, FieldOffsetsStayInsideTheHead)
{
    Cy_HttpContents contents = WithBody("HTTP/1.1 200 OK\r\nA: 1\r\n\r\nB: 2\r\n\r\n");
    Cy_XString name;
    Cy_XString value;
    for (int bad : {-1, 26, 1 << 30}) {
        SCOPED_TRACE(bad);
        int offset = bad;
        EXPECT_EQ(contents.ReadHeaderField(offset, name, value), -1);
        EXPECT_EQ(offset, bad);
    }
    int offset = 25;
    EXPECT_EQ(contents.ReadHeaderField(offset, name, value), 0);
    offset = 23;
    EXPECT_EQ(contents.ReadHeaderField(offset, name, value), 0);
    EXPECT_EQ(offset, 25);
}
