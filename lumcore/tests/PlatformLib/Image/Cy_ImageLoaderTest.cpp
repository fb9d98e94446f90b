// The image loader: each decoder against small files made by an
// independent writer, frame delays, the size limit (sizes whose byte count
// wraps in 32 bits), the encoders' exact bytes and their straight alpha as an
// independent reader sees it, the 1-bit conversion, freeing frames an image
// source still holds, and the codec lock.
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

fs::path ImageDir()
{
    return fs::path(LUM_IMAGE_TEST_DIR);
}

Bytes ReadFixture(const std::string& name)
{
    std::ifstream in(ImageDir() / name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Cy_Buffer ToBuffer(const Bytes& bytes)
{
    return Cy_Buffer(bytes.data(), int(bytes.size()));
}

Bytes FromBuffer(const Cy_Buffer& buffer)
{
    return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// Owns an image for the test's scope.
struct Image {
    explicit Image(void* handle = nullptr) : handle(handle) {}
    ~Image() { Cy_ImageLoader::UnLoadImage(handle); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Cy_ImageLoadInfoList* List() const { return static_cast<Cy_ImageLoadInfoList*>(handle); }
    int Count() const { return List() ? List()->Count() : -1; }
    Cy_ImageLoadInfo* Frame(int i) const { return List()->GetImageLoadInfo(i); }
    // Blue, green, red, alpha of a pixel.
    std::array<int, 4> Pixel(int frame, int x, int y) const
    {
        const Cy_ImageLoadInfo* f = Frame(frame);
        const uint8_t* p = f->pixels + size_t(y) * size_t(f->rowLength) + size_t(x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    void* handle;
};

void* Decode(const Bytes& bytes, int* decoded = nullptr, int iconFallback = 0)
{
    int flag = decoded ? *decoded : 0;
    void* image = Cy_ImageLoader::LoadImageW(ToBuffer(bytes), flag, iconFallback);
    if (decoded)
        *decoded = flag;
    return image;
}

// One frame of straight BGRA pixels.
void* Raw(int width, int height, const Bytes& bgra, int flag = 0)
{
    return Cy_ImageLoader::LoadRawBitmapData(bgra.data(), width, height, flag);
}

Bytes Encode(void* image, _CY_IMAGETYPE type, int option = 0, int dpi = 0, unsigned quality = 100)
{
    Cy_Buffer out;
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, image, type, option, dpi, dpi, quality), 0) << type;
    return FromBuffer(out);
}

// Runs a Pillow one-liner over a file and answers its printed line; empty
// when Pillow is not at hand.
std::string Pillow(const fs::path& file, const std::string& expression)
{
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string command = std::string(python) + " -c \"from PIL import Image; im = Image.open('" +
                                    file.string() + "'); print(" + expression + ")\" 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            continue;
        std::string text;
        char chunk[256];
        while (fgets(chunk, sizeof chunk, pipe))
            text += chunk;
        if (pclose(pipe) == 0) {
            while (!text.empty() && text.back() == '\n')
                text.pop_back();
            return text;
        }
    }
    return {};
}

fs::path TempFile(const std::string& name, const Bytes& bytes)
{
    const fs::path path = fs::temp_directory_path() / ("lum_image_" + std::to_string(::getpid()) + "_" + name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

uint32_t cy_test_le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

const std::array<int, 4> kRed{0, 0, 255, 255};
const std::array<int, 4> kGreen{0, 255, 0, 255};
const std::array<int, 4> kBlue{255, 0, 0, 255};

}  // namespace

TEST(Cy_ImageLoaderTest, DecodersGiveStraightTopDownFrames)
{
    // Pixel (x, y) of each file as blue, green, red, alpha.
    struct Row {
        const char* file;
        int width, height;
        int x, y;
        std::array<int, 4> pixel;
    } rows[] = {
        {"rgba.png", 3, 2, 1, 0, {0, 255, 0, 128}},  // alpha kept straight
        {"rgba.png", 3, 2, 1, 1, {50, 100, 200, 64}},
        {"rgb24.bmp", 3, 2, 0, 0, {0, 0, 255, 255}},  // bottom-up file, top row first
        {"rgb24.bmp", 3, 2, 1, 1, {50, 100, 200, 255}},
        {"pal8.bmp", 5, 2, 1, 0, {0, 0, 255, 255}},
        {"pal8.bmp", 5, 2, 0, 1, {255, 0, 0, 255}},
        {"pages.tiff", 3, 2, 1, 0, {0, 255, 0, 128}},
        {"pages.tiff", 3, 2, 1, 1, {50, 100, 200, 64}},
        {"png.ico", 16, 16, 0, 0, {0, 0, 0, 0}},
        {"png.ico", 16, 16, 5, 5, {255, 0, 0, 255}},
        {"dib.ico", 16, 16, 0, 0, {0, 0, 0, 0}},
        {"dib.ico", 16, 16, 15, 15, {255, 0, 0, 255}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " " + std::to_string(row.x) + "," + std::to_string(row.y));
        int decoded = 0;
        Image image(Decode(ReadFixture(row.file), &decoded));
        ASSERT_GE(image.Count(), 1);
        EXPECT_EQ(decoded, 1);
        const Cy_ImageLoadInfo* frame = image.Frame(0);
        EXPECT_EQ(frame->width, row.width);
        EXPECT_EQ(frame->height, row.height);
        EXPECT_EQ(frame->format, 4);
        EXPECT_EQ(frame->rowLength, row.width * 4);
        EXPECT_EQ(frame->size, int64_t(row.width) * row.height * 4);
        EXPECT_EQ(frame->LockState(), 0x21u);  // 0x22 with the allocation bit
        EXPECT_EQ(frame->delay, 0u);
        EXPECT_FALSE(frame->premultiplied);
        EXPECT_EQ(image.Pixel(0, row.x, row.y), row.pixel);
    }

    // JPEG is lossy: the colour within a few steps, always opaque.
    Image jpeg(Decode(ReadFixture("solid.jpg")));
    ASSERT_EQ(jpeg.Count(), 1);
    const auto pixel = jpeg.Pixel(0, 4, 4);
    EXPECT_NEAR(pixel[0], 200, 3);
    EXPECT_NEAR(pixel[1], 120, 3);
    EXPECT_NEAR(pixel[2], 40, 3);
    EXPECT_EQ(pixel[3], 255);

    // Every page of a TIFF is a frame.
    Image pages(Decode(ReadFixture("pages.tiff")));
    ASSERT_EQ(pages.Count(), 2);
    EXPECT_EQ(pages.Frame(1)->width, 1);
    EXPECT_EQ(pages.Pixel(1, 0, 0), (std::array<int, 4>{3, 2, 1, 255}));
}

TEST(Cy_ImageLoaderTest, GifKeepsEveryFrameAndItsDelay)
{
    // Delays of 10, 0 and 25 hundredths.
    int decoded = 0;
    Image image(Decode(ReadFixture("anim.gif"), &decoded));
    ASSERT_EQ(image.Count(), 3);
    EXPECT_EQ(decoded, 1);
    const std::array<int, 4> colours[] = {kRed, kGreen, kBlue};
    const uint32_t delays[] = {100, 0, 250};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(image.Frame(i)->delay, delays[i]);
        EXPECT_EQ(image.Pixel(i, 1, 1), colours[i]);
    }
    // The same from a file.
    decoded = 0;
    Image fromFile(Cy_ImageLoader::LoadImageW(Cy_XString((ImageDir() / "anim.gif").c_str()), decoded));
    ASSERT_EQ(fromFile.Count(), 3);
    EXPECT_EQ(fromFile.Frame(2)->delay, 250u);
}

TEST(Cy_ImageLoaderTest, GifFramesAreComposedByTheirDisposal)
{
    // 6 × 6 on a clear screen: a red square at 0-2 (then restored to the
    // background), a blue one at 1-3 (then restored to what was before it),
    // a red one at 2-4. The diagonal of each composed frame:
    Image image(Decode(ReadFixture("dispose.gif")));
    ASSERT_EQ(image.Count(), 3);
    const std::array<int, 4> clear{0, 0, 0, 0};
    const std::array<int, 4> diagonal[3][6] = {
        {kRed, kRed, kRed, clear, clear, clear},
        {clear, kBlue, kBlue, kBlue, clear, clear},
        {clear, clear, kRed, kRed, kRed, clear},
    };
    for (int frame = 0; frame < 3; ++frame)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(image.Pixel(frame, i, i), diagonal[frame][i]) << frame << " " << i;
    EXPECT_EQ(image.Frame(1)->delay, 40u);
}

TEST(Cy_ImageLoaderTest, RleBitmapsDecode)
{
    // 4 × 2, 8-bit RLE: bottom row a run of three 1s and one 2, top row an
    // absolute run 2 1 2 1 (padded), end of bitmap.
    Bytes dib = {40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                 0,  0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
    for (const uint32_t colour : {0x000000u, 0x0000FFu, 0x00FF00u})  // blue, green, red, 0
        for (int i = 0; i < 4; ++i)
            dib.push_back(uint8_t(colour >> (8 * i)));
    const Bytes bits = {3, 1, 1, 2, 0, 0, 0, 4, 2, 1, 2, 1, 0, 1};
    Bytes file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(14 + dib.size()), 0, 0, 0};
    file.insert(file.end(), dib.begin(), dib.end());
    file.insert(file.end(), bits.begin(), bits.end());
    Image image(Decode(file));
    ASSERT_EQ(image.Count(), 1);
    const std::array<int, 4> one{255, 0, 0, 255}, two{0, 255, 0, 255};
    EXPECT_EQ(image.Pixel(0, 0, 1), one);
    EXPECT_EQ(image.Pixel(0, 3, 1), two);
    EXPECT_EQ(image.Pixel(0, 0, 0), two);
    EXPECT_EQ(image.Pixel(0, 1, 0), one);
}

TEST(Cy_ImageLoaderTest, UnreadableInputGivesAnEmptyImage)
{
    const Bytes png = ReadFixture("rgba.png");
    const Bytes cases[] = {
        {},
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
        Bytes(png.begin(), png.begin() + 40),  // cut inside the data
        {'B', 'M', 0, 0},
    };
    for (const Bytes& bytes : cases) {
        int decoded = 7;
        Image image(Decode(bytes, &decoded));
        ASSERT_NE(image.List(), nullptr);
        EXPECT_EQ(image.Count(), 0);
        EXPECT_EQ(decoded, 7);
    }
    int decoded = 7;
    Image missing(Cy_ImageLoader::LoadImageW(Cy_XString("/nonexistent/lum/none.png"), decoded));
    EXPECT_EQ(missing.Count(), 0);
    EXPECT_EQ(decoded, 7);
}

TEST(Cy_ImageLoaderTest, ImagesAboveTheLimitAreRefusedBeforeAllocation)
{
    // Headers announcing sizes whose byte count is 2^32 (0 in 32 bits) or
    // beyond, up to one that wraps 64 bits: nothing is allocated or decoded.
    Bytes png = ReadFixture("rgba.png");
    png[16] = 0, png[17] = 0, png[18] = 0x80, png[19] = 0;  // width 32768
    png[20] = 0, png[21] = 0, png[22] = 0x80, png[23] = 0;  // height 32768
    Bytes bmp = ReadFixture("rgb24.bmp");
    bmp[18] = 0, bmp[19] = 0, bmp[20] = 1, bmp[21] = 0;  // width 65536
    bmp[22] = 0, bmp[23] = 0x40, bmp[24] = 0, bmp[25] = 0;  // height 16384
    // 0x7fffffff by 0x7fffffff: four bytes a pixel pass even 64 bits.
    Bytes widest = ReadFixture("rgb24.bmp");
    for (size_t at : {18u, 22u})
        widest[at] = 0xFF, widest[at + 1] = 0xFF, widest[at + 2] = 0xFF, widest[at + 3] = 0x7F;
    for (const Bytes* bytes : {&png, &bmp, &widest}) {
        int decoded = 0;
        Image image(Decode(*bytes, &decoded));
        EXPECT_EQ(image.Count(), 0);
        EXPECT_EQ(decoded, 0);
    }
    EXPECT_EQ(Cy_ImageLoader::LoadRawBitmapData(nullptr, 65536, 16384, 0), nullptr);

    // A lowered limit counts all frames of an image: the GIF keeps the
    // frames that fit.
    Cy_ImageLoader::SetMaxImageBytes(2 * 2 * 4 * 2);
    Image gif(Decode(ReadFixture("anim.gif")));
    Image png2(Decode(ReadFixture("rgba.png")));
    Cy_ImageLoader::SetMaxImageBytes(0);
    EXPECT_EQ(gif.Count(), 2);
    EXPECT_EQ(png2.Count(), 1);
    EXPECT_EQ(Cy_ImageLoader::MaxImageBytes(), Cy_RawImage::kMaxSize);
}

TEST(Cy_ImageLoaderTest, EncodedBytesRoundTripWithStraightAlpha)
{
    const Bytes bgra = {50, 100, 200, 128, 0, 0, 255, 255, 255, 255, 255, 0, 10, 20, 30, 255};
    Image image(Raw(2, 2, bgra));
    for (const _CY_IMAGETYPE type : {CY_IMAGETYPE_BMP, CY_IMAGETYPE_PNG, CY_IMAGETYPE_TIFF}) {
        SCOPED_TRACE(type);
        const Bytes bytes = Encode(image.handle, type, 3);
        Image back(Decode(bytes));
        ASSERT_EQ(back.Count(), 1);
        for (int i = 0; i < 4; ++i) {
            const auto pixel = back.Pixel(0, i % 2, i / 2);
            // A clear pixel's colour is not kept by every format.
            const int first = bgra[size_t(i) * 4 + 3] == 0 ? 3 : 0;
            for (int c = first; c < 4; ++c)
                EXPECT_NEAR(pixel[size_t(c)], bgra[size_t(i) * 4 + size_t(c)], 1) << i;
        }
    }

    // Frames marked premultiplied are encoded straight.
    Image premultiplied(Raw(1, 1, {25, 50, 100, 128}, 1));
    Image back(Decode(Encode(premultiplied.handle, CY_IMAGETYPE_PNG)));
    EXPECT_EQ(back.Pixel(0, 0, 0), (std::array<int, 4>{50, 100, 199, 128}));

    // An independent reader sees the TIFF's alpha as unassociated and the
    // PNG's pixel as it was given.
    const fs::path tiff = TempFile("straight.tiff", Encode(image.handle, CY_IMAGETYPE_TIFF, 3));
    const fs::path png = TempFile("straight.png", Encode(image.handle, CY_IMAGETYPE_PNG));
    const std::string mode = Pillow(tiff, "im.mode, im.getpixel((0, 0))");
    const std::string pixel = Pillow(png, "im.getpixel((0, 0))");
    fs::remove(tiff);
    fs::remove(png);
    if (mode.empty())
        GTEST_SKIP() << "Pillow is not available";
    EXPECT_EQ(mode, "RGBA (200, 100, 50, 128)");
    EXPECT_EQ(pixel, "(200, 100, 50, 128)");
}

TEST(Cy_ImageLoaderTest, EncodersWriteTheFormatAsked)
{
    const Bytes bgra = {50, 100, 200, 255, 0, 0, 255, 255, 255, 255, 255, 0, 10, 20, 30, 255};
    Image image(Raw(2, 2, bgra));

    // BMP: a 32-bit header at 96 dpi (3780 pixels a metre) for dpi 0, rows
    // bottom-up.
    const Bytes bmp = Encode(image.handle, CY_IMAGETYPE_BMP, 0, 0);
    ASSERT_EQ(bmp.size(), 54u + 16u);
    EXPECT_EQ(Bytes(bmp.begin(), bmp.begin() + 2), (Bytes{'B', 'M'}));
    EXPECT_EQ(bmp[28], 32);
    EXPECT_EQ(cy_test_le32(&bmp[38]), 3780u);
    EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.begin() + 58), (Bytes{255, 255, 255, 0}));

    // JPEG at quality 50 is JPEG and smaller than at 100; GIF keeps the
    // colours of a small image exactly and its clear pixel clear.
    const Bytes jpeg50 = Encode(image.handle, CY_IMAGETYPE_JPEG, 0, 0, 50);
    const Bytes jpeg100 = Encode(image.handle, CY_IMAGETYPE_JPEG, 0, 0, 100);
    EXPECT_EQ(Bytes(jpeg50.begin(), jpeg50.begin() + 3), (Bytes{0xFF, 0xD8, 0xFF}));
    EXPECT_LE(jpeg50.size(), jpeg100.size());
    Image gif(Decode(Encode(image.handle, CY_IMAGETYPE_GIF)));
    ASSERT_EQ(gif.Count(), 1);
    EXPECT_EQ(gif.Pixel(0, 0, 0), (std::array<int, 4>{50, 100, 200, 255}));
    EXPECT_EQ(gif.Pixel(0, 0, 1)[3], 0);

    // TIFF: LZW by default, the resolution asked, 1-bit for type 7.
    const fs::path lzw = TempFile("lzw.tiff", Encode(image.handle, CY_IMAGETYPE_TIFF_MONO, 0, 0));
    const fs::path dpi = TempFile("dpi.tiff", Encode(image.handle, CY_IMAGETYPE_TIFF_24, 3, 150));
    const std::string mono = Pillow(lzw, "im.mode, im.info['compression'], im.info['dpi']");
    const std::string rgb = Pillow(dpi, "im.mode, im.info['compression'], im.info['dpi']");
    fs::remove(lzw);
    fs::remove(dpi);
    if (!mono.empty()) {
        EXPECT_EQ(mono, "1 tiff_lzw (96.0, 96.0)");
        EXPECT_EQ(rgb, "RGB raw (150.0, 150.0)");
    }

    // Failures: no image, no frame, an unknown type, a compression code
    // that names none.
    Cy_Buffer out;
    Image empty(Decode({}));
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, nullptr, CY_IMAGETYPE_PNG, 0, 0, 0, 0), -1);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, empty.handle, CY_IMAGETYPE_PNG, 0, 0, 0, 0), -1);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, image.handle, _CY_IMAGETYPE(8), 0, 0, 0, 0), -1);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, image.handle, CY_IMAGETYPE_TIFF, 4, 0, 0, 100), -1);
}

