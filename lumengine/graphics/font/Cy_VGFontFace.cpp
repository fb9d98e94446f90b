// The face cache, face set-up, character linking and glyph rendering.
#include "lumengine/graphics/font/Cy_VGFontFace.h"

#include "graphics/font/Cy_VGSystemFont_p.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace lumrt {
namespace {

struct InfoHash
{
    size_t operator()(const Cy_VGFontInfo& info) const { return info.Hash(); }
};

using FaceCache = std::unordered_map<Cy_VGFontInfo, Cy_VGFontFace*, InfoHash>;

// Kept for the process, so that the unload's FreeFontManager still finds
// it whatever the order of static destruction.
std::mutex& FontLock()
{
    static std::mutex* lock = new std::mutex;
    return *lock;
}

FaceCache& Faces()
{
    static FaceCache* faces = [] {
        auto* made = new FaceCache;
        made->reserve(5);
        return made;
    }();
    return *faces;
}

// The library's unload empties the cache.
struct FreeAtUnload
{
    ~FreeAtUnload() { Cy_VGFontFace::FreeFontManager(); }
} g_freeAtUnload;

// Every thread remembers the face it was last given, so that text drawn
// line after line in one font skips the lock and the key's hash. The
// generation moves on when FreeFontManager destroys the faces, which
// forgets every thread's face at once.
std::atomic<uint64_t> g_faceGeneration{1};

struct LastFace
{
    uint64_t generation;
    Cy_VGFontFace* face;
};

thread_local LastFace t_lastFace{0, nullptr};

uint32_t CodePoint(uint32_t code)
{
    const uint32_t high = code >> 16, low = code & 0xFFFF;
    if (high >= 0xD800 && high <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF)
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    return code;
}

}  // namespace

Cy_VGFontFace::Cy_VGFontFace(const Cy_VGFontInfo& info) : m_info(info)
{
    m_glyphs.reserve(5);
}

Cy_VGFontFace::~Cy_VGFontFace()
{
    for (auto& entry : m_glyphs)
        std::free(entry.second.mask);
    Cy_VGSystemFont::Close(m_font);
    Cy_VGSystemFont::FreeFallback(m_fallback);
}

Cy_VGFontFace* Cy_VGFontFace::GetFontFace(const Cy_VGFontInfo& info)
{
    // A face is only ever made for a key whose first name is not empty.
    LastFace& last = t_lastFace;
    if (last.face && last.generation == g_faceGeneration.load(std::memory_order_acquire) &&
        last.face->m_info == info)
        return last.face;
    if (info.GetFaceName(0).IsEmpty())
        return nullptr;
    std::lock_guard<std::mutex> hold(FontLock());
    FaceCache& faces = Faces();
    auto found = faces.find(info);
    Cy_VGFontFace* face = found != faces.end() ? found->second : nullptr;
    if (!face) {
        face = new Cy_VGFontFace(info);
        faces.emplace(info, face);
        face->CreateFontHandle();
    }
    last = {g_faceGeneration.load(std::memory_order_relaxed), face};
    return face;
}

void Cy_VGFontFace::FreeFontManager()
{
    std::lock_guard<std::mutex> hold(FontLock());
    g_faceGeneration.fetch_add(1, std::memory_order_acq_rel);
    for (auto& entry : Faces())
        delete entry.second;
    Faces().clear();
}

Cy_VGFontFace* Cy_VGFontFace::GetScaledFace(double scale)
{
    if (!(scale > 1.0))
        return this;
    const double h = m_info.height;
    double scaled = h < 0 ? -std::round(-h * scale) : std::round(h * scale);
    if (!(std::fabs(scaled) <= kMaxScaledHeight))
        scaled = std::copysign(std::max<double>(kMaxScaledHeight, std::fabs(h)), h);
    if (int32_t(scaled) == m_info.height)
        return this;
    Cy_VGFontInfo info = m_info;
    info.height = int32_t(scaled);
    Cy_VGFontFace* face = GetFontFace(info);
    return face ? face : this;
}

const Cy_VGGlyph* Cy_VGFontFace::GetGlyph(uint32_t code)
{
    if (code < kDirectCodes)
        if (const Cy_VGGlyph* known = m_direct[code].load(std::memory_order_acquire))
            return known;
    std::lock_guard<std::mutex> hold(FontLock());
    auto found = m_glyphs.find(code);
    const Cy_VGGlyph* glyph = found != m_glyphs.end() ? &found->second : m_font ? RenderGlyph(code) : nullptr;
    // Map nodes stay where they are when the map grows.
    if (glyph && code < kDirectCodes)
        m_direct[code].store(glyph, std::memory_order_release);
    return glyph;
}

bool Cy_VGFontFace::CreateFontHandle()
{
    Cy_VGSystemFont::Close(m_font);
    m_font = Cy_VGSystemFont::Open(m_info.GetFaceName(0).ToUtf8String().c_str(), m_info);
    if (!m_font)
        return false;
    m_height = m_font->height;
    m_ascent = m_font->ascent;
    m_descent = m_font->descent;
    m_maxCharWidth = m_font->maxCharWidth;
    return true;
}

