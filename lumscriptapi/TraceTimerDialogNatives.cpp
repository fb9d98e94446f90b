// The trace, timer, dialog and script family: the trace and its log file,
// window timers calling a script function, the system message box,
// printing an element, flashing a window, running a script text,
// extension modules, properties of the global object, the splash window,
// the IDE's view-source request and the error message table.
//
// The trace takes its text as a format: every "%" of a message is doubled
// before it goes, so a script's text is never read as directives. Without
// an application the trace, the log file, the splash and the IDE request
// do nothing, and a script text does not run.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"
#include "lumscriptapi/Keywords/Cy_KeywordTable.h"

#include "lumengine/comm/Cy_Error.h"
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/MessageBox.h"

#include <utility>

namespace lumrt {

namespace {

constexpr int32_t kDebugLevel = 4;
const char16_t kDefaultCaption[] = u"lumetra platform";

HWND WindowHandleOf(Cy_Window* window)
{
    return window ? window->hwnd : nullptr;
}

// The message box of __alert and __confirm: owned by the window of [0]
// when it has one, captioned by [2] unless undefined, with the icon of
// [3] (exactly a K14 name) when four arguments are passed.
int ShowBox(const Cy_NativeArgs& args, unsigned int buttons)
{
    Cy_Window* owner = CyFindWindow(CyArgInt(args, 0));
    const Cy_XString text = CyArgText(args, 1);
    const Cy_XString caption =
        args.Length() > 2 && !args[2]->IsUndefined() ? CyArgText(args, 2) : Cy_XString(kDefaultCaption);
    unsigned int icon = 0;
    if (args.Length() >= 4) {
        const int32_t code = g_MessageIconTable.Lookup(CyArgText(args, 3));
        icon = code < 0 ? 0u : unsigned(code);
    }
    const unsigned int type = icon | buttons;
    if (owner)
        return owner->MessageBoxW(text.GetString(), caption.GetString(), type);
    return ::MessageBoxW(nullptr, text.GetString(), caption.GetString(), type);
}

int32_t Place(const Cy_XString& text, const char16_t* first, const char16_t* second)
{
    if (CyWcsICmp(text.GetString(), first) == 0)
        return 1;
    if (CyWcsICmp(text.GetString(), second) == 0)
        return 2;
    return 0;
}

}  // namespace

// Doubles every "%" of text: the trace formats what it is given.
Cy_XString CyTraceText(Cy_XString text)
{
    text.Replace(u"%", u"%%");
    return text;
}

void CyNative_trace(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    int32_t level = kDebugLevel;
    Cy_XString message;
    if (args.Length() >= 2) {
        level = Cy_Error::GetLogLevel(CyArgText(args, 0));
        message = CyArgText(args, 1);
    } else {
        message = CyArgText(args, 0);
    }
    Cy_XString text = CyTraceText(message);
    global->TraceMessage(text, level);
}

void CyNative_writeTraceLog(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    Cy_XString message = CyArgText(args, 0);
    const int32_t level = args.Length() > 1 ? CyArgInt(args, 1) : kDebugLevel;
    const Cy_XString mode = args.Length() > 2 ? CyArgText(args, 2) : Cy_XString(u"none");
    const int32_t days = args.Length() > 3 ? CyArgInt(args, 3) : -1;
    const bool append = CyWcsCmp(mode.GetString(), u"append") == 0;
    const bool fresh = CyWcsCmp(mode.GetString(), u"new") == 0 && global->m_traceLogFile.IsEmpty();
    if (append || fresh)
        Cy_SystemUtil::MakeTraceLogFile(global->m_traceLogFile, global->m_appDefUrl, mode, days, 0);
    if (CyWcsCmp(mode.GetString(), u"none") != 0 && !global->m_traceLogFile.IsEmpty())
        Cy_SystemUtil::WriteTraceLogFile(global->m_traceLogFile, message, global->m_appDefUrl, mode, days);
    global->TraceMessage(message, level);
}

void CyNative_deleteTraceLogFile(const Cy_NativeArgs& args)
{
    (void)args;
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    global->m_traceLogFile.Empty();
    Cy_SystemUtil::DeleteTraceLogFile(global->m_appDefUrl, -1);
}

// A callback that is no function starts no timer (0): the window would
// call it as one.
void CyNative_setSystemTimer(const Cy_NativeArgs& args)
{
    Cy_Window* window = CyFindWindow(CyArgInt(args, 0));
    if (!window)
        return;
    if (args.Length() < 2 || !args[1]->IsFunction()) {
        CyResultUint(args, 0);
        return;
    }
    Cy_ScriptFunction fn = CyMakeScriptFunction(args[1]);
    const uint32_t id = fn ? window->SetTimer(CyArgUint(args, 2), fn) : 0;
    CyResultUint(args, id);
}

void CyNative_clearSystemTimer(const Cy_NativeArgs& args)
{
    Cy_Window* window = CyFindWindow(CyArgInt(args, 0));
    const uint32_t id = CyArgUint(args, 1);
    const bool existed = window && window->FindTimer(id);
    if (existed)
        window->KillTimer(id);
    CyResultFlag(args, existed);
}

void CyNative_alert(const Cy_NativeArgs& args)
{
    ShowBox(args, MB_OK);
}

void CyNative_confirm(const Cy_NativeArgs& args)
{
    CyResultFlag(args, ShowBox(args, MB_OKCANCEL) == IDOK);
}

void CyNative_print(const Cy_NativeArgs& args)
{
    Cy_SGNode* node = CyFindElementNode(CyArgInt(args, 0));
    if (!node || node->GetKind() != NODE_CONTROL) {
        CyResultFlag(args, false);
        return;
    }
    Cy_RawImage image;
    static_cast<Cy_SGControlNode*>(node)->MakeImage(image);
    if (!image.pixels) {
        CyResultFlag(args, false);
        return;
    }
    Cy_SGNode* ownerNode = CyFindElementNode(CyArgInt(args, 1));
    HWND owner = WindowHandleOf(ownerNode ? ownerNode->GetWindow() : nullptr);
    const int useDefault = CyArgIsFalse(args, 2) ? 0 : 1;
    const int32_t vertical = Place(CyArgText(args, 3), u"top", u"bottom");
    const int32_t horizontal = Place(CyArgText(args, 4), u"left", u"right");
    const int printed =
        Cy_SystemUtil::DoPrintImage(owner, image.pixels, image.width, image.height, useDefault, vertical, horizontal);
    CyResultFlag(args, printed == 1);
}

void CyNative_flashWindow(const Cy_NativeArgs& args)
{
    const Cy_XString mode = CyArgText(args, 1);
    int type = -1;
    for (const auto& [name, code] : {std::pair{u"count", 0}, {u"timer", 1}, {u"timernofg", 2}, {u"stop", 3}})
        if (CyWcsICmp(mode.GetString(), name) == 0)
            type = code;
    if (type < 0) {
        CyResultFlag(args, false);
        return;
    }
    int32_t count = CyArgInt(args, 2);
    int32_t timeout = CyArgInt(args, 3);
    if (type == 0) {
        count = count <= 0 ? 1 : count;
        timeout = timeout <= 0 ? 1000 : timeout;
    }
    Cy_Window::FlashWindow(WindowHandleOf(CyFindWindow(CyArgInt(args, 0))), type, count, timeout);
}

void CyNative_executeScript(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    v8::Local<v8::Value> result;
    if (global->RunScript(CyArgText(args, 1), CyArgText(args, 0), nullptr, result) == 0 && !result.IsEmpty())
        args.GetReturnValue().Set(result);
}

// Extension modules load by plain name from the module folder only; the
// application refuses a path.
void CyNative_addExtensionModule(const Cy_NativeArgs& args)
{
    v8::Local<v8::Context> context = args.GetIsolate()->GetCurrentContext();
    v8::Local<v8::Object> target;
    if (!args[0]->ToObject(context).ToLocal(&target))
        return;  // V8's TypeError stays pending for the script
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    CyResultFlag(args, global && global->AddExtensionModule(target, CyArgText(args, 1)) == 1);
}

void CyNative_clearExtensionModule(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    if (args.Length() == 0)
        global->ClearExtensionModules();
    else
        global->RemoveExtensionModule(CyArgText(args, 0));
}

void CyNative_appendGlobalScript(const Cy_NativeArgs& args)
{
    v8::Local<v8::Context> context = args.GetIsolate()->GetCurrentContext();
    v8::Local<v8::Value> value = args.Length() > 1 ? args[1] : v8::Undefined(args.GetIsolate()).As<v8::Value>();
    (void)context->Global()->Set(context, args[0], value);
}

void CyNative_removeGlobalScript(const Cy_NativeArgs& args)
{
    v8::Local<v8::Context> context = args.GetIsolate()->GetCurrentContext();
    v8::Local<v8::String> name;
    if (args[0]->ToString(context).ToLocal(&name))
        (void)context->Global()->Delete(context, name);
}

void CyNative_initApplication(const Cy_NativeArgs& args)
{
    (void)args;
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal())
        global->CloseSplashWindow();
}

void CyNative_simulatorViewSource(const Cy_NativeArgs& args)
{
    if (Cy_PlatformGlobal* global = CyGetPlatformGlobal()) {
        Cy_XString source = CyArgText(args, 0);
        global->RequestOpenSource(source);
    }
}

void CyNative_setBrowserErrorMsg(const Cy_NativeArgs& args)
{
    Cy_Error::SetMsg(CyArgText(args, 0), CyArgText(args, 1));
}

}  // namespace lumrt
