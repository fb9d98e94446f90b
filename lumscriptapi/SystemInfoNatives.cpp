// The system information and settings family: the machine (system,
// processor, names, locale), its monitors and their rectangles, the
// cursor, touch, the host the runtime runs in, where an element sits on
// the screen, and three application settings.
//
// What describes the machine is what the engine's system utilities report
// for this platform. Monitors are named 1 to the monitor count; any other
// index names none and reads as zero sizes. Natives that need the
// application give their neutral result without one.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/platform/Cy_TouchApiHandler.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_Window.h"

namespace lumrt {

namespace {

using TextQuery = int (*)(Cy_XString&);

void Text(const Cy_NativeArgs& args, TextQuery query)
{
    Cy_XString out;
    if (query(out) != 0)
        out.Empty();
    CyResultText(args, out);
}

bool FirstIsUndefined(const Cy_NativeArgs& args)
{
    return args.Length() == 0 || args[0]->IsUndefined();
}

void ResultArray(const Cy_NativeArgs& args, std::initializer_list<v8::Local<v8::Value>> values)
{
    v8::Local<v8::Value> items[4];
    int count = 0;
    for (v8::Local<v8::Value> v : values)
        items[count++] = v;
    args.GetReturnValue().Set(v8::Array::New(args.GetIsolate(), items, size_t(count)));
}

v8::Local<v8::Value> Int(const Cy_NativeArgs& args, int32_t value)
{
    return v8::Integer::New(args.GetIsolate(), value);
}

// The monitor the size natives read: the cursor's for the work area when
// the index is undefined.
int32_t WorkAreaMonitor(const Cy_NativeArgs& args)
{
    if (FirstIsUndefined(args))
        return Cy_SystemUtil::GetMonitorIndex(Cy_SystemUtil::GetCursorX(), Cy_SystemUtil::GetCursorY());
    return CyArgInt(args, 0);
}

// The element's top-left corner in its window's client coordinates.
bool ClientCorner(const Cy_NativeArgs& args, Cy_Window*& window, Cy_Point& corner)
{
    Cy_SGNode* node = CyFindBoundElementNode(CyArgInt(args, 0));
    if (!node)
        return false;
    window = node->GetWindow();
    Cy_Rect rect{};
    window->scene.GetElementRect(node, rect);
    corner = {rect.left, rect.top};
    return true;
}

void PositionInFrame(const Cy_NativeArgs& args)
{
    Cy_Window* window = nullptr;
    Cy_Point corner{};
    if (!ClientCorner(args, window, corner)) {
        v8::Local<v8::Value> none = v8::Undefined(args.GetIsolate());
        ResultArray(args, {none, none});
        return;
    }
    const int32_t zoom = window->zoom;
    if (zoom != 0 && zoom != 100) {
        corner.x = int32_t(int64_t(corner.x) * 100 / zoom);
        corner.y = int32_t(int64_t(corner.y) * 100 / zoom);
    }
    ResultArray(args, {Int(args, corner.x), Int(args, corner.y)});
}

}  // namespace

void CyNative_getOSType(const Cy_NativeArgs& args)
{
    Text(args, Cy_SystemUtil::GetOs);
}

void CyNative_getOSVersion(const Cy_NativeArgs& args)
{
    Cy_XString out;
    Cy_SystemUtil::GetOsVersionString(out);
    CyResultText(args, out);
}

void CyNative_getSystemLanguage(const Cy_NativeArgs& args)
{
    const Cy_XString locale = Cy_SystemUtil::GetLocale();
    CyResultText(args, locale.GetLength() <= 1 ? Cy_XString(u"en") : locale);
}

void CyNative_getSystemType(const Cy_NativeArgs& args)
{
    Text(args, Cy_SystemUtil::GetSystemType);
}

void CyNative_getTaskbarSize(const Cy_NativeArgs& args)
{
    CyResultInt(args, 0);
}

void CyNative_getComputerName(const Cy_NativeArgs& args)
{
    Text(args, Cy_SystemUtil::GetComputerNameW);
}

void CyNative_getCPUArchitecture(const Cy_NativeArgs& args)
{
    Text(args, Cy_SystemUtil::GetProcessorArch);
}

void CyNative_getCPUCount(const Cy_NativeArgs& args)
{
    CyResultInt(args, Cy_SystemUtil::GetProcessorCount());
}

void CyNative_getCPUType(const Cy_NativeArgs& args)
{
    Text(args, Cy_SystemUtil::GetProcessorType);
}

void CyNative_getLoginUser(const Cy_NativeArgs& args)
{
    Text(args, Cy_SystemUtil::GetLoginUserName);
}

void CyNative_getNavigatorName(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    const int32_t kind = global ? global->m_embeddingMode & 0xF : 1;
    const char16_t* name = kind == 2 ? u"lumetra ActiveX"
                           : kind == 4 ? u"lumetra Plugin"
                           : kind == 8 ? u"lumetra DesignMode"
                                       : u"lumetra";
    CyResultText(args, Cy_XString(name));
}

void CyNative_getMonitorCount(const Cy_NativeArgs& args)
{
    CyResultInt(args, Cy_SystemUtil::GetMonitorCount());
}

void CyNative_getScreenWidth(const Cy_NativeArgs& args)
{
    int width = 0, height = 0;
    if (FirstIsUndefined(args))
        width = Cy_SystemUtil::GetScreenWidth();
    else
        Cy_SystemUtil::GetScreenSize(CyArgInt(args, 0), width, height);
    CyResultInt(args, width);
}

void CyNative_getScreenHeight(const Cy_NativeArgs& args)
{
    int width = 0, height = 0;
    if (FirstIsUndefined(args))
        height = Cy_SystemUtil::GetScreenHeight();
    else
        Cy_SystemUtil::GetScreenSize(CyArgInt(args, 0), width, height);
    CyResultInt(args, height);
}

void CyNative_getScreenRect(const Cy_NativeArgs& args)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (args.Length() == 0) {
        right = Cy_SystemUtil::GetScreenWidth();
        bottom = Cy_SystemUtil::GetScreenHeight();
    } else {
        Cy_SystemUtil::GetScreenRect(CyArgInt(args, 0), left, top, right, bottom);
    }
    ResultArray(args, {Int(args, left), Int(args, top), Int(args, right), Int(args, bottom)});
}

