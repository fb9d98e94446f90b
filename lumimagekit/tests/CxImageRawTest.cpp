// Camera raw files: a small DNG written here (a TIFF with the DNG tags and
// 16-bit CFA samples, held turned a quarter) loads through libraw with the
// size and, within 2 a channel, the pixels libraw-bin's dcraw_emu develops
// from it with the camera's white balance.
#include "ImageKitFixtures.h"

#include "codecs/Readers.h"
#include "lumimagekit/CxImage.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

// Builds a one-IFD raw file in memory, saves it and checks the kit's decode of it against
// dcraw_emu's. MakeDng fills a TiffWriter with tags and samples, and Write lays them out once the
// final offsets are known. The first test runs the tool on the saved file, reads its PPM and
// compares pixels, so the tool must finish before ReadPpm is called. The second test reuses the
// same bytes, cut short, and checks that a TIFF without camera data keeps its own format. POSIX
// leaves environ for the program to declare; the spawned tool inherits it.
extern char** environ;

namespace cx_image_raw_test {

using namespace image_kit_fixtures;

// A little-endian TIFF of one IFD; values that do not fit in an entry go
// after the IFD.
class TiffWriter {
public:
    // The numbers are TIFF's own field type codes and go into the file as they are. Size relies on
    // their order: everything from kRational up takes 8 bytes.
    enum Type : uint16_t { kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kSRational = 10 };

    void Add(uint16_t tag, Type type, std::vector<uint32_t> values) { entries_.push_back({tag, type, values, {}}); }
    void AddText(uint16_t tag, const std::string& text)
    {
        // Filling bytes here makes Write skip its conversion of values. The closing NUL counts
        // towards the length, as TIFF requires.
        std::vector<uint8_t> bytes(text.begin(), text.end());
        bytes.push_back(0);
        entries_.push_back({tag, kAscii, {}, bytes});
    }