TEST(Cy_ImageLoaderTest, OneBitConversionUsesLuminanceOfThePremultipliedColour)
{
    // Grey 128 (black), grey 129 (white), clear white (black), white.
    const Bytes bgra = {128, 128, 128, 255, 129, 129, 129, 255, 255, 255, 255, 0, 255, 255, 255, 255};
    Image image(Raw(4, 1, bgra));
    const Bytes bmp = Encode(image.handle, CY_IMAGETYPE_BMP_MONO);
    const Bytes expected = {'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,  // file header
                            40, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 4, 0, 0, 0,
                            0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0,  // info header
                            0, 0, 0, 0, 255, 255, 255, 0,                                // black, white
                            0x50, 0, 0, 0};
    EXPECT_EQ(bmp, expected);

    Image white(Raw(9, 2, Bytes(9 * 2 * 4, 255)));
    const Bytes all = Encode(white.handle, CY_IMAGETYPE_BMP_MONO);
    EXPECT_EQ(Bytes(all.begin() + 62, all.end()), (Bytes{0xFF, 0x80, 0, 0, 0xFF, 0x80, 0, 0}));
}

TEST(Cy_ImageLoaderTest, SizesFramesAndTextureDimensions)
{
    Image image(Raw(3, 5, Bytes(60, 0)));
    int width = -1, height = -1;
    EXPECT_EQ(Cy_ImageLoader::GetImageSize(image.handle, &width, &height, 0), 0);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 5);
    width = height = -1;
    EXPECT_EQ(Cy_ImageLoader::GetImageSize(image.handle, &width, &height, 1), -1);
    EXPECT_EQ(Cy_ImageLoader::GetImageSize(nullptr, &width, &height, 0), -1);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);

    EXPECT_EQ(Cy_ImageLoader::LoadRawBitmapData(nullptr, 3, 0, 0), nullptr);
    EXPECT_EQ(Cy_ImageLoader::LoadRawBitmapData(nullptr, 0, 3, 0), nullptr);
    Image flagged(Cy_ImageLoader::LoadRawBitmapData(nullptr, 2, 2, 5));
    EXPECT_TRUE(flagged.Frame(0)->premultiplied);
    EXPECT_EQ(flagged.Frame(0)->delay, 0u);

    const std::pair<int, int> dims[] = {{0, 1}, {1, 2}, {300, 512}, {2047, 2048}, {2048, 4096}, {5000, 4096}};
    for (const auto& [n, expected] : dims)
        EXPECT_EQ(Cy_ImageLoader::GetMinTextureDimension(n), expected) << n;
}

