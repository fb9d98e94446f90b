// The compressed forms decoded whole and by chunks, against payloads zlib
// itself made.
#include "lumv8base/io/Cy_Compress.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace lumrt {
namespace {

// Decodes payloads that zlib packed during the test and compares them with the text they came
// from. The input text is generated by a fixed rule, so its size can be chosen and every run sees
// the same bytes. Payloads come as gzip, as a zlib stream behind a two-byte mark, or as plain
// bytes, and go to the codec either in one call or in small chunks. Damaged and cut payloads are
// made by editing good ones.
std::string Text(size_t size)
{
    std::string text;
    for (size_t i = 0; text.size() < size; ++i)
        text += "line " + std::to_string(i * 7919 % 1000) + "\n";
    text.resize(size);
    return text;
}

// A gzip member (with a name, comment and extra field when asked) or a
// marked zlib stream of text.
std::string Pack(const std::string& text, bool gzip, bool fields = false)
{
    z_stream z{};
    // For zlib, 31 means a 15-bit window plus 16 to ask for the gzip wrapper, while 15 alone gives
    // the zlib one.
    EXPECT_EQ(Z_OK, deflateInit2(&z, 6, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY));
    gz_header header{};
    char name[] = "a.txt";
    char comment[] = "note";
    unsigned char extra[] = {1, 2, 3};
    if (gzip && fields) {
        header.name = reinterpret_cast<Bytef*>(name);
        header.comment = reinterpret_cast<Bytef*>(comment);
        header.extra = extra;
        header.extra_len = 3;
        header.hcrc = 1;
        // This has to come before the first deflate call. zlib keeps only the pointer, so the
        // header and its arrays must live until the stream is written.
        EXPECT_EQ(Z_OK, deflateSetHeader(&z, &header));
    }
    std::string out(deflateBound(&z, text.size()) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // One call finishes the stream only if the whole output fits, hence the buffer sized by
    // deflateBound with room to spare.
    EXPECT_EQ(Z_STREAM_END, deflate(&z, Z_FINISH));
    out.resize(z.total_out);
    deflateEnd(&z);
    return gzip ? out : std::string("\xFF\xAD") + out;
}

Cy_Buffer Of(const std::string& bytes)
{
    return Cy_Buffer(bytes.data(), static_cast<int32_t>(bytes.size()));
}

std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), static_cast<size_t>(buffer.GetLength()));
}

TEST(CyCompress, WholePayloadsOfEveryForm)
{
    const std::string text = Text(100000);
    std::string gzip = Pack(text, true);
    std::string badCrc = gzip;
    // A gzip member ends with a four-byte CRC and a four-byte length, lowest byte first. Size
    // minus 8 is therefore the first CRC byte, and the last byte is the top one of the length.
    badCrc[badCrc.size() - 8] ^= 1;
    std::string badLength = gzip;
    badLength[badLength.size() - 1] ^= 1;
    // A trailer that is absent is accepted, but one that disagrees fails, and even then the
    // decoded text is handed out. Callers have to look at the result, not at whether there is
    // output.
    struct Row {
        const char* what;
        std::string payload;
        int result;
        std::string decoded;
    } rows[] = {
        {"marked", Pack(text, false), 0, text},
        {"gzip", gzip, 0, text},
        {"gzip with header fields", Pack(text, true, true), 0, text},
        {"gzip without its trailer", gzip.substr(0, gzip.size() - 8), 0, text},
        {"empty marked", Pack("", false), 0, ""},
        {"plain", "hello", 0, "hello"},
        {"plain empty", "", 0, ""},
        {"crc differs", badCrc, -1, text},
        {"length differs", badLength, -1, text},
        {"mark and garbage", "\xFF\xAD garbage", -1, ""},
        {"mark alone", "\xFF\xAD", -1, ""},
        {"gzip header cut", gzip.substr(0, 6), -1, ""},
    };
    Cy_Compress codec;
    for (const Row& row : rows) {
        // Starting with old content shows that rows expecting nothing really empty the output.
        Cy_Buffer out(Of("stale"));
        EXPECT_EQ(row.result, codec.Decode(Of(row.payload), out)) << row.what;
        EXPECT_TRUE(Bytes(out) == row.decoded) << row.what;
    }
    // Plain bytes are shared, not copied.
    Cy_Buffer plain(Of("hello"));
    Cy_Buffer out;
    ASSERT_EQ(0, codec.Decode(plain, out));
    EXPECT_EQ(plain.GetHeap(), out.GetHeap());

    // Truncated data keeps what was decoded and fails.
    std::string cut = gzip.substr(0, gzip.size() / 2);
    EXPECT_EQ(-1, codec.Decode(Of(cut), out));
    EXPECT_GT(out.GetLength(), 0);
    EXPECT_EQ(text.substr(0, static_cast<size_t>(out.GetLength())), Bytes(out));
}

