// The receive stream: kind recognition, byte-order marks and UTF-16 bodies,
// code pages, unit ends across chunks, decompression and cutting.
#include "lumdata/Data/Cy_DataStream.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumbase/text/Cy_CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const unsigned char* Bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Feeds body in chunks of size bytes (the first with flag 0), then ends it;
// everything made ready, in order.
std::string Feed(Cy_DataStream& stream, const std::string& body, size_t size)
{
    std::string ready;
    for (size_t at = 0; at < body.size(); at += size) {
        const std::string chunk = body.substr(at, size);
        stream.AppendRawdata(Bytes(chunk), int(chunk.size()), at == 0 ? 0 : 1);
        ready.append(stream.GetData(), size_t(stream.GetDataSize()));
        stream.CutData(stream.GetDataSize());
    }
    stream.EndRawdata();
    ready.append(stream.GetData(), size_t(stream.GetDataSize()));
    return ready;
}

// Feeds body in chunks of size bytes, each in a buffer of its own, through
// either road of AppendRawdata; after each chunk all but the last 3 ready
// bytes are taken, so later chunks meet data left from earlier ones. What
// was taken, in order; every chunk must still hold its own bytes.
std::string FeedKeepingARest(Cy_DataStream& stream, const std::string& body, size_t size, bool shared)
{
    std::string ready;
    std::vector<Cy_Buffer> chunks;
    const auto take = [&](int keep) {
        const int n = std::max(0, stream.GetDataSize() - keep);
        ready.append(stream.GetData(), size_t(n));
        stream.CutData(n);
    };
    for (size_t at = 0; at < body.size(); at += size) {
        const std::string bytes = body.substr(at, size);
        chunks.emplace_back(Bytes(bytes), int(bytes.size()));
        const int flag = at == 0 ? 0 : 1;
        if (shared)
            stream.AppendRawdata(chunks.back(), flag);
        else
            stream.AppendRawdata(chunks.back().GetData(), chunks.back().GetLength(), flag);
        take(3);
    }
    stream.EndRawdata();
    take(0);
    std::string again;
    for (const Cy_Buffer& chunk : chunks)
        again.append(reinterpret_cast<const char*>(chunk.GetData()), size_t(chunk.GetLength()));
    EXPECT_EQ(again, body);
    return ready;
}

