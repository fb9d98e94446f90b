/*
 * Exercises Cy_Compress, which handles three payload forms: plain bytes, a zlib stream behind the
 * marker FF AD, and gzip members. The helpers on top build payloads and feed them in chunks to
 * DecodeData, with DecodeFinish closing the stream, while other checks hand them whole to Decode.
 * DecodeData answers 1 while it needs more input, 0 where the input so far is complete, and -1 on
 * failure; DecodeInit starts a new stream. Output is compared with the original bytes, with stored
 * fixtures and, where they are installed, with the results of outside tools.
 */
#include "lumbase/io/Cy_Compress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Bytes = std::vector<unsigned char>;

Cy_Buffer Buf(const Bytes& b) { return Cy_Buffer(b.data(), static_cast<int>(b.size())); }
Bytes ToBytes(const Cy_Buffer& b) { return Bytes(b.GetData(), b.GetData() + b.GetLength()); }

Bytes Text(const char* s) { return Bytes(s, s + std::char_traits<char>::length(s)); }

// The standard fixes the output of mt19937, so one seed gives the same bytes on every platform.
// Such bytes hardly compress, which keeps the encoded form about as long as the input.
Bytes Random(size_t n, unsigned seed = 7)
{
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& c : b)
        c = static_cast<unsigned char>(gen());
    return b;
}

// The phrase has 22 characters without its terminator, and the modulus has to match that length.
// The repeats give deflate long matches, so the result shrinks strongly.
Bytes Repetitive(size_t n)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>("form rows and columns "[i % 22]);
    return b;
}

// A file that cannot be opened gives an empty result and no error, so tests check the expected
// text for emptiness first; otherwise two missing files would compare equal.
Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const Bytes& b)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

std::string TempPath(const char* tag)
{
    return testing::TempDir() + "cycompress_" + std::to_string(getpid()) + "_" + tag;
}

