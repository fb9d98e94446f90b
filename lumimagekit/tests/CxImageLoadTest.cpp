// Loading: every picture the build made decodes to its reference's pixels
// (python3-pil's decode, OpenJPEG's opj_decompress for JPEG 2000; within 2
// a channel for JPEG and JNG), the format comes from the contents only,
// and what is no picture, is cut short or claims too much is refused
// without reading outside its bytes.
#include "ImageKitFixtures.h"

#include "codecs/Readers.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumimagekit/CxImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace cx_image_load_test {

using namespace image_kit_fixtures;

std::u16string Utf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Pixels equal where they are seen: the same alpha everywhere and the
// same colour wherever the alpha is not 0 (a transparent pixel's colour
// is nobody's business).
int WorstDifference(const CxImage& image, const Reference& reference)
{
    int worst = 0;
    const uint8_t* bgra = image.GetBits();
    for (size_t i = 0; i < reference.rgba.size(); i += 4) {
        const uint8_t* want = &reference.rgba[i];
        const uint8_t* got = bgra + i;
        worst = std::max(worst, std::abs(int(got[3]) - int(want[3])));
        if (want[3] == 0)
            continue;
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(got[2 - c]) - int(want[c])));
    }
    return worst;
}

TEST(ImageKitLoad, EveryMadePictureDecodesAsPillowDoes)
{
    const std::vector<std::string> names = MadeFixtures();
    ASSERT_GE(names.size(), 24u) << "the build made no pictures";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CxImage image;
        ASSERT_TRUE(image.Load(Utf16(FixturePath(name)).c_str()));
        ASSERT_TRUE(image.IsValid());
        EXPECT_EQ(image.GetWidth(), 37);
        EXPECT_EQ(image.GetHeight(), 23);
        Reference reference;
        ASSERT_TRUE(ReadReference(name, reference));
        ASSERT_EQ(reference.width, 37u);
        const bool lossy = name.size() > 4 && (name.compare(name.size() - 4, 4, ".jpg") == 0 ||
                                               name.compare(name.size() - 4, 4, ".jng") == 0);
        EXPECT_LE(WorstDifference(image, reference), lossy ? 2 : 0);
    }
}

