// The canvas node (kind 0x20): an immediate-mode 2D drawing surface for
// scripts, after the HTML canvas 2D context. It owns a 32-bit pixel buffer
// with a painter attached; the script thread draws into it under the
// node's lock. The pre-render thread paints from a copy of it taken under
// that lock only when the pixels changed since the last copy, so a script
// drawing meanwhile waits for a copy, never for the blend into the
// window's back buffer. The members are split by topic: buffer and painting
// (Cy_SGCanvasNode.cpp), drawing state, transforms and the state stack
// (...State.cpp), paths, clip and hit test (...Path.cpp), fills, strokes,
// shadows and composite operations (...Fill.cpp), text (...Text.cpp) and
// images (...Image.cpp).
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lumrt {

class Cy_Gradient;
struct Cy_HatchPattern;

class LUMRT_API Cy_SGCanvasNode : public Cy_SGNode {
public:
    // The largest buffer a canvas takes: width × height × 4 bytes beyond
    // this is refused, the old buffer kept.
    static constexpr int64_t kMaxBufferBytes = int64_t(256) << 20;
    // Texts longer than this many code units (256 MiB, the cap on texts
    // from script) are cut to it.
    static constexpr int32_t kMaxTextLength = int32_t((int64_t(256) << 20) / 2);

    enum : uint32_t {
        kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2, kAlignStart = 4, kAlignEnd = 8,
        kBaselineTop = 0, kBaselineMiddle = 0x10, kBaselineBottom = 0x20, kBaselineHanging = 0x40,
        kBaselineAlphabetic = 0x80,
    };

    Cy_SGCanvasNode();
    ~Cy_SGCanvasNode() override;

    // Buffer (Cy_SGCanvasNode.cpp). Init and Resize answer 0, or -1 when
    // the size is not positive or too large (nothing changes then).
    int Init(int32_t width, int32_t height);
    int Resize(int32_t width, int32_t height);
    int MakeRenderRequest(Cy_Painter* painter) override;
    void Destroy() override;
    // The pixel buffer (null before Init); read under the lock.
    const Cy_RawImage* GetBuffer() const { return m_buffer.get(); }
    plat::CriticalSection& GetLock() { return m_lock; }

    // One update of the node's window waits at a time. ClaimUpdate answers
    // true when none was waiting (the caller then queues the update and the
    // window's refresh, or gives the claim back with DropUpdateClaim when
    // the queue refuses); the update, run on the pre-render thread, calls
    // UpdateTaken before the refresh after it paints, so drawing from then
    // on claims again and no change is left unpainted.
    bool ClaimUpdate() { return !m_updateClaimed.exchange(true, std::memory_order_acq_rel); }
    void DropUpdateClaim() { m_updateClaimed.store(false, std::memory_order_release); }
    void UpdateTaken() { m_updateClaimed.exchange(false, std::memory_order_acq_rel); }
    bool IsUpdateClaimed() const { return m_updateClaimed.load(std::memory_order_acquire); }
    // A canvas is repainted at most once a display frame: the pre-render
    // thread, about to run a queued update sooner than kFrameMs after the
    // last one, waits for the frame's end first, and the script's drawing
    // meanwhile joins that update instead of asking for a repaint of its
    // own. The thread paints nothing faster than a screen shows it, and
    // the copy it paints from is taken that much less often.
    static constexpr uint32_t kFrameMs = 16;
    void WaitForFrame();

    // State (Cy_SGCanvasNodeState.cpp).
    void SetStrokeColor(Cy_Colorref colour);
    void SetLineWidth(int32_t width);
    void SetLineCap(int32_t code);
    void SetLineJoin(int32_t code);
    void SetMiterLimit(int32_t limit);
    void SetFillColor(Cy_Colorref colour);
    void SetFillGradation(Cy_Gradient* gradient);
    void SetFillHatchPattern(Cy_HatchPattern* pattern);
    void SetGlobalAlpha(double alpha);
    void SetGlobalCompositeOperation(int32_t code);
    void SetFont(const Cy_VGFontInfo& font);
    void SetTextAlign(uint32_t code);
    void SetTextBaseLine(uint32_t code);
    void SetShadowColor(Cy_Colorref colour);
    void SetShadowBlur(uint32_t blur);
    void SetShadowOffsetX(int32_t x);
    void SetShadowOffsetY(int32_t y);
    void Scale(double sx, double sy);
    void Rotate(double angle);
    void Translate(int32_t tx, int32_t ty);
    void Transform(double a, double b, double c, double d, double e, double f);
    void SetTransform(double a, double b, double c, double d, double e, double f);
    void Save();
    void Restore();

    uint8_t GetGlobalAlpha() const { return m_globalAlpha; }
    int32_t GetCompositeOperation() const { return m_composite; }
    uint32_t GetTextFlags() const { return m_textFlags; }
    int32_t GetShadowBlur() const { return m_shadowBlur; }
    const Cy_VGFontInfo& GetFont() const { return m_font; }
    int32_t GetFillType() const { return m_fillType; }
    const Cy_Pen& GetStrokePen() const { return m_pen; }
    const Cy_VGTransform& GetTransform() const { return m_painter.transform; }
    const Cy_Rect& GetClipBox() const { return m_painter.clip.box; }
    size_t GetSavedCount() const { return m_saved.size(); }

    // Paths (Cy_SGCanvasNodePath.cpp).
    void ClearPaths();
    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y);
    void Rect(int32_t x, int32_t y, int32_t w, int32_t h);
    void QuadraticCurveTo(int32_t cpx, int32_t cpy, int32_t x, int32_t y);
    void BezierCurveTo(int32_t cp1x, int32_t cp1y, int32_t cp2x, int32_t cp2y, int32_t x, int32_t y);
    void Arc(int32_t x, int32_t y, int32_t radius, int32_t startAngle, int32_t endAngle, int32_t anticlockwise);
    void ArcTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t radius);
    void ClosePath();
    void Clip();
    int IsPointInPath(int32_t x, int32_t y);

    struct SubPath {
        Cy_PainterPath path;
        bool closed = false;
    };
    const std::vector<std::unique_ptr<SubPath>>& GetSubPaths() const { return m_paths; }
    Cy_Point GetCurrentPoint() const { return m_current; }
    // The start angle and sweep Arc gives the painter path for these
    // canvas angles, in the canvas's own degrees (from +x towards +y).
    static void ArcSweep(int32_t startAngle, int32_t endAngle, int32_t anticlockwise, int32_t& start,
                         int32_t& sweep);

    // Drawing (Cy_SGCanvasNodeFill.cpp, ...Text.cpp, ...Image.cpp).
    void FillRect(const Cy_Rect& rect);
    void StrokeRect(const Cy_Rect& rect);
    void ClearRect(const Cy_Rect& rect);
    void FillPath();
    void StrokePath();
    void FillText(const Cy_XString& text, int32_t x, int32_t y);
    void DrawImage(const void* image, int32_t x, int32_t y, int32_t width, int32_t height);
    // Where FillText puts the text's top-left corner for a text of the given
    // extent and descent d.
    static Cy_Point TextOrigin(uint32_t flags, int32_t x, int32_t y, int32_t width, int32_t height, int32_t descent);

