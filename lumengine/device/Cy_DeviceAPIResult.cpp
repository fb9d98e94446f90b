// Delivery of device results to the platform window and their turning
// into script calls: one dispatcher per object kind, each calling the
// callback the object's script wrapper registered, in that function's own
// context.
#include "lumengine/device/Cy_DeviceAPIResult.h"

#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WndMsgParam.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "platform/window/WinUser.h"

#include <v8.h>

namespace lumrt {

int CyDeliverDeviceResult(Cy_Window* window, Cy_DeviceObject* target, Cy_DeveiceAPIEventInfo* record, int sync)
{
    // The message holds its own references from here on.
    Cy_ObjectPtrT<Cy_DeveiceAPIEventInfo> keep(record);
    if (!window)
        return -1;
    const Cy_WndMsgParam first = Cy_WndMsgParam::Object(target);
    const Cy_WndMsgParam second = Cy_WndMsgParam::Object(record);
    return sync ? window->SendWindowMessage(Cy_Window::kMsgDataResult, first, second)
                : window->PostWindowMessage(Cy_Window::kMsgDataResult, first, second);
}

int CyRunOnWindowThread(Cy_Window* window, const std::function<void()>& work)
{
    if (!window || !window->hwnd)
        return -1;
    if (GetWindowThreadProcessId(window->hwnd, nullptr) == GetCurrentThreadId()) {
        work();
        return 0;
    }
    struct Run : Cy_WndMsgTarget {
        const std::function<void()>* work = nullptr;
        bool ran = false;
        int WindowMessageProc(unsigned int, Cy_WndMsgParam, Cy_WndMsgParam) override
        {
            (*work)();
            ran = true;
            return 0;
        }
    };
    Cy_ObjectPtrT<Run> run(new Run);
    if (!run)
        return -1;
    run->work = &work;
    if (window->SendWindowMessage(0, {}, {}, run.Get()) != 0 || !run->ran)
        return -1;
    return 0;
}

int CyDispatchDeviceResult(const Cy_WndMsgParam& p1, const Cy_WndMsgParam& p2)
{
    auto* record = dynamic_cast<Cy_DeveiceAPIEventInfo*>(p2.GetObject());
    if (!record || !p1.GetObject())
        return 0;
    switch (record->m_objectKind) {
    case Cy_DeveiceAPIEventInfo::kConnection:
    case Cy_DeveiceAPIEventInfo::kStatement:
        return CyFireLiteDBCallback(record);
    case Cy_DeveiceAPIEventInfo::kFileDialog:
        return CyFireFileDialogCallback(record);
    case Cy_DeveiceAPIEventInfo::kVirtualFile:
        return CyFireVirtualFileCallback(record);
    default:
        return 0;
    }
}

namespace {

v8::Local<v8::Value> TextOrUndefined(v8::Isolate* isolate, const Cy_XString& text)
{
    if (text.IsEmpty())
        return v8::Undefined(isolate);
    return Cy_ScriptUtil::XStringToV8Value(text);
}

v8::Local<v8::Value> Number(v8::Isolate* isolate, double value)
{
    return v8::Number::New(isolate, value);
}

// Calls the target's success or error callback with the arguments build
// makes inside the callback's context; the answer as an integer.
template <typename Build>
int CallTargetCallback(Cy_DeveiceAPIEventInfo* info, bool success, Build build)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    Cy_DeviceObject* target = info->m_targetObject.Get();
    if (!isolate || !target)
        return 0;
    v8::HandleScope scope(isolate);
    v8::Local<v8::Value> fn =
        CyScriptFunctionValue(success ? target->m_successCallback : target->m_errorCallback);
    if (fn.IsEmpty() || !fn->IsFunction())
        return 0;
    v8::Local<v8::Function> function = fn.As<v8::Function>();
    v8::Local<v8::Context> context;
    if (!function->GetCreationContext().ToLocal(&context))
        return 0;
    v8::Context::Scope entered(context);
    v8::Local<v8::Value> receiver = CyScriptFunctionValue(target->m_scriptObject);
    v8::Local<v8::Value> argv[6];
    const int argc = build(isolate, context, argv);
    v8::Local<v8::Value> result;
    if (Cy_ScriptUtil::CallFunction(function, receiver, argc, argv, result) != 0 || result.IsEmpty())
        return 0;
    return result->Int32Value(context).FromMaybe(0);
}

}  // namespace

