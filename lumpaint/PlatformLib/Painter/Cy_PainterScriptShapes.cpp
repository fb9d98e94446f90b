// The shape methods of the script class "Painter": points, lines, arcs,
// curves, triangles, rectangles, rounded rectangles, ellipses, circles and
// graphic paths, stroked with a Pen object or filled with a Brush object.
//
// Most shapes come in two forms told apart by the argument count: objects
// (Points or a Rect) or plain numbers. Numbers that were not passed read
// as 0; a null Point or Rect reads as zeros; a null Pen or Brush draws
// nothing and succeeds. Sizes taken from a Rect are worked out in 64 bits
// and held to the int range, so extreme rectangles cannot overflow.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "PlatformLib/Painter/Cy_PainterScript_p.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_BrushObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_PenObject.h"

#include <algorithm>
#include <climits>

using namespace painter_script;

namespace {

int32_t Held(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A Rect as left, top, width and height.
struct Box {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

Box BoxOf(const Cy_Rect& r)
{
    return Box{r.left, r.top, Held(int64_t(r.right) - r.left), Held(int64_t(r.bottom) - r.top)};
}

// The Pen or Brush that a shape method draws with.
const Cy_Pen* Tool(Cy_PenObject* object)
{
    return object ? &object->pen : nullptr;
}

const Cy_Brush* Tool(Cy_BrushObject* object)
{
    return object ? &object->brush : nullptr;
}

// The methods that stroke and the ones that fill share their argument
// rules: Object is Cy_PenObject or Cy_BrushObject, and draw is called with
// its pen or brush and the shape once every argument has been read.

// (tool, Rect, start, sweep) or (tool, cx, cy, rx, ry, start, sweep).
template <class Object, class Draw>
int32_t ArcMethod(const Cy_Variant* args, int argc, Draw draw)
{
    if (argc < 4 || !args)
        return CY_E_MORE_ARGUMENTS;
    Object* object = nullptr;
    if (const int32_t code = ObjectArg(args[0], object))
        return code;
    int32_t cx, cy, rx, ry, start, sweep;
    if (argc == 4) {
        Cy_Rect r;
        if (const int32_t code = RectArg(args[1], r))
            return code;
        const Box box = BoxOf(r);
        rx = box.width / 2;
        ry = box.height / 2;
        cx = Held(int64_t(r.left) + rx);
        cy = Held(int64_t(r.top) + ry);
        start = NumberArg(args, argc, 2);
        sweep = NumberArg(args, argc, 3);
    } else {
        cx = NumberArg(args, argc, 1);
        cy = NumberArg(args, argc, 2);
        rx = NumberArg(args, argc, 3);
        ry = NumberArg(args, argc, 4);
        start = NumberArg(args, argc, 5);
        sweep = NumberArg(args, argc, 6);
    }
    if (object)
        draw(*Tool(object), cx, cy, rx, ry, start, sweep);
    return 0;
}

// (tool, three Points) or (tool, six numbers).
template <class Object, class Draw>
int32_t TriangleMethod(const Cy_Variant* args, int argc, Draw draw)
{
    if (argc < 4 || !args)
        return CY_E_MORE_ARGUMENTS;
    Object* object = nullptr;
    if (const int32_t code = ObjectArg(args[0], object))
        return code;
    Cy_Point p[3];
    if (argc == 4) {
        if (const int32_t code = PointArgs(args, 1, 3, p))
            return code;
    } else {
        for (int i = 0; i < 3; ++i)
            p[i] = Cy_Point(NumberArg(args, argc, 1 + 2 * i), NumberArg(args, argc, 2 + 2 * i));
    }
    if (object)
        draw(*Tool(object), p[0], p[1], p[2]);
    return 0;
}

// (tool, Rect) or (tool, x, y, width, height), handed on as a Box.
template <class Object, class Draw>
int32_t BoxMethod(const Cy_Variant* args, int argc, Draw draw)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Object* object = nullptr;
    if (const int32_t code = ObjectArg(args[0], object))
        return code;
    Box box;
    if (argc == 2) {
        Cy_Rect r;
        if (const int32_t code = RectArg(args[1], r))
            return code;
        box = BoxOf(r);
    } else {
        box = Box{NumberArg(args, argc, 1), NumberArg(args, argc, 2), NumberArg(args, argc, 3),
                  NumberArg(args, argc, 4)};
    }
    if (object)
        draw(*Tool(object), box);
    return 0;
}

// (tool, Rect) or (tool, cx, cy, width, height): an ellipse by its centre
// pixel and its diameters.
template <class Object, class Draw>
int32_t EllipseMethod(const Cy_Variant* args, int argc, Draw draw)
{
    return BoxMethod<Object>(args, argc, [&](const auto& tool, Box box) {
        if (argc == 2) {
            box.x = Held(int64_t(box.x) + box.width / 2);
            box.y = Held(int64_t(box.y) + box.height / 2);
        }
        draw(tool, box.x, box.y, box.width, box.height);
    });
}

// (tool, Rect, rx, ry) or (tool, x, y, width, height, rx, ry).
template <class Object, class Draw>
int32_t RoundRectMethod(const Cy_Variant* args, int argc, Draw draw)
{
    if (argc < 4 || !args)
        return CY_E_MORE_ARGUMENTS;
    Object* object = nullptr;
    if (const int32_t code = ObjectArg(args[0], object))
        return code;
    Box box;
    int32_t rx, ry;
    if (argc == 4) {
        Cy_Rect r;
        if (const int32_t code = RectArg(args[1], r))
            return code;
        box = BoxOf(r);
        rx = NumberArg(args, argc, 2);
        ry = NumberArg(args, argc, 3);
    } else {
        box = Box{NumberArg(args, argc, 1), NumberArg(args, argc, 2), NumberArg(args, argc, 3),
                  NumberArg(args, argc, 4)};
        rx = NumberArg(args, argc, 5);
        ry = NumberArg(args, argc, 6);
    }
    if (object)
        draw(*Tool(object), box, rx, ry);
    return 0;
}

// (tool, cx, cy, diameter).
template <class Object, class Draw>
int32_t CircleMethod(const Cy_Variant* args, int argc, Draw draw)
{
    if (argc < 4 || !args)
        return CY_E_MORE_ARGUMENTS;
    Object* object = nullptr;
    if (const int32_t code = ObjectArg(args[0], object))
        return code;
    const int32_t d = NumberArg(args, argc, 3);
    if (object)
        draw(*Tool(object), NumberArg(args, argc, 1), NumberArg(args, argc, 2), d, d);
    return 0;
}

// (tool, GraphicPathData): each path of the data in turn.
template <class Object, class Draw>
int32_t PathMethod(const Cy_Variant* args, int argc, Draw draw)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Object* object = nullptr;
    Cy_GraphicPathData* data = nullptr;
    if (const int32_t code = ObjectArg(args[0], object))
        return code;
    if (const int32_t code = ObjectArg(args[1], data))
        return code;
    const Cy_ObjectArray paths = GetPainterPath(data);
    if (!paths.Get() || paths.GetCount() == 0)
        return kNoPath;
    if (object)
        for (int i = 0; i < paths.GetCount(); ++i)
            if (const auto* path = static_cast<const Cy_PainterPath*>(paths.GetAt(i)))
                draw(*Tool(object), *path);
    return 0;
}

}  // namespace

