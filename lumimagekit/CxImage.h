// CxImage: the image object of the image preview. It loads one picture
// from a file, with the format found from the file's first bytes (never
// from its name), keeps the first image's pixels, answers their size and
// draws them stretched into a rectangle of a drawing target, nearest
// pixel, blended by their alpha over what the target holds. The target is
// the caller's (ImageTarget.h): the kit draws into no window library's
// device context itself.
//
// Formats: BMP, GIF (first frame), JPEG, PNG, TIFF (first page) through the
// platform's decoders; Photoshop documents (the merged image), PCX, the
// TIFF preview of an EPS and camera raw files (libraw) through the kit's
// own readers (codecs/Readers.h). Nothing larger than the engine's image
// limit (Cy_ImageLoader::MaxImageBytes) is decoded.
//
// An object is used on one thread at a time; two objects may load at once.
#pragma once

#include "lumimagekit/ImageTarget.h"
#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>

class CxImage {
public:
    CxImage();
    ~CxImage();
    CxImage(const CxImage&) = delete;
    CxImage& operator=(const CxImage&) = delete;

    // Reads the file and decodes its first image; on failure (no file, no
    // known format, a damaged or too large picture) the image is empty and
    // invalid. Paths may use backslashes and a drive letter.
    bool Load(const wchar_t* path);
    bool Load(const char16_t* path);
    // The same from bytes in memory.
    bool Decode(const uint8_t* data, size_t size);

    bool IsValid() const { return pixels_ != nullptr; }
    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    // B, G, R, A with straight alpha, rows top down, width * 4 bytes apart;
    // null when invalid.
    const uint8_t* GetBits() const { return pixels_.get(); }

    // Stretches the image over dest (nearest pixel, no smoothing) and
    // blends it by its alpha over what the target holds; only the target's
    // own clip applies. False when invalid, dest is empty or the target
    // could not draw.
    bool Draw(ImageTarget& target, const RECT& dest) const;

    // Frees the pixels; the image is empty and invalid.
    void Destroy();

private:
    bool LoadUtf8(const char* path);
    bool DrawSampled(ImageTarget& target, const RECT& dest) const;

    std::unique_ptr<uint8_t[]> pixels_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // The pixels premultiplied as the target blends them, made at the
    // first Draw after a load by a target of the class named here.
    mutable std::unique_ptr<ImageTarget::Block> premultiplied_;
    mutable const std::type_info* premultipliedFor_ = nullptr;
};
