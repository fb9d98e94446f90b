// JPEG 2000 in YCbCr with subsampled chroma, which OpenJPEG's own tools do
// not write from a picture: the test makes the files itself with
// OpenJPEG's encoder and holds the kit's decode to opj_decompress's of the
// same file, exactly. A bare codestream with chroma at half the width and
// height (4:2:0) is YCbCr by its sampling; a JP2 file with full-size
// chroma (4:4:4) says sYCC in its colour box.
#include "ImageKitFixtures.h"

#include "lumimagekit/CxImage.h"

#include <openjpeg.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace cx_image_jpeg2000_test {

using namespace image_kit_fixtures;

constexpr int kWidth = 37, kHeight = 23;

// A lossless picture of three 8-bit components, the chroma sampled every
// `step` pixels; false when OpenJPEG refuses.
bool WriteYcc(const std::string& path, int step, OPJ_CODEC_FORMAT format)
{
    opj_image_cmptparm_t parts[3] = {};
    for (int c = 0; c < 3; ++c) {
        const int s = c == 0 ? 1 : step;
        parts[c].dx = parts[c].dy = OPJ_UINT32(s);
        parts[c].w = OPJ_UINT32((kWidth + s - 1) / s);
        parts[c].h = OPJ_UINT32((kHeight + s - 1) / s);
        parts[c].prec = 8;
        parts[c].sgnd = 0;
    }
    opj_image_t* image = opj_image_create(3, parts, OPJ_CLRSPC_SYCC);
    if (!image)
        return false;
    image->x0 = image->y0 = 0;
    image->x1 = kWidth;
    image->y1 = kHeight;
    for (int c = 0; c < 3; ++c) {
        const opj_image_comp_t& comp = image->comps[c];
        for (OPJ_UINT32 y = 0; y < comp.h; ++y)
            for (OPJ_UINT32 x = 0; x < comp.w; ++x)
                comp.data[y * comp.w + x] = c == 0 ? OPJ_INT32(40 + (x * 5 + y * 3) % 180)
                                                   : OPJ_INT32(128 + (c == 1 ? 1 : -1) * OPJ_INT32((x * 9 + y * 7) % 90) - 30);
    }
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.numresolution = 3;
    parameters.tcp_numlayers = 1;
    parameters.tcp_rates[0] = 0;
    parameters.cp_disto_alloc = 1;
    opj_codec_t* codec = opj_create_compress(format);
    opj_stream_t* stream = opj_stream_create_default_file_stream(path.c_str(), OPJ_FALSE);
    const bool made = codec && stream && opj_setup_encoder(codec, &parameters, image) &&
                      opj_start_compress(codec, image, stream) && opj_encode(codec, stream) &&
                      opj_end_compress(codec, stream);
    if (stream)
        opj_stream_destroy(stream);
    if (codec)
        opj_destroy_codec(codec);
    opj_image_destroy(image);
    return made;
}

TEST(ImageKitJpeg2000, SubsampledYccDecodesAsOpenJpegsToolDoes)
{
    const struct {
        int step;
        OPJ_CODEC_FORMAT format;
        const char* name;
    } rows[] = {{2, OPJ_CODEC_J2K, "ycc420.j2k"}, {1, OPJ_CODEC_JP2, "ycc444.jp2"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = FixturePath(row.name);
        const std::string decoded = file + ".png";
        ASSERT_TRUE(WriteYcc(file, row.step, row.format));
        const std::string command = "opj_decompress -i '" + file + "' -o '" + decoded + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        CxImage image, reference;
        ASSERT_TRUE(image.Load(std::u16string(file.begin(), file.end()).c_str()));
        ASSERT_TRUE(reference.Load(std::u16string(decoded.begin(), decoded.end()).c_str()));
        ASSERT_EQ(image.GetWidth(), kWidth);
        ASSERT_EQ(image.GetHeight(), kHeight);
        ASSERT_EQ(reference.GetWidth(), kWidth);
        ASSERT_EQ(reference.GetHeight(), kHeight);
        int differing = 0;
        for (int i = 0; i < kWidth * kHeight * 4; ++i)
            differing += image.GetBits()[i] != reference.GetBits()[i];
        EXPECT_EQ(differing, 0);
        // The first pixel's samples (Y 40, Cb 98, Cr 98) went through the
        // conversion: R 0, G 71, B 0 (40 - 42, 40 + 31, 40 - 53, held to
        // the range), not the grey 40.
        EXPECT_EQ(image.GetBits()[0], 0);
        EXPECT_EQ(image.GetBits()[1], 71);
        EXPECT_EQ(image.GetBits()[2], 0);
        std::remove(file.c_str());
        std::remove(decoded.c_str());
    }
}

}  // namespace cx_image_jpeg2000_test
