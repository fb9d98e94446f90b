// The script class "Painter": its class object with the wrap-option
// constants, the member tables, and the methods for text, images and text
// measuring. The shape methods are in Cy_PainterScriptShapes.cpp.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "PlatformLib/Painter/Cy_PainterScript_p.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_FontObject.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"

#include <array>

using namespace painter_script;

CY_IMPLEMENT_CLASS_OBJECT(Cy_Painter, Cy_Object, 0)

namespace {

using ClassObject = Cy_Painter::Cy_PainterClassObject;

// The wrap options of getTextSize are the text format flags of the same
// values.
constexpr auto kPainterConstants = std::to_array<_MAP_OBJPROP_INFO>({
    CyGraphicConstantRow<&ClassObject::GetConstant<0>>("WR_NONE"),
    CyGraphicConstantRow<&ClassObject::GetConstant<16>>("WR_LINE"),
    CyGraphicConstantRow<&ClassObject::GetConstant<32>>("WR_WORD"),
    CyGraphicConstantRow<&ClassObject::GetConstant<64>>("WR_ENGLISH"),
    CyGraphicConstantRow<&ClassObject::GetConstant<128>>("WR_BOTH"),
});

template <auto Handler>
constexpr _MAP_OBJMETHOD_INFO Method(const char* name, int32_t maxArguments, const char* helpText)
{
    return CyMethodRow<Handler>(name, helpText, 0, maxArguments);
}

constexpr std::array<_MAP_OBJPROP_INFO, 0> kPainterProps{};

constexpr auto kPainterMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    Method<&Cy_Painter::method_constructor>("constructor", 0, "constructor()"),
    Method<&Cy_Painter::method_drawPoint>("drawPoint", 3, "drawPoint(objPen, objPoint);drawPoint(objPen, nX, nY)"),
    Method<&Cy_Painter::method_drawLine>(
        "drawLine", 5, "drawLine(objPen, objPoint1, objPoint2);drawLine(objPen, nX1, nY1, nX2, nY2)"),
    Method<&Cy_Painter::method_drawArc>("drawArc", 7,
                                        "drawArc(objPen, objRect, nStartAngle, nSweepAngle);drawArc(objPen, nOriX, "
                                        "nOriY, nRadiusX, nRadiusY, nStartAngle, nSweepAngle)"),
    Method<&Cy_Painter::method_fillArc>("fillArc", 7,
                                        "fillArc(objBrush, objRect, nStartAngle, nSweepAngle);fillArc(objBrush, "
                                        "nOriX, nOriY, nRadiusX, nRadiusY, nStartAngle, nSweepAngle)"),
    Method<&Cy_Painter::method_drawBezier>(
        "drawBezier", 9,
        "drawBezier(objPen, objPointStart, objPointControl, objPointEnd);drawBezier(objPen, nStartX, nStartY, "
        "nControlX, nControlY, nEndX, nEndY)drawBezier(objPen, objPointStart, objPointControl1, objPointControl2, "
        "objPointEnd);drawBezier(objPen, nStartX, nStartY, nControl1X, nControl1Y, nControl2X, nControl2Y, nEndX, "
        "nEndY)"),
    Method<&Cy_Painter::method_drawTriangle>("drawTriangle", 7,
                                             "drawTriangle(objPen, objPoint1, objPoint2, objPoint3);drawTriangle("
                                             "objPen, nX1, nY1, nX2, nY2, nX3, nY3)"),
    Method<&Cy_Painter::method_fillTriangle>("fillTriangle", 7,
                                             "fillTriangle(objBrush, objPoint1, objPoint2, objPoint3);fillTriangle("
                                             "objBrush, nX1, nY1, nX2, nY2, nX3, nY3)"),
    Method<&Cy_Painter::method_drawRect>("drawRect", 5,
                                         "drawRect(objPen, objRect);drawRect(objPen, nX, nY, nWidth, nHeight)"),
    Method<&Cy_Painter::method_fillRect>("fillRect", 5,
                                         "fillRect(objBrush, objRect);fillRect(objBrush, nX, nY, nWidth, nHeight)"),
    Method<&Cy_Painter::method_drawRoundRect>("drawRoundRect", 7,
                                              "drawRoundRect(objPen, objRect, nRoundWidth, nRoundHeight);"
                                              "drawRoundRect(objPen, nX, nY, nWidth, nHeight, nRoundWidth, "
                                              "nRoundHeight)"),
    Method<&Cy_Painter::method_fillRoundRect>("fillRoundRect", 7,
                                              "fillRoundRect(objBrush, objRect, nRoundWidth, nRoundHeight);"
                                              "fillRoundRect(objBrush, nX, nY, nWidth, nHeight, nRoundWidth, "
                                              "nRoundHeight)"),
    Method<&Cy_Painter::method_drawEllipse>(
        "drawEllipse", 5, "drawEllipse(objPen, objRect);drawEllipse(objPen, nX, nY, nWidth, nHeight)"),
    Method<&Cy_Painter::method_fillEllipse>(
        "fillEllipse", 5, "fillEllipse(objBrush, objRect);fillEllipse(objBrush, nX, nY, nWidth, nHeight)"),
    Method<&Cy_Painter::method_drawCircle>("drawCircle", 4, "drawCircle(objPen, nOriX, nOriY, nRadius)"),
    Method<&Cy_Painter::method_fillCircle>("fillCircle", 4, "fillCircle(objBrush, nOriX, nOriY, nRadius)"),
    Method<&Cy_Painter::method_drawText>("drawText", 5, "drawText(objFont, objRect, strText, [strHAlign,[strVAlign]])"),
    Method<&Cy_Painter::method_drawStretchImage>("drawStretchImage", 2, "drawStretchImage(objImage, objRect)"),
    Method<&Cy_Painter::method_drawTiledImage>("drawTiledImage", 4,
                                               "drawTiledImage(objImage, objRect, [strHAlign,[strVAlign]])"),
    Method<&Cy_Painter::method_drawImage>("drawImage", 4, "drawImage(objImage, objRect, [strHAlign,[strVAlign]])"),
    Method<&Cy_Painter::method_drawGraphicPath>("drawGraphicPath", 2, "drawGraphicPath(objPen, objGraphicPathData)"),
    Method<&Cy_Painter::method_fillGraphicPath>("fillGraphicPath", 2,
                                                "fillGraphicPath(objBrush, objGraphicPathData)"),
    Method<&Cy_Painter::method_getTextSize>("getTextSize", 4,
                                            "getTextSize(strText, objFont[, nLimitWidth, constWordWrapOption])"),
});

