// The run of lumminify: V8 started, the natives registered, the script
// program evaluated, main called per file pair and each result reported.
// A script exception that escapes is a failure: it is reported like a
// result, the IDE gets its "EndProcess", and the process ends with 1.
#include "Cy_MinifyScript.h"

#include "Cy_MinifyHost.h"
#include "lumv8base/io/Cy_File.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/codepage/Country.h"
#include "platform/window/MessageBox.h"

#include <strings.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace lumrt {

namespace {

Cy_MinifyHost* g_host = nullptr;

Cy_XString ToX(const std::u16string& text) { return Cy_XString(text.c_str(), int32_t(text.size())); }
std::u16string FromX(const Cy_XString& text) { return std::u16string(text.GetString(), size_t(text.GetLength())); }

Cy_XString ArgText(const v8::FunctionCallbackInfo<v8::Value>& info, int index)
{
    Cy_XString text;
    Cy_ScriptUtil::V8ValueToXString(index < info.Length() ? info[index] : v8::Undefined(info.GetIsolate()).As<v8::Value>(),
                                    text);
    return text;
}

void NativePrint(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    MinifyWriteConsole(ArgText(info, 0).ToUtf8String() + "\n");
}

void NativeAlert(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    Cy_XString text = ArgText(info, 0);
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.GetString()), reinterpret_cast<LPCWSTR>(u"lumminify"),
                MB_OK);
}

void NativeReadFile(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    Cy_XString text;
    if (Cy_File::ReadFile(ArgText(info, 0), text, 65001) <= 0)
        text = Cy_XString();
    info.GetReturnValue().Set(Cy_ScriptUtil::XStringToV8Value(text));
}

void NativeWriteFile(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    info.GetReturnValue().Set(int32_t(Cy_File::WriteFile(ArgText(info, 0), ArgText(info, 1), 65001)));
}

void SetNative(v8::Isolate* isolate, v8::Local<v8::ObjectTemplate> target, const char* name,
               v8::FunctionCallback callback)
{
    target->Set(v8::String::NewFromUtf8(isolate, name).ToLocalChecked(), v8::FunctionTemplate::New(isolate, callback));
}

// The folder of the running program, with its closing "/".
std::u16string ProgramFolder()
{
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return u"./";
    std::string text(path, size_t(n));
    text.resize(text.rfind('/') + 1);
    Cy_XString out;
    out.SetUtf8(text.c_str(), int32_t(text.size()));
    return FromX(out);
}

void EndWithException(const std::u16string& text)
{
    if (g_host) {
        g_host->Report(text + u"\n");
        g_host->EndProcess();
    } else {
        MinifyWriteConsole(ToX(text).ToUtf8String() + "\n");
    }
}

// An exception nothing caught: reported, and the run ends here.
void OnMessage(v8::Local<v8::Message> message, v8::Local<v8::Value> exception)
{
    EndWithException(FromX(Cy_ScriptUtil::PrintUncaughtException(message, exception)));
    std::_Exit(Cy_MinifyHost::exitFailed);
}

std::u16string CaughtText(const v8::TryCatch& tryCatch)
{
    return FromX(Cy_ScriptUtil::PrintUncaughtException(tryCatch.Message(), tryCatch.Exception()));
}

v8::Local<v8::String> V8Text(v8::Isolate* isolate, const std::u16string& text)
{
    return Cy_ScriptUtil::XStringToV8Value(ToX(text));
}

}  // namespace

LocalContext::LocalContext(v8::Local<v8::ObjectTemplate> global)
{
    m_ready = m_context.CreateContext(nullptr, global) == 0 && m_context.EnterContext() == 0;
}

LocalContext::~LocalContext() { m_context.DestroyContext(); }

v8::Local<v8::ObjectTemplate> MinifyMakeNatives(v8::Isolate* isolate)
{
    v8::Local<v8::ObjectTemplate> natives = v8::ObjectTemplate::New(isolate);
    SetNative(isolate, natives, "__print", NativePrint);
    SetNative(isolate, natives, "__alert", NativeAlert);
    MinifyRegisterXmlNatives(isolate, natives);
    SetNative(isolate, natives, "__readFile", NativeReadFile);
    SetNative(isolate, natives, "__writeFile", NativeWriteFile);
    return natives;
}

