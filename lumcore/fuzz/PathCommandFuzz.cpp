// Fuzzes path commands built segment by segment, as scripts build them,
// and the rounded decoration drawn from raw style numbers, hunting for
// crashes, hangs, leaks and undefined arithmetic on not-a-number, infinite,
// huge, negative and zero coordinates and radii. The input picks up to 64
// segments (every command letter in both cases, and unknown ones) with raw
// numbers and flags, flattens them into painter paths and strokes and fills
// each on a small surface; then, for a raw rectangle, a border and a round
// bordertype read from texts of raw numbers, it draws every background,
// border and clip the components share. It aborts when a law breaks:
//   - there are no more painter paths than segments, and every painter path
//     has points and is marked open or closed;
//   - with a painter and the values given, every drawing function answers
//     0 (DrawBorder -1 only for a rectangle of negative size);
//   - every clipping scope is closed again: the clip box is as it was.
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathSegment.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "FuzzInput_p.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr int kSide = 48;

// Mostly small numbers, sometimes one of the edges of the number line or
// eight raw bytes.
double Number(FuzzInput& in)
{
    static const double kEdges[] = {0.0,
                                    -0.0,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    1e300,
                                    -1e300,
                                    2147483648.0,
                                    -2147483649.0,
                                    1e-300,
                                    3.4e38};
    const uint8_t how = in.Byte();
    if (how < 160)
        return double(int8_t(in.Byte()));
    if (how < 220)
        return kEdges[in.Range(int(sizeof kEdges / sizeof kEdges[0]))];
    uint8_t raw[8];
    for (uint8_t& b : raw)
        b = in.Byte();
    double v;
    std::memcpy(&v, raw, sizeof v);
    return v;
}

// Mostly small, sometimes any 32-bit number; only up to 16 bits when wide
// is false.
int32_t Coordinate(FuzzInput& in, bool wide = true)
{
    const uint8_t how = in.Byte();
    if (how < 200)
        return int8_t(in.Byte());
    int32_t v = 0;
    for (int i = 0; i < (wide ? 4 : 2); ++i)
        v = int32_t(uint32_t(v) << 8 | in.Byte());
    return wide ? v : int16_t(v);
}

std::string NumberText(FuzzInput& in)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", Number(in));
    return text;
}

void CheckPaths(const Cy_ObjectArray& paths, int segments)
{
    if (paths.GetCount() > segments)
        std::abort();
    for (int i = 0; i < paths.GetCount(); ++i) {
        const auto* path = static_cast<const Cy_PainterPath*>(paths.GetAt(i));
        if (!path || path->GetCount() <= 0)
            std::abort();
        if (path->GetKind() != Cy_PainterPath::kOpen && path->GetKind() != Cy_PainterPath::kClosed)
            std::abort();
    }
}

void Expect(int32_t result, int32_t wanted)
{
    if (result != wanted)
        std::abort();
}

void DrawPaths(FuzzInput& in, Cy_Painter* painter)
{
    static const char kLetters[] = "MmLlHhVvCcSsQqTtAaZzXe";
    Cy_GraphicPathDataPtr data(new Cy_GraphicPathData);
    const int count = in.Range(65);
    for (int i = 0; i < count; ++i) {
        Cy_GraphicPathSegmentPtr segment(new Cy_GraphicPathSegment);
        const char letter = kLetters[in.Range(int(sizeof kLetters) - 1)];
        segment->SetType(letter);
        segment->SetRelative(letter >= 'a' ? 1 : 0);
        segment->SetX(Number(in));
        segment->SetY(Number(in));
        const uint8_t extras = in.Byte();
        if (extras & 1) {
            segment->SetCx1(Number(in));
            segment->SetCy1(Number(in));
        }
        if (extras & 2) {
            segment->SetCx2(Number(in));
            segment->SetCy2(Number(in));
        }
        if (extras & 4) {
            segment->SetRx(Number(in));
            segment->SetRy(Number(in));
            segment->SetAngle(Number(in));
        }
        segment->SetLargeArcFlag(extras >> 3 & 1);
        segment->SetSweepFlag(extras >> 4 & 1);
        if (data->AppendSegment(segment) < 0)
            return;
    }
    const Cy_ObjectArray paths = GetPainterPath(data);
    CheckPaths(paths, data->Count());

    // Solid: dashing a path of huge coordinates runs into the same cap.
    Cy_Pen pen(Cy_Colorref(255, 255, 255), CY_PS_SOLID);
    pen.SetWidth(in.Range(9));
    pen.SetJoin(vg_line_join_e(in.Range(3)));
    const Cy_Brush brush(Cy_Colorref(0, 128, 255));
    for (int i = 0; i < paths.GetCount(); ++i) {
        const auto* path = static_cast<const Cy_PainterPath*>(paths.GetAt(i));
        painter->DrawPath(pen, *path, path->GetKind() == Cy_PainterPath::kClosed);
        painter->FillPath(brush, *path);
    }
}

