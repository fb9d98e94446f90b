// GIF through giflib. The decoder composes every image onto the logical
// screen as a viewer shows it (transparency, the three disposal methods,
// interlacing) and keeps each composed frame with its display time, in
// milliseconds, when there is more than one. The encoder writes one
// 8-bit image: its own colours when there are at most 255 (pixels with
// alpha below 128 become the transparent index), otherwise a fixed
// 6 × 7 × 6 colour cube.
#include "image/ImageCodecs_p.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

namespace cy_image {

namespace {

// Frames beyond this many are not decoded; real animations stay far below.
constexpr int kMaxFrames = 4096;

// Connects giflib to memory buffers, for reading through a cursor over the input bytes and for
// writing into a growing vector. On the way in, Decode walks the file record by record and carries
// two things from image to image: the screen to draw onto and the control settings that apply to
// the next image. A failure part way ends the walk but leaves the frames already added in the
// sink. On the way out, Quantise settles the palette and indices before giflib is opened, and
// EncodeGif then writes header, transparency, image and rows in that order.
struct GifReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

// Hands giflib at most what is left; pos never passes size, so the subtraction cannot wrap. A
// request for 8 bytes with 3 left returns 3, which giflib takes as a failed read.
int ReadBytes(GifFileType* gif, GifByteType* out, int length)
{
    auto* reader = static_cast<GifReader*>(gif->UserData);
    if (length <= 0)
        return 0;
    const size_t count = std::min(size_t(length), reader->size - reader->pos);
    std::memcpy(out, reader->data + reader->pos, count);
    reader->pos += count;
    return int(count);
}

int WriteBytes(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    if (length <= 0)
        return 0;
    // An exception must not travel through giflib's C code, so a failed allocation is reported as
    // zero bytes written, which giflib turns into an error.
    try {
        out->insert(out->end(), data, data + length);
    } catch (...) {
        return 0;
    }
    return length;
}

// The rows of an image in the order they are stored: top down, or the
// four interlaced passes.
std::vector<int> StoredRowOrder(int height, bool interlaced)
{
    std::vector<int> order;
    order.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    // Each row appears exactly once over the four passes. For a height of 10 the order is 0, 8,
    // then 4, then 2, 6, then 1, 3, 5, 7, 9.
    static const int kStart[] = {0, 4, 2, 1};
    static const int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            order.push_back(y);
    return order;
}

// Skips the rest of an extension's sub-blocks.
bool SkipExtension(GifFileType* gif)
{
    GifByteType* block = nullptr;
    // giflib returns a null block at the terminator, which is what ends the loop. The blocks must
    // be read to the end before the next record can be found.
    do {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    } while (block);
    return true;
}

void Decode(GifFileType* gif, FrameSink& sink)
{
    int screenWidth = gif->SWidth;
    int screenHeight = gif->SHeight;
    std::vector<uint8_t> base;  // the screen the next image is drawn onto
    std::vector<GifByteType> row;
    std::vector<uint32_t> delays;
    // Holds the settings for the next image only. They arrive in an extension ahead of it and are
    // reset once that image has been added.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK)
            break;
        if (type == TERMINATE_RECORD_TYPE)
            break;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK)
                break;
            // The first byte of the block is its length and the data follow it, hence block + 1.
            // The length is checked so that the four control bytes are really there.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
                DGifExtensionToGCB(block[0], block + 1, &control);
            if (block && !SkipExtension(gif))
                break;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            break;
        if (DGifGetImageDesc(gif) != GIF_OK || sink.Count() >= kMaxFrames)
            break;
        const GifImageDesc& desc = gif->Image;
        if (desc.Width <= 0 || desc.Height <= 0)
            break;
        // The screen is set up once, at the first image, as transparent black. Its size then stays
        // fixed, so the later copies between base and a frame always match.
        if (base.empty()) {
            // A screen of no size takes the first image's extent.
            if (screenWidth <= 0 || screenHeight <= 0) {
                screenWidth = desc.Left + desc.Width;
                screenHeight = desc.Top + desc.Height;
            }
            if (!sink.Fits(screenWidth, screenHeight))
                break;
            try {
                base.assign(size_t(screenWidth) * size_t(screenHeight) * 4, 0);
            } catch (const std::bad_alloc&) {
                break;
            }
        }
        // An image is read whole even where it lies off the screen, so its
        // own size is held to the limit too.
        if (!sink.Fits(desc.Width, desc.Height))
            break;
        Frame* frame = sink.NewFrame(screenWidth, screenHeight);
        if (!frame)
            break;
        std::memcpy(frame->pixels, base.data(), base.size());
        // An image's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        // The drawn area is clipped to the screen: an image 20 wide at left 90 on a screen of 100
        // gets right = 100, and ten columns are drawn.
        const int right = std::min(screenWidth, desc.Left + desc.Width);
        const int bottom = std::min(screenHeight, desc.Top + desc.Height);
        bool complete = true;
        try {
            row.resize(size_t(desc.Width));
        } catch (const std::bad_alloc&) {
            complete = false;
        }
        for (const int line : complete ? StoredRowOrder(desc.Height, desc.Interlace) : std::vector<int>()) {
            // The line is read before the visibility test because the compressed rows follow one
            // another; skipping a read would shift the rows after it.
            if (DGifGetLine(gif, row.data(), desc.Width) != GIF_OK) {
                complete = false;
                break;
            }
            const int y = desc.Top + line;
            if (y >= bottom || right <= desc.Left)
                continue;
            uint8_t* out = frame->pixels + (size_t(y) * size_t(screenWidth) + size_t(desc.Left)) * 4;
            for (int x = desc.Left; x < right; ++x, out += 4) {
                const int index = row[size_t(x - desc.Left)];
                // A transparent pixel keeps what the base put there. With no transparent colour
                // set the value is negative, so no index matches it.
                if (index == control.TransparentColor)
                    continue;
                // An index beyond the table, or an image with no table at all, draws opaque black
                // instead of reading out of range.
                if (map && index < map->ColorCount) {
                    const GifColorType& colour = map->Colors[index];
                    out[0] = colour.Blue;
                    out[1] = colour.Green;
                    out[2] = colour.Red;
                } else {
                    out[0] = out[1] = out[2] = 0;
                }
                out[3] = 255;
            }
        }
        if (!complete) {
            FrameSink::Discard(frame);
            break;
        }
        // What the next image is drawn onto.
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            std::memcpy(base.data(), frame->pixels, base.size());
            for (int y = desc.Top; y < bottom; ++y)
                if (right > desc.Left)
                    std::memset(base.data() + (size_t(y) * size_t(screenWidth) + size_t(desc.Left)) * 4, 0,
                                size_t(right - desc.Left) * 4);
        } else if (control.DisposalMode != DISPOSE_PREVIOUS) {
            std::memcpy(base.data(), frame->pixels, base.size());
        }
        // GIF counts delays in hundredths of a second, so 5 becomes 50 ms. One delay is stored for
        // each frame added, and the pairing by index at the end needs a sink that was empty at the
        // start.
        delays.push_back(uint32_t(control.DelayTime) * 10);
        sink.Add(frame);
        control = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    // A still image keeps no display time.
    if (sink.Count() > 1)
        for (int i = 0; i < sink.Count(); ++i)
            sink.At(i)->delay = delays[size_t(i)];
}

