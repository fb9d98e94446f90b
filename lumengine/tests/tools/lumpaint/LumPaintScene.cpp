// The lumpaint scene, drawn through the flat painter functions only.
#include "LumPaintScene.h"

#include "lumengine/graphics/font/Cy_VGFontFace.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/graphics/painter/Cy_PainterImageFlat.h"
#include "lumengine/window/Cy_Window.h"

#include <cstring>
#include <vector>

namespace lumrt::lumpaint {

namespace {

Cy_Colorref Rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
    Cy_Colorref c;
    c.red = r;
    c.green = g;
    c.blue = b;
    c.alpha = a;
    return c;
}

void Fill(Cy_Painter* p, const Cy_Rect& r, Cy_Colorref c)
{
    CyPainterFillRect(p, Cy_Brush(c), r);
}

// The title bar: a horizontal gradient with a middle stop.
void DrawHeader(Cy_Painter* p)
{
    static Cy_Gradient gradient;
    const Cy_Rect bar{0, 0, kSceneWidth, 36};
    if (gradient.PegCount() == 0) {
        gradient.type = Cy_Gradient::kLinear;
        gradient.startColour = Rgb(32, 64, 128);
        gradient.endColour = Rgb(32, 160, 160);
        gradient.AddPeg(0.5, Rgb(64, 112, 192));
        gradient.endXPercent = 100;
    }
    gradient.CalcGradientPosition(bar);
    Cy_Brush brush;
    brush.style = Cy_Brush::kStyleGradient;
    brush.gradient = &gradient;
    CyPainterFillRect(p, brush, bar);
}

// The nine-cell picture: a 24 x 24 tile, 8-pixel rounded border and a
// lighter middle, premultiplied, stretched over a box cell by cell.
Cy_ImageFrameList* NineCellImage()
{
    static Cy_RawImage tile;
    static Cy_RawImage* frames[1] = {&tile};
    static Cy_ImageFrameList list{1, 1, frames};
    if (tile.pixels)
        return &list;
    tile.Create(24, 24, 4, 0);
    tile.premultiplied = 1;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Distance outside the 8-pixel corner circles, for round corners.
            const int cx = x < 8 ? 8 - x : x > 15 ? x - 15 : 0;
            const int cy = y < 8 ? 8 - y : y > 15 ? y - 15 : 0;
            const bool outside = cx * cx + cy * cy > 64;
            const bool border = x < 4 || x > 19 || y < 4 || y > 19;
            uint8_t* px = tile.pixels + y * tile.stride + x * 4;
            const Cy_Colorref c = outside ? Rgb(0, 0, 0, 0) : border ? Rgb(40, 90, 160) : Rgb(200, 220, 244);
            px[0] = c.blue, px[1] = c.green, px[2] = c.red, px[3] = c.alpha;
        }
    }
    return &list;
}

// A rounded panel: clipped fills (solid, then a hatch band), a rounded
// frame around it.
void DrawPanel(Cy_Painter* p)
{
    const Cy_Rect panel{16, 48, 156, 184};
    CyPainterPushClip(p);
    CyPainterSetClip(p, panel, 12, 12, 15);
    Fill(p, panel, Rgb(255, 255, 255));
    static Cy_HatchPattern hatch;
    hatch.colour = Rgb(180, 196, 220);
    hatch.style = 6;
    Cy_Brush brush;
    brush.style = Cy_Brush::kStyleHatch;
    brush.hatch = &hatch;
    CyPainterFillRect(p, brush, {16, 150, 156, 184});
    CyPainterPopClip(p);
    Cy_Pen frame(Rgb(48, 64, 96));
    frame.width = 2;
    CyPainterDrawRoundRectInset(p, frame, panel, 12, 12, 15, 15);
    CyPainterDrawSplitStretchImage(p, {28, 60, 144, 104}, NineCellImage(), 8, 8, 0, 0);
}

// A dashed frame holding half-transparent and moved fills.
void DrawDashedBox(Cy_Painter* p)
{
    const Cy_Rect box{168, 48, 304, 116};
    Cy_Pen dashed(Rgb(96, 96, 96));
    dashed.style = 2;
    dashed.dashes.count = 2;
    dashed.dashes.lengths[0] = 6;
    dashed.dashes.lengths[1] = 3;
    dashed.dashes.period = 9;
    CyPainterDrawRectInset(p, dashed, box);
    Fill(p, {180, 60, 240, 104}, Rgb(40, 120, 200));
    CyPainterPushOpacity(p, 50);
    Fill(p, {210, 72, 290, 100}, Rgb(220, 40, 40));
    CyPainterPopOpacity(p);
    CyPainterPushTransform(p);
    CyPainterTranslate(p, 250, 56);
    CyPainterScale(p, 150);
    Fill(p, {0, 0, 16, 16}, Rgb(250, 180, 40));
    CyPainterPopTransform(p);
    Cy_Pen rule(Rgb(48, 64, 96));
    CyPainterDrawHLine(p, rule, 124, 168, 304, 1);
}

