// The frame sink's size limit and the choice of decoder by signature.
#include "platform/image/ImageCodecs.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace cy_image {

// Hands out pixel frames within a byte budget, collects the finished ones and picks a decoder from
// the data's first bytes. A decoder gets a frame from NewFrame and passes it to either Add, which
// takes ownership, or Discard.
FrameSink::~FrameSink()
{
    for (Frame* frame : frames_)
        delete frame;
}

bool FrameSink::Fits(int64_t width, int64_t height) const
{
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX)
        return false;
    // Compared by division: two sizes below 2^31 at four bytes a pixel can
    // pass 2^63, so the byte count itself is never formed.
    const int64_t limit = std::min<int64_t>(left_, kMaxFrameBytes);
    // With a limit of 100 bytes, 5 by 5 fits (100 / 4 / 5 = 5), but 5 by 6 does not (25 / 6 = 4).
    return limit >= 4 && width <= limit / 4 / height;
}

Frame* FrameSink::NewFrame(int32_t width, int32_t height)
{
    if (!Fits(width, height))
        return nullptr;
    auto* frame = new (std::nothrow) Frame;
    if (!frame)
        return nullptr;
    frame->width = width;
    frame->height = height;
    // Cannot overflow, since Fits has already held the product to the limit.
    frame->size = int64_t(width) * height * 4;
    frame->allocator = &allocator_;
    if (!allocator_.Allocate(*frame) || !frame->pixels) {
        delete frame;
        return nullptr;
    }
    return frame;
}

void FrameSink::Add(Frame* frame)
{
    try {
        frames_.push_back(frame);
    } catch (const std::bad_alloc&) {
        // The sink owns the frame even when storing it fails, so the caller must not touch it
        // after Add.
        Discard(frame);
        return;
    }
    // The budget shrinks only here, so frames created but not yet added are not counted against
    // each other.
    left_ -= frame->size;
}

void FrameSink::Discard(Frame* frame)
{
    if (!frame)
        return;
    if (frame->allocator)
        frame->allocator->Release(*frame);
    delete frame;
}

namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t length)
{
    // The length is explicit because some signatures contain zero bytes; checking size first keeps
    // the comparison inside the data.
    return size >= length && std::memcmp(data, magic, length) == 0;
}

}  // namespace

void DecodeAny(const uint8_t* data, size_t size, FrameSink& sink)
{
    if (!data)
        return;
    // The signatures exclude one another, so their order does not matter. Data matching none
    // leaves the sink unchanged.
    if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8))
        DecodePng(data, size, sink);
    else if (StartsWith(data, size, "\xff\xd8\xff", 3))
        DecodeJpeg(data, size, sink);
    else if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
        DecodeGif(data, size, sink);
    else if (StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4))
        DecodeTiff(data, size, sink);
    else if (StartsWith(data, size, "BM", 2))
        DecodeBmp(data, size, sink);
    else if (StartsWith(data, size, "\0\0\1\0", 4) || StartsWith(data, size, "\0\0\2\0", 4))
        DecodeIco(data, size, sink);
}

}  // namespace cy_image