// The list's names in order, then fontconfig's ranking for the first name.
// owned tells the caller to close the font it gets.
Cy_VGSystemFont* Cy_VGFontFace::FindLinkedFont(uint32_t codePoint, bool& owned)
{
    owned = true;
    const int count = m_info.face.Find(u',') < 0 ? 0 : m_info.GetFaceNameCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name = m_info.GetFaceName(i);
        if (name.IsEmpty())
            continue;
        Cy_VGSystemFont* font = Cy_VGSystemFont::Open(name.ToUtf8String().c_str(), m_info);
        if (font && font->HasChar(codePoint))
            return font;
        Cy_VGSystemFont::Close(font);
    }
    if (!m_fallback)
        m_fallback = Cy_VGSystemFont::SortedFallback(m_info.GetFaceName(0).ToUtf8String().c_str(), m_info);
    return Cy_VGSystemFont::OpenFallback(m_fallback, codePoint, m_info);
}

const Cy_VGGlyph* Cy_VGFontFace::RenderGlyph(uint32_t code)
{
    // A linked font's glyph is placed by that font's metrics; the face's
    // own stay as they are, so readers of the metrics never see the
    // linked font's.
    Metrics metrics = GetMetrics();
    const uint32_t codePoint = CodePoint(code);
    Cy_VGSystemFont* font = m_font;
    bool owned = false;
    if (codePoint >= 0x20 && !m_font->HasChar(codePoint)) {
        if (Cy_VGSystemFont* linked = FindLinkedFont(codePoint, owned)) {
            font = linked;
            metrics = {linked->height, linked->ascent, linked->descent, linked->maxCharWidth};
        } else {
            owned = false;
        }
    }

    // The cell: 1.3 x the widest advance, one line high, baseline at
    // H - descent, as text drawn to the cell's bottom would sit.
    const int32_t W = int32_t(metrics.maxCharWidth * 1.3);
    const int32_t H = metrics.height;
    const int32_t descent = metrics.descent;
    std::vector<uint8_t> cell;
    int32_t advance = 0;
    // A cell past the budget is not made: the glyph keeps its advance.
    const bool blank = int64_t(std::max(W, 0)) * std::max(H, 0) > kMaxCellBytes;
    if (codePoint < 0x20) {
        // Control characters leave no ink; a tab measures as text drawn
        // with expanded tabs does, eight spaces.
        if (codePoint == u'\t')
            font->Render(u' ', 0, 0, 0, cell, advance);
        advance *= 8;
        if (!blank)
            cell.assign(size_t(std::max(W, 0)) * size_t(std::max(H, 0)), 0);
    } else if (blank) {
        advance = font->Advance(codePoint);
    } else {
        font->Render(codePoint, W, H, descent, cell, advance);
    }
    auto inked = [&](int32_t x, int32_t y) { return cell[size_t(y) * size_t(W) + size_t(x)] != 0; };
    auto rowInked = [&](int32_t y) {
        for (int32_t x = 0; x < W; ++x)
            if (inked(x, y))
                return true;
        return false;
    };

    // The ink box, searched as the rows and columns of a drawn cell are.
    // Ink in the last row alone still gets its bottom and right edge: a
    // low underscore's box is its ink, not the rest of the cell.
    int32_t top = blank ? H : 0;
    while (top < H && !rowInked(top))
        ++top;
    int32_t bottom = H, right = W;
    if (top < H) {
        bottom = H;
        while (bottom > top && !rowInked(bottom - 1))
            --bottom;
    }
    int32_t left = 0;
    for (; left < W; ++left) {
        bool any = false;
        for (int32_t y = top; y < bottom && !any; ++y)
            any = inked(left, y);
        if (any)
            break;
    }
    if (top < H && left < W) {
        right = W;
        for (; right > left; --right) {
            bool any = false;
            for (int32_t y = top; y < bottom && !any; ++y)
                any = inked(right - 1, y);
            if (any)
                break;
        }
    }

    Cy_VGGlyph glyph;
    glyph.width = std::max(right - left, 0);
    glyph.height = std::max(bottom - top, 0);
    glyph.left = left;
    glyph.baselineOffset = H - descent - top;
    glyph.advance = int16_t(std::clamp(advance, -32768, 32767));
    if (glyph.width > 0 && glyph.height > 0) {
        const size_t pitch = (size_t(glyph.width) + 3) & ~size_t(3);
        glyph.mask = static_cast<uint8_t*>(std::calloc(pitch * size_t(glyph.height), 1));
        if (glyph.mask)
            for (int32_t y = 0; y < glyph.height; ++y)
                std::memcpy(glyph.mask + size_t(y) * pitch, &cell[size_t(top + y) * size_t(W) + size_t(left)],
                            size_t(glyph.width));
    }
    if (!glyph.mask)  // no memory for it: an empty box, the advance kept
        glyph.width = glyph.height = 0;

    if (owned)
        Cy_VGSystemFont::Close(font);
    return &m_glyphs.emplace(code, glyph).first->second;
}

}  // namespace lumrt