// The colour of each pixel as a palette index; false when memory runs out.
bool Quantise(const EncodeSource& source, std::vector<GifColorType>& palette, std::vector<GifByteType>& indices,
              int& transparent)
{
    const size_t count = size_t(source.width) * size_t(source.height);
    indices.resize(count);
    transparent = NO_TRANSPARENT_COLOR;
    std::unordered_map<uint32_t, int> colours;
    bool exact = true;
    for (size_t i = 0; i < count && exact; ++i) {
        const uint8_t* p = source.bgra.data() + i * 4;
        if (p[3] < 128)
            continue;
        const uint32_t key = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
        // Colours are numbered in the order they first appear. The 256th distinct one ends the
        // exact attempt, so at most 255 are used and one index stays free for transparency.
        if (colours.emplace(key, int(colours.size())).second && colours.size() > 255)
            exact = false;
    }
    palette.assign(256, GifColorType{0, 0, 0});
    if (exact) {
        for (const auto& [key, index] : colours)
            palette[size_t(index)] = GifColorType{uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)};
    } else {
        // The cube fills indices 0 to 251, leaving 252 for transparent pixels. Green gets the
        // seventh level; red and blue step by 51.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b)
                    palette[size_t((r * 7 + g) * 6 + b)] =
                        GifColorType{uint8_t(r * 51), uint8_t(g * 255 / 6), uint8_t(b * 51)};
    }
    const int clear = exact ? int(colours.size()) : 252;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = source.bgra.data() + i * 4;
        if (p[3] < 128) {
            // Set only when such a pixel exists, so an opaque image is written without a
            // transparency extension.
            transparent = clear;
            indices[i] = GifByteType(clear);
        } else if (exact) {
            indices[i] = GifByteType(colours[uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16)]);
        } else {
            // Rounds each channel to its nearest level. Red 200, green 200, blue 10 give levels 4,
            // 5 and 0, so the index is (4 * 7 + 5) * 6 + 0 = 198, whose colour is 204, 212, 0.
            const int r = (p[2] * 5 + 127) / 255, g = (p[1] * 6 + 127) / 255, b = (p[0] * 5 + 127) / 255;
            indices[i] = GifByteType((r * 7 + g) * 6 + b);
        }
    }
    return true;
}

}  // namespace

// The reader lives on this stack frame and giflib keeps a pointer to it, so the handle is closed
// before returning. If the header cannot be read, the sink is left as it was.
void DecodeGif(const uint8_t* data, size_t size, FrameSink& sink)
{
    GifReader reader{data, size, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadBytes, &error);
    if (!gif)
        return;
    Decode(gif, sink);
    DGifCloseFile(gif, &error);
}

// GIF stores sizes in 16 bits, hence the limit of 65535. After a failure out may hold part of a
// file, so callers must go by the result.
bool EncodeGif(const EncodeSource& source, std::vector<uint8_t>& out)
{
    if (source.width > 65535 || source.height > 65535)
        return false;
    std::vector<GifColorType> palette;
    std::vector<GifByteType> indices;
    int transparent = NO_TRANSPARENT_COLOR;
    if (!Quantise(source, palette, indices, transparent))
        return false;
    out.clear();
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteBytes, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    bool ok = map != nullptr;
    // Selects the 89a version, which the graphics control extension belongs to.
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, source.width, source.height, 8, 0, nullptr) == GIF_OK;
    // The extension applies to the image that follows it, so it has to be written before the image
    // descriptor.
    if (ok && transparent != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparent};
        GifByteType block[4];
        const size_t length = EGifGCBToExtension(&control, block);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), block) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, source.width, source.height, false, map) == GIF_OK;
    for (int y = 0; ok && y < source.height; ++y)
        ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(source.width), source.width) == GIF_OK;
    // Closing runs after a failure too, because it releases the handle. It also writes the
    // trailer, so an error here means the file is incomplete.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    GifFreeMapObject(map);
    return ok;
}

}  // namespace cy_image
