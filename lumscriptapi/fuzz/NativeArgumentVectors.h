// One call of a native of the catalogue with an argument vector read from
// bytes, for the fuzz target and its replay in the tests. It hunts for
// crashes, hangs, leaks and exceptions thrown where none may be: every
// native must meet wrong kinds, missing arguments, huge numbers, stale
// handles and live ones with its neutral result or its effect.
//
// The bytes: the first two pick the native (modulo the catalogue), each
// further pair one argument (a kind, then a value byte). Live handles come
// from a window and a few nodes made once; what a call makes (windows,
// nodes) goes again after it, so inputs stay independent.
#pragma once

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "platform/window/WinUser.h"

#include <v8.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace lumrt::fuzzapi {

// Reads the live global object once for the natives it offers, then turns each input into one call
// of one of them. A window and up to five nodes are made first and all handles then in existence
// are recorded as kept, so that the sweep after a call can remove whatever was not there before.
// Script exceptions are caught inside each call and do not reach the next. The constructor, each
// run and the destructor need the same entered context, since calls look it up on the isolate.
class NativeArgumentVectors {
public:
    // In an entered context whose global holds "lumetra".
    explicit NativeArgumentVectors(v8::Isolate* isolate) : m_isolate(isolate)
    {
        v8::HandleScope scope(isolate);
        v8::Local<v8::Context> context = isolate->GetCurrentContext();
        v8::Local<v8::Object> global = context->Global();
        v8::Local<v8::Object> lumetra =
            global->Get(context, v8::String::NewFromUtf8Literal(isolate, "lumetra")).ToLocalChecked().As<v8::Object>();
        m_lumetra.Reset(isolate, lumetra);
        v8::Local<v8::Array> names = lumetra->GetOwnPropertyNames(context).ToLocalChecked();
        // Only names that begin with two underscores enter the list, so other properties of the
        // object are never called.
        for (uint32_t i = 0; i < names->Length(); ++i) {
            v8::String::Utf8Value name(isolate, names->Get(context, i).ToLocalChecked());
            // A modal window waits for its own end, which no input brings.
            if (std::string(*name).rfind("__", 0) == 0 && std::string(*name) != "__createModalWindowHandle")
                m_names.push_back(*name);
        }
        // Needs m_lumetra set, because the targets are made by calling the natives themselves.
        MakeLiveTargets();
    }
    ~NativeArgumentVectors()
    {
        // The order matters: nodes go before their window, the messages are pumped after the
        // close, and m_lumetra is released last because every call goes through it.
        Sweep();
        for (int32_t handle : m_liveNodes)
            Call("__destroyElementHandle", {v8::Integer::New(m_isolate, 0), v8::Integer::New(m_isolate, handle)});
        if (m_window)
            Call("__closeWindowHandle", {v8::Integer::New(m_isolate, m_window)});
        Pump();
        m_lumetra.Reset();
    }

    size_t NativeCount() const { return m_names.size(); }

    void Run(const uint8_t* data, size_t size)
    {
        // Also keeps the modulo below from dividing by zero when no native was found.
        if (size < 2 || m_names.empty())
            return;
        // Call opens no scope of its own, so all handles of one input live here and are freed
        // together.
        v8::HandleScope scope(m_isolate);
        // An earlier input may have closed the window itself; the targets are then made anew and
        // the kept sets taken again.
        if (!Cy_WindowHandleManager::Find(m_window))
            MakeLiveTargets();
        // The low byte comes first: bytes 5 and 1 give 5 + 256 = 261, then modulo the number of
        // names.
        const std::string& name = m_names[(data[0] | data[1] << 8) % m_names.size()];
        std::vector<v8::Local<v8::Value>> args;
        // A last byte without a partner is dropped, and pairs after the sixteenth argument are
        // ignored.
        for (size_t i = 2; i + 1 < size && args.size() < 16; i += 2)
            args.push_back(Value(data[i], data[i + 1]));
        Call(name, args);
        Sweep();
    }

private:
    static void Pump()
    {
        // Runs until the queue is empty, including messages posted while others are dispatched.
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }

    v8::Local<v8::Value> Call(const std::string& name, std::vector<v8::Local<v8::Value>> args)
    {
        v8::Local<v8::Context> context = m_isolate->GetCurrentContext();
        v8::Local<v8::Object> lumetra = m_lumetra.Get(m_isolate);
        v8::Local<v8::Value> fn;
        if (!lumetra->Get(context, v8::String::NewFromUtf8(m_isolate, name.c_str()).ToLocalChecked()).ToLocal(&fn) ||
            !fn->IsFunction())
            return {};
        // Holds what the native throws, so that no exception is pending when the next call begins;
        // the caller sees an empty handle.
        v8::TryCatch tryCatch(m_isolate);
        v8::Local<v8::Value> result;
        if (!fn.As<v8::Function>()
                 ->Call(context, lumetra, static_cast<int>(args.size()), args.data())
                 .ToLocal(&result))
            return {};
        return result;
    }

    int32_t IntOf(v8::Local<v8::Value> value)
    {
        // An empty handle, undefined and a failed conversion all become 0, which the callers read
        // as no handle.
        return value.IsEmpty() ? 0 : value->Int32Value(m_isolate->GetCurrentContext()).FromMaybe(0);
    }