void DrawDecoration(FuzzInput& in, Cy_Painter* painter)
{
    static const char* const kStyles[] = {"solid", "double", "dotted", "dashed", "none", "inset", "groove"};
    static const char* const kCorners[] = {" lefttop", " righttop", " leftbottom", " rightbottom"};

    std::string typeText = (in.Byte() & 7 ? "round " : "normal ") + NumberText(in) + " " + NumberText(in);
    const uint8_t corners = in.Byte();
    for (int c = 0; c < 4; ++c)
        if (corners >> c & 1)
            typeText += kCorners[c];
    Cy_ObjectPtrT<Cy_BorderType> type(new Cy_BorderType);
    (void)type->Load(Cy_XString(typeText.c_str()));

    // Lines of every style but solid, double and none are dashed; the
    // rasteriser caps a dashed line at two million vertices, which along a
    // box millions of pixels wide takes seconds, so dashed borders get
    // boxes of window size (the dasher has a fuzz target of its own).
    bool dashed = false;
    auto style = [&] {
        const int pick = in.Range(7);
        dashed = dashed || (pick >= 2 && pick != 4);
        return kStyles[pick];
    };
    std::string borderText = NumberText(in) + "px " + style() + " red blue";
    if (in.Byte() & 1)
        borderText += "," + NumberText(in) + "px " + style() + " #00ff00 #ff00ff";
    Cy_ObjectPtrT<Cy_Border> border(new Cy_Border);
    (void)border->Load(Cy_XString(borderText.c_str()));
    if (in.Byte() & 1)
        (void)border->GetTop()->Load(Cy_XString((NumberText(in) + "px double white black").c_str()));

    Cy_ObjectPtrT<Cy_BackGround> background(new Cy_BackGround);
    (void)background->Load(Cy_XString(in.Byte() & 1 ? "#ff0000 clientonly" : "#00ff0080"));

    Cy_Rect rect(Coordinate(in, !dashed), Coordinate(in, !dashed), Coordinate(in, !dashed), Coordinate(in, !dashed));
    const int hScroll = Coordinate(in), vScroll = Coordinate(in);

    Expect(DrawBackGround(nullptr, painter, rect, background, nullptr, border, type), 0);
    Expect(DrawBackGroundForClient(nullptr, painter, rect, background, nullptr, border, type), 0);
    Expect(DrawBackGroundForNC(nullptr, painter, rect, background, nullptr, border, type, hScroll, vScroll), 0);
    Expect(DrawBorder(nullptr, painter, rect, border, type), rect.Width() < 0 || rect.Height() < 0 ? -1 : 0);
    painter->BeginClipping();
    Expect(MakeClientRegion(nullptr, painter, rect, border, type, hScroll & 1, vScroll & 1), 0);
    Expect(MakeNCRegion(nullptr, painter, rect, border, type), 0);
    Expect(DrawBorder(nullptr, painter, Cy_Rect(0, 0, kSide, kSide), border, type), 0);
    painter->EndClipping();
    Expect(DrawBar(nullptr, painter, rect, background, nullptr, border, type, background, nullptr, Cy_VGFontInfo(),
                   Cy_Colorref(), Cy_XString(), in.Range(3), 0, Coordinate(in)),
           0);
    Expect(DrawCheckBox(nullptr, painter, rect, background, nullptr, nullptr, border, type, 1, nullptr,
                        Cy_Colorref(255, 255, 255), in.Range(5), 0),
           0);
    Cy_Rect deflated = rect;
    (void)GetRectDeflateBorder(deflated, border, 1);

}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 12))
        return 0;
    FuzzInput in(data, size);
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    if (painter->GetWindowImageBitmap().Init(kSide, kSide) != 1)
        return 0;
    Cy_Rect before, after;
    painter->GetClipBox(&before);
    DrawPaths(in, painter);
    DrawDecoration(in, painter);
    painter->GetClipBox(&after);
    if (after != before)
        std::abort();
    return 0;
}
