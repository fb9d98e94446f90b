// Run by configure: starts V8 from the unpacked libnode, evaluates "1+2"
// and checks that the library is the version its headers describe. Prints
// one line and exits 0 only when both hold.
#include <libplatform/libplatform.h>
#include <v8-version.h>
#include <v8.h>

#include <cstdio>
#include <cstring>
#include <memory>

#define LUM_TEXT_OF(x) #x
#define LUM_TEXT(x) LUM_TEXT_OF(x)

int main(int, char** argv)
{
    const char* header = LUM_TEXT(V8_MAJOR_VERSION) "." LUM_TEXT(V8_MINOR_VERSION) "." LUM_TEXT(V8_BUILD_NUMBER);
    const char* library = v8::V8::GetVersion();
    size_t n = std::strlen(header);
    if (std::strncmp(header, library, n) != 0 || (library[n] != '\0' && library[n] != '.' && library[n] != '-')) {
        std::printf("the headers are V8 %s but the library is %s\n", header, library);
        return 1;
    }
    v8::V8::InitializeICUDefaultLocation(argv[0]);
    std::unique_ptr<v8::Platform> platform = v8::platform::NewDefaultPlatform();
    v8::V8::InitializePlatform(platform.get());
    v8::V8::Initialize();
    v8::Isolate::CreateParams params;
    params.array_buffer_allocator = v8::ArrayBuffer::Allocator::NewDefaultAllocator();
    v8::Isolate* isolate = v8::Isolate::New(params);
    int answer = 0;
    {
        v8::Isolate::Scope isolateScope(isolate);
        v8::HandleScope handles(isolate);
        v8::Local<v8::Context> context = v8::Context::New(isolate);
        v8::Context::Scope contextScope(context);
        v8::Local<v8::String> source = v8::String::NewFromUtf8Literal(isolate, "1+2");
        v8::Local<v8::Script> script;
        v8::Local<v8::Value> result;
        if (v8::Script::Compile(context, source).ToLocal(&script) && script->Run(context).ToLocal(&result))
            answer = result->Int32Value(context).FromMaybe(0);
    }
    isolate->Dispose();
    delete params.array_buffer_allocator;
    v8::V8::Dispose();
    v8::V8::DisposePlatform();
    if (answer != 3) {
        std::printf("V8 %s started but \"1+2\" gave %d\n", library, answer);
        return 1;
    }
    std::printf("V8 %s (headers %s), \"1+2\" = 3\n", library, header);
    return 0;
}
