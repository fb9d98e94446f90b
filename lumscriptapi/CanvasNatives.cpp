// The canvas family: drawing state, paths, drawing, transforms, clipping
// and the state stack of a canvas node, by element handle.
//
// Unlike the other element natives these act at once on the script
// thread: the node draws into its own buffer under its own lock. After a
// call that changed pixels, and only for a node bound to a window, the
// native queues the canvas update (the node's whole area) and the window
// refresh unless the node's last update still waits, so a burst of
// drawing costs one repaint. A handle that names
// no canvas node (unregistered, or a node of another kind) does nothing.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"
#include "lumscriptapi/Entry/Cy_NativePost.h"
#include "lumscriptapi/Keywords/Cy_Keywords.h"

#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace lumrt {

namespace {

// Radians to the canvas's whole degrees, cut toward zero, before the
// quarter turn the arc adds.
constexpr double kDegreesPerRadian = 57.29577952383886;

Cy_SGCanvasNode* Canvas(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0));
    return node && node->GetKind() == NODE_CANVAS ? static_cast<Cy_SGCanvasNode*>(node) : nullptr;
}

// The new pixels to the screen: the node's whole area, then the window.
// While an update of the node waits for the pre-render thread it paints
// these pixels too, so a burst of drawing queues one update and one
// refresh, not two commands a call.
void Update(Cy_SGCanvasNode* canvas)
{
    Cy_Window* window = canvas->GetWindow();
    if (!window || !canvas->ClaimUpdate())
        return;
    auto* update = new (std::nothrow) Cy_SGCMD_UpdateCanvas(&window->scene, canvas, Cy_Rect{0, 0, 0, 0});
    if (!update || Cy_SGCommand::RequestToPreRander(update) != 0) {
        delete update;
        canvas->DropUpdateClaim();
        return;
    }
    CyQueueWindowRefresh(window);
}

// x, y, width, height as a rectangle, a negative side extending it left
// or upwards.
Cy_Rect ReadRect(const Cy_NativeArgs& args)
{
    const int32_t x = CyArgInt(args, 1);
    const int32_t y = CyArgInt(args, 2);
    int64_t left = x, top = y;
    int64_t right = int64_t(x) + CyArgInt(args, 3);
    int64_t bottom = int64_t(y) + CyArgInt(args, 4);
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return Cy_Rect{clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

int32_t ArcDegrees(double radians)
{
    const double degrees = std::trunc(radians * kDegreesPerRadian);
    if (!(degrees > -2147483000.0 && degrees < 2147483000.0))
        return 0;  // NaN and the unrepresentable draw from no angle
    return int32_t(degrees) + 90;
}

template <void (Cy_SGCanvasNode::*Set)(int32_t)>
void IntSetting(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        (canvas->*Set)(CyArgInt(args, 1));
}

template <void (Cy_SGCanvasNode::*Draw)(const Cy_Rect&)>
void RectDrawing(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args)) {
        (canvas->*Draw)(ReadRect(args));
        Update(canvas);
    }
}

template <void (Cy_SGCanvasNode::*Op)()>
void StateOp(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        (canvas->*Op)();
}

template <void (Cy_SGCanvasNode::*Op)()>
void DrawingOp(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args)) {
        (canvas->*Op)();
        Update(canvas);
    }
}

template <void (Cy_SGCanvasNode::*Op)(double, double, double, double, double, double)>
void Matrix(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        (canvas->*Op)(CyArgNumber(args, 1), CyArgNumber(args, 2), CyArgNumber(args, 3), CyArgNumber(args, 4),
                      CyArgNumber(args, 5), CyArgNumber(args, 6));
}

void FillText(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args)) {
        canvas->FillText(CyArgText(args, 1), CyArgInt(args, 2), CyArgInt(args, 3));
        Update(canvas);
    }
}

// A gradient of the stop list [8]: length / 2 pairs of a percent and a
// colour, an odd last element ignored.
void AddStops(const Cy_NativeArgs& args, Cy_Gradient& gradient)
{
    v8::Local<v8::Array> stops = CyArgArray(args, 8);
    if (stops.IsEmpty())
        return;
    v8::Local<v8::Context> context = args.GetIsolate()->GetCurrentContext();
    for (uint32_t i = 0; 2 * uint64_t(i) + 1 < stops->Length(); ++i) {
        v8::Local<v8::Value> at;
        v8::Local<v8::Value> colour;
        if (!stops->Get(context, 2 * i).ToLocal(&at) || !stops->Get(context, 2 * i + 1).ToLocal(&colour))
            return;
        const uint32_t percent = at->Uint32Value(context).FromMaybe(0);
        gradient.AddPeg(percent / 100.0, CyScriptColor(colour->Uint32Value(context).FromMaybe(0)));
    }
}

}  // namespace

void CyNative_setCanvasElementHandleFillColor(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetFillColor(CyScriptColor(uint32_t(CyArgInt(args, 1))));
}