int32_t Cy_Painter::method_drawPoint(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_PenObject* pen = nullptr;
    if (const int32_t code = ObjectArg(args[0], pen))
        return code;
    Cy_Point p;
    if (argc == 2) {
        if (const int32_t code = PointArg(args[1], p))
            return code;
    } else {
        p = Cy_Point(NumberArg(args, argc, 1), NumberArg(args, argc, 2));
    }
    if (pen)
        DrawPoint(pen->pen, p);
    return 0;
}

int32_t Cy_Painter::method_drawLine(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 3 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_PenObject* pen = nullptr;
    if (const int32_t code = ObjectArg(args[0], pen))
        return code;
    Cy_Point p[2];
    if (argc == 3) {
        if (const int32_t code = PointArgs(args, 1, 2, p))
            return code;
    } else {
        p[0] = Cy_Point(NumberArg(args, argc, 1), NumberArg(args, argc, 2));
        p[1] = Cy_Point(NumberArg(args, argc, 3), NumberArg(args, argc, 4));
    }
    if (pen)
        DrawLine(pen->pen, p[0], p[1]);
    return 0;
}

int32_t Cy_Painter::method_drawArc(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return ArcMethod<Cy_PenObject>(args, argc, [this](const Cy_Pen& pen, int cx, int cy, int rx, int ry, int start,
                                                      int sweep) { DrawArc(pen, cx, cy, rx, ry, start, sweep); });
}

int32_t Cy_Painter::method_fillArc(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return ArcMethod<Cy_BrushObject>(args, argc, [this](const Cy_Brush& brush, int cx, int cy, int rx, int ry,
                                                        int start, int sweep) {
        FillArc(brush, cx, cy, rx, ry, start, sweep);
    });
}