    // The entries in tag order, then the extra values, then the samples.
    std::vector<uint8_t> Write(const std::vector<uint8_t>& samples, uint16_t stripTag)
    {
        // TIFF wants the entries of an IFD in ascending tag order.
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        // A rational is held as two values, so each half is written as 4 bytes, not 8.
        for (Entry& entry : entries_)
            if (entry.bytes.empty())
                for (uint32_t v : entry.values)
                    Append(entry.bytes, v, Size(entry.type) == 8 ? 4 : Size(entry.type));
        const uint32_t ifd = 8;
        // Header, entry count, 12 bytes an entry and the 4-byte link to a next IFD. MakeDng's 23
        // entries give 8 + 2 + 276 + 4 = 290.
        uint32_t extra = ifd + 2 + uint32_t(entries_.size()) * 12 + 4;
        uint32_t extraSize = 0;
        for (const Entry& entry : entries_)
            if (entry.bytes.size() > 4)
                extraSize += uint32_t(entry.bytes.size() + 1) & ~1u;
        const uint32_t stripAt = extra + extraSize;
        // The strip offset is known only now. Its entry must have been added as a single kLong, so
        // that these 4 bytes stay inline and leave the sizes just summed unchanged.
        for (Entry& entry : entries_)
            if (entry.tag == stripTag)
                entry.bytes = {uint8_t(stripAt), uint8_t(stripAt >> 8), uint8_t(stripAt >> 16), uint8_t(stripAt >> 24)};
        std::vector<uint8_t> out = {'I', 'I', 42, 0};
        Append(out, ifd, 4);
        Append(out, uint32_t(entries_.size()), 2);
        std::vector<uint8_t> tail;
        for (const Entry& entry : entries_) {
            Append(out, entry.tag, 2);
            Append(out, entry.type, 2);
            // TIFF counts values, not bytes: the matrix's 18 numbers are 9 rationals.
            const uint32_t count = entry.type == kAscii || entry.type == kByte ? uint32_t(entry.bytes.size())
                                   : Size(entry.type) == 8                     ? uint32_t(entry.values.size() / 2)
                                                                               : uint32_t(entry.values.size());
            Append(out, count, 4);
            if (entry.bytes.size() <= 4) {
                std::vector<uint8_t> inline_ = entry.bytes;
                inline_.resize(4, 0);
                out.insert(out.end(), inline_.begin(), inline_.end());
            } else {
                // Offsets run from the start of the file, and tail.size() is where this value is
                // about to land.
                Append(out, extra + uint32_t(tail.size()), 4);
                tail.insert(tail.end(), entry.bytes.begin(), entry.bytes.end());
                if (tail.size() % 2)
                    tail.push_back(0);
            }
        }
        // A zero link ends the chain of IFDs.
        Append(out, 0, 4);
        out.insert(out.end(), tail.begin(), tail.end());
        out.insert(out.end(), samples.begin(), samples.end());
        return out;
    }

private:
    struct Entry {
        uint16_t tag;
        Type type;
        std::vector<uint32_t> values;  // rationals as numerator, denominator
        std::vector<uint8_t> bytes;
    };
    static uint32_t Size(Type type) { return type == kShort ? 2 : type == kLong ? 4 : type >= kRational ? 8 : 1; }
    // Low byte first, to match the "II" header; bits above the requested bytes are dropped.
    static void Append(std::vector<uint8_t>& out, uint32_t value, uint32_t bytes)
    {
        for (uint32_t i = 0; i < bytes; ++i)
            out.push_back(uint8_t(value >> (8 * i)));
    }
    std::vector<Entry> entries_;
};

constexpr int kWidth = 64, kHeight = 48;

// 64 x 48 RGGB samples of 12 bits in 16, turned 90 degrees clockwise.
std::vector<uint8_t> MakeDng()
{
    std::vector<uint8_t> samples;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int colour = (y % 2) * 2 + (x % 2);  // 0 R, 1 and 2 G, 3 B
            // The remainder keeps each sample below the white level of 4000 set in tag 50717. At x
            // 63, y 47 the sum is 200 + 2520 + 1175 + 1050 + 0 = 4945, stored as 945.
            const uint32_t value = uint32_t(200 + x * 40 + y * 25 + colour * 350 + ((x / 8 + y / 8) % 2) * 600) % 4000;
            samples.push_back(uint8_t(value));
            samples.push_back(uint8_t(value >> 8));
        }
    TiffWriter tiff;
    tiff.Add(254, TiffWriter::kLong, {0});
    tiff.Add(256, TiffWriter::kLong, {kWidth});
    tiff.Add(257, TiffWriter::kLong, {kHeight});
    tiff.Add(258, TiffWriter::kShort, {16});
    tiff.Add(259, TiffWriter::kShort, {1});
    tiff.Add(262, TiffWriter::kShort, {32803});
    tiff.AddText(271, "Lumen");
    tiff.AddText(272, "Preview One");
    // A placeholder: Write replaces it because 273 is passed as its stripTag.
    tiff.Add(273, TiffWriter::kLong, {0});
    tiff.Add(274, TiffWriter::kShort, {6});
    tiff.Add(277, TiffWriter::kShort, {1});
    tiff.Add(278, TiffWriter::kLong, {kHeight});
    tiff.Add(279, TiffWriter::kLong, {uint32_t(samples.size())});
    tiff.Add(284, TiffWriter::kShort, {1});
    tiff.Add(33421, TiffWriter::kShort, {2, 2});
    // The colours of the 2 x 2 cell, R G G B; they must agree with the order `colour` follows in
    // the samples.
    tiff.Add(33422, TiffWriter::kByte, {0, 1, 1, 2});
    tiff.Add(50706, TiffWriter::kByte, {1, 4, 0, 0});
    tiff.AddText(50708, "Lumen Preview One");
    tiff.Add(50714, TiffWriter::kShort, {64});
    tiff.Add(50717, TiffWriter::kShort, {4000});
    // An sRGB-like camera: the XYZ to camera matrix of sRGB primaries.
    const int32_t matrix[9] = {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570};
    std::vector<uint32_t> rationals;
    for (int32_t m : matrix) {
        // A negative numerator keeps its two's complement bits: -15372 is written as 0xFFFFC3F4
        // and reads back signed through kSRational.
        rationals.push_back(uint32_t(m));
        rationals.push_back(10000);
    }
    tiff.Add(50721, TiffWriter::kSRational, rationals);
    // The neutral colour 0.5, 1.0, 0.7 is the camera's white balance, which -w tells dcraw_emu to
    // use.
    tiff.Add(50728, TiffWriter::kRational, {5, 10, 10, 10, 7, 10});
    tiff.Add(50778, TiffWriter::kShort, {21});
    std::vector<uint8_t> bytes = tiff.Write(samples, 273);
    return bytes;
}

