// A test extension module: counts its initialise, entry and shutdown
// calls, answers its initialise with LUMRT_TEST_EXTENSION_INIT, and its
// callback marks the script object it extends ("extended" = the number of
// callbacks so far). Built once answering true and once false.
#include "lumengine/platform/Cy_ExtensionModule.h"

#include <cstdint>

namespace {

int32_t s_initialized = 0;
int32_t s_entered = 0;
int32_t s_shutdown = 0;
int32_t s_called = 0;

void Extend(v8::Local<v8::Object>* target)
{
    ++s_called;
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (!target || target->IsEmpty() || !isolate)
        return;
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    (*target)
        ->Set(context, v8::String::NewFromUtf8Literal(isolate, "extended"), v8::Integer::New(isolate, s_called))
        .FromMaybe(false);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) bool ExtensionInitialize()
{
    ++s_initialized;
    return LUMRT_TEST_EXTENSION_INIT;
}

__attribute__((visibility("default"))) void ExtensionEntryPoint(lumrt::Cy_ExtensionEntry* entry)
{
    ++s_entered;
    if (entry)
        entry->callback = &Extend;
}

__attribute__((visibility("default"))) void ExtensionShutdown()
{
    ++s_shutdown;
}

// Counts for the tests: initialise, entry, callback, shutdown.
__attribute__((visibility("default"))) void LumRtTestExtensionCounts(int32_t* counts)
{
    counts[0] = s_initialized;
    counts[1] = s_entered;
    counts[2] = s_called;
    counts[3] = s_shutdown;
}

}