int32_t Cy_Painter::method_drawBezier(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 4 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_PenObject* pen = nullptr;
    if (const int32_t code = ObjectArg(args[0], pen))
        return code;
    // Three or four Points, six numbers for a quadratic curve, eight for a
    // cubic one.
    Cy_Point p[4];
    const int count = argc == 4 || argc == 7 ? 3 : 4;
    if (argc == 4 || argc == 5) {
        if (const int32_t code = PointArgs(args, 1, count, p))
            return code;
    } else {
        for (int i = 0; i < count; ++i)
            p[i] = Cy_Point(NumberArg(args, argc, 1 + 2 * i), NumberArg(args, argc, 2 + 2 * i));
    }
    if (!pen)
        return 0;
    if (count == 3)
        DrawBezier(pen->pen, p[0], p[1], p[2]);
    else
        DrawBezier(pen->pen, p[0], p[1], p[2], p[3]);
    return 0;
}

int32_t Cy_Painter::method_drawTriangle(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return TriangleMethod<Cy_PenObject>(args, argc, [this](const Cy_Pen& pen, const Cy_Point& a, const Cy_Point& b,
                                                           const Cy_Point& c) { DrawTriangle(pen, a, b, c); });
}

int32_t Cy_Painter::method_fillTriangle(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return TriangleMethod<Cy_BrushObject>(args, argc,
                                          [this](const Cy_Brush& brush, const Cy_Point& a, const Cy_Point& b,
                                                 const Cy_Point& c) { FillTriangle(brush, a, b, c); });
}

int32_t Cy_Painter::method_drawRect(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return BoxMethod<Cy_PenObject>(
        args, argc, [this](const Cy_Pen& pen, Box b) { DrawRectangle(pen, b.x, b.y, b.width, b.height); });
}

int32_t Cy_Painter::method_fillRect(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return BoxMethod<Cy_BrushObject>(
        args, argc, [this](const Cy_Brush& brush, Box b) { FillRectangle(brush, b.x, b.y, b.width, b.height); });
}

int32_t Cy_Painter::method_drawRoundRect(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return RoundRectMethod<Cy_PenObject>(args, argc, [this](const Cy_Pen& pen, Box b, int rx, int ry) {
        DrawRoundRect(pen, b.x, b.y, b.width, b.height, rx, ry, 15);
    });
}

int32_t Cy_Painter::method_fillRoundRect(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return RoundRectMethod<Cy_BrushObject>(args, argc, [this](const Cy_Brush& brush, Box b, int rx, int ry) {
        FillRoundRect(brush, b.x, b.y, b.width, b.height, rx, ry, 15);
    });
}

int32_t Cy_Painter::method_drawEllipse(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return EllipseMethod<Cy_PenObject>(
        args, argc, [this](const Cy_Pen& pen, int cx, int cy, int w, int h) { DrawEllipse(pen, cx, cy, w, h); });
}

int32_t Cy_Painter::method_fillEllipse(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return EllipseMethod<Cy_BrushObject>(
        args, argc, [this](const Cy_Brush& brush, int cx, int cy, int w, int h) { FillEllipse(brush, cx, cy, w, h); });
}

int32_t Cy_Painter::method_drawCircle(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return CircleMethod<Cy_PenObject>(
        args, argc, [this](const Cy_Pen& pen, int cx, int cy, int w, int h) { DrawEllipse(pen, cx, cy, w, h); });
}

int32_t Cy_Painter::method_fillCircle(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return CircleMethod<Cy_BrushObject>(
        args, argc, [this](const Cy_Brush& brush, int cx, int cy, int w, int h) { FillEllipse(brush, cx, cy, w, h); });
}

int32_t Cy_Painter::method_drawGraphicPath(const Cy_Variant* args, int argc, Cy_Variant&)
{
    // A path that its data left open is stroked open, every other closed.
    return PathMethod<Cy_PenObject>(args, argc, [this](const Cy_Pen& pen, const Cy_PainterPath& path) {
        DrawPath(pen, path, path.GetKind() == Cy_PainterPath::kOpen ? 0 : 1);
    });
}

int32_t Cy_Painter::method_fillGraphicPath(const Cy_Variant* args, int argc, Cy_Variant&)
{
    return PathMethod<Cy_BrushObject>(
        args, argc, [this](const Cy_Brush& brush, const Cy_PainterPath& path) { FillPath(brush, path); });
}
