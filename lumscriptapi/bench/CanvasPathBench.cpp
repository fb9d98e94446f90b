// Canvas path and fill calls from script beside cairo doing the same in C,
// in the same run: 10^5 triangles (begin path, move, two lines, close,
// fill: six calls each) through the canvas natives on a 360 x 260 canvas
// node of a headless window, and the same triangles drawn by cairo on an
// image surface of that size, and the script side once more on a canvas
// bound to no window (the drawing alone); interleaved round by round,
// min and median of each printed. Both pictures are checked: the pixel
// inside the last triangle is the fill colour on each.
//
//   lumscriptapi_canvaspath_bench [rounds]
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"

#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumv8base/script/Cy_JSObject.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "platform/window/Headless.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace lumrt;
using lum_bench::Now;
using lum_bench::Samples;

constexpr int kTriangles = 100000;
constexpr int kWidth = 360;
constexpr int kHeight = 260;

std::string Run(const std::string& text)
{
    v8::Local<v8::Value> result;
    Cy_XString source;
    source.SetUtf8(text.c_str());
    if (Cy_ScriptUtil::CompileAndRun(Cy_XString(u"bench.js"), source, nullptr, result) != 0)
        return "<error>";
    Cy_XString out;
    Cy_ScriptUtil::V8ValueToXString(result, out);
    return out.ToUtf8String();
}

// Triangle i: 20 pixels wide, placed on a grid that wraps over the canvas.
double ScriptRound(const std::string& canvas)
{
    const double start = Now();
    Run("var L = lumetra, c = " + canvas + ";"
        "for (var i = 0; i < " + std::to_string(kTriangles) + "; ++i) {"
        "  var x = (i * 7) % 340, y = (i * 13) % 240;"
        "  L.__plotCanvasElementHandleBeginPath(c);"
        "  L.__plotCanvasElementHandleMoveToPath(c, x, y + 20);"
        "  L.__plotCanvasElementHandleLineToPath(c, x + 10, y);"
        "  L.__plotCanvasElementHandleLineToPath(c, x + 20, y + 20);"
        "  L.__plotCanvasElementHandleClosePath(c);"
        "  L.__fillCanvasElementHandlePath(c);"
        "}");
    return Now() - start;
}

double CairoRound(cairo_t* cr)
{
    const double start = Now();
    for (int i = 0; i < kTriangles; ++i) {
        const double x = (i * 7) % 340, y = (i * 13) % 240;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + 20);
        cairo_line_to(cr, x + 10, y);
        cairo_line_to(cr, x + 20, y + 20);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    return Now() - start;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    plat::headless::Reset();
    if (Cy_ScriptEngine::Initialize() != 0)
        return 1;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    Cy_ScriptContext context;
    context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>());
    context.EnterContext();
    Cy_PreRenderManager::GetManager()->Init();
    Cy_PreRenderManager::GetManager()->Start();
    Cy_ObjectPtrT<Cy_JSObject> global(
        new Cy_JSObject(Cy_XString(u"lumetra"), Cy_ZorvGlobalObjectTemplate::_TemplatePtr.Get()));
    global->Setup(Cy_XString(u"lumetra"), context.GetGlobal());

    const std::string window = Run("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 400, 300, 0, false, true, false)");
    const std::string canvas = Run("lumetra.__createCanvasElementHandle({}, " + window + ", 0, 0, " +
                                   std::to_string(kWidth) + ", " + std::to_string(kHeight) + ")");
    Run("lumetra.__appendElementHandle(0, " + canvas + ");"
        "lumetra.__setCanvasElementHandleFillColor(" + canvas + ", 0x3366CCFF)");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 0x33 / 255.0, 0x66 / 255.0, 0xCC / 255.0, 1.0);

    // The same canvas calls on a canvas bound to no window: the drawing
    // alone, no updates queued and no repaints beside it.
    const std::string loose = Run("var h = lumetra.__createCanvasElementHandle({}, 0, 0, 0, " + std::to_string(kWidth) +
                                  ", " + std::to_string(kHeight) + "); lumetra.__setCanvasElementHandleFillColor(h, "
                                  "0x3366CCFF); h");
    Samples script;
    Samples unbound;
    Samples peer;
    for (int r = 0; r < rounds; ++r) {
        peer.seconds.push_back(CairoRound(cr));
        script.seconds.push_back(ScriptRound(canvas));
        unbound.seconds.push_back(ScriptRound(loose));
    }
    // Inside the last triangle: the fill colour on both pictures.
    const int last = kTriangles - 1;
    const int px = (last * 7) % 340 + 10, py = (last * 13) % 240 + 14;
    cairo_surface_flush(surface);
    const auto* cairoPixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    const uint32_t theirs = cairoPixels[py * (cairo_image_surface_get_stride(surface) / 4) + px];
    auto* node = static_cast<Cy_SGCanvasNode*>(CyFindElementNode(std::stoi(canvas)));
    const Cy_RawImage* buffer = node ? node->GetBuffer() : nullptr;
    const uint32_t ours =
        buffer ? reinterpret_cast<const uint32_t*>(buffer->pixels)[size_t(py) * size_t(buffer->width) + size_t(px)] : 0;
    const bool checked = ours == 0xFF3366CCu && theirs == 0xFF3366CCu;
    std::printf("10^5 triangles, 6 calls each, %d rounds (ms per round)\n", rounds);
    std::printf("  canvas natives from script  min %8.2f  median %8.2f\n", script.Min() * 1e3, script.Median() * 1e3);
    std::printf("  the same, no window         min %8.2f  median %8.2f\n", unbound.Min() * 1e3,
                unbound.Median() * 1e3);
    std::printf("  cairo from C (peer)         min %8.2f  median %8.2f\n", peer.Min() * 1e3, peer.Median() * 1e3);
    std::printf("  ratio of medians %.2f; pixels %s (ours %08x, cairo %08x)\n", script.Median() / peer.Median(),
                checked ? "checked" : "WRONG", ours, theirs);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    Run("lumetra.__destroyElementHandle(0, " + loose + "); lumetra.__destroyElementHandle(0, " + canvas +
        "); lumetra.__closeWindowHandle(" + window + ")");
    global->TearDown();
    Cy_PreRenderManager::GetManager()->Stop();
    return checked ? 0 : 1;
}
