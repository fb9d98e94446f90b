// The imaging kit's own readers and the choice among all readers by the
// first bytes of a file. The formats the engines read too (BMP, GIF, JPEG,
// PNG, TIFF) go through the platform's decoders; the ones only the image
// preview shows (PSD, PCX, the TIFF preview of an EPS, camera raw files)
// are read here, so the engines' own choice by signature decodes nothing
// new. Every reader hands its frame to the caller's cy_image::FrameSink,
// which refuses sizes past the image limit before anything is allocated,
// and never reads outside data[0, size).
#pragma once

#include "platform/image/ImageCodecs.h"

#include <cstddef>
#include <cstdint>

namespace lumimagekit {

enum class ImageFormat : int32_t {
    Unknown = 0,
    Bmp,
    Gif,
    Jpeg,
    Png,
    Tiff,
    CanonCrw,
    CameraRaw,  // a TIFF-shaped raw file that names its camera (NEF, DNG, ...)
    Psd,
    Pcx,
    Eps,
    Jp2,            // the JPEG 2000 file form
    J2kCodestream,  // a bare JPEG 2000 codestream
    Mng,
    Jng,
};

// The format the first bytes name, tried in this order: BMP, GIF, JPEG,
// PNG, TIFF-shaped (a camera raw file when the raw library names a camera,
// else TIFF), Canon CRW, PSD, PCX, EPS with a binary header, JPEG 2000
// (file form, codestream), MNG, JNG. Never from a file name.
ImageFormat DetectFormat(const uint8_t* data, size_t size);

// Decodes the first image of the bytes into the sink with the reader the
// detection names; nothing for an unknown format.
void DecodeImage(const uint8_t* data, size_t size, cy_image::FrameSink& sink);

// Our readers; each adds at most one frame.
void DecodePsd(const uint8_t* data, size_t size, cy_image::FrameSink& sink);
void DecodePcx(const uint8_t* data, size_t size, cy_image::FrameSink& sink);
void DecodeEpsPreview(const uint8_t* data, size_t size, cy_image::FrameSink& sink);
// Camera raw files through libraw: the camera's white balance, sRGB, 8 bits,
// turned as the camera was held.
void DecodeRaw(const uint8_t* data, size_t size, cy_image::FrameSink& sink);
// JPEG 2000 through OpenJPEG, both forms: the full resolution of the first
// image.
void DecodeJpeg2000(const uint8_t* data, size_t size, cy_image::FrameSink& sink);
// MNG and JNG through libmng: the first frame an animation shows.
void DecodeMng(const uint8_t* data, size_t size, cy_image::FrameSink& sink);
// Whether libraw takes the bytes for a raw file of a camera it names.
bool RawNamesCamera(const uint8_t* data, size_t size);

}  // namespace lumimagekit