// Text: the title cut with an ellipsis at a word, and a note wrapped into
// the panel.
void DrawTexts(Cy_Painter* p)
{
    Cy_VGFontInfo title;
    title.face.Set(u"DejaVu Sans");
    title.height = Cy_VGFontInfo::GetFontHeight(11);
    title.flags = Cy_VGFontInfo::kBold;
    const char16_t titleText[] = u"Quarterly order summary for the northern region";
    CyPainterDrawText(p, &title, Rgb(255, 255, 255), {12, 6, 220, 30}, titleText,
                      static_cast<int>(sizeof titleText / 2 - 1), 1, 0x10 | 4 | 1, 0, 0);
    Cy_VGFontInfo note;
    note.face.Set(u"DejaVu Sans");
    note.height = Cy_VGFontInfo::GetFontHeight(8);
    const char16_t noteText[] = u"Orders placed before noon ship the same day; later ones on the next.";
    CyPainterDrawText(p, &note, Rgb(48, 64, 96), {28, 108, 144, 148}, noteText,
                      static_cast<int>(sizeof noteText / 2 - 1), 0, 0x20 | 1, 2, 0);
}

// A glyph with a soft shadow: its mask blurred and filled offset, then
// the glyph itself.
void DrawGlyphShadow(Cy_Painter* p)
{
    Cy_VGFontInfo info;
    info.face.Set(u"DejaVu Sans");
    info.height = -40;
    info.flags = 1;  // bold
    Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(info);
    const Cy_VGGlyph* glyph = face ? face->GetGlyph(u'R') : nullptr;
    if (!glyph || !glyph->mask)
        return;
    constexpr int pad = 6;
    const int w = glyph->width + 2 * pad;
    const int h = glyph->height + 2 * pad;
    const int pitch = (w + 3) & ~3;
    const int glyphPitch = (glyph->width + 3) & ~3;
    std::vector<uint8_t> shadow(static_cast<size_t>(pitch) * h, 0);
    for (int y = 0; y < glyph->height; ++y)
        std::memcpy(&shadow[static_cast<size_t>(y + pad) * pitch + pad], glyph->mask + static_cast<size_t>(y) * glyphPitch,
                    static_cast<size_t>(glyph->width));
    Cy_RawImage::BlurMask(shadow.data(), w, h, 4);
    const int x = 176, y = 134;
    CyPainterFillMask(p, shadow.data(), x - pad + 3, y - pad + 3, w, h, {}, Rgb(0, 0, 0, 140), nullptr);
    CyPainterFillMask(p, glyph->mask, x, y, glyph->width, glyph->height, {}, Rgb(200, 60, 40), nullptr);
}

// Three lights a refresh turns on: rounded clips filled flat.
void DrawLights(Cy_Painter* p, int phase)
{
    for (int i = 0; i < 3; ++i) {
        const Cy_Rect light = LumPaintScene::LightRect(i);
        CyPainterPushClip(p);
        CyPainterSetClip(p, light, 8, 8, 15);
        Fill(p, light, phase ? Rgb(40, 170 + 30 * i, 80) : Rgb(160, 160, 160));
        CyPainterPopClip(p);
    }
}

}  // namespace

Cy_Rect LumPaintScene::LightRect(int index)
{
    return {236 + 24 * index, 150, 252 + 24 * index, 166};
}

LumPaintScene::LumPaintScene(Cy_Window* window) : Cy_SceneGraph(window) {}

LumPaintScene::~LumPaintScene() = default;

void LumPaintScene::DrawNodes(Cy_Painter* p, const Cy_Rect& dirty)
{
    // A layered window keeps its cleared transparent background.
    if (!GetWindow()->layered)
        CyPainterFillClipRegion(p, Cy_Brush(Rgb(236, 232, 224)), dirty);
    DrawHeader(p);
    DrawPanel(p);
    DrawDashedBox(p);
    DrawTexts(p);
    DrawGlyphShadow(p);
    DrawLights(p, m_phase);
}

}  // namespace lumrt::lumpaint
