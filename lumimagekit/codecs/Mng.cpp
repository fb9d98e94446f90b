// MNG animations and JNG pictures through libmng: what the file shows
// first, as one frame.
//
// libmng draws into a canvas the reader gives it, row by row, and asks for
// a timer when the first frame is complete; the reader stops there, so an
// animation shows its first frame and a still picture its only one. The
// canvas is the sink's frame, cleared to transparent, in libmng's straight
// B, G, R, A form.
//
// Bounds, since the file drives the library:
//   1. the frame size comes from the header (MHDR or JHDR) and is checked
//      by the sink before the canvas exists;
//   2. what libmng allocates for itself is counted per decode: 32 MiB
//      before the header, then sixteen times the frame's bytes more (its
//      image objects keep up to 8 bytes a pixel, and a file may declare
//      objects larger than its frame); past that an allocation fails and
//      the decode ends;
//   3. the rows it draws are counted: a file whose frames never ask for a
//      timer (no delays, endless loops) is stopped after 256 canvases;
//   4. before libmng sees the bytes, the chunks are walked (a file cut
//      short is handed over up to its last whole chunk), and every image
//      an MNG embeds (IHDR, JHDR, BASI, DHDR) must be no larger than its
//      frame, since libmng computes row sizes in 32 bits and overruns its
//      buffers for wider images. MAGN (which multiplies an image's size)
//      is refused for the same reason;
//   5. only the first frame is wanted, so libmng is given the chunks
//      without TERM, LOOP and ENDL: what repeats is shown once, and a
//      file that repeats two thousand million times over frames that draw
//      nothing cannot keep it busy.
// The bytes are handed over from memory; libmng never reads a file.
#include "codecs/ByteSpan_p.h"
#include "codecs/Readers.h"

// libmng's headers (through jpeglib.h) name FILE without including it.
#include <cstdio>

#include <libmng.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace lumimagekit {

namespace {

constexpr uint64_t kBytesBeforeHeader = uint64_t(32) << 20;
constexpr uint64_t kObjectBytesPerFrameByte = 16;
constexpr uint64_t kCanvasesDrawn = 256;

struct MngDecode {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t offset = 0;
    cy_image::FrameSink* sink = nullptr;
    cy_image::Frame* frame = nullptr;
    uint64_t rowsLeft = 0;
    bool shown = false;
};

// libmng's allocator has no handle to tell decodes apart: each thread's
// running decode keeps its own count and the list of its live blocks.
// libmng forgets some blocks on its error paths (its row buffers); what is
// still on the list after mng_cleanup is freed then. Each block keeps its
// own length: the length libmng passes back is not always the one it asked
// for (zlib's blocks come back as 1).
struct alignas(16) BlockHeader {
    BlockHeader* prev;
    BlockHeader* next;
    size_t length;
};
static_assert(sizeof(BlockHeader) % 16 == 0, "blocks keep calloc's alignment");

struct AllocationBudget {
    uint64_t left = 0;
    BlockHeader live{&live, &live, 0};

    ~AllocationBudget()
    {
        while (live.next != &live) {
            BlockHeader* block = live.next;
            live.next = block->next;
            std::free(block);
        }
    }
};
thread_local AllocationBudget* t_budget = nullptr;

// The budget the thread's allocations count against while it lives.
class BudgetInUse {
public:
    explicit BudgetInUse(AllocationBudget& budget) : outer_(t_budget) { t_budget = &budget; }
    ~BudgetInUse() { t_budget = outer_; }
    BudgetInUse(const BudgetInUse&) = delete;
    BudgetInUse& operator=(const BudgetInUse&) = delete;

private:
    AllocationBudget* outer_;
};

mng_ptr MNG_DECL Allocate(mng_size_t length)
{
    AllocationBudget* budget = t_budget;
    if (!budget || length == 0 || length > budget->left)
        return MNG_NULL;
    // libmng counts on cleared blocks.
    auto* block = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + length));
    if (!block)
        return MNG_NULL;
    budget->left -= length;
    block->length = length;
    block->prev = &budget->live;
    block->next = budget->live.next;
    budget->live.next->prev = block;
    budget->live.next = block;
    return block + 1;
}

void MNG_DECL Free(mng_ptr pointer, mng_size_t)
{
    if (!pointer)
        return;
    BlockHeader* block = static_cast<BlockHeader*>(pointer) - 1;
    block->prev->next = block->next;
    block->next->prev = block->prev;
    if (t_budget)
        t_budget->left += block->length;
    std::free(block);
}

MngDecode& Decode(mng_handle handle) { return *static_cast<MngDecode*>(mng_get_userdata(handle)); }

mng_bool MNG_DECL OpenStream(mng_handle) { return MNG_TRUE; }
mng_bool MNG_DECL CloseStream(mng_handle) { return MNG_TRUE; }

mng_bool MNG_DECL ReadData(mng_handle handle, mng_ptr buffer, mng_uint32 length, mng_uint32p read)
{
    MngDecode& decode = Decode(handle);
    const size_t n = std::min<size_t>(length, decode.size - decode.offset);
    std::memcpy(buffer, decode.data + decode.offset, n);
    decode.offset += n;
    *read = mng_uint32(n);
    return MNG_TRUE;
}

