// The process, shell, clipboard, profile and text family: path aliases,
// opening web addresses and documents, starting another runtime, the
// clipboard in three formats, the per-key profile, quoting, Base64 and an
// image's size.
//
// What may be opened is the engine's rule (documents, folders and web or
// mail addresses, never a program); the shell native refuses before it
// the names the framework always refused (program and script suffixes, a
// drive path, the empty text) with -9. Clipboard formats are named with
// case.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamiliesScene.h"
#include "lumscriptapi/Keywords/Cy_KeywordTable.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumv8base/io/Cy_Buffer.h"

namespace lumrt {

namespace {

constexpr int32_t kShellRefused = -9;

bool RefusedShellTarget(const Cy_XString& command)
{
    for (const char16_t* suffix : {u".exe", u".bat", u".sh"})
        if (command.FindNoCase(suffix) >= 0)
            return true;
    const char16_t* text = command.GetString();
    if (command.GetLength() >= 3 && text[1] == u':' && text[2] == u'\\')
        return true;
    return command.IsEmpty();
}

int32_t ClipboardFormat(const Cy_NativeArgs& args)
{
    return g_ClipboardFormatTable.Lookup(CyArgText(args, 0));
}

}  // namespace

void CyNative_convertRealPath(const Cy_NativeArgs& args)
{
    Cy_XString real;
    Cy_SystemUtil::ConvertRealPath(CyArgText(args, 0), Cy_XString(), real);
    CyResultText(args, real);
}

void CyNative_execBrowser(const Cy_NativeArgs& args)
{
    const Cy_XString url = CyArgText(args, 0);
    if (url.IsEmpty() || CyWcsICmp(url.GetString(), u"undefined") == 0) {
        CyResultInt(args, 0);
        return;
    }
    CyResultInt(args, Cy_SystemUtil::ExecBrowser(url));
}

void CyNative_execShell(const Cy_NativeArgs& args)
{
    const Cy_XString command = CyArgText(args, 0);
    CyResultInt(args, RefusedShellTarget(command) ? kShellRefused : Cy_SystemUtil::ExecShell(command));
}

// The runtime program beside the running one, started without waiting.
void CyNative_execLumetra(const Cy_NativeArgs& args)
{
    Cy_XString program;
    Cy_SystemUtil::GetExecuteFolderPath(program);
    if (!program.IsEmpty() && program.GetString()[program.GetLength() - 1] != u'/')
        program.ConcatInPlace(u"/", 1);
    program.ConcatInPlace(u"lumetra", 7);
    Cy_SystemUtil::ExecProc(program, CyArgText(args, 0), 0);
    CyResultFlag(args, true);
}

void CyNative_setClipboard(const Cy_NativeArgs& args)
{
    const int32_t format = ClipboardFormat(args);
    CyResultInt(args, format < 0 ? 0 : Cy_SystemUtil::SetClipboard(unsigned(format), CyArgText(args, 1)));
}

void CyNative_getClipboard(const Cy_NativeArgs& args)
{
    const int32_t format = ClipboardFormat(args);
    Cy_XString text;
    if (format < 0 || Cy_SystemUtil::GetClipboard(unsigned(format), text) != 0) {
        CyResultInt(args, 0);
        return;
    }
    CyResultText(args, text);
}

void CyNative_clearClipboard(const Cy_NativeArgs& args)
{
    CyResultInt(args, Cy_SystemUtil::ClearClipboard() == 0 ? 0 : -1);
}

void CyNative_setPrivateProfile(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    Cy_XString value = CyArgText(args, 1);
    CyResultFlag(args, global && global->SetPrivateProfile(CyArgText(args, 0), value, CyArgInt(args, 2) != 0) == 0);
}

void CyNative_getPrivateProfile(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    Cy_XString value;
    if (global->GetPrivateProfile(CyArgText(args, 0), value, CyArgInt(args, 1) != 0) != 0)
        value.Empty();
    CyResultText(args, value);
}

void CyNative_quoteStr(const Cy_NativeArgs& args)
{
    const Cy_XString text = CyArgText(args, 0);
    CyResultText(args, text.IsEmpty() ? text : text.Quote());
}

void CyNative_unquoteStr(const Cy_NativeArgs& args)
{
    const Cy_XString text = CyArgText(args, 0);
    CyResultText(args, text.IsEmpty() ? text : text.Unquote());
}

void CyNative_base64Encode(const Cy_NativeArgs& args)
{
    Cy_Buffer bytes;
    bytes.AppendText(CyArgText(args, 0), 65001);
    CyResultText(args, bytes.IsEmpty() ? Cy_XString() : bytes.EncodeBase64());
}

void CyNative_base64Decode(const Cy_NativeArgs& args)
{
    const Cy_XString text = CyArgText(args, 0);
    Cy_Buffer bytes;
    Cy_XString decoded;
    if (bytes.DecodeBase64(text.GetString(), text.GetLength()) == 0 && !bytes.IsEmpty())
        decoded.SetUtf8(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
    CyResultText(args, decoded);
}

void CyNative_getImageSize(const Cy_NativeArgs& args)
{
    v8::Isolate* isolate = args.GetIsolate();
    const Cy_XString url = CyArgText(args, 0);
    if (url.IsEmpty()) {
        isolate->ThrowException(v8::Exception::Error(v8::String::NewFromUtf8Literal(isolate, "Invalid argument")));
        return;
    }
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global)
        return;
    v8::Local<v8::Object> receiver = isolate->GetCurrentContext()->Global();
    v8::Local<v8::Function> callback;
    if (args.Length() > 1 && args[1]->IsFunction())
        callback = args[1].As<v8::Function>();
    void* load = global->LoadImageData(url, 4, 1, Cy_XString(), receiver, callback);
    CyResultUint(args, uint32_t(reinterpret_cast<uintptr_t>(load)));
}

}  // namespace lumrt