TEST(CyCompress, OutputStopsAtTheLimit)
{
    // Four megabytes of zeros pack into less than 10000 bytes, so the size of a payload says
    // little about its output. The limit is inclusive: exactly 4 * 1024 * 1024 still succeeds.
    const std::string zeros(4 * 1024 * 1024, '\0');
    std::string bomb = Pack(zeros, true);
    ASSERT_LT(bomb.size(), 10000u);
    Cy_Compress codec;
    Cy_Buffer out;
    EXPECT_EQ(-1, codec.Decode(Of(bomb), out, 1000000));
    EXPECT_LE(out.GetLength(), 1000000);
    EXPECT_EQ(0, codec.Decode(Of(bomb), out, 4 * 1024 * 1024));
    EXPECT_EQ(4 * 1024 * 1024, out.GetLength());

    codec.DecodeInit();
    EXPECT_EQ(-1, codec.DecodeData(reinterpret_cast<const uint8_t*>(bomb.data()),
                                   static_cast<int32_t>(bomb.size()), out, 1000000));
}

TEST(CyCompress, ChunkByChunk)
{
    const std::string text = Text(50000);
    for (bool gzip : {true, false}) {
        std::string payload = Pack(text, gzip, gzip);
        Cy_Compress codec;
        std::string decoded;
        int result = 1;
        size_t at = 0;
        // The gzip header with its extra field, name, comment and checksum takes 28 bytes, so the
        // first chunk of 64 contains all of it and some data. Later chunks of 7 bytes cut the
        // stream at arbitrary places.
        size_t first = 64;
        while (at < payload.size()) {
            size_t size = at == 0 ? first : std::min<size_t>(7, payload.size() - at);
            Cy_Buffer out;
            // A gzip trailer may arrive after the deflate data ended: such
            // chunks produce nothing.
            bool ended = result == 0;
            // A result of 0 means that the data has ended, and a positive one that more is
            // expected. The previous answer is saved first because this call overwrites it.
            result = codec.DecodeData(reinterpret_cast<const uint8_t*>(payload.data() + at),
                                      static_cast<int32_t>(size), out);
            ASSERT_GE(result, 0) << at;
            if (ended) {
                EXPECT_EQ(0, result);
                EXPECT_EQ(0, out.GetLength());
                // Only gzip can get here: its trailer is 8 bytes long, and a zlib stream does not
                // report its end until its own checksum has been read.
                EXPECT_TRUE(gzip);
                EXPECT_LE(payload.size() - at, 8u);
            }
            decoded += Bytes(out);
            at += size;
        }
        EXPECT_EQ(0, result) << gzip;
        EXPECT_TRUE(decoded == text) << gzip;
    }

    // Plain chunks are copies; a failed decode stays failed until DecodeInit.
    Cy_Compress codec;
    Cy_Buffer out;
    EXPECT_EQ(0, codec.DecodeData(reinterpret_cast<const uint8_t*>("abc"), 3, out));
    EXPECT_EQ("abc", Bytes(out));
    // The first chunk settled the form as plain, so bytes that would open a gzip member are now
    // passed through as they are.
    EXPECT_EQ(0, codec.DecodeData(reinterpret_cast<const uint8_t*>("\x1F\x8B"), 2, out));
    EXPECT_EQ("\x1F\x8B", Bytes(out));
    codec.DecodeInit();
    std::string broken = "\xFF\xAD\x78\x9C garbage";
    EXPECT_EQ(-1, codec.DecodeData(reinterpret_cast<const uint8_t*>(broken.data()),
                                   static_cast<int32_t>(broken.size()), out));
    // On a fresh codec this byte would count as plain data. It fails here because the earlier
    // error is remembered until the next DecodeInit.
    EXPECT_EQ(-1, codec.DecodeData(reinterpret_cast<const uint8_t*>("x"), 1, out));
    codec.DecodeInit();
    std::string marked = Pack("again", false);
    EXPECT_EQ(0, codec.DecodeData(reinterpret_cast<const uint8_t*>(marked.data()),
                                  static_cast<int32_t>(marked.size()), out));
    EXPECT_EQ("again", Bytes(out));
}

}  // namespace
}  // namespace lumrt