TEST(ImageKitLoad, TheContentsNameTheFormatNotTheFileName)
{
    struct Row {
        const char* name;
        bool valid;
    };
    const Row rows[] = {
        {"png_as.jpg", true}, {"png_as.tgp", true}, {"text.png", false}, {"nopreview.eps", false},
        {"no such file.png", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CxImage image;
        EXPECT_EQ(image.Load(Utf16(FixturePath(row.name)).c_str()), row.valid);
        EXPECT_EQ(image.IsValid(), row.valid);
        EXPECT_EQ(image.GetWidth(), row.valid ? 37 : 0);
        EXPECT_EQ(image.GetHeight(), row.valid ? 23 : 0);
    }
    // The 32-bit path form finds the same file.
    CxImage wide;
    const std::string path = FixturePath("png_as.tgp");
    EXPECT_TRUE(wide.Load(std::wstring(path.begin(), path.end()).c_str()));
    // No path, an empty one and a folder load nothing; a failed load empties
    // an image that held one.
    EXPECT_FALSE(wide.Load(static_cast<const char16_t*>(nullptr)));
    EXPECT_FALSE(wide.IsValid());
    EXPECT_EQ(wide.GetWidth(), 0);
    CxImage image;
    EXPECT_FALSE(image.Load(u""));
    EXPECT_FALSE(image.Load(L""));
    EXPECT_FALSE(image.Load(Utf16(std::string(LUM_IMAGEKIT_FIXTURES)).c_str()));
    EXPECT_FALSE(image.IsValid());
}

TEST(ImageKitLoad, PathsOutsideAsciiReachTheFile)
{
    // "caf\u00e9 \U0001D11E.png": two bytes and a surrogate pair in UTF-16.
    const std::string folder = std::string(LUM_IMAGEKIT_FIXTURES);
    const std::string utf8 = folder + "/caf\xc3\xa9 \xf0\x9d\x84\x9e.png";
    ASSERT_TRUE(WriteBytes(utf8, ReadBytes(FixturePath("source.png"))));
    const std::u16string utf16 = Utf16(folder) + u"/caf\u00e9 \U0001D11E.png";
    const std::wstring wide = std::wstring(folder.begin(), folder.end()) + L"/caf\u00e9 \U0001D11E.png";
    CxImage image;
    EXPECT_TRUE(image.Load(utf16.c_str()));
    EXPECT_TRUE(image.Load(wide.c_str()));
    EXPECT_EQ(image.GetWidth(), 37);
    // A lone surrogate names no file.
    EXPECT_FALSE(image.Load((std::wstring(folder.begin(), folder.end()) + L"/caf\u00e9 " + wchar_t(0xD834) +
                             L".png").c_str()));
    std::remove(utf8.c_str());
}

TEST(ImageKitLoad, DetectionFollowsTheFirstBytesInOrder)
{
    using lumimagekit::ImageFormat;
    struct Row {
        std::string bytes;
        ImageFormat format;
    };
    const Row rows[] = {
        {"BM", ImageFormat::Bmp},
        {"GIF87a", ImageFormat::Gif},
        {"GIF89a", ImageFormat::Gif},
        {"GIF88a", ImageFormat::Unknown},
        {"\xff\xd8\xff\xe0", ImageFormat::Jpeg},
        {"\x89PNG\r\n\x1a\n", ImageFormat::Png},
        {std::string("II*\0\x08\0\0\0", 8), ImageFormat::Tiff},
        {std::string("MM\0*\0\0\0\x08", 8), ImageFormat::Tiff},
        {std::string("II\x1a\0\0\0HEAPCCDR", 14), ImageFormat::CanonCrw},
        {std::string("8BPS\0\x01", 6), ImageFormat::Psd},
        {std::string("\x0a\x05\x01\x08", 4), ImageFormat::Pcx},
        {std::string("\x0a\x06\x01\x08", 4), ImageFormat::Unknown},  // no such PCX version
        {std::string("\x0a\x05\x00\x08", 4), ImageFormat::Unknown},  // not run-length coded
        {"\xc5\xd0\xd3\xc6", ImageFormat::Eps},
        {"%!PS-Adobe-3.0 EPSF-3.0", ImageFormat::Unknown},  // a bare program is never run
        {std::string("\0\0\0\x0cjP  \r\n\x87\n", 12), ImageFormat::Jp2},
        {std::string("\0\0\0\x0cjP  \r\n\x87", 11), ImageFormat::Unknown},
        {"\xff\x4f\xff\x51", ImageFormat::J2kCodestream},
        {"\xff\x4f\xff\x52", ImageFormat::Unknown},
        {"\x8aMNG\r\n\x1a\n", ImageFormat::Mng},
        {"\x8bJNG\r\n\x1a\n", ImageFormat::Jng},
        {"\x8aMNG\r\n\x1a", ImageFormat::Unknown},
        {"TRUEVISION", ImageFormat::Unknown},
        {"", ImageFormat::Unknown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(lumimagekit::DetectFormat(reinterpret_cast<const uint8_t*>(row.bytes.data()), row.bytes.size()),
                  row.format);
    }
    // A Canon CRW header with garbage after it is no picture.
    std::string crw("II\x1a\0\0\0HEAPCCDR", 14);
    crw.append(400, '\x5a');
    CxImage image;
    EXPECT_FALSE(image.Decode(reinterpret_cast<const uint8_t*>(crw.data()), crw.size()));
}

TEST(ImageKitLoad, CutPicturesKeepTheirRowsOrAreRefused)
{
    for (const std::string& name : MadeFixtures()) {
        const std::vector<uint8_t> whole = ReadBytes(FixturePath(name));
        ASSERT_FALSE(whole.empty()) << name;
        for (int percent : {10, 50, 99}) {
            SCOPED_TRACE(name + " at " + std::to_string(percent) + "%");
            // Exactly the cut bytes on the heap, so that a read past them
            // is caught.
            const size_t size = whole.size() * size_t(percent) / 100;
            std::unique_ptr<uint8_t[]> cut(new uint8_t[size]);
            std::memcpy(cut.get(), whole.data(), size);
            CxImage image;
            if (image.Decode(cut.get(), size)) {
                EXPECT_EQ(image.GetWidth(), 37);
                EXPECT_EQ(image.GetHeight(), 23);
            } else {
                EXPECT_EQ(image.GetWidth(), 0);
            }
        }
    }
}

// Patches a big-endian field of a copy of the bytes.
std::vector<uint8_t> PatchBe(std::vector<uint8_t> bytes, size_t at, uint32_t value, int length)
{
    for (int i = 0; i < length; ++i)
        bytes[at + size_t(i)] = uint8_t(value >> (8 * (length - 1 - i)));
    return bytes;
}

// The CRC of a PNG-family chunk (its type and data), so a patched header
// fails on its size, not on its check.
uint32_t ChunkCrc(const uint8_t* bytes, size_t length)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// The first chunk after the signature (MHDR, JHDR) with its width and
// height set and its CRC made again.
std::vector<uint8_t> PatchFirstChunkSize(std::vector<uint8_t> bytes, uint32_t width, uint32_t height)
{
    const uint32_t length = uint32_t(bytes[8]) << 24 | uint32_t(bytes[9]) << 16 | bytes[10] << 8 | bytes[11];
    bytes = PatchBe(PatchBe(std::move(bytes), 16, width, 4), 20, height, 4);
    return PatchBe(bytes, 16 + length, ChunkCrc(bytes.data() + 12, 4 + length), 4);
}

// The codestream's SIZ marker with the grid's far corner moved.
std::vector<uint8_t> PatchSiz(std::vector<uint8_t> bytes, uint32_t width, uint32_t height)
{
    for (size_t at = 0; at + 14 < bytes.size(); ++at)
        if (bytes[at] == 0xFF && bytes[at + 1] == 0x51)
            return PatchBe(PatchBe(std::move(bytes), at + 6, width, 4), at + 10, height, 4);
    ADD_FAILURE() << "no SIZ marker";
    return bytes;
}

std::vector<uint8_t> PatchLe16(std::vector<uint8_t> bytes, size_t at, uint32_t value)
{
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(value >> 8);
    return bytes;
}

TEST(ImageKitLoad, HeadersPastTheLimitsAreRefusedBeforeAnyAllocation)
{
    const std::vector<uint8_t> psd = ReadBytes(FixturePath("raw8.psd"));
    const std::vector<uint8_t> pcx = ReadBytes(FixturePath("rgb24.pcx"));
    const std::vector<uint8_t> jp2 = ReadBytes(FixturePath("alpha.jp2"));
    const std::vector<uint8_t> j2k = ReadBytes(FixturePath("lossy.j2k"));
    const std::vector<uint8_t> mng = ReadBytes(FixturePath("alpha.mng"));
    const std::vector<uint8_t> jng = ReadBytes(FixturePath("alpha.jng"));
    ASSERT_GT(psd.size(), 26u);
    ASSERT_GT(pcx.size(), 128u);
    for (const auto* bytes : {&jp2, &j2k, &mng, &jng})
        ASSERT_GT(bytes->size(), 40u);
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        void (*decode)(const uint8_t*, size_t, cy_image::FrameSink&);
    };
    std::vector<Row> rows;
    rows.push_back({"psd 30000 x 30000", PatchBe(PatchBe(psd, 14, 30000, 4), 18, 30000, 4), lumimagekit::DecodePsd});
    rows.push_back({"psd 57 channels", PatchBe(psd, 12, 57, 2), lumimagekit::DecodePsd});
    rows.push_back({"psd depth 7", PatchBe(psd, 22, 7, 2), lumimagekit::DecodePsd});
    rows.push_back({"psd version 2", PatchBe(psd, 4, 2, 2), lumimagekit::DecodePsd});
    rows.push_back({"psd lab colour", PatchBe(psd, 24, 9, 2), lumimagekit::DecodePsd});
    rows.push_back({"psd width 0", PatchBe(psd, 18, 0, 4), lumimagekit::DecodePsd});
    // xmax, ymax 29999 and lines long enough for them.
    rows.push_back({"pcx 30000 x 30000", PatchLe16(PatchLe16(PatchLe16(pcx, 8, 29999), 10, 29999), 66, 30000),
                    lumimagekit::DecodePcx});
    rows.push_back({"pcx lines shorter than a row", PatchLe16(pcx, 66, 36), lumimagekit::DecodePcx});
    rows.push_back({"pcx 2 planes", [&] {
                        auto b = pcx;
                        b[65] = 2;
                        return b;
                    }(),
                    lumimagekit::DecodePcx});
    rows.push_back({"jp2 30000 x 30000", PatchSiz(jp2, 30000, 30000), lumimagekit::DecodeJpeg2000});
    rows.push_back({"j2k 30000 x 30000", PatchSiz(j2k, 30000, 30000), lumimagekit::DecodeJpeg2000});
    rows.push_back({"mng 30000 x 30000", PatchFirstChunkSize(mng, 30000, 30000), lumimagekit::DecodeMng});
    rows.push_back({"jng 30000 x 30000", PatchFirstChunkSize(jng, 30000, 30000), lumimagekit::DecodeMng});
    rows.push_back({"mng width 0", PatchFirstChunkSize(mng, 0, 23), lumimagekit::DecodeMng});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CountingAllocator allocator;
        cy_image::FrameSink sink(allocator, Cy_ImageLoader::MaxImageBytes());
        row.decode(row.bytes.data(), row.bytes.size(), sink);
        EXPECT_EQ(sink.Count(), 0);
        EXPECT_EQ(allocator.allocations, 0);
        CxImage image;
        EXPECT_FALSE(image.Decode(row.bytes.data(), row.bytes.size()));
    }
    // The unpatched files decode through the same road.
    for (const auto* bytes : {&psd, &pcx, &jp2, &j2k, &mng, &jng}) {
        CxImage image;
        EXPECT_TRUE(image.Decode(bytes->data(), bytes->size()));
    }
}