// Runs dcraw_emu with the camera's white balance; it writes <file>.ppm.
bool DevelopWithDcrawEmu(const std::string& file)
{
    // argv takes pointers to writable characters, so the arguments live in strings that outlast
    // the call.
    std::string program = "dcraw_emu", flag = "-w", target = file;
    char* argv[] = {program.data(), flag.data(), target.data(), nullptr};
    pid_t pid = 0;
    // No shell is involved, so the path needs no quoting.
    if (posix_spawnp(&pid, "dcraw_emu", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A binary PPM of 8-bit samples: width, height and R, G, B rows.
bool ReadPpm(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb)
{
    const std::vector<uint8_t> bytes = ReadBytes(path);
    // sscanf needs a terminated string, which the file's bytes are not. An empty file gives an
    // empty head and fails the match.
    std::string head(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 64));
    int maximum = 0, used = 0;
    if (std::sscanf(head.c_str(), "P6 %d %d %d%n", &width, &height, &maximum, &used) != 3 || maximum != 255)
        return false;
    // One whitespace byte parts the maximum from the samples. For "P6", "48 64" and "255" on lines
    // of their own, used is 12 and the samples start at 13.
    const size_t start = size_t(used) + 1;
    rgb.assign(bytes.begin() + std::ptrdiff_t(start), bytes.end());
    return rgb.size() == size_t(width) * height * 3;
}

TEST(ImageKitRaw, ADngDevelopsAsDcrawEmuDevelopsIt)
{
    // mkdtemp writes the chosen name over the X's, so this must be an array, not a pointer to a
    // literal.
    char folder[] = "/tmp/lumimagekit-raw-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/small.dng";
    const std::vector<uint8_t> dng = MakeDng();
    ASSERT_TRUE(WriteBytes(file, dng));
    EXPECT_EQ(lumimagekit::DetectFormat(dng.data(), dng.size()), lumimagekit::ImageFormat::CameraRaw);
    ASSERT_TRUE(DevelopWithDcrawEmu(file)) << "dcraw_emu (libraw-bin) did not run";
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(ReadPpm(file + ".ppm", width, height, rgb));
    // Held turned: the picture is as tall as the sensor is wide.
    EXPECT_EQ(width, kHeight);
    EXPECT_EQ(height, kWidth);

    CxImage image;
    const std::u16string path(file.begin(), file.end());
    ASSERT_TRUE(image.Load(path.c_str()));
    // The sizes must match before the loop, which indexes both pictures by the reference's width
    // and height.
    ASSERT_EQ(image.GetWidth(), width);
    ASSERT_EQ(image.GetHeight(), height);
    int worst = 0;
    for (int i = 0; i < width * height; ++i) {
        const uint8_t* got = image.GetBits() + i * 4;
        EXPECT_EQ(got[3], 255);
        // The kit's pixels are B, G, R, A and the PPM's R, G, B, hence 2 - c.
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(got[2 - c]) - int(rgb[size_t(i) * 3 + size_t(c)])));
    }
    EXPECT_LE(worst, 2);
    // Not all one colour: the development really happened.
    EXPECT_NE(std::memcmp(image.GetBits(), image.GetBits() + (width * height / 2 + 7) * 4, 3), 0);
    // rmdir removes only an empty folder, so both files go first.
    std::remove((file + ".ppm").c_str());
    std::remove(file.c_str());
    rmdir(folder);
}

TEST(ImageKitRaw, ATiffWithoutACameraIsAnOrdinaryTiff)
{
    const std::vector<uint8_t> tiff = ReadBytes(FixturePath("opaque.tif"));
    ASSERT_FALSE(tiff.empty());
    EXPECT_EQ(lumimagekit::DetectFormat(tiff.data(), tiff.size()), lumimagekit::ImageFormat::Tiff);
    // A cut DNG is refused or keeps its size; it never reads past its bytes.
    const std::vector<uint8_t> dng = MakeDng();
    // Of the 6566 bytes, 8 leave just the header, while a tenth (656) keeps all the tags, which
    // end at 422, and 234 bytes of samples.
    for (size_t size : {size_t(8), dng.size() / 10, dng.size() / 2, dng.size() - 1}) {
        std::unique_ptr<uint8_t[]> cut(new uint8_t[size]);
        std::memcpy(cut.get(), dng.data(), size);
        CxImage image;
        if (image.Decode(cut.get(), size)) {
            // A cut picture that decodes is still turned, so its width is the sensor's height.
            EXPECT_EQ(image.GetWidth(), kHeight) << size;
            EXPECT_EQ(image.GetHeight(), kWidth) << size;
        }
    }
}

}  // namespace cx_image_raw_test
