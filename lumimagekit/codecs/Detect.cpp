// The choice of reader from a file's first bytes. The order is fixed:
// earlier signatures win, and a TIFF-shaped file is a camera's raw file
// only when libraw names the camera, so an ordinary TIFF is never handed
// to the raw developer.
#include "codecs/Readers.h"

#include <cstring>

namespace lumimagekit {

namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t length)
{
    return size >= length && std::memcmp(data, magic, length) == 0;
}

bool IsTiffShaped(const uint8_t* data, size_t size)
{
    return StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4);
}

bool IsCanonCrw(const uint8_t* data, size_t size)
{
    return StartsWith(data, size, "II\x1a\0\0\0HEAPCCDR", 14);
}

bool IsPsd(const uint8_t* data, size_t size)
{
    // Version 2 (the large document form) is detected as PSD and refused
    // by the reader, so it is not tried as anything else.
    return StartsWith(data, size, "8BPS", 4);
}

bool IsPcx(const uint8_t* data, size_t size)
{
    return size >= 3 && data[0] == 0x0A && data[1] <= 5 && data[2] == 1;
}

}  // namespace

ImageFormat DetectFormat(const uint8_t* data, size_t size)
{
    if (!data)
        return ImageFormat::Unknown;
    if (StartsWith(data, size, "BM", 2))
        return ImageFormat::Bmp;
    if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
        return ImageFormat::Gif;
    if (StartsWith(data, size, "\xff\xd8\xff", 3))
        return ImageFormat::Jpeg;
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        return ImageFormat::Png;
    if (IsTiffShaped(data, size))
        return RawNamesCamera(data, size) ? ImageFormat::CameraRaw : ImageFormat::Tiff;
    if (IsCanonCrw(data, size))
        return ImageFormat::CanonCrw;
    if (IsPsd(data, size))
        return ImageFormat::Psd;
    if (IsPcx(data, size))
        return ImageFormat::Pcx;
    if (StartsWith(data, size, "\xc5\xd0\xd3\xc6", 4))
        return ImageFormat::Eps;
    if (StartsWith(data, size, "\0\0\0\x0cjP  \r\n\x87\n", 12))
        return ImageFormat::Jp2;
    if (StartsWith(data, size, "\xff\x4f\xff\x51", 4))
        return ImageFormat::J2kCodestream;
    if (StartsWith(data, size, "\x8aMNG\r\n\x1a\n", 8))
        return ImageFormat::Mng;
    if (StartsWith(data, size, "\x8bJNG\r\n\x1a\n", 8))
        return ImageFormat::Jng;
    return ImageFormat::Unknown;
}

void DecodeImage(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    switch (DetectFormat(data, size)) {
    case ImageFormat::Bmp:
        cy_image::DecodeBmp(data, size, sink);
        break;
    case ImageFormat::Gif:
        cy_image::DecodeGif(data, size, sink);
        break;
    case ImageFormat::Jpeg:
        cy_image::DecodeJpeg(data, size, sink);
        break;
    case ImageFormat::Png:
        cy_image::DecodePng(data, size, sink);
        break;
    case ImageFormat::Tiff:
        cy_image::DecodeTiff(data, size, sink);
        break;
    case ImageFormat::CanonCrw:
    case ImageFormat::CameraRaw:
        DecodeRaw(data, size, sink);
        break;
    case ImageFormat::Psd:
        DecodePsd(data, size, sink);
        break;
    case ImageFormat::Pcx:
        DecodePcx(data, size, sink);
        break;
    case ImageFormat::Eps:
        DecodeEpsPreview(data, size, sink);
        break;
    case ImageFormat::Jp2:
    case ImageFormat::J2kCodestream:
        DecodeJpeg2000(data, size, sink);
        break;
    case ImageFormat::Mng:
    case ImageFormat::Jng:
        DecodeMng(data, size, sink);
        break;
    case ImageFormat::Unknown:
        break;
    }
}

}  // namespace lumimagekit