private:
    struct SavedState;
    using Shape = std::function<void(Cy_Painter&)>;

    bool MakeBuffer(int32_t width, int32_t height);
    // Brings the painted copy up to the buffer (under the node's lock, held
    // by the caller of the painted copy's lock): false when there is no
    // buffer to paint or no memory for the copy.
    bool TakeShownCopy();
    SubPath* LastPath();
    // Draws shape under the global alpha, its shadow first, combined by the
    // composite operation.
    void Draw(const Shape& shape);
    void DrawShadow(Cy_Painter& target, const Shape& shape);
    void Composite(const Cy_RawImage& layer);
    Cy_Brush FillBrush() const;
    void CopyTransformAndClip(Cy_Painter& to) const;

    plat::CriticalSection m_lock;
    // Counts the buffer's changes (under m_lock): the painted copy is taken
    // again only when it is behind.
    uint64_t m_pixelsVersion = 1;
    std::atomic<bool> m_updateClaimed{false};
    // When the last queued update ran (the pre-render thread's alone).
    uint64_t m_lastUpdateTick = 0;
    // The copy the window paints from, its own lock serialising the
    // painters; the script thread never takes it.
    plat::CriticalSection m_shownLock;
    std::unique_ptr<Cy_RawImage> m_shown;
    uint64_t m_shownVersion = 0;
    Cy_ImageFrameList m_shownImages{};
    Cy_RawImage* m_shownFrames[1] = {nullptr};
    std::vector<std::unique_ptr<SavedState>> m_saved;
    std::vector<std::unique_ptr<SubPath>> m_paths;
    Cy_Point m_current{0, 0};
    std::unique_ptr<Cy_RawImage> m_buffer;
    Cy_Pen m_pen;
    Cy_Colorref m_fillColour{0, 0, 0, 255};
    int32_t m_fillType = 1;
    std::unique_ptr<Cy_Gradient> m_gradient;
    std::unique_ptr<Cy_HatchPattern> m_hatch;
    Cy_VGFontInfo m_font;
    uint32_t m_textFlags = 0;
    uint8_t m_globalAlpha = 255;
    int32_t m_composite = 0;
    Cy_Colorref m_shadowColour{};
    int32_t m_shadowX = 0;
    int32_t m_shadowY = 0;
    int32_t m_shadowBlur = 0;
    Cy_Painter m_painter;
    Cy_ImageFrameList m_images{};
    Cy_RawImage* m_imageFrames[1] = {nullptr};
};

}  // namespace lumrt