TEST(ImageKitLoad, RunsThatOverflowARowAreCutAtItsEnd)
{
    // A 2 x 2 grey PSD in PackBits rows: row 0 is a run of 5 (cut at 2),
    // row 1 the literal 20 30.
    std::vector<uint8_t> psd = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 8, 0, 1};
    for (int section = 0; section < 3; ++section)
        psd.insert(psd.end(), {0, 0, 0, 0});
    psd.insert(psd.end(), {0, 1, 0, 2, 0, 3, 0xFC, 0x10, 0x01, 0x20, 0x30});
    // The same rows as a 2 x 2 PCX of 8-bit grey (no palette): C5 is a run
    // of 5.
    std::vector<uint8_t> pcx(128, 0);
    pcx[0] = 0x0A;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = 8;
    pcx[8] = 1;
    pcx[10] = 1;
    pcx[65] = 1;
    pcx[66] = 2;
    pcx.insert(pcx.end(), {0xC5, 0x10, 0x20, 0x30});
    for (const auto* bytes : {&psd, &pcx}) {
        CxImage image;
        ASSERT_TRUE(image.Decode(bytes->data(), bytes->size()));
        ASSERT_EQ(image.GetWidth(), 2);
        ASSERT_EQ(image.GetHeight(), 2);
        const uint8_t want[4] = {0x10, 0x10, 0x20, 0x30};
        for (int i = 0; i < 4; ++i) {
            const uint8_t* pixel = image.GetBits() + i * 4;
            EXPECT_EQ(pixel[0], want[i]) << i;
            EXPECT_EQ(pixel[2], want[i]) << i;
            EXPECT_EQ(pixel[3], 255) << i;
        }
    }
}