// The alignment word of the optional alignment texts at hIndex and vIndex
// (a text not passed reads as empty, which aligns left and top).
uint32_t AlignmentArgs(const Cy_Variant* args, int argc, int hIndex, int vIndex)
{
    uint32_t align = 0;
    if (hIndex < argc) {
        const Cy_XString h = args[hIndex].ToString();
        if (cy_stricmp(h.GetString(), "center") == 0)
            align |= 4;
        else if (cy_stricmp(h.GetString(), "right") == 0)
            align |= 8;
    }
    if (vIndex < argc) {
        const Cy_XString v = args[vIndex].ToString();
        if (cy_stricmp(v.GetString(), "middle") == 0)
            align |= 1;
        else if (cy_stricmp(v.GetString(), "bottom") == 0)
            align |= 2;
    }
    return align;
}

// The image and the Rect of the image methods.
int32_t ImageArgs(const Cy_Variant* args, Cy_ImageObject*& image, Cy_RectObject*& rect)
{
    if (const int32_t code = ObjectArg(args[0], image))
        return code;
    return ObjectArg(args[1], rect);
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Painter, Cy_Object, kPainterProps, kPainterMethods)
CY_IMPLEMENT_CLASS_OBJECT_CONSTANTS(Cy_Painter, kPainterConstants)

const char* Cy_Painter::GetTypeName() const { return _TypeName(); }
Cy_ClassObjectBase* Cy_Painter::GetClassObjectBase() const { return m_classObject.Get(); }

void Cy_Painter::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

int32_t Cy_Painter::method_constructor(const Cy_Variant*, int, Cy_Variant&)
{
    return CY_E_SCRIPT_NO_CONSTRUCTOR;
}

int32_t Cy_Painter::method_drawText(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 3 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_FontObject* font = nullptr;
    Cy_RectObject* rect = nullptr;
    if (const int32_t code = ObjectArg(args[0], font))
        return code;
    if (const int32_t code = ObjectArg(args[1], rect))
        return code;
    // Text is drawn in the font's colour; a font without one draws nothing.
    if (!font || !rect || !font->color)
        return 0;
    CyDrawText(font->font, font->color->color, rect->rect, args[2].ToString(), AlignmentArgs(args, argc, 3, 4), 1, 0);
    return 0;
}

int32_t Cy_Painter::method_drawStretchImage(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_ImageObject* image = nullptr;
    Cy_RectObject* rect = nullptr;
    if (const int32_t code = ImageArgs(args, image, rect))
        return code;
    if (!image || !rect)
        return kNullObject;
    DrawOffsetImage(rect->rect, image->GetValue(), 1, 0, 0, 0, 0);
    return 0;
}

int32_t Cy_Painter::method_drawTiledImage(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_ImageObject* image = nullptr;
    Cy_RectObject* rect = nullptr;
    if (const int32_t code = ImageArgs(args, image, rect))
        return code;
    if (!image || !rect)
        return kNullObject;
    // The vertical word counts only when both words are given.
    DrawTiledImage(rect->rect, image->GetValue(), AlignmentArgs(args, argc, 2, argc == 4 ? 3 : argc), 0);
    return 0;
}

int32_t Cy_Painter::method_drawImage(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_ImageObject* image = nullptr;
    Cy_RectObject* rect = nullptr;
    if (const int32_t code = ImageArgs(args, image, rect))
        return code;
    if (image && rect)
        DrawImage(rect->rect, image->GetValue(), 0, AlignmentArgs(args, argc, 2, 3), 0);
    return 0;
}

int32_t Cy_Painter::method_getTextSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_FontObject* font = nullptr;
    if (const int32_t code = ObjectArg(args[1], font))
        return code;
    if (!font)
        return kNullObject;
    const Cy_XString text = args[0].ToString();
    Cy_Rect extent;
    if (argc == 2) {
        GetTextExtent(font->font, &extent, text);
    } else {
        const Cy_Rect limit(0, 0, NumberArg(args, argc, 2), 0);
        GetTextExtent(font->font, &limit, &extent, text, uint32_t(NumberArg(args, argc, 3)), 0);
    }
    Cy_SizeObject* size = new Cy_SizeObject;
    if (!size)
        return CY_E_INTERNAL;
    size->size = Cy_Size(int32_t(extent.Width()), int32_t(extent.Height()));
    if (Cy_SizeObject::Cy_SizeObjectClassObject* classObject = Cy_SizeObject::GetClassObject())
        size->SetClassObjectBase(classObject);
    result.SetObject(size, 0);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 1, "Painter", Cy_Painter, 0, CY_CLASSGROUP_GRAPHICS)