void CyNative_getScreenAvailWidth(const Cy_NativeArgs& args)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    Cy_SystemUtil::GetScreenWorkArea(WorkAreaMonitor(args), left, top, right, bottom);
    CyResultInt(args, right - left);
}

void CyNative_getScreenAvailHeight(const Cy_NativeArgs& args)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    Cy_SystemUtil::GetScreenWorkArea(WorkAreaMonitor(args), left, top, right, bottom);
    CyResultInt(args, bottom - top);
}

void CyNative_isPrimaryMonitor(const Cy_NativeArgs& args)
{
    CyResultFlag(args, args.Length() > 0 && Cy_SystemUtil::IsPrimaryMonitor(CyArgInt(args, 0)) != 0);
}

void CyNative_getMonitorIndex(const Cy_NativeArgs& args)
{
    CyResultInt(args, args.Length() == 0 ? 0 : Cy_SystemUtil::GetMonitorIndex(CyArgInt(args, 0), CyArgInt(args, 1)));
}

void CyNative_getCursorX(const Cy_NativeArgs& args)
{
    CyResultInt(args, Cy_SystemUtil::GetCursorX());
}

void CyNative_getCursorY(const Cy_NativeArgs& args)
{
    CyResultInt(args, Cy_SystemUtil::GetCursorY());
}

void CyNative_getSupportTouch(const Cy_NativeArgs& args)
{
    CyResultFlag(args, Cy_TouchApiHandler::IsSupportTouch() != 0);
}

void CyNative_getCurrentScreenID(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (global && !global->m_currentScreenId.IsEmpty())
        CyResultText(args, global->m_currentScreenId);
}

void CyNative_isPluginMode(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    CyResultFlag(args, global && (global->m_embeddingMode & 0xF) != 1);
}

void CyNative_isPhone(const Cy_NativeArgs& args)
{
    CyResultFlag(args, false);
}

void CyNative_getElementScreenPosition(const Cy_NativeArgs& args)
{
    Cy_Window* window = nullptr;
    Cy_Point corner{};
    if (!ClientCorner(args, window, corner))
        return;
    window->ClientToScreen(corner);
    ResultArray(args, {Int(args, corner.x), Int(args, corner.y)});
}

void CyNative_getElementPositionInFrame(const Cy_NativeArgs& args)
{
    PositionInFrame(args);
}

void CyNative_getElementXYInWindow(const Cy_NativeArgs& args)
{
    PositionInFrame(args);
}

void CyNative_setMouseHovertime(const Cy_NativeArgs& args)
{
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal())
        global->m_mouseHoverTime = CyArgInt(args, 0);
}

void CyNative_setEnableAccessibility(const Cy_NativeArgs& args)
{
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal())
        global->m_accessibilityEnabled = CyArgFlag(args, 0) ? 1 : 0;
}

void CyNative_setAccessibilityType(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    const Cy_XString type = CyArgText(args, 0);
    global->m_accessibilityType = CyWcsCmp(type.GetString(), u"standard") == 0      ? 0
                                  : CyWcsCmp(type.GetString(), u"sensereader") == 0 ? 1
                                                                                      : 2;
}

}  // namespace lumrt