void CyNative_setCanvasFillGradation(const Cy_NativeArgs& args)
{
    Cy_SGCanvasNode* canvas = Canvas(args);
    if (!canvas)
        return;
    const int32_t kind = CyKeywordCode(g_GradationKindKeywords, CyArgText(args, 1));
    if (!kind) {
        canvas->SetFillGradation(nullptr);
        return;
    }
    auto* gradient = new (std::nothrow) Cy_Gradient;
    if (!gradient)
        return;
    gradient->type = kind;
    gradient->startXPercent = static_cast<float>(CyArgNumber(args, 2));
    gradient->startYPercent = static_cast<float>(CyArgNumber(args, 3));
    gradient->startColour = CyArgColor(args, 4);
    gradient->endXPercent = static_cast<float>(CyArgNumber(args, 5));
    gradient->endYPercent = static_cast<float>(CyArgNumber(args, 6));
    gradient->endColour = CyArgColor(args, 7);
    if (args.Length() > 8)
        AddStops(args, *gradient);
    canvas->SetFillGradation(gradient);
}

void CyNative_setCanvasElementHandleStrokeColor(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetStrokeColor(CyScriptColor(uint32_t(CyArgInt(args, 1))));
}

void CyNative_setCanvasElementHandleLineCap(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetLineCap(CyKeywordCode(g_LineCapKeywords, CyArgText(args, 1)));
}

void CyNative_setCanvasElementHandleLineJoin(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetLineJoin(CyKeywordCode(g_LineJoinKeywords, CyArgText(args, 1)));
}

void CyNative_setCanvasElementHandleLineWidth(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args)) {
        const int32_t width = CyArgInt(args, 1);
        canvas->SetLineWidth(width <= 0 ? 1 : width);
    }
}

void CyNative_setCanvasElementHandleMiterLimit(const Cy_NativeArgs& args)
{
    IntSetting<&Cy_SGCanvasNode::SetMiterLimit>(args);
}

void CyNative_setCanvasElementHandleShadowColor(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetShadowColor(CyScriptColor(uint32_t(CyArgInt(args, 1))));
}

void CyNative_setCanvasElementHandleShadowOffsetx(const Cy_NativeArgs& args)
{
    IntSetting<&Cy_SGCanvasNode::SetShadowOffsetX>(args);
}

void CyNative_setCanvasElementHandleShadowOffsety(const Cy_NativeArgs& args)
{
    IntSetting<&Cy_SGCanvasNode::SetShadowOffsetY>(args);
}

void CyNative_setCanvasElementHandleShadowBlur(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args)) {
        const int32_t blur = CyArgInt(args, 1);
        canvas->SetShadowBlur(blur < 0 ? 0u : uint32_t(blur));
    }
}

void CyNative_setCanvasElementHandleFont(const Cy_NativeArgs& args)
{
    Cy_SGCanvasNode* canvas = Canvas(args);
    if (!canvas)
        return;
    Cy_VGFontInfo font;
    font.face = CyArgText(args, 1);
    const int32_t size = CyArgInt(args, 2);
    font.height = size > 0 ? Cy_VGFontInfo::GetFontHeight(size) : size;
    uint32_t style = 0;
    if (args.Length() >= 4 && CyArgFlag(args, 3))
        style |= 1;
    if (CyArgFlag(args, 4))
        style |= 2;
    if (CyArgFlag(args, 5))
        style |= 8;
    if (CyArgFlag(args, 6))
        style |= 4;
    if (args.Length() >= 8 && CyArgFlag(args, 7))
        style |= 16;
    font.flags = style;
    canvas->SetFont(font);
}

void CyNative_setCanvasElementHandleTextAlign(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetTextAlign(uint32_t(CyKeywordCode(g_TextAlignKeywords, CyArgText(args, 1))));
}

void CyNative_setCanvasElementHandleTextBaseline(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetTextBaseLine(uint32_t(CyKeywordCode(g_TextBaselineKeywords, CyArgText(args, 1))));
}

void CyNative_setCanvasElementHandleGlobalAlpha(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetGlobalAlpha(CyArgNumber(args, 1));
}

void CyNative_setCanvasElementHandleGlobalCompositoperation(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->SetGlobalCompositeOperation(CyKeywordCode(g_CompositeOperationKeywords, CyArgText(args, 1)));
}

void CyNative_fillCanvasElementHandleRect(const Cy_NativeArgs& args)
{
    RectDrawing<&Cy_SGCanvasNode::FillRect>(args);
}

void CyNative_strokeCanvasElementHandleRect(const Cy_NativeArgs& args)
{
    RectDrawing<&Cy_SGCanvasNode::StrokeRect>(args);
}

void CyNative_clearCanvasElementHandleRect(const Cy_NativeArgs& args)
{
    RectDrawing<&Cy_SGCanvasNode::ClearRect>(args);
}

void CyNative_fillCanvasElementHandleText(const Cy_NativeArgs& args)
{
    FillText(args);
}

// Stroked text is filled, as the framework's canvas has always drawn it.
void CyNative_strokeCanvasElementHandleText(const Cy_NativeArgs& args)
{
    FillText(args);
}

