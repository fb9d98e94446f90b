// The runtime image loader and image object through the real codecs, with
// Pillow and tiffinfo reading back what they wrote.
#include "tests/platform/ImageProbe.h"
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/platform/Cy_ImageLoader.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/window/Icon.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace lumrt;
using namespace imagetest;

namespace {

void WriteBytes(const std::string& path, const Cy_Buffer& bytes)
{
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before another program reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
}

// The loader passes images around as void pointers. The cast holds only for pointers that came
// from the loader and have not been unloaded.
Cy_ImageFrameList* List(void* image) { return static_cast<Cy_ImageFrameList*>(image); }

// A 2 × 1 picture: red then green, opaque.
void* RedGreen()
{
    // Bytes run blue, green, red, alpha: 0, 0, 255, 255 is opaque red. The last argument, 0, marks
    // the colours as not premultiplied.
    const unsigned char pixels[] = {0, 0, 255, 255, 0, 255, 0, 255};
    return Cy_ImageLoader::LoadRawBitmapData(pixels, 2, 1, 0);
}

}  // namespace

// Each picture is decoded twice, from bytes in memory and from its file, and both ways must give
// the same number of frames.
TEST(Cy_ImageLoader, DecodesFramesWithTheirDisplayTimes)
{
    struct Case {
        const char* name;
        // A printf format for the probe's command; %s takes the path of the file to make.
        const char* make;
        // One entry per expected frame, so its size is also the expected frame count. A still
        // picture has one frame with time 0.
        std::vector<uint32_t> delays;
    };
    const Case cases[] = {
        {"three.gif", "gif %s 30 50 70", {30, 50, 70}},
        {"still.gif", "still %s", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = TempPath(c.name);
        char make[512];
        std::snprintf(make, sizeof make, c.make, path.c_str());
        Probe(make);
        int loaded = 0;
        void* image = Cy_ImageLoader::LoadImageW(ReadBytes(path), loaded, 0);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(loaded, 1);
        ASSERT_EQ(List(image)->Count(), int32_t(c.delays.size()));
        for (size_t k = 0; k < c.delays.size(); ++k) {
            const Cy_RawImage* frame = List(image)->GetImageLoadInfo(unsigned(k));
            EXPECT_EQ(frame->frameDelay, c.delays[k]) << "frame " << k;
            EXPECT_EQ(frame->width, 4);
            EXPECT_EQ(frame->height, 3);
        }
        int width = 0, height = 0;
        EXPECT_EQ(Cy_ImageLoader::GetImageSize(image, &width, &height, 0), 0);
        // Packs both sizes into one number: 4 * 10 + 3 = 43.
        EXPECT_EQ(width * 10 + height, 43);
        // Frames count from 0, so the frame count itself is the first index out of range.
        EXPECT_EQ(Cy_ImageLoader::GetImageSize(image, &width, &height, unsigned(c.delays.size())), -1);

        // The file form gives the same frames.
        int fromFile = 0;
        void* again = Cy_ImageLoader::LoadImageW(Cy_XString(reinterpret_cast<const char16_t*>(u"")), fromFile);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(List(again)->Count(), 0);
        EXPECT_EQ(fromFile, 0);
        Cy_ImageLoader::UnLoadImage(again);
        Cy_XString wide;
        // The path is UTF-8 here, while the file form of LoadImageW takes a UTF-16 string.
        wide.SetUtf8(path.c_str());
        again = Cy_ImageLoader::LoadImageW(wide, fromFile);
        EXPECT_EQ(List(again)->Count(), int32_t(c.delays.size()));
        EXPECT_EQ(fromFile, 1);
        // UnLoadImage returns null. The image must not be used after this.
        EXPECT_EQ(Cy_ImageLoader::UnLoadImage(again), nullptr);
        Cy_ImageLoader::UnLoadImage(image);
        std::remove(path.c_str());
    }
}

// Bytes that cannot be decoded still yield an image, one with no frames, which has to be unloaded
// like any other. Impossible sizes yield no image at all.
TEST(Cy_ImageLoader, UndecodableBytesAndBadSizesGiveNothing)
{
    // Starts at a value the loader does not set on success, so the check below shows that a failed
    // decode leaves the flag untouched.
    int loaded = 7;
    // Begins with a real GIF signature, so recognising the format is not enough to pass: the
    // decoding itself has to fail. The length includes the closing zero.
    const char junk[] = "GIF89a not really";
    void* image = Cy_ImageLoader::LoadImageW(Cy_Buffer(junk, sizeof junk), loaded, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(List(image)->Count(), 0);
    EXPECT_EQ(loaded, 7);
    // With no frame 0 to work on, both the size query and the encoder answer -1.
    EXPECT_EQ(Cy_ImageLoader::GetImageSize(image, nullptr, nullptr, 0), -1);
    Cy_Buffer out;
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, image, CY_IMAGETYPE_PNG, 0, 0, 0, 0), -1);
    Cy_ImageLoader::UnLoadImage(image);

    // The pixel pointer is null in these calls, so the size has to be rejected before any pixel is
    // read. The large one asks for 65536 * 32768 = 2^31 pixels, or 2^33 bytes at four bytes each.
    EXPECT_EQ(Cy_ImageLoader::LoadRawBitmapData(nullptr, 0, 5, 0), nullptr);
    EXPECT_EQ(Cy_ImageLoader::LoadRawBitmapData(nullptr, 5, 0, 0), nullptr);
    // Past the frame limit: refused before anything is allocated.
    EXPECT_EQ(Cy_ImageLoader::LoadRawBitmapData(nullptr, 1 << 16, 1 << 15, 0), nullptr);
    EXPECT_EQ(Cy_ImageLoader::GetImageSize(nullptr, nullptr, nullptr, 0), -1);
}