std::u16string MinifyLoadProgram(bool& failedLoad)
{
    failedLoad = false;
    for (int id = kMinifyFirstSource; id <= kMinifyLastSource; id++) {
        const MinifyResource* resource = MinifyFindResource(256, id);
        if (!resource || !resource->size) {
            failedLoad = true;
            Cy_XString report;
            Cy_XString name;
            name.SetUtf8(resource ? resource->name : "");
            report.Format(u"Load Fail : %s\n", name.GetString());
            return FromX(report);
        }
        Cy_XString name, text;
        name.SetUtf8(resource->name);
        text.SetUtf8(reinterpret_cast<const char*>(resource->bytes), int32_t(resource->size));
        v8::TryCatch tryCatch(Cy_ScriptEngine::GetIsolate());
        v8::Local<v8::Value> result;
        if (Cy_ScriptUtil::CompileAndRun(name, text, nullptr, result) != 0 && tryCatch.HasCaught())
            return CaughtText(tryCatch);
    }
    return {};
}

int MinifyRun(int argc, char** argv)
{
    const int country = plat::UserCountryCode();
    Cy_MinifyHost host(country);
    // Help asked for is an answer, not a usage error.
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
            strcasecmp(argv[i], "-H") == 0) {
            host.PrintUsage();
            return Cy_MinifyHost::exitOk;
        }
    }
    g_host = &host;
    if (Cy_ScriptEngine::Initialize() != 0) {
        MinifyWriteConsole("lumminify: the script engine did not start\n");
        return Cy_MinifyHost::exitFailed;
    }
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    isolate->AddMessageListener(OnMessage);
    isolate->SetCaptureStackTraceForUncaughtExceptions(true, 10, v8::StackTrace::kDetailed);
    int code = Cy_MinifyHost::exitOk;
    {
        v8::HandleScope scope(isolate);
        v8::Local<v8::ObjectTemplate> global = v8::ObjectTemplate::New(isolate);
        global->Set(v8::String::NewFromUtf8Literal(isolate, "lumetra"), MinifyMakeNatives(isolate));
        LocalContext context(global);
        code = [&]() -> int {
            if (!context.IsReady())
                return Cy_MinifyHost::exitFailed;
            v8::Local<v8::Context> v8context = isolate->GetCurrentContext();
            const std::u16string folder = ProgramFolder();
            bool failedLoad = false;
            std::u16string failure = MinifyLoadProgram(failedLoad);
            if (!failure.empty()) {
                if (failedLoad) {
                    host.Report(failure);
                    return Cy_MinifyHost::exitFailed;
                }
                EndWithException(failure);
                return Cy_MinifyHost::exitFailed;
            }
            v8::Local<v8::Value> mainValue;
            if (!context.GetGlobal()->Get(v8context, v8::String::NewFromUtf8Literal(isolate, "main")).ToLocal(&mainValue) ||
                !mainValue->IsFunction()) {
                host.Report(u"Not found main function!\n");
                return Cy_MinifyHost::exitFailed;
            }
            std::vector<std::u16string> args;
            for (int i = 1; i < argc; i++) {
                Cy_XString arg;
                arg.SetUtf8(argv[i]);
                args.push_back(FromX(arg));
            }
            Cy_MinifyJob job;
            if (args.empty() || !Cy_MinifyHost::ParseOptions(args, job) || !Cy_MinifyHost::CheckAndExpand(job)) {
                host.PrintUsage();
                return Cy_MinifyHost::exitUsage;
            }
            host.SetWindow(job.window);
            v8::Local<v8::Function> mainFunction = mainValue.As<v8::Function>();
            for (size_t pair = 0; pair < job.inputs.size(); pair++) {
                v8::HandleScope pairScope(isolate);
                v8::Local<v8::Array> list = v8::Array::New(isolate, argc);
                std::vector<std::u16string> items = {folder, u"-F", job.inputs[pair], u"-O", job.outputs[pair]};
                items.insert(items.end(), job.passThrough.begin(), job.passThrough.end());
                for (size_t i = 0; i < items.size(); i++)
                    list->Set(v8context, uint32_t(i), V8Text(isolate, items[i])).Check();
                v8::Local<v8::Value> callArgs[] = {v8::Integer::New(isolate, argc), list};
                v8::TryCatch tryCatch(isolate);
                v8::Local<v8::Value> result;
                if (!mainFunction->Call(v8context, v8context->Global(), 2, callArgs).ToLocal(&result)) {
                    EndWithException(tryCatch.HasCaught() ? CaughtText(tryCatch) : u"main did not return");
                    return Cy_MinifyHost::exitFailed;
                }
                if (!result->IsUndefined()) {
                    Cy_XString text;
                    Cy_ScriptUtil::V8ValueToXString(result, text);
                    host.Report(FromX(text) + u"\n");
                }
            }
            host.EndProcess();
            return Cy_MinifyHost::exitOk;
        }();
    }
    isolate->SetCaptureStackTraceForUncaughtExceptions(false, 10, v8::StackTrace::kOverview);
    isolate->RemoveMessageListeners(OnMessage);
    g_host = nullptr;
    Cy_ScriptEngine::Shutdown();
    return code;
}

}  // namespace lumrt