TEST(Cy_ImageLoaderTest, FramesAnImageSourceHoldsAreFreedAtItsUnlock)
{
    void* handle = Raw(2, 2, Bytes(16, 9));
    auto* list = static_cast<Cy_ImageLoadInfoList*>(handle);
    Cy_ImageLoadInfo* held = list->GetImageLoadInfo(0);
    held->MarkInUse();
    EXPECT_EQ(Cy_ImageLoader::UnLoadImage(handle), nullptr);
    // Still drawable until the source lets go; then its pixels go.
    ASSERT_NE(held->pixels, nullptr);
    EXPECT_EQ(held->LockState() & 0x0F, 0x02u);
    EXPECT_TRUE(held->Unlock());
    EXPECT_EQ(held->pixels, nullptr);
    delete held;
}

TEST(Cy_ImageLoaderTest, StartupSerialisesThreadsAndNests)
{
    ASSERT_EQ(Cy_ImageLoader::Startup(), 1);
    EXPECT_EQ(Cy_ImageLoader::Startup(), 1);  // the holder may enter again
    std::atomic<bool> entered{false};
    std::thread other([&] {
        Cy_ImageLoader::Shutdown();  // holds nothing: releases nothing
        Cy_ImageLoader::Startup();
        entered = true;
        Cy_ImageLoader::Shutdown();
    });
    // Decoding on the holder's thread goes on while the other waits.
    Image image(Decode(ReadFixture("rgba.png")));
    EXPECT_EQ(image.Count(), 1);
    Cy_ImageLoader::Shutdown();
    EXPECT_FALSE(entered.load());
    Cy_ImageLoader::Shutdown();
    other.join();
    EXPECT_TRUE(entered.load());
}