mng_bool MNG_DECL ProcessHeader(mng_handle handle, mng_uint32 width, mng_uint32 height)
{
    MngDecode& decode = Decode(handle);
    if (decode.frame)
        return MNG_TRUE;
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX ||
        !decode.sink->Fits(width, height))
        return MNG_FALSE;
    decode.frame = decode.sink->NewFrame(int32_t(width), int32_t(height));
    if (!decode.frame)
        return MNG_FALSE;
    std::memset(decode.frame->pixels, 0, size_t(decode.frame->size));
    decode.rowsLeft = kCanvasesDrawn * height;
    if (t_budget)
        t_budget->left += kObjectBytesPerFrameByte * uint64_t(decode.frame->size);
    return mng_set_canvasstyle(handle, MNG_CANVAS_BGRA8) == MNG_NOERROR ? MNG_TRUE : MNG_FALSE;
}

mng_ptr MNG_DECL CanvasLine(mng_handle handle, mng_uint32 line)
{
    MngDecode& decode = Decode(handle);
    if (!decode.frame || line >= mng_uint32(decode.frame->height) || decode.rowsLeft == 0)
        return MNG_NULL;
    --decode.rowsLeft;
    return decode.frame->pixels + size_t(line) * size_t(decode.frame->width) * 4;
}

mng_bool MNG_DECL Refresh(mng_handle handle, mng_uint32, mng_uint32, mng_uint32, mng_uint32)
{
    Decode(handle).shown = true;
    return MNG_TRUE;
}

mng_uint32 MNG_DECL TickCount(mng_handle) { return 0; }

// The first frame is complete: readdisplay returns and the decode ends.
mng_bool MNG_DECL SetTimer(mng_handle, mng_uint32) { return MNG_TRUE; }


bool IsRepeat(const uint8_t* type)
{
    return std::memcmp(type, "TERM", 4) == 0 || std::memcmp(type, "LOOP", 4) == 0 || std::memcmp(type, "ENDL", 4) == 0;
}

// Points 4 and 5 above: whether libmng may be given the bytes, and the
// bytes it is given (the signature and every chunk but the repeats).
bool ChunksWithinBounds(const uint8_t* data, size_t size, std::vector<uint8_t>& kept)
{
    kept.assign(data, data + 8);
    uint32_t frameWidth = 0, frameHeight = 0;
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = Be32At(data + at);
        const uint8_t* type = data + at + 4;
        if (length > size - at - 12)
            break;  // cut short: libmng gets the whole chunks before
        const uint8_t* body = type + 4;
        const bool first = at == 8;
        if (std::memcmp(type, "MAGN", 4) == 0)
            return false;
        const bool sized = std::memcmp(type, "MHDR", 4) == 0 || std::memcmp(type, "IHDR", 4) == 0 ||
                           std::memcmp(type, "JHDR", 4) == 0 || std::memcmp(type, "BASI", 4) == 0;
        const bool delta = std::memcmp(type, "DHDR", 4) == 0;
        if (sized && length >= 8) {
            const uint32_t width = Be32At(body), height = Be32At(body + 4);
            if (first) {
                frameWidth = width;
                frameHeight = height;
            } else if (width > frameWidth || height > frameHeight) {
                return false;
            }
        } else if (delta && length >= 12 && (Be32At(body + 4) > frameWidth || Be32At(body + 8) > frameHeight)) {
            return false;
        } else if (first && !sized) {
            return false;
        }
        if (!IsRepeat(type))
            kept.insert(kept.end(), data + at, data + at + length + 12);
        if (std::memcmp(type, "MEND", 4) == 0 || (std::memcmp(type, "IEND", 4) == 0 && data[1] == 'J'))
            break;
        at += size_t(length) + 12;
    }
    return frameWidth > 0 && frameHeight > 0;
}

struct Cleanup {
    mng_handle handle;
    ~Cleanup()
    {
        if (handle)
            mng_cleanup(&handle);
    }
};

}  // namespace

void DecodeMng(const uint8_t* data, size_t size, cy_image::FrameSink& sink)
{
    const ImageFormat format = DetectFormat(data, size);
    std::vector<uint8_t> kept;
    if ((format != ImageFormat::Mng && format != ImageFormat::Jng) || !ChunksWithinBounds(data, size, kept))
        return;
    AllocationBudget budget{kBytesBeforeHeader};
    const BudgetInUse inUse(budget);
    MngDecode decode;
    decode.data = kept.data();
    decode.size = kept.size();
    decode.sink = &sink;
    {
        Cleanup library{mng_initialize(&decode, Allocate, Free, MNG_NULL)};
        mng_handle handle = library.handle;
        const bool ready = handle && mng_setcb_openstream(handle, OpenStream) == MNG_NOERROR &&
                           mng_setcb_closestream(handle, CloseStream) == MNG_NOERROR &&
                           mng_setcb_readdata(handle, ReadData) == MNG_NOERROR &&
                           mng_setcb_processheader(handle, ProcessHeader) == MNG_NOERROR &&
                           mng_setcb_getcanvasline(handle, CanvasLine) == MNG_NOERROR &&
                           mng_setcb_refresh(handle, Refresh) == MNG_NOERROR &&
                           mng_setcb_gettickcount(handle, TickCount) == MNG_NOERROR &&
                           mng_setcb_settimer(handle, SetTimer) == MNG_NOERROR &&
                           mng_set_doprogressive(handle, MNG_FALSE) == MNG_NOERROR;
        if (ready)
            mng_readdisplay(handle);
        // A file cut short after its first frame still shows that frame.
    }
    if (!decode.frame)
        return;
    if (decode.shown)
        sink.Add(decode.frame);
    else
        cy_image::FrameSink::Discard(decode.frame);
}

}  // namespace lumimagekit