// Runs a tool by argument vector with its standard output sent to a file;
// the exit status, or -1 when it could not be started.
int RunTool(const std::vector<std::string>& args, const std::string& stdoutPath)
{
    // The pointers refer to the strings in args, which outlive the call. posix_spawnp takes
    // non-const char pointers, hence the cast, and finds the end of the list by the null pointer.
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    // Waiting also reaps the child. A tool ended by a signal has no exit status and gives -1 as
    // well.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// command is a shell builtin, so the lookup goes through sh. name becomes part of the command text
// and has to be a bare program name.
bool HaveTool(const char* name)
{
    return RunTool({"sh", "-c", std::string("command -v ") + name}, "/dev/null") == 0;
}

// Feeds a payload to DecodeData in the given chunk sizes (the last size
// repeats); returns the concatenated output and every result.
Bytes DecodeInChunks(const Bytes& payload, std::vector<size_t> sizes, std::vector<int>* results)
{
    // Stops at the first result other than 1, so what follows the end of the first gzip member is
    // not fed; DecodeCut is the one that goes on after 0. results is appended to, not cleared.
    Cy_Compress c;
    Bytes all;
    size_t pos = 0, k = 0;
    do {
        // The index stays on the last entry once it gets there: sizes {0, 2, 64} feed 0, 2, 64, 64
        // and so on, and the remaining length caps the final chunk. sizes must not be empty, and
        // its last entry must not be 0, or pos would stand still while the decoder keeps answering
        // 1.
        const size_t n = std::min(sizes[std::min(k++, sizes.size() - 1)], payload.size() - pos);
        Cy_Buffer out;
        results->push_back(c.DecodeData(payload.data() + pos, static_cast<int>(n), out));
        const Bytes got = ToBytes(out);
        all.insert(all.end(), got.begin(), got.end());
        pos += n;
    } while (pos < payload.size() && results->back() == 1);
    return all;
}

// Feeds a payload to DecodeData cut at the given ascending offsets, then
// closes it with DecodeFinish unless a chunk failed; the concatenated output
// and every result, DecodeFinish's last.
struct Streamed {
    Bytes output;
    std::vector<int> results;
};

Streamed DecodeCut(const Bytes& payload, std::vector<size_t> cuts, uint32_t outputLimit = 0)
{
    Cy_Compress c;
    c.SetOutputLimit(outputLimit);
    Streamed s;
    auto take = [&s](const Cy_Buffer& out) {
        const Bytes got = ToBytes(out);
        s.output.insert(s.output.end(), got.begin(), got.end());
    };
    // The end of the payload is the last cut, so n cuts make n + 1 chunks and, with DecodeFinish,
    // n + 2 results if none fails. Cuts must not descend or exceed the payload size, because to -
    // from is unsigned.
    cuts.push_back(payload.size());
    size_t from = 0;
    for (size_t to : cuts) {
        Cy_Buffer out;
        s.results.push_back(c.DecodeData(payload.data() + from, static_cast<int>(to - from), out));
        take(out);
        from = to;
        // A failed chunk ends the run without DecodeFinish, so a failure on arrival shows as a
        // shorter result list.
        if (s.results.back() < 0)
            return s;
    }
    Cy_Buffer out;
    s.results.push_back(c.DecodeFinish(out));
    take(out);
    return s;
}

// Gives 1 to n - 1, since DecodeCut adds n itself. For n = 3 the cuts 1 and 2 make three chunks of
// one byte.
std::vector<size_t> EveryByte(size_t n)
{
    std::vector<size_t> cuts;
    for (size_t i = 1; i < n; ++i)
        cuts.push_back(i);
    return cuts;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::string DataDir()
{
    return std::string(LUM_TEST_DATA_DIR) + "/compress/";
}

Bytes GzipOf(const Bytes& plain)
{
    Cy_Compress c;
    Cy_Buffer out;
    // EXPECT, because ASSERT returns without a value and so does not compile in a function that
    // returns one. Level -1 is zlib's default.
    EXPECT_EQ(c.EncodeGzip(Buf(plain), out, -1), 0);
    return ToBytes(out);
}

Bytes MarkedOf(const Bytes& plain)
{
    Cy_Compress c;
    Cy_Buffer out;
    EXPECT_EQ(c.Encode(Buf(plain), out, -1), 0);
    return ToBytes(out);
}

// A gzip member of plain with FEXTRA, FNAME, FCOMMENT and FHCRC set.
Bytes GzipWithAllFields(const Bytes& plain, bool breakHeaderCrc = false)
{
    const Bytes member = GzipOf(plain);
    // The flag byte 0x1E is 0x02 header CRC + 0x04 extra field + 0x08 name + 0x10 comment. The
    // fields have to follow in the order extra, name, comment, CRC.
    Bytes m = {0x1F, 0x8B, 0x08, 0x1E, 1, 2, 3, 4, 0x00, 0x03};
    const Bytes extra = {3, 0, 'a', 'b', 'c'};
    m.insert(m.end(), extra.begin(), extra.end());
    for (const char* s : {"name.txt", "a comment"})
        m.insert(m.end(), s, s + std::char_traits<char>::length(s) + 1);
    // The header CRC is the low half of the CRC-32 over all header bytes before it, stored low
    // byte first, so it is computed after the last field is in place. Flipping bit 0 changes the
    // stored half.
    uint32_t crc = Cy_Compress::get_crc32(0, m.data(), static_cast<uint32_t>(m.size()));
    if (breakHeaderCrc)
        crc ^= 1;
    m.push_back(static_cast<unsigned char>(crc));
    m.push_back(static_cast<unsigned char>(crc >> 8));
    // Skips the plain 10-byte header of member; its deflate data and trailer can stay as they are,
    // because the trailer covers the uncompressed bytes and not the header.
    m.insert(m.end(), member.begin() + 10, member.end());
    return m;
}

} // namespace

TEST(CyCompress, HeadSizeReadsOnlyWhatIsThere)
{
    // The form is told by the first two bytes in order: AD FF gives 0, and 1F 8B gives the 10
    // bytes of the fixed gzip header although just three are there and the method byte is 0.
    struct Case {
        Bytes bytes;
        int expected;
    } cases[] = {
        {{0x1F, 0x8B, 0x00}, 10}, {{0xFF, 0xAD}, 2}, {{0xAD, 0xFF}, 0}, {{0x1F}, 0}, {{0xFF}, 0}, {{}, 0},
    };
    for (const auto& c : cases) {
        // Exactly sized heap copies, so that a read past the end is caught.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[c.bytes.size() + (c.bytes.empty() ? 1 : 0)]);
        std::copy(c.bytes.begin(), c.bytes.end(), exact.get());
        EXPECT_EQ(Cy_Compress::GetCompHeadSize(exact.get(), static_cast<int>(c.bytes.size())), c.expected);
    }
    EXPECT_EQ(Cy_Compress::GetCompHeadSize(nullptr, 2), 0);
    EXPECT_EQ(Cy_Compress::GetCompHeadSize(Cy_Buffer()), 0);
}

TEST(CyCompress, EmptyInputEncodesToMarkedEmptyStream)
{
    Cy_Compress c;
    Cy_Buffer out;
    ASSERT_EQ(c.Encode(Cy_Buffer(), out, -1), 0);
    // Marker FF AD, zlib header 78 9C, an empty final deflate block 03 00, and the Adler-32 of no
    // data, which is 1, high byte first.
    EXPECT_EQ(ToBytes(out), (Bytes{0xFF, 0xAD, 0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));
    Cy_Buffer back = Buf({1, 2, 3});
    EXPECT_EQ(c.Decode(out, back), 0);
    EXPECT_EQ(back.GetLength(), 0);

    ASSERT_EQ(c.EncodeGzip(Cy_Buffer(), out, -1), 0);
    EXPECT_EQ(c.Decode(out, back), 0);
    EXPECT_EQ(back.GetLength(), 0);
}

TEST(CyCompress, PassThroughSharesOrRewraps)
{
    Cy_Compress c;
    const Bytes plain = Repetitive(5000);
    const Cy_Buffer gz = Buf(GzipOf(plain));
    const Cy_Buffer marked = Buf(MarkedOf(plain));
    const Cy_Buffer raw = Buf(plain);
    Cy_Buffer out;

    // Equal data pointers prove that the input buffer was shared and not copied. Encode lets both
    // compressed forms through, EncodeCache the marked one, EncodeGzip the gzip one, and Decode
    // plain bytes.
    ASSERT_EQ(c.Encode(gz, out, -1), 0);
    EXPECT_EQ(out.GetData(), gz.GetData());
    ASSERT_EQ(c.Encode(marked, out, -1), 0);
    EXPECT_EQ(out.GetData(), marked.GetData());
    ASSERT_EQ(c.EncodeCache(marked, out, -1), 0);
    EXPECT_EQ(out.GetData(), marked.GetData());
    ASSERT_EQ(c.EncodeGzip(gz, out, -1), 0);
    EXPECT_EQ(out.GetData(), gz.GetData());
    ASSERT_EQ(c.Decode(raw, out), 0);
    EXPECT_EQ(out.GetData(), raw.GetData());

    // A gzip member for the cache and a marked stream for gzip are wrapped
    // once more; one decode gives back the inner payload.
    ASSERT_EQ(c.EncodeCache(gz, out, -1), 0);
    EXPECT_EQ(Cy_Compress::GetCompHeadSize(out), 2);
    Cy_Buffer inner;
    ASSERT_EQ(c.Decode(out, inner), 0);
    EXPECT_EQ(ToBytes(inner), ToBytes(gz));

    ASSERT_EQ(c.EncodeGzip(marked, out, -1), 0);
    EXPECT_EQ(Cy_Compress::GetCompHeadSize(out), 10);
    ASSERT_EQ(c.Decode(out, inner), 0);
    EXPECT_EQ(ToBytes(inner), ToBytes(marked));
}

TEST(CyCompress, RoundTripsAcrossSlicesAndLevels)
{
    for (const Bytes& plain : {Bytes{'x'}, Random(20000), Repetitive(100000)}) {
        for (int level : {-1, 0, 9}) {
            for (bool gzip : {false, true}) {
                Cy_Compress c;
                Cy_Buffer packed, back;
                ASSERT_EQ(gzip ? c.EncodeGzip(Buf(plain), packed, level) : c.Encode(Buf(plain), packed, level), 0);
                ASSERT_EQ(c.Decode(packed, back), 0) << plain.size() << " level " << level;
                EXPECT_EQ(ToBytes(back), plain);
                // One incremental chunk bigger than a slice decodes whole.
                std::vector<int> results;
                // Adding size_t(0) turns the int length into size_t, as the braces allow no
                // narrowing. The single result 0 means that one call drained the whole input.
                EXPECT_EQ(DecodeInChunks(ToBytes(packed), {packed.GetLength() + size_t(0)}, &results), plain);
                EXPECT_EQ(results, std::vector<int>{0});
            }
        }
    }
}

TEST(CyCompress, GzipOutputPassesTheGzipTool)
{
    if (!HaveTool("gzip"))
        GTEST_SKIP() << "gzip not installed";
    const Bytes plain = Random(30000, 11);
    const std::string gzPath = TempPath("out.gz"), outPath = TempPath("out.bin");
    WriteFile(gzPath, GzipOf(plain));
    EXPECT_EQ(RunTool({"gzip", "-t", gzPath}, outPath), 0);
    ASSERT_EQ(RunTool({"gzip", "-dc", gzPath}, outPath), 0);
    EXPECT_EQ(ReadFile(outPath), plain);
    std::remove(gzPath.c_str());
    std::remove(outPath.c_str());
}

TEST(CyCompress, MarkedStreamIsAZlibStreamAfterTheMarker)
{
    if (!HaveTool("python3"))
        GTEST_SKIP() << "python3 not installed";
    const Bytes plain = Repetitive(20000);
    Bytes marked = MarkedOf(plain);
    ASSERT_GE(marked.size(), 2u);
    EXPECT_EQ(marked[0], 0xFF);
    EXPECT_EQ(marked[1], 0xAD);
    const std::string inPath = TempPath("z.bin"), outPath = TempPath("z.out");
    // What follows the two marker bytes must stand alone: zlib.decompress demands a complete
    // stream with a valid header and Adler-32.
    WriteFile(inPath, Bytes(marked.begin() + 2, marked.end()));
    ASSERT_EQ(RunTool({"python3", "-c",
                       "import sys,zlib; sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1],'rb').read()))",
                       inPath},
                      outPath),
              0);
    EXPECT_EQ(ReadFile(outPath), plain);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
}

TEST(CyCompress, DecodesMembersWrittenByOtherTools)
{
    const std::string dir = DataDir();
    const Bytes expected = ReadFile(dir + "fixture.txt");
    ASSERT_FALSE(expected.empty());
    for (const char* name : {"gzip_name.gz", "gzip_noname.gz", "python.gz"}) {
        const Bytes member = ReadFile(dir + name);
        Cy_Compress c;
        Cy_Buffer out;
        EXPECT_EQ(c.Decode(Buf(member), out), 0) << name;
        EXPECT_EQ(ToBytes(out), expected) << name;
        std::vector<int> results;
        EXPECT_EQ(DecodeInChunks(member, {1}, &results), expected) << name;
        EXPECT_EQ(results.back(), 0) << name;
    }
}

TEST(CyCompress, GzipOptionalHeaderFieldsAreParsed)
{
    const Bytes plain = Text("header fields: extra, name, comment and header CRC");
    const Bytes member = GzipWithAllFields(plain);
    Cy_Compress c;
    Cy_Buffer out;
    ASSERT_EQ(c.Decode(Buf(member), out), 0);
    EXPECT_EQ(ToBytes(out), plain);
    // Chunks of 12 end the first call right behind the length of the extra field, chunks of 3 cut
    // inside several fields, and chunks of 1 cut everywhere.
    for (size_t chunk : {size_t(1), size_t(3), size_t(12)}) {
        std::vector<int> results;
        EXPECT_EQ(DecodeInChunks(member, {chunk}, &results), plain) << chunk;
        EXPECT_EQ(results.back(), 0) << chunk;
    }

    // Three header faults make the whole decode fail: a wrong header CRC, a reserved flag bit in
    // byte 3, and a method other than 8 (deflate) in byte 2.
    EXPECT_EQ(c.Decode(Buf(GzipWithAllFields(plain, true)), out), -1);
    Bytes reserved = GzipOf(plain);
    reserved[3] = 0x20;
    EXPECT_EQ(c.Decode(Buf(reserved), out), -1);
    Bytes notDeflate = GzipOf(plain);
    notDeflate[2] = 0x07;
    EXPECT_EQ(c.Decode(Buf(notDeflate), out), -1);
}

TEST(CyCompress, DamagedOrShortGzipMembersFail)
{
    const Bytes plain = Repetitive(3000);
    const Bytes good = GzipOf(plain);
    const size_t n = good.size();
    // The trailer is 8 bytes, CRC-32 then length, both low byte first. So n - 8 hits the CRC and n
    // - 1 the top byte of the length, while the deflate data stays intact.
    struct Case {
        const char* what;
        Bytes member;
    } cases[] = {
        {"crc", [&] { Bytes b = good; b[n - 8] ^= 0x01; return b; }()},
        {"length", [&] { Bytes b = good; b[n - 1] ^= 0x80; return b; }()},
        {"half trailer", Bytes(good.begin(), good.end() - 4)},
        {"no trailer", Bytes(good.begin(), good.end() - 8)},
        {"header only", Bytes(good.begin(), good.begin() + 10)},
    };
    for (const auto& k : cases) {
        Cy_Compress c;
        Cy_Buffer out;
        EXPECT_EQ(c.Decode(Buf(k.member), out), -1) << k.what;
        std::vector<int> results;
        DecodeInChunks(k.member, {7}, &results);
        // Not 0 rather than -1: a member that is merely short leaves the decoder waiting with 1,
        // since DecodeInChunks does not close the stream.
        EXPECT_NE(results.back(), 0) << k.what;
    }

    // Cut inside the deflate data: the decoded prefix stays in the output.
    const Bytes cut(good.begin(), good.begin() + 40);
    Cy_Compress c;
    Cy_Buffer out;
    EXPECT_EQ(c.Decode(Buf(cut), out), -1);
    ASSERT_GT(out.GetLength(), 0);
    EXPECT_EQ(ToBytes(out), Bytes(plain.begin(), plain.begin() + out.GetLength()));
    // The marker alone promises a zlib stream that does not follow. The prefix from the decode
    // before must be gone from out.
    EXPECT_EQ(c.Decode(Buf({0xFF, 0xAD}), out), -1);
    EXPECT_EQ(out.GetLength(), 0);
}

TEST(CyCompress, ByteAtATimeMatchesOneShot)
{
    const Bytes plain = Repetitive(20000);
    for (const Bytes& payload : {MarkedOf(plain), GzipOf(plain), GzipWithAllFields(plain)}) {
        Cy_Compress one;
        Cy_Buffer whole;
        ASSERT_EQ(one.Decode(Buf(payload), whole), 0);
        std::vector<int> results;
        EXPECT_EQ(DecodeInChunks(payload, {1}, &results), ToBytes(whole));
        ASSERT_EQ(results.size(), payload.size());
        EXPECT_EQ(results.back(), 0);
        EXPECT_EQ(std::count(results.begin(), results.end(), 1), std::ptrdiff_t(payload.size() - 1));
    }
}

TEST(CyCompress, TrailerInAChunkOfItsOwnIsChecked)
{
    const Bytes plain = Random(5000, 3);
    Bytes member = GzipOf(plain);
    std::vector<int> results;
    // The first chunk holds all the deflate data but must not answer 0: the member is complete
    // after its CRC and length have been compared.
    EXPECT_EQ(DecodeInChunks(member, {member.size() - 8, 8}, &results), plain);
    EXPECT_EQ(results, (std::vector<int>{1, 0}));

    member[member.size() - 3] ^= 0x10; // length field
    results.clear();
    DecodeInChunks(member, {member.size() - 8, 8}, &results);
    EXPECT_EQ(results, (std::vector<int>{1, -1}));
}

TEST(CyCompress, TinyFirstChunksDoNotFixTheForm)
{
    const Bytes plain = Repetitive(1000);
    for (const Bytes& payload : {MarkedOf(plain), GzipOf(plain)}) {
        // One byte, FF or 1F, is not enough to tell a form, and an empty chunk tells nothing; both
        // must answer 1 and lose nothing.
        for (size_t first : {size_t(0), size_t(1)}) {
            std::vector<int> results;
            EXPECT_EQ(DecodeInChunks(payload, {first, 2, 64}, &results), plain) << first;
            EXPECT_EQ(results.front(), 1);
            EXPECT_EQ(results.back(), 0);
        }
    }

    // A one-byte plain payload: held back until the caller closes the stream.
    Cy_Compress c;
    Cy_Buffer out;
    const unsigned char one = 'Q';
    EXPECT_EQ(c.DecodeData(&one, 1, out), 1);
    EXPECT_EQ(out.GetLength(), 0);
    EXPECT_EQ(c.DecodeFinish(out), 0);
    EXPECT_EQ(ToBytes(out), Bytes{'Q'});

    // Plain chunks after the form is known are copied as they come.
    c.DecodeInit();
    EXPECT_EQ(c.DecodeData(&one, 1, out), 1);
    const unsigned char more[] = {'R', 'S'};
    // The form is now fixed as plain, and the held Q comes out ahead of the new bytes. Plain data
    // has no end of its own, so the answer is 0 and further chunks are still accepted.
    EXPECT_EQ(c.DecodeData(more, 2, out), 0);
    EXPECT_EQ(ToBytes(out), (Bytes{'Q', 'R', 'S'}));
    EXPECT_EQ(c.DecodeData(more, 1, out), 0);
    EXPECT_EQ(ToBytes(out), Bytes{'R'});
}

TEST(CyCompress, StreamLifecycle)
{
    const Bytes marked = MarkedOf(Repetitive(500));
    Cy_Compress c;
    Cy_Buffer out;
    ASSERT_EQ(c.DecodeData(marked.data(), static_cast<int>(marked.size()), out), 0);
    EXPECT_EQ(c.DecodeData(marked.data(), 1, out), -1); // after the end
    EXPECT_EQ(c.DecodeInit(), 1);
    EXPECT_EQ(c.DecodeData(marked.data(), 20, out), 1);
    EXPECT_EQ(c.DecodeFinish(out), -1); // ended early
    EXPECT_EQ(c.DecodeInit(), 1);
    EXPECT_EQ(c.DecodeData(marked.data(), static_cast<int>(marked.size()), out), 0);
    EXPECT_EQ(c.DecodeFinish(out), 0);
    Bytes corrupt = marked;
    // The zlib header read as a 16-bit number must be a multiple of 31: 0x789C is 31 * 996, but
    // 0x7A9C leaves 16. Index 2 is the first byte behind the marker.
    corrupt[2] = 0x7A; // zlib header check fails
    c.DecodeInit();
    EXPECT_EQ(c.DecodeData(corrupt.data(), static_cast<int>(corrupt.size()), out), -1);
}

TEST(CyCompress, OutputLimitStopsInflation)
{
    const Bytes plain(200000, 0);
    for (const Bytes& payload : {MarkedOf(plain), GzipOf(plain)}) {
        Cy_Compress c;
        Cy_Buffer out;
        c.SetOutputLimit(200000);
        EXPECT_EQ(c.Decode(Buf(payload), out), 0);
        // One byte below the true size has to fail, and out may hold what was decoded up to the
        // limit but no more.
        c.SetOutputLimit(199999);
        EXPECT_EQ(c.Decode(Buf(payload), out), -1);
        EXPECT_LE(out.GetLength(), 199999);

        c.DecodeInit();
        c.SetOutputLimit(10000);
        int rc = 1;
        for (size_t pos = 0; pos < payload.size() && rc == 1; pos += 16)
            rc = c.DecodeData(payload.data() + pos, static_cast<int>(std::min<size_t>(16, payload.size() - pos)), out);
        EXPECT_EQ(rc, -1);
        c.SetOutputLimit(0);
        EXPECT_EQ(c.GetOutputLimit(), Cy_Compress::kDefaultOutputLimit);
    }
}

TEST(CyCompress, OneShotZlibHelpers)
{
    const Bytes plain = Repetitive(4000);
    Bytes packed(8000);
    // The length is passed both ways: capacity of the target going in, bytes written coming out.
    // That is why backLen is set again before each later call.
    uint32_t packedLen = static_cast<uint32_t>(packed.size());
    ASSERT_EQ(Cy_Compress::compress(packed.data(), &packedLen, plain.data(), static_cast<uint32_t>(plain.size())), 0);
    Bytes back(plain.size());
    uint32_t backLen = static_cast<uint32_t>(back.size());
    ASSERT_EQ(Cy_Compress::uncompress(back.data(), &backLen, packed.data(), packedLen), 0);
    EXPECT_EQ(back, plain);
    backLen = 10;
    // -5 is zlib's Z_BUF_ERROR, a target too small; -3 below is Z_DATA_ERROR, from the byte
    // damaged in the middle.
    EXPECT_EQ(Cy_Compress::uncompress(back.data(), &backLen, packed.data(), packedLen), -5);
    packed[packedLen / 2] ^= 0xFF;
    backLen = static_cast<uint32_t>(back.size());
    EXPECT_EQ(Cy_Compress::uncompress(back.data(), &backLen, packed.data(), packedLen), -3);
    EXPECT_EQ(Cy_Compress::get_crc32(0, reinterpret_cast<const unsigned char*>("123456789"), 9), 0xCBF43926u);
}

// member_1.gz, member_2.gz (empty) and member_3.gz (with a file name) are
// gzip's own output; members.txt is what gzip -dc makes of them in a row.
TEST(CyCompress, GzipMembersDecodeOneAfterAnother)
{
    const std::string dir = DataDir();
    const Bytes expected = ReadFile(dir + "members.txt");
    ASSERT_FALSE(expected.empty());
    Bytes body;
    std::vector<size_t> memberEnds;
    for (const char* name : {"member_1.gz", "member_2.gz", "member_3.gz"}) {
        const Bytes member = ReadFile(dir + name);
        ASSERT_FALSE(member.empty()) << name;
        body.insert(body.end(), member.begin(), member.end());
        memberEnds.push_back(body.size());
    }

    Cy_Compress c;
    Cy_Buffer out;
    EXPECT_EQ(c.Decode(Buf(body), out), 0);
    EXPECT_EQ(ToBytes(out), expected);
    EXPECT_EQ(c.DecodeData(body.data(), 10, out), -1); // a whole decode takes nothing more

    // Byte at a time, the stream answers 0 exactly where a member's trailer
    // is complete, and 1 everywhere else.
    const Streamed bytewise = DecodeCut(body, EveryByte(body.size()));
    EXPECT_EQ(bytewise.output, expected);
    ASSERT_EQ(bytewise.results.size(), body.size() + 1);
    std::vector<size_t> zeros;
    for (size_t i = 0; i < body.size(); ++i) {
        EXPECT_GE(bytewise.results[i], 0) << i;
        if (bytewise.results[i] == 0)
            zeros.push_back(i + 1);
    }
    EXPECT_EQ(zeros, memberEnds);
    EXPECT_EQ(bytewise.results.back(), 0);

    // Chunk boundaries on, just before and just after the ends of members.
    const size_t end1 = memberEnds[0], end2 = memberEnds[1];
    // Traced for {end1 - 1, end2 + 1}: the first chunk lacks one trailer byte and answers 1; the
    // second completes members one and two but starts the third, so 1 again; the last completes it
    // with 0, and DecodeFinish adds 0. A chunk that ends exactly on a member's end answers 0.
    struct Case {
        std::vector<size_t> cuts;
        std::vector<int> results; // DecodeFinish's last
    } cases[] = {
        {{end1, end2}, {0, 0, 0, 0}},
        {{end1 - 1, end2 + 1}, {1, 1, 0, 0}},
        {{end1 + 1, end2 - 1}, {1, 1, 0, 0}},
        {{end2}, {0, 0, 0}},
    };
    for (const auto& k : cases) {
        const Streamed s = DecodeCut(body, k.cuts);
        EXPECT_EQ(s.output, expected) << k.cuts.front();
        EXPECT_EQ(s.results, k.results) << k.cuts.front();
    }

    // The output limit counts all members together: each member alone is
    // under the lower limit, the body is not.
    for (uint32_t limit : {uint32_t(expected.size()), uint32_t(expected.size() - 1)}) {
        const int want = limit == expected.size() ? 0 : -1;
        c.SetOutputLimit(limit);
        EXPECT_EQ(c.Decode(Buf(body), out), want) << limit;
        EXPECT_EQ(DecodeCut(body, EveryByte(body.size()), limit).results.back(), want) << limit;
        EXPECT_EQ(DecodeCut(body, {end1, end2}, limit).results.back(), want) << limit;
    }

    // A closed stream takes no further member.
    c.SetOutputLimit(0);
    c.DecodeInit();
    EXPECT_EQ(c.DecodeData(body.data(), static_cast<int>(end1), out), 0);
    EXPECT_EQ(c.DecodeFinish(out), 0);
    EXPECT_EQ(c.DecodeData(body.data(), static_cast<int>(end1), out), -1);
}

// Anything after a zlib stream, or after the last gzip member, that is not
// a complete member fails: one shot, in one chunk, in a chunk of its own
// and byte by byte. What the stream decoded before it stays in the output.
TEST(CyCompress, BytesAfterTheEndFail)
{
    const std::string dir = DataDir();
    const Bytes member1 = ReadFile(dir + "member_1.gz");
    const Bytes member3 = ReadFile(dir + "member_3.gz");
    const Bytes pythonZlib = ReadFile(dir + "python.zlib");
    ASSERT_FALSE(member1.empty());
    ASSERT_FALSE(member3.empty());
    ASSERT_FALSE(pythonZlib.empty());
    struct Body {
        const char* what;
        Bytes payload;
        Bytes text;
    } bodies[] = {
        {"gzip members", Concat({member1, ReadFile(dir + "member_2.gz"), member3}), ReadFile(dir + "members.txt")},
        {"marked zlib", Concat({{0xFF, 0xAD}, pythonZlib}), ReadFile(dir + "fixture.txt")},
    };
    Bytes badCrc = member3;
    badCrc[badCrc.size() - 8] ^= 0x01;
    // Some suffixes are wrong on sight, such as the letter or the zeros. Others, such as half a
    // magic or a header alone, are good beginnings after a gzip member and fail because they stay
    // unfinished. A further zlib stream is refused too, even after a zlib stream.
    struct Suffix {
        const char* what;
        Bytes bytes;
    } suffixes[] = {
        {"letter", Text("x")},
        {"zero padding", Bytes(4, 0)},
        {"half a magic", {0x1F}},
        {"magic only", {0x1F, 0x8B}},
        {"not deflate", {0x1F, 0x8B, 0x07}},
        {"reserved flag", {0x1F, 0x8B, 0x08, 0x20}},
        {"header only", Bytes(member1.begin(), member1.begin() + 10)},
        {"member without trailer", Bytes(member1.begin(), member1.end() - 8)},
        {"member with a bad CRC", badCrc},
        {"zlib stream", pythonZlib},
    };
    // A prefix is enough, because a suffix that is a damaged member can release text of its own
    // before it fails.
    auto startsWith = [](const Bytes& b, const Bytes& prefix) {
        return b.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), b.begin());
    };

    for (const auto& body : bodies) {
        ASSERT_FALSE(body.text.empty()) << body.what;
        Cy_Compress c;
        Cy_Buffer out;
        ASSERT_EQ(c.Decode(Buf(body.payload), out), 0) << body.what;
        EXPECT_EQ(ToBytes(out), body.text) << body.what;
        EXPECT_EQ(DecodeCut(body.payload, EveryByte(body.payload.size())).output, body.text) << body.what;

        for (const auto& suffix : suffixes) {
            const Bytes payload = Concat({body.payload, suffix.bytes});
            const std::string where = std::string(body.what) + " + " + suffix.what;
            EXPECT_EQ(c.Decode(Buf(payload), out), -1) << where;
            EXPECT_TRUE(startsWith(ToBytes(out), body.text)) << where;

            const Streamed whole = DecodeCut(payload, {});
            EXPECT_EQ(whole.results.back(), -1) << where;
            EXPECT_TRUE(startsWith(whole.output, body.text)) << where;

            // Cut at the end of the body: the first chunk is complete by itself and answers 0, and
            // the suffix then fails on arrival or at DecodeFinish. The output must not depend on
            // whether the cut was made.
            const Streamed later = DecodeCut(payload, {body.payload.size()});
            EXPECT_EQ(later.results.front(), 0) << where;
            EXPECT_EQ(later.results.back(), -1) << where;
            EXPECT_EQ(later.output, whole.output) << where;

            const Streamed bytewise = DecodeCut(payload, EveryByte(payload.size()));
            EXPECT_EQ(bytewise.results.back(), -1) << where;
            EXPECT_TRUE(startsWith(bytewise.output, body.text)) << where;
        }
    }

    // A byte that cannot begin a member fails as it arrives, not only when
    // the stream is closed.
    for (const auto& body : bodies) {
        const Streamed s = DecodeCut(Concat({body.payload, Text("x")}), {body.payload.size()});
        // Two results mean that DecodeData itself refused the byte; a refusal in DecodeFinish
        // would give three.
        EXPECT_EQ(s.results, (std::vector<int>{0, -1})) << body.what;
    }
}