// Encodes one 2 × 1 picture in each format and has outside programs describe the files, so a
// mistake shared by this encoder and its own decoder would still show.
TEST(Cy_ImageLoader, EncodesByTypeAsPillowAndTiffinfoRead)
{
    struct Case {
        _CY_IMAGETYPE type;
        // For CY_IMAGETYPE_TIFF, 1 gives a one-bit picture with group 3 compression.
        int kind;
        unsigned quality;
        const char* pillow;    // format mode compression frames durations first-row
        const char* tiffinfo;  // a line tiffinfo must print, or null
    };
    const Case cases[] = {
        {CY_IMAGETYPE_JPEG, 0, 75, "JPEG RGB - 1 0", nullptr},
        {CY_IMAGETYPE_PNG, 0, 0, "PNG RGBA - 1 0 255,0", nullptr},
        {CY_IMAGETYPE_BMP, 0, 0, "BMP RGB 0 1 0 255,0", nullptr},
        // (255, 0, 0) is 76 and black, (0, 255, 0) is 149 and white.
        {CY_IMAGETYPE_TIFF_MONO, 0, 0, "TIFF 1 tiff_lzw 1 0 0,255", "Compression Scheme: LZW"},
        {CY_IMAGETYPE_BMP_MONO, 0, 0, "BMP 1 0 1 0 0,255", nullptr},
        {CY_IMAGETYPE_TIFF, 1, 0, "TIFF 1 group3 1 0 0,255", "Bits/Sample: 1"},
        {CY_IMAGETYPE_TIFF_RGB, 3, 0, "TIFF RGB raw 1 0 255,0", "Bits/Sample: 8"},
    };
    void* image = RedGreen();
    ASSERT_NE(image, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pillow);
        Cy_Buffer out;
        ASSERT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, image, c.type, c.kind, 0, 0, c.quality), 0);
        const std::string path = TempPath("encoded");
        WriteBytes(path, out);
        const std::string said = Probe("describe " + path);
        // Only the start of the description is compared. The JPEG row uses this to leave out the
        // pixel values, which a lossy format does not keep exactly.
        EXPECT_EQ(said.substr(0, std::string(c.pillow).size()), c.pillow) << said;
        if (c.tiffinfo)
            EXPECT_NE(RunCommand("tiffinfo " + path + " 2>/dev/null").find(c.tiffinfo), std::string::npos);
        std::remove(path.c_str());
    }
    Cy_Buffer out;
    // Type values without an encoder, whether above or below the known ones, and a null output
    // buffer all give -1.
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, image, _CY_IMAGETYPE(8), 0, 0, 0, 0), -1);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&out, image, _CY_IMAGETYPE(-1), 0, 0, 0, 0), -1);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(nullptr, image, CY_IMAGETYPE_PNG, 0, 0, 0, 0), -1);
    Cy_ImageLoader::UnLoadImage(image);
}