TEST(ImageKitLoad, TwoImagesLoadAtOnceOnTwoThreads)
{
    // Each thread loads every made picture; both must get what one thread
    // alone gets.
    const std::vector<std::string> names = MadeFixtures();
    std::vector<std::vector<uint8_t>> alone;
    for (const std::string& name : names) {
        CxImage image;
        const std::u16string path = Utf16(FixturePath(name));
        ASSERT_TRUE(image.Load(path.c_str()));
        alone.emplace_back(image.GetBits(), image.GetBits() + size_t(image.GetWidth()) * image.GetHeight() * 4);
    }
    int same[2] = {0, 0};
    auto work = [&](int slot) {
        for (size_t i = 0; i < names.size(); ++i) {
            CxImage image;
            const std::u16string path = Utf16(FixturePath(names[i]));
            if (image.Load(path.c_str()) && size_t(image.GetWidth()) * image.GetHeight() * 4 == alone[i].size() &&
                std::memcmp(image.GetBits(), alone[i].data(), alone[i].size()) == 0)
                ++same[slot];
        }
    };
    std::thread other(work, 1);
    work(0);
    other.join();
    EXPECT_EQ(same[0], int(names.size()));
    EXPECT_EQ(same[1], int(names.size()));
}

}  // namespace cx_image_load_test