    void MakeLiveTargets()
    {
        const auto i = [this](int v) { return v8::Integer::New(m_isolate, v).As<v8::Value>(); };
        const auto f = [this](bool v) { return v8::Boolean::New(m_isolate, v).As<v8::Value>(); };
        m_window = IntOf(Call("__createWindowHandle", {i(0), v8::Object::New(m_isolate), i(0), i(0), i(0), i(120),
                                                       i(80), i(0), f(false), f(true), f(false)}));
        m_liveNodes.clear();
        for (const char* kind : {"__createControlElementHandle", "__createInputElementHandle",
                                 "__createCanvasElementHandle", "__createTextElementHandle",
                                 "__createScrollableContainerElementHandle"}) {
            const int32_t node = IntOf(Call(kind, {v8::Object::New(m_isolate), i(m_window), i(0), i(0), i(40), i(20)}));
            // A kind that yields 0 is left out, so the list holds only handles that were really
            // given.
            if (node) {
                m_liveNodes.push_back(node);
                Call("__appendElementHandle", {i(0), i(node)});
            }
        }
        // Taken after the targets exist; taken earlier, the next sweep would destroy them as
        // leftovers.
        m_keptNodes = Handles(Cy_ElementHandleManager::s_ElementHandleMap);
        m_keptWindows = Handles(Cy_WindowHandleManager::s_WindowHandleMap);
    }

    template <class Map>
    static std::set<int32_t> Handles(Map& map)
    {
        // Copies the keys, so that a sweep can remove entries from the map without walking it at
        // the same time.
        std::set<int32_t> out;
        map.ForEach([&](int32_t handle, auto&) { out.insert(handle); });
        return out;
    }

    // Whatever the call made goes: nodes first, then windows.
    void Sweep()
    {
        // The lock covers the copy only and is released before the destroy calls start.
        Cy_ElementHandleManager::Lock();
        std::set<int32_t> nodes = Handles(Cy_ElementHandleManager::s_ElementHandleMap);
        Cy_ElementHandleManager::Unlock();
        for (int32_t handle : nodes)
            if (!m_keptNodes.count(handle))
                Call("__destroyElementHandle",
                     {v8::Integer::New(m_isolate, 0), v8::Integer::New(m_isolate, handle)});
        for (int32_t handle : Handles(Cy_WindowHandleManager::s_WindowHandleMap))
            if (!m_keptWindows.count(handle))
                Call("__closeWindowHandle", {v8::Integer::New(m_isolate, handle)});
        Pump();
    }

    v8::Local<v8::Value> Value(uint8_t kind, uint8_t byte)
    {
        v8::Isolate* isolate = m_isolate;
        switch (kind % 14) {
        case 0: return v8::Undefined(isolate);
        case 1: return v8::Null(isolate);
        case 2: return v8::Integer::New(isolate, int32_t(byte) - 128);
        case 3: {
            // Values at and past the edges of 32 bits: the first is one above the largest int32,
            // the second one below the smallest, and 4294967301 wraps to 5 under script's ToInt32.
            const double huge[] = {2147483648.0, -2147483649.0, 1e300, -1e300, NAN, INFINITY, 4294967296.0 + 5, 0.5};
            return v8::Number::New(isolate, huge[byte % 8]);
        }
        case 4: {
            const char* texts[] = {"", "none", "dashed", "round", "CENTER", "auto", "linear", "outer",
                                   "MINIMIZE", "maximize", "normal", "a\r\nb\nc", "\xF0\x9F\x98\x80", "%s%n", "x", "undefined"};
            return v8::String::NewFromUtf8(isolate, texts[byte % 16]).ToLocalChecked();
        }
        case 5: return v8::Object::New(isolate);
        case 6: {
            // Byte 13 gives 13 % 5 = 3 elements: 13, 50 and 87. A multiple of 5 gives an empty
            // list.
            v8::Local<v8::Array> list = v8::Array::New(isolate, byte % 5);
            for (uint32_t n = 0; n < uint32_t(byte % 5); ++n)
                list->Set(isolate->GetCurrentContext(), n, v8::Integer::New(isolate, int32_t(n * 37 + byte)))
                    .Check();
            return list;
        }
        case 7: return v8::Function::New(isolate->GetCurrentContext(), [](const v8::FunctionCallbackInfo<v8::Value>&) {})
                    .ToLocalChecked();
        case 8: return v8::Integer::New(isolate, m_liveNodes.empty() ? 0 : m_liveNodes[byte % m_liveNodes.size()]);
        case 9: return v8::Integer::New(isolate, m_window);
        // The product wraps in unsigned arithmetic before the cast, scattering handles over
        // positive and negative values: byte 1 gives -1640531535, byte 0 gives 0.
        case 10: return v8::Integer::New(isolate, int32_t(0x9E3779B1u * byte));
        case 11: return v8::Boolean::New(isolate, byte & 1);
        // A symbol throws a TypeError when it is converted to a number or a string.
        case 12: return v8::Symbol::New(isolate);
        default: return v8::Integer::New(isolate, byte * 97);
        }
    }

    v8::Isolate* m_isolate;
    // A Global, since it must outlive the handle scope of the constructor.
    v8::Global<v8::Object> m_lumetra;
    std::vector<std::string> m_names;
    // 0 while there is no window.
    int32_t m_window = 0;
    std::vector<int32_t> m_liveNodes;
    std::set<int32_t> m_keptNodes;
    std::set<int32_t> m_keptWindows;
};

}  // namespace lumrt::fuzzapi