void CyNative_fillCanvasElementHandlePath(const Cy_NativeArgs& args)
{
    DrawingOp<&Cy_SGCanvasNode::FillPath>(args);
}

void CyNative_strokeCanvasElementHandlePath(const Cy_NativeArgs& args)
{
    DrawingOp<&Cy_SGCanvasNode::StrokePath>(args);
}

void CyNative_drawCanvasElementHandleImage(const Cy_NativeArgs& args)
{
    Cy_SGCanvasNode* canvas = Canvas(args);
    Cy_PlatformGlobal* global = canvas ? CyGetPlatformGlobal() : nullptr;
    Cy_ImageObject* image = global ? global->GetImageObject(CyArgText(args, 1)) : nullptr;
    if (!image || !image->GetImage())
        return;
    const bool sized = args.Length() >= 6;
    canvas->DrawImage(image->GetImage(), CyArgInt(args, 2), CyArgInt(args, 3), sized ? CyArgInt(args, 4) : -1,
                      sized ? CyArgInt(args, 5) : -1);
    Update(canvas);
}

void CyNative_plotCanvasElementHandleBeginPath(const Cy_NativeArgs& args)
{
    StateOp<&Cy_SGCanvasNode::ClearPaths>(args);
}

void CyNative_plotCanvasElementHandleClosePath(const Cy_NativeArgs& args)
{
    StateOp<&Cy_SGCanvasNode::ClosePath>(args);
}

void CyNative_plotCanvasElementHandleMoveToPath(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->MoveTo(CyArgInt(args, 1), CyArgInt(args, 2));
}

void CyNative_plotCanvasElementHandleLineToPath(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->LineTo(CyArgInt(args, 1), CyArgInt(args, 2));
}

void CyNative_plotCanvasElementHandleQuadraticCurveToPath(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->QuadraticCurveTo(CyArgInt(args, 1), CyArgInt(args, 2), CyArgInt(args, 3), CyArgInt(args, 4));
}

void CyNative_plotCanvasElementHandleBezierCurveToPath(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->BezierCurveTo(CyArgInt(args, 1), CyArgInt(args, 2), CyArgInt(args, 3), CyArgInt(args, 4),
                              CyArgInt(args, 5), CyArgInt(args, 6));
}

void CyNative_plotCanvasElementHandleArcPath(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->Arc(CyArgInt(args, 1), CyArgInt(args, 2), CyArgInt(args, 3), ArcDegrees(CyArgNumber(args, 4)),
                    ArcDegrees(CyArgNumber(args, 5)), CyArgFlag(args, 6) ? 1 : 0);
}

void CyNative_plotCanvasElementHandleArcToPath(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->ArcTo(CyArgInt(args, 1), CyArgInt(args, 2), CyArgInt(args, 3), CyArgInt(args, 4),
                      CyArgInt(args, 5));
}

void CyNative_plotCanvasElementHandleRectPath(const Cy_NativeArgs& args)
{
    Cy_SGCanvasNode* canvas = Canvas(args);
    const int32_t width = CyArgInt(args, 3);
    const int32_t height = CyArgInt(args, 4);
    if (canvas && width != 0 && height != 0)
        canvas->Rect(CyArgInt(args, 1), CyArgInt(args, 2), width, height);
}

void CyNative_isPointInCanvasElementHandlePath(const Cy_NativeArgs& args)
{
    Cy_SGCanvasNode* canvas = Canvas(args);
    CyResultFlag(args, canvas && canvas->IsPointInPath(CyArgInt(args, 1), CyArgInt(args, 2)) != 0);
}

void CyNative_clipCanvasElementHandle(const Cy_NativeArgs& args)
{
    StateOp<&Cy_SGCanvasNode::Clip>(args);
}

void CyNative_scaleCanvasElementHandle(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->Scale(CyArgNumber(args, 1), CyArgNumber(args, 2));
}

void CyNative_rotateCanvasElementHandle(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->Rotate(CyArgNumber(args, 1));
}

void CyNative_translateCanvasElementHandle(const Cy_NativeArgs& args)
{
    if (Cy_SGCanvasNode* canvas = Canvas(args))
        canvas->Translate(CyArgInt(args, 1), CyArgInt(args, 2));
}

void CyNative_transformCanvasElementHandle(const Cy_NativeArgs& args)
{
    Matrix<&Cy_SGCanvasNode::Transform>(args);
}

void CyNative_setCanvasElementHandleTransform(const Cy_NativeArgs& args)
{
    Matrix<&Cy_SGCanvasNode::SetTransform>(args);
}

void CyNative_saveCanvasElementHandle(const Cy_NativeArgs& args)
{
    StateOp<&Cy_SGCanvasNode::Save>(args);
}

void CyNative_restoreCanvasElementHandle(const Cy_NativeArgs& args)
{
    StateOp<&Cy_SGCanvasNode::Restore>(args);
}

}  // namespace lumrt