// A frame decoded with straight alpha comes back out with the same colour:
// only frames marked premultiplied are divided out.
TEST(Cy_ImageLoader, HalfTransparentPixelsSurviveARoundTrip)
{
    const unsigned char straight[] = {40, 80, 200, 128};
    // Flag 0 keeps the pixel as it is. Flag 1 marks it as premultiplied, so encoding divides by
    // alpha: 40 * 255 / 128 gives 80, 80 * 255 / 128 gives 159, and 200 would give 398 and is held
    // at 255. PNG is lossless, so the decoded values show exactly this step.
    for (int flag : {0, 1}) {
        void* image = Cy_ImageLoader::LoadRawBitmapData(straight, 1, 1, flag);
        Cy_Buffer png;
        ASSERT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&png, image, CY_IMAGETYPE_PNG, 0, 0, 0, 0), 0);
        int loaded = 0;
        void* back = Cy_ImageLoader::LoadImageW(png, loaded, 0);
        // Points into the frame held by the decoded image, so the comparison comes before the
        // unload.
        const uint8_t* p = List(back)->GetImageLoadInfo(0)->pixels;
        if (flag == 0)
            EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{40, 80, 200, 128}));
        else
            EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{80, 159, 255, 128}));
        Cy_ImageLoader::UnLoadImage(back);
        Cy_ImageLoader::UnLoadImage(image);
    }
}

TEST(Cy_ImageLoader, BitmapAndIconHoldTheFirstFrame)
{
    void* image = RedGreen();
    HBITMAP bitmap = nullptr;
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToHBITMAP(&bitmap, image), 0);
    ASSERT_NE(bitmap, nullptr);
    DibView view;
    ASSERT_TRUE(GetDibView(bitmap, &view));
    EXPECT_EQ(view.width, 2);
    EXPECT_EQ(view.height, 1);
    // Read as one 32-bit number a pixel is alpha, red, green, blue from the top byte down, so
    // opaque red is 0xFFFF0000.
    EXPECT_EQ(view.pixels[0], 0xFFFF0000u);
    EXPECT_EQ(view.pixels[1], 0xFF00FF00u);
    DeleteObject(bitmap);
    // Starts non-null to show that a null image counts as success and sets the output to null.
    HBITMAP none = reinterpret_cast<HBITMAP>(1);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToHBITMAP(&none, nullptr), 0);
    EXPECT_EQ(none, nullptr);
    Cy_ImageLoader::UnLoadImage(image);

    // A new image object has no picture: its size is 0 and it has no icon.
    Cy_ObjectPtrT<Cy_ImageObject> object(new Cy_ImageObject);
    EXPECT_EQ(object->GetWidth(), 0);
    EXPECT_EQ(object->GetIconHandle(), nullptr);
    const unsigned char pixels[] = {0, 0, 255, 255, 0, 255, 0, 255};
    ASSERT_EQ(object->LoadFromPixels(pixels, 2, 1, 0), 0);
    EXPECT_EQ(object->GetWidth(), 2);
    EXPECT_EQ(object->GetHeight(), 1);
    // The icon is the caller's to destroy. Its size is checked packed as above, 2 * 10 + 1 = 21.
    HICON icon = object->GetIconHandle();
    ASSERT_NE(icon, nullptr);
    plat::IconPixels read;
    ASSERT_TRUE(plat::GetIconPixels(icon, read));
    EXPECT_EQ(read.width * 10 + read.height, 21);
    ::DestroyIcon(icon);
    const char junk[] = "no picture";
    // A failed load also drops the picture loaded before, so the object reports no image and width
    // 0, not the old 2 × 1.
    EXPECT_EQ(object->LoadFromBytes(Cy_Buffer(junk, sizeof junk)), -1);
    EXPECT_EQ(object->GetImage(), nullptr);
    EXPECT_EQ(object->GetWidth(), 0);
    object->SetName(Cy_XString(u"pic.gif"));
    EXPECT_EQ(object->GetName(), Cy_XString(u"pic.gif"));
}