int CyFireLiteDBCallback(Cy_DeveiceAPIEventInfo* info)
{
    if (!info)
        return 0;
    if (info->m_outcome == Cy_DeveiceAPIEventInfo::kSuccess) {
        auto* ok = static_cast<Cy_LiteDBEventInfo*>(info);
        return CallTargetCallback(info, true, [ok](v8::Isolate* isolate, v8::Local<v8::Context>, v8::Local<v8::Value>* argv) {
            argv[0] = Number(isolate, ok->reason);
            argv[1] = TextOrUndefined(isolate, ok->data);
            return 2;
        });
    }
    auto* error = static_cast<Cy_LiteDBErrorEventInfo*>(info);
    return CallTargetCallback(info, false, [error](v8::Isolate* isolate, v8::Local<v8::Context>, v8::Local<v8::Value>* argv) {
        argv[0] = Number(isolate, error->errorcode);
        argv[1] = TextOrUndefined(isolate, error->errormsg);
        argv[2] = Number(isolate, error->dberrorcode);
        argv[3] = TextOrUndefined(isolate, error->dberrormsg);
        return 4;
    });
}

int CyFireVirtualFileCallback(Cy_DeveiceAPIEventInfo* info)
{
    if (!info)
        return 0;
    constexpr int32_t kReasonIsExist = 10;
    if (info->m_outcome == Cy_DeveiceAPIEventInfo::kSuccess) {
        auto* ok = static_cast<Cy_VirtualFileEventInfo*>(info);
        return CallTargetCallback(info, true, [ok](v8::Isolate* isolate, v8::Local<v8::Context>, v8::Local<v8::Value>* argv) {
            argv[0] = Number(isolate, ok->reason);
            argv[1] = TextOrUndefined(isolate, ok->textdata);
            if (ok->base64data.IsEmpty()) {
                argv[2] = v8::Undefined(isolate);
            } else {
                Cy_XString text;
                text.SetUtf8(reinterpret_cast<const char*>(ok->base64data.GetData()), ok->base64data.GetLength());
                argv[2] = Cy_ScriptUtil::XStringToV8Value(text);
            }
            argv[3] = TextOrUndefined(isolate, ok->fileattrlist);
            argv[4] = Number(isolate, ok->filesize);
            argv[5] = ok->reason == kReasonIsExist ? v8::Boolean::New(isolate, ok->result != 0).As<v8::Value>()
                                                   : v8::Undefined(isolate).As<v8::Value>();
            return 6;
        });
    }
    auto* error = static_cast<Cy_VirtualFileErrorEventInfo*>(info);
    return CallTargetCallback(info, false, [error](v8::Isolate* isolate, v8::Local<v8::Context>, v8::Local<v8::Value>* argv) {
        argv[0] = Number(isolate, error->errorcode);
        argv[1] = TextOrUndefined(isolate, error->errormsg);
        return 2;
    });
}

int CyFireFileDialogCallback(Cy_DeveiceAPIEventInfo* info)
{
    auto* dialog = dynamic_cast<Cy_FileDialogEventInfo*>(info);
    if (!dialog)
        return 0;
    return CallTargetCallback(info, true, [dialog](v8::Isolate* isolate, v8::Local<v8::Context> context, v8::Local<v8::Value>* argv) {
        argv[0] = Number(isolate, dialog->reason);
        argv[1] = TextOrUndefined(isolate, dialog->path);
        v8::Local<v8::Array> files = v8::Array::New(isolate, static_cast<int>(dialog->files.size()));
        uint32_t index = 0;
        for (const Cy_FileDialogEventInfo::Entry& entry : dialog->files) {
            v8::Local<v8::Object> item = v8::Object::New(isolate);
            item->Set(context, Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"filename")),
                            Cy_ScriptUtil::XStringToV8Value(entry.filename)).FromMaybe(false);
            item->Set(context, Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"path")),
                            Cy_ScriptUtil::XStringToV8Value(entry.path)).FromMaybe(false);
            item->Set(context, Cy_ScriptUtil::XStringToV8Value(Cy_XString(u"fullpath")),
                            Cy_ScriptUtil::XStringToV8Value(entry.fullpath)).FromMaybe(false);
            files->Set(context, index++, item).FromMaybe(false);
        }
        argv[2] = files;
        return 3;
    });
}

}  // namespace lumrt