std::string Utf16(const std::u16string& text, bool bigEndian, bool mark)
{
    std::string out;
    if (mark)
        out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char hi = char(unit >> 8), lo = char(unit & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

// What the engine keeps for standard UTF-8 text.
std::string EngineText(const std::string& utf8)
{
    Cy_XString text;
    text.ConvertCodePageFrom(utf8.data(), int(utf8.size()), 65001);
    return std::string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace

TEST(Cy_DataStreamTest, RecognisesTheKindByTheFirstBytes)
{
    struct Case {
        std::string body;
        int32_t kind;
        bool binary;
    };
    const Case cases[] = {
        {std::string("\xFE\x10\x00\x01", 4), CY_DSKIND_BIN, true},
        {std::string("\xFE\x01\x13\x88", 4), CY_DSKIND_BIN, true},
        {std::string("\xFE\x21\x00\x00", 4), CY_DSKIND_BINOTHER, true},
        {"<?xml version=\"1.0\"?><Root/>", CY_DSKIND_XML, false},
        {"csv:utf-8\r\nDataset:x\r\n", CY_DSKIND_CSV, false},
        {"SsV:utf-8\x1E", CY_DSKIND_SSV, false},
        {"  \r\n<?x?>", CY_DSKIND_XML, false},
        {"hello", CY_DSKIND_BINARY, true},
    };
    for (const Case& c : cases) {
        Cy_DataStream stream;
        stream.AppendRawdata(Bytes(c.body), int(c.body.size()), 0);
        EXPECT_EQ(stream.dataKind, c.kind) << c.body;
        EXPECT_EQ(stream.IsBinary(), c.binary ? 1 : 0) << c.body;
        EXPECT_EQ(stream.IsText(), c.binary ? 0 : 1) << c.body;
    }
}

TEST(Cy_DataStreamTest, Utf8MarkBetweenBlanksBeforeTheDeclaration)
{
    const std::string body = " \r\n\xEF\xBB\xBF \t<?xml version=\"1.0\"?><Root/>";
    Cy_DataStream stream;
    EXPECT_GT(stream.AppendRawdata(Bytes(body), int(body.size()), 0), 0);
    EXPECT_EQ(stream.dataKind, CY_DSKIND_XML);
    EXPECT_EQ(stream.codePage, 65001u);
    EXPECT_EQ(std::string(stream.GetData(), size_t(stream.GetDataSize())), "<?xml version=\"1.0\"?><Root/>");
}

TEST(Cy_DataStreamTest, NoDataIsRefused)
{
    Cy_DataStream stream;
    const unsigned char byte = 'x';
    EXPECT_EQ(stream.AppendRawdata(nullptr, 4, 0), -1);
    EXPECT_EQ(stream.AppendRawdata(&byte, 0, 0), -1);
    EXPECT_EQ(stream.EndRawdata(), 0);
}

TEST(Cy_DataStreamTest, XmlWaitsForTheLastTagEnd)
{
    Cy_DataStream stream;
    const std::string first = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Root><Da";
    EXPECT_EQ(stream.AppendRawdata(Bytes(first), int(first.size()), 0), 44);
    EXPECT_EQ(std::string(stream.GetData(), size_t(stream.GetDataSize())),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><Root>");
    const std::string second = "taset/></Root>";
    stream.AppendRawdata(Bytes(second), int(second.size()), 1);
    EXPECT_EQ(std::string(stream.GetData(), size_t(stream.GetDataSize())),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><Root><Dataset/></Root>");
    EXPECT_EQ(stream.EndRawdata(), 0);
}

TEST(Cy_DataStreamTest, CsvHeaderNamesTheCodePageAndNeverReachesTheText)
{
    const std::string body = "CSV:utf-8\r\nDataset:d\xC3\xA9\r\nname:STRING\r\n";
    for (size_t size : {body.size(), size_t(1), size_t(5)}) {
        Cy_DataStream stream;
        EXPECT_EQ(Feed(stream, body, size), "Dataset:d\xC3\xA9\r\nname:STRING\r\n") << size;
        EXPECT_EQ(stream.dataKind, CY_DSKIND_CSV);
        EXPECT_EQ(stream.codePage, 65001u);
    }
}

// The header runs to the first LF, named or not, however the body is cut:
// the CR-ended line behind it belongs to the header.
TEST(Cy_DataStreamTest, CsvHeaderRunsToTheFirstLineFeedInEveryCut)
{
    const std::string body = "CSV\rDataset:d\r\nname\r\n";
    for (size_t size : {body.size(), size_t(1), size_t(5), size_t(8)}) {
        Cy_DataStream stream;
        EXPECT_EQ(Feed(stream, body, size), "name\r\n") << size;
    }
}

TEST(Cy_DataStreamTest, CsvHeaderWithoutNameTakesTheLocaleCodePage)
{
    const uint32_t saved = CyGetLocaleCP();
    CySetLocaleCP(1252);
    Cy_DataStream stream;
    const std::string text = Feed(stream, "CSV\r\nDataset:d\xE9\r\n", 3);
    CySetLocaleCP(saved);
    EXPECT_EQ(stream.codePage, 1252u);
    EXPECT_EQ(text, "Dataset:d\xC3\xA9\r\n");
}

TEST(Cy_DataStreamTest, SsvKeepsItsHeaderRecord)
{
    Cy_DataStream stream;
    EXPECT_EQ(Feed(stream, "SSV:utf-8\x1E" "Dataset:a\x1E" "tail", 4), "SSV:utf-8\x1E" "Dataset:a\x1E" "tail");
    EXPECT_EQ(stream.codePage, 65001u);
}

TEST(Cy_DataStreamTest, CutDataAdvancesAndEmpties)
{
    Cy_DataStream stream;
    const std::string body = "CSV:utf-8\nabcdef\n";
    stream.AppendRawdata(Bytes(body), int(body.size()), 0);
    ASSERT_EQ(stream.GetDataSize(), 7);
    EXPECT_EQ(stream.CutData(0), 7);
    EXPECT_EQ(stream.CutData(2), 5);
    EXPECT_EQ(std::string(stream.GetData(), 5), "cdef\n");
    EXPECT_EQ(stream.CutData(5), 0);
    EXPECT_EQ(stream.GetDataSize(), 0);

    stream.AppendRawdata(Bytes(body), int(body.size()), 1);
    EXPECT_EQ(stream.CutData(1000), 0);
    EXPECT_EQ(stream.GetDataSize(), 0);
}

TEST(Cy_DataStreamTest, SmallCutsOverALargeBodyKeepEveryByte)
{
    // Crosses the point where consumed bytes are moved out several times.
    std::string body = "CSV:utf-8\n";
    std::string lines;
    for (int i = 0; i < 40000; ++i)
        lines += std::to_string(i) + "\n";
    body += lines;
    Cy_DataStream stream;
    stream.AppendRawdata(Bytes(body), int(body.size()), 0);
    std::string seen;
    while (stream.GetDataSize() > 0) {
        const int n = std::min(stream.GetDataSize(), 997);
        seen.append(stream.GetData(), size_t(n));
        stream.CutData(n);
    }
    EXPECT_EQ(seen, lines);
}

TEST(Cy_DataStreamTest, BinaryKindsCutTheBinaryBuffer)
{
    Cy_DataStream stream;
    const std::string body("\xFE\x01\x13\x88xyz", 7);
    EXPECT_EQ(stream.AppendRawdata(Bytes(body), 4, 0), 4);
    EXPECT_EQ(stream.AppendRawdata(Bytes(body) + 4, 3, 1), 3);
    EXPECT_EQ(stream.CutData(2), 5);
    EXPECT_EQ(std::string(stream.GetData(), 5), std::string("\x13\x88xyz", 5));
    EXPECT_EQ(stream.receivedTotal, 7);
}

TEST(Cy_DataStreamTest, CompressedBodiesAreDecodedChunkByChunk)
{
    std::string plain = "SSV:utf-8\x1E" "Dataset:ds\x1E_RowType_\x1F" "a:INT\x1E";
    for (int i = 0; i < 2000; ++i)
        plain += "N\x1F" + std::to_string(i) + "\x1E";
    Cy_Buffer input(Bytes(plain), int(plain.size()));
    Cy_Compress codec;
    for (bool gzip : {true, false}) {
        Cy_Buffer packed;
        ASSERT_EQ(gzip ? codec.EncodeGzip(input, packed, 6) : codec.Encode(input, packed, 6), 0);
        ASSERT_EQ(packed.GetAt(0), gzip ? 0x1F : 0xFF);
        const std::string body(reinterpret_cast<const char*>(packed.GetData()), size_t(packed.GetLength()));
        for (size_t size : {size_t(1), size_t(7), body.size()}) {
            Cy_DataStream stream;
            EXPECT_EQ(Feed(stream, body, size), plain) << gzip << " " << size;
            EXPECT_EQ(stream.IsCompress(), 1);
            EXPECT_EQ(stream.dataKind, CY_DSKIND_SSV);
        }
    }
}

// The first chunk asks for the kind even when it is the lone first byte of
// a compression header, held back: before, such a body was recognised only
// at its end, so nothing reached the reader while it arrived.
TEST(Cy_DataStreamTest, ACompressedBodyArrivingByteByByteIsReadAsItArrives)
{
    std::string plain = "SSV:utf-8\x1E" "Dataset:ds\x1E_RowType_\x1F" "a:INT\x1E";
    for (int i = 0; i < 200; ++i)
        plain += "N\x1F" + std::to_string(i) + "\x1E";
    Cy_Buffer input(Bytes(plain), int(plain.size()));
    Cy_Compress codec;
    for (bool gzip : {true, false}) {
        Cy_Buffer packed;
        ASSERT_EQ(gzip ? codec.EncodeGzip(input, packed, 6) : codec.Encode(input, packed, 6), 0);
        Cy_DataStream stream;
        std::string ready;
        for (int i = 0; i < packed.GetLength(); ++i) {
            stream.AppendRawdata(packed.GetData() + i, 1, i == 0 ? 0 : 1);
            ready.append(stream.GetData(), size_t(stream.GetDataSize()));
            stream.CutData(stream.GetDataSize());
        }
        EXPECT_EQ(stream.dataKind, CY_DSKIND_SSV) << gzip;
        EXPECT_FALSE(ready.empty()) << gzip;
        stream.EndRawdata();
        ready.append(stream.GetData(), size_t(stream.GetDataSize()));
        EXPECT_EQ(ready, plain) << gzip;
    }
}

TEST(Cy_DataStreamTest, DecoderErrorAddsNothing)
{
    Cy_DataStream stream;
    const std::string body("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03garbage-not-deflate", 29);
    EXPECT_EQ(stream.AppendRawdata(Bytes(body), int(body.size()), 0), 0);
    EXPECT_EQ(stream.IsCompress(), 1);
    EXPECT_EQ(stream.GetDataSize(), 0);
}

// A compressed body may decode to no more than the process's body limit
// (256 MiB unless set): past it the stream refuses the body, the chunk that
// passed it and every later one, and holds no more than the limit meanwhile.
TEST(Cy_DataStreamTest, ACompressedBodyDecodesToNoMoreThanTheBodyLimit)
{
    EXPECT_EQ(Cy_Compress::GetBodyLimit(), 256u << 20);
    const uint32_t limit = 1u << 20;
    EXPECT_EQ(Cy_Compress::SetBodyLimit(limit), 256u << 20);
    std::string plain = "SSV:utf-8\x1E" "Dataset:ds\x1E_RowType_\x1F" "a:STRING(9)\x1E";
    while (plain.size() < limit + 4096)
        plain += "N\x1F" "aaaaaaaaa\x1E";
    Cy_Compress codec;
    for (bool gzip : {true, false}) {
        Cy_Buffer packed;
        ASSERT_EQ(gzip ? codec.EncodeGzip(Cy_Buffer(Bytes(plain), int(plain.size())), packed, 9)
                       : codec.Encode(Cy_Buffer(Bytes(plain), int(plain.size())), packed, 9),
                  0);
        ASSERT_LT(packed.GetLength(), 16 << 10);
        const std::string body(reinterpret_cast<const char*>(packed.GetData()), size_t(packed.GetLength()));
        for (size_t size : {size_t(512), body.size()}) {
            SCOPED_TRACE(std::to_string(gzip) + " " + std::to_string(size));
            Cy_DataStream stream;
            int refused = 0;
            size_t held = 0;
            for (size_t at = 0; at < body.size(); at += size) {
                const std::string chunk = body.substr(at, size);
                if (stream.AppendRawdata(Bytes(chunk), int(chunk.size()), at == 0 ? 0 : 1) < 0)
                    ++refused;
                held += size_t(stream.GetDataSize());
                EXPECT_LE(held + size_t(stream.rawBuffer.GetLength()), limit);
                stream.CutData(stream.GetDataSize());
            }
            EXPECT_EQ(stream.EndRawdata(), 0);
            EXPECT_EQ(stream.GetRefusal(), CY_DSREFUSED_TOO_LARGE);
            EXPECT_GE(refused, 1);
            if (size < body.size()) {
                EXPECT_GE(held, size_t(limit) / 2);  // read as it came, up to the limit
            }
            // Within the limit the same body reads whole.
            EXPECT_EQ(Cy_Compress::SetBodyLimit(0), limit);
            Cy_DataStream roomy;
            EXPECT_EQ(Feed(roomy, body, size), plain);
            EXPECT_EQ(roomy.GetRefusal(), CY_DSREFUSED_NONE);
            EXPECT_EQ(Cy_Compress::SetBodyLimit(limit), 256u << 20);
        }
    }
    EXPECT_EQ(Cy_Compress::SetBodyLimit(0), limit);
}

TEST(Cy_DataStreamTest, Utf16BodiesAreConvertedThenRecognised)
{
    // A character beyond 16 bits arrives as a surrogate pair that chunks
    // may split.
    const std::u16string xml = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><Root>\uD55C\U0001F600</Root>";
    const std::string xmlUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><Root>\xED\x95\x9C\xF0\x9F\x98\x80</Root>";
    const std::u16string csv = u"CSV:utf-16\r\nDataset:\uD55C\r\n";
    for (bool big : {false, true}) {
        for (bool mark : {true, false}) {
            for (size_t size : {size_t(1), size_t(3), size_t(1000)}) {
                Cy_DataStream stream;
                EXPECT_EQ(Feed(stream, Utf16(xml, big, mark), size), EngineText(xmlUtf8))
                    << big << mark << size;
                EXPECT_EQ(stream.dataKind, CY_DSKIND_XML);
                EXPECT_EQ(stream.codePage, big ? 1201u : 1200u);
            }
        }
        Cy_DataStream stream;
        EXPECT_EQ(Feed(stream, Utf16(csv, big, true), 1), "Dataset:\xED\x95\x9C\r\n");
        EXPECT_EQ(stream.dataKind, CY_DSKIND_CSV);
    }
}

// A chunk handed over in its buffer is shared rather than copied while
// nothing waits in the stream; the stream gives the same data as from
// copied bytes, and never writes into the caller's chunk (blanks and marks
// dropped, rests kept across chunks, decoding, UTF-16).
TEST(Cy_DataStreamTest, ChunksHandedOverInTheirBuffersReadAsCopiedOnesAndStayUntouched)
{
    std::string binary("\xFE\x01\x13\x88", 4);
    for (int i = 0; i < 300; ++i)
        binary += char(i);
    std::string ssv = "SSV:utf-8\x1E" "Dataset:ds\x1E_RowType_\x1F" "a:INT\x1E";
    for (int i = 0; i < 300; ++i)
        ssv += "N\x1F" + std::to_string(i) + "\x1E";
    Cy_Buffer input(Bytes(ssv), int(ssv.size()));
    Cy_Buffer packed;
    Cy_Compress codec;
    ASSERT_EQ(codec.EncodeGzip(input, packed, 6), 0);
    const std::string bodies[] = {
        binary,
        " \r\n\xEF\xBB\xBF <?xml version=\"1.0\"?><Root><a>text</a></Root>",
        ssv,
        "csv:utf-8\r\nDataset:x\r\na,b\r\n1,2\r\n",
        std::string(reinterpret_cast<const char*>(packed.GetData()), size_t(packed.GetLength())),
        Utf16(u"<?xml version=\"1.0\"?><Root>\uD55C</Root>", false, true),
    };
    for (const std::string& body : bodies) {
        for (size_t size : {size_t(1), size_t(7), body.size()}) {
            Cy_DataStream copied, shared;
            const std::string expected = FeedKeepingARest(copied, body, size, false);
            EXPECT_EQ(FeedKeepingARest(shared, body, size, true), expected) << size << " " << body.substr(0, 12);
            EXPECT_EQ(shared.dataKind, copied.dataKind);
            EXPECT_EQ(shared.codePage, copied.codePage);
            EXPECT_EQ(shared.receivedTotal, copied.receivedTotal);
        }
    }
    // A whole binary body, and a whole UTF-8 text body that needs no
    // conversion, are taken as they stand: the ready data are the chunk's
    // own bytes.
    for (const std::string* body : {&binary, &ssv}) {
        const Cy_Buffer whole(Bytes(*body), int(body->size()));
        Cy_DataStream stream;
        EXPECT_EQ(stream.AppendRawdata(whole, 0), int(body->size()));
        EXPECT_EQ(stream.GetData(), reinterpret_cast<const char*>(whole.GetData()));
        EXPECT_EQ(stream.AppendRawdata(Cy_Buffer(), 1), -1);
    }
}
