// The off-screen pixel buffer of a canvas: cached drawings, effect layers
// (a 32-bit layer and an 8-bit alpha plane) and image sources. Its storage
// (sizing for a pixel format, allocation, the lock state) is the image
// record it derives from; this adds the box resampler that makes a 32-bit
// bitmap of another size. A canvas's cached
// drawing keeps its bookkeeping here too: the size the next Resize gives,
// the area invalidated since the last complete render, whether the cache is
// up to date, and the snapshot lock of a running transition.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"

#include <cstdint>
#include <memory>

class Cy_CanvasOwnBitmap : public Cy_RawImage {
public:
    Cy_CanvasOwnBitmap() = default;

    // Writes the alpha byte of every pixel of this 32-bit bitmap into an
    // 8-bit plane whose rows are ((width + 2 × marginX + 3) & ~3) bytes
    // apart, from row marginY and column marginX on; the margins are left
    // as they are. A bitmap that is not 32-bit or has no pixels writes
    // nothing.
    void ExtractAlpha(uint8_t* plane, int32_t marginX, int32_t marginY) const;

    // --- a canvas's cache ---------------------------------------------------
    // Frees the pixels, records width × height as the requested size and
    // allocates them (not cleared) in the cache format: 4 (32-bit) unless
    // SetCacheFormat chose 1 (8-bit masks).
    void Init(int32_t width, int32_t height);
    void SetCacheFormat(int32_t format) { m_cacheFormat = format; }
    void RequestResize(int32_t width, int32_t height)
    {
        m_requestedWidth = width;
        m_requestedHeight = height;
    }
    // Re-initialises when the requested size differs from the allocated one.
    void Resize();
    int32_t RequestedWidth() const { return m_requestedWidth; }
    int32_t RequestedHeight() const { return m_requestedHeight; }
    void RequestUpdate() { m_updateComplete = 0; }
    void CompleteUpdate() { m_updateComplete = 1; }
    int IsUpdateComplete() const { return m_updateComplete; }
    void ClearUpdateRect() { m_updateRect = Cy_Rect::CyEmptyRect; }
    // The union of the update rectangle and r; an empty (all-zero) update
    // rectangle is replaced by r.
    void ExpandUpdateRect(const Cy_Rect& r);
    const Cy_Rect* GetUpdateRect() const { return &m_updateRect; }
    // Non-zero while a transition takes a snapshot: the cache is then not
    // re-rendered.
    void SetLockState(int lock) { m_snapshotLock = lock; }
    int GetSnapshotLock() const { return m_snapshotLock; }
    // A 32-bit copy: same size, pixels, update rectangle, lock and flag;
    // null when memory runs out.
    std::unique_ptr<Cy_CanvasOwnBitmap> Clone() const;

private:
    int32_t m_cacheFormat = 4;
    int32_t m_requestedWidth = 0;
    int32_t m_requestedHeight = 0;
    Cy_Rect m_updateRect;
    int32_t m_updateComplete = 0;
    int32_t m_snapshotLock = 0;
};

// A new 32-bit bitmap of width × height (0 counts as 1) with the 32-bit
// source box-filtered into it: area averages when reducing, a two-tap blend
// across pixel borders when enlarging, each byte (alpha too) on its own.
// Null when the source is empty or a side would grow more than 256 times,
// which the 8.8 steps cannot express.
std::unique_ptr<Cy_CanvasOwnBitmap> Cy_VGResampleBitmap(const uint8_t* pixels, int32_t sourceWidth,
                                                        int32_t sourceHeight, int32_t sourceRowLength, int32_t width,
                                                        int32_t height);
