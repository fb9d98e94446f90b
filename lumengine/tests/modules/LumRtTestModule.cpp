// The runtime's test module: the script API module's exports with one
// global template "lumetra" whose natives log, make windows, nodes and
// controls, queue repaints, show tooltips, set window event handlers and
// work embedded controls through the loading program's host table, and a
// protocol adaptor for the scheme "myproto" that sends its requests over
// HTTP with a header of its own and a marked body.
#include "LumRtTestModule.h"

#include "lumengine/platform/Cy_ProtocolAdaptor.h"
#include "lumengine/platform/Cy_ScriptApiPlugin.h"
#include "lumv8base/script/Cy_JSTemplateBase.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

#include <cstring>
#include <mutex>
#include <string>

using namespace lumrt;

#ifndef LUMRT_TEST_MODULE_TAG
// The adaptor sends this tag in its X-Lum-Module header, so a build that defines another tag can
// be told apart by the requests it makes.
#define LUMRT_TEST_MODULE_TAG u"lumscriptapi"
#endif

#define LUMRT_TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Real record size, result 1, table 0. LumRtTestSetOptions(nullptr) writes the same three values
// again, so change both places together.
LumRtTestOptions g_options{0, 1, 0};
// Until a program sets its table every entry is null, so each native tests its entry before the
// call and otherwise gives a fallback answer.
LumRtTestHost g_host{};
int32_t g_shutdowns = 0;
std::mutex g_logLock;
std::u16string g_log;

// Converts as script would, so numbers and objects become their string form. A conversion that
// throws leaves a null pointer, which becomes an empty text. Passing the length keeps embedded
// zero units.
std::u16string ToText(v8::Isolate* isolate, v8::Local<v8::Value> value)
{
    v8::String::Value units(isolate, value);
    return *units ? std::u16string(reinterpret_cast<const char16_t*>(*units), units.length()) : std::u16string();
}

// An argument the script left out reads as undefined, which converts to 0, and a conversion that
// throws gives 0 too. Values wrap to 32 bits: 0xFF000000 arrives as -16777216, and the callers'
// cast to uint32_t restores it.
int32_t IntArg(const v8::FunctionCallbackInfo<v8::Value>& info, int i)
{
    return info[i]->Int32Value(info.GetIsolate()->GetCurrentContext()).FromMaybe(0);
}

void Log(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    const std::u16string line = ToText(info.GetIsolate(), info[0]);
    {
        // The lock ends with this block, before the host's log runs. The mutex is not recursive,
        // so a host callback that called LumRtTestLog under it would deadlock.
        std::lock_guard<std::mutex> hold(g_logLock);
        g_log += line;
        g_log += u'\n';
    }
    if (g_host.log)
        g_host.log(line.c_str());
}

void PlatformGlobal(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    void* global = g_host.platformGlobal ? g_host.platformGlobal() : nullptr;
    // A script number holds integers exactly up to 2^53, which is enough for ordinary 64-bit user
    // addresses. With no global or no host entry the script gets 0.
    info.GetReturnValue().Set(static_cast<double>(reinterpret_cast<uintptr_t>(global)));
}

void CreateWindow(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    const int32_t made = g_host.createWindow
                             ? g_host.createWindow(IntArg(info, 0), IntArg(info, 1), IntArg(info, 2), IntArg(info, 3))
                             : -1;
    info.GetReturnValue().Set(made);
}

void AddNode(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    // The text comes after window, x, y, width, height and colour. It needs a named local, since
    // the host receives a bare pointer that must last through the call.
    const std::u16string text = ToText(info.GetIsolate(), info[6]);
    const int32_t made = g_host.addNode ? g_host.addNode(IntArg(info, 0), IntArg(info, 1), IntArg(info, 2),
                                                         IntArg(info, 3), IntArg(info, 4),
                                                         static_cast<uint32_t>(IntArg(info, 5)), text.c_str())
                                        : -1;
    info.GetReturnValue().Set(made);
}

void Refresh(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    info.GetReturnValue().Set(g_host.refresh ? g_host.refresh(IntArg(info, 0)) : -1);
}

void AddControl(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    const std::u16string text = ToText(info.GetIsolate(), info[7]);
    // Converting undefined would give the word "undefined" as the tooltip, so a missing argument
    // becomes an empty text, which the host takes as no tooltip.
    const std::u16string tooltip = info[8]->IsUndefined() ? std::u16string() : ToText(info.GetIsolate(), info[8]);
    const int32_t made = g_host.addControl
                             ? g_host.addControl(IntArg(info, 0), IntArg(info, 1), IntArg(info, 2), IntArg(info, 3),
                                                 IntArg(info, 4), IntArg(info, 5),
                                                 static_cast<uint32_t>(IntArg(info, 6)), text.c_str(),
                                                 tooltip.c_str())
                             : -1;
    info.GetReturnValue().Set(made);
}

void ShowTooltip(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    info.GetReturnValue().Set(g_host.showTooltip ? g_host.showTooltip(IntArg(info, 0), IntArg(info, 1), IntArg(info, 2))
                                                 : -1);
}

void On(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    const std::u16string event = ToText(info.GetIsolate(), info[1]);
    // The host gets the address of this local handle, so it dies with the native's frame. A host
    // that keeps the function needs a persistent handle of its own.
    v8::Local<v8::Value> fn = info[2];
    // A third argument that is not a function never reaches the host; the script sees -1, as it
    // does when the host has no setHandler.
    info.GetReturnValue().Set(g_host.setHandler && fn->IsFunction()
                                  ? g_host.setHandler(IntArg(info, 0), event.c_str(), &fn)
                                  : -1);
}

void Wrapper(const v8::FunctionCallbackInfo<v8::Value>& info)
{
    // The table carries a plain void*, hence the dropped const. The native sets no return value
    // itself; that is left to the host.
    if (g_host.wrapper)
        g_host.wrapper(const_cast<v8::FunctionCallbackInfo<v8::Value>*>(&info));
}

class GlobalTemplate : public Cy_JSObjectTemplate {
public:
    // Needs the engine's isolate: without one it returns 0 and sets no template, and with one it
    // returns 1.
    int InitTemplate() override
    {
        v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
        if (!isolate)
            return 0;
        v8::HandleScope scope(isolate);
        v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
        // The names are the ones scripts call on the global. A new native needs its function above
        // and one row here; the loop below installs it.
        const struct {
            const char* name;
            v8::FunctionCallback fn;
        } natives[] = {{"__log", Log},
                       {"__platformGlobal", PlatformGlobal},
                       {"__createWindow", CreateWindow},
                       {"__addNode", AddNode},
                       {"__refresh", Refresh},
                       {"__on", On},
                       {"__wrapper", Wrapper},
                       {"__addControl", AddControl},
                       {"__tooltip", ShowTooltip}};
        for (const auto& native : natives)
            shape->Set(isolate, native.name, v8::FunctionTemplate::New(isolate, native.fn));
        SetInstanceTemplate(shape);
        return 1;
    }
};

// A plain object template for the rows below the global one.
class PlainTemplate : public Cy_JSObjectTemplate {
public:
    int InitTemplate() override
    {
        v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
        if (!isolate)
            return 0;
        v8::HandleScope scope(isolate);
        SetInstanceTemplate(v8::ObjectTemplate::New(isolate));
        return 1;
    }
};

// A null parent puts the row at the top level. A deeper parent is a dotted path, as
// "missing.orphan" shows, and the global flag picks the class that GetTemplateObject creates.
struct Row {
    const char16_t* name;
    const char16_t* parent;
    bool global;
};

// Table 1: "tools" hangs under "lumetra"; "orphan" names a parent that
// never comes, and "orphankid" hangs under the orphan; a row without an
// object is skipped.
const Row kTable0[] = {{u"lumetra", nullptr, true}};
// "tools" stands after the two rows that cannot be placed, so it appears only if the loader
// carries on past them.
const Row kTable1[] = {{u"lumetra", nullptr, true},
                       {u"orphan", u"missing", false},
                       {u"orphankid", u"missing.orphan", false},
                       {u"tools", u"lumetra", false},
                       {u"empty", nullptr, false}};

// One slot for each row of the longer table, keyed by index and not by name. Row 0 is the global
// in both tables, so a slot already filled still fits after the table option changes.
// GetTemplateObject fills the slots and Cy_PluginShutdown empties them.
Cy_ObjectPtrT<Cy_JSTemplateBase> g_templates[5];

const Row* Table(int32_t& count)
{
    if (g_options.table == 1) {
        // Kept by hand: it must match the rows of kTable1 and must not exceed the slots of
        // g_templates.
        count = 5;
        return kTable1;
    }
    count = 1;
    return kTable0;
}

int32_t GetTemplateMapCount()
{
    // The four table functions all ask Table afresh, so their answers agree only while the options
    // stay unchanged between the calls.
    int32_t count = 0;
    Table(count);
    return count;
}

const char16_t* GetTemplateName(int32_t index)
{
    int32_t count = 0;
    const Row* rows = Table(count);
    return index >= 0 && index < count ? rows[index].name : nullptr;
}

const char16_t* GetTemplateParent(int32_t index)
{
    int32_t count = 0;
    const Row* rows = Table(count);
    // Null has two meanings here: a top-level row, or an index outside the table.
    return index >= 0 && index < count ? rows[index].parent : nullptr;
}

Cy_JSTemplateBase* GetTemplateObject(int32_t index)
{
    int32_t count = 0;
    const Row* rows = Table(count);
    // The range tests come first, so a bad index never reaches the row lookup.
    if (index < 0 || index >= count || std::u16string_view(rows[index].name) == u"empty")
        return nullptr;
    // The object is made on the first request and the same one is returned until shutdown clears
    // the slot, which holds a reference of its own.
    if (!g_templates[index]) {
        if (rows[index].global)
            g_templates[index] = new GlobalTemplate;
        else
            g_templates[index] = new PlainTemplate;
    }
    return g_templates[index].Get();
}

class TestAdaptor : public Cy_ProtocolAdaptor {
public:
    int Init(const char16_t* url) override
    {
        m_headers.Add(Cy_XString(u"X-Lum-Adaptor"), Cy_XString(u"myproto"));
        m_headers.Add(Cy_XString(u"X-Lum-Url"), Cy_XString(url));
        m_headers.Add(Cy_XString(u"X-Lum-Module"), Cy_XString(LUMRT_TEST_MODULE_TAG));
        return 0;
    }
    // Points into the adaptor, so the map is valid only as long as the adaptor lives. Init fills
    // it.
    Cy_ProtocolHeaderMap* GetHTTPHeader() override { return &m_headers; }
    int Encode(const unsigned char* data, unsigned int length, unsigned char*& out, unsigned int& outLength) override
    {
        static const char kMark[] = "myproto:";
        // sizeof counts the terminator, so the mark is 9 - 1 = 8 bytes: a 5-byte body gives 13
        // bytes out, and an empty one gives the mark alone.
        outLength = length + sizeof(kMark) - 1;
        out = new unsigned char[outLength];
        std::memcpy(out, kMark, sizeof(kMark) - 1);
        // An empty body may come with a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (length)
            std::memcpy(out + sizeof(kMark) - 1, data, length);
        return 0;
    }
    int FreeEncodeBuff(unsigned char*& buffer) override
    {
        // Matches the new[] in Encode, and keeps both in this module. Clearing the caller's
        // pointer makes a second call harmless.
        delete[] buffer;
        buffer = nullptr;
        return 0;
    }

private:
    Cy_ProtocolHeaderMap m_headers;
};

}  // namespace

LUMRT_TEST_EXPORT int Cy_PluginInitialize(CY_PLUGIN_INIT_RECORD* record)
{
    if (!record)
        return 0;
    // The size can be set to a false value to see how the loader reacts. The record is filled
    // completely even when the result returned below reports a failure.
    record->size = g_options.recordSize ? g_options.recordSize : sizeof(CY_PLUGIN_INIT_RECORD);
    record->getTemplateMapCount = GetTemplateMapCount;
    record->getTemplateName = GetTemplateName;
    record->getTemplateParent = GetTemplateParent;
    record->getTemplateObject = GetTemplateObject;
    return g_options.initResult;
}

LUMRT_TEST_EXPORT int Cy_PluginShutdown()
{
    // Counts every call since the module was loaded and is not set back, so a test should compare
    // against an earlier reading.
    ++g_shutdowns;
    // The templates hold script handles: they go while the isolate lives.
    for (auto& kept : g_templates)
        kept.Reset();
    return 1;
}


LUMRT_TEST_EXPORT Cy_ProtocolAdaptor* CreateProtocolAdaptor()
{
    return new TestAdaptor;
}

LUMRT_TEST_EXPORT void FreeProtocolAdaptor(Cy_ProtocolAdaptor* adaptor)
{
    // Accepts only what CreateProtocolAdaptor returned. Deleting as the concrete class runs its
    // destructor, which also frees the header map.
    delete static_cast<TestAdaptor*>(adaptor);
}

LUMRT_TEST_EXPORT void LumRtTestSetOptions(const LumRtTestOptions* options)
{
    g_options = options ? *options : LumRtTestOptions{0, 1, 0};
}

LUMRT_TEST_EXPORT void LumRtTestSetHost(const LumRtTestHost* host)
{
    // The table is copied, so the caller's struct may go away, but the functions it points to must
    // outlive every native call. Null takes the host away again.
    g_host = host ? *host : LumRtTestHost{};
}

LUMRT_TEST_EXPORT int32_t LumRtTestShutdownCount()
{
    return g_shutdowns;
}

LUMRT_TEST_EXPORT const char16_t* LumRtTestLog()
{
    std::lock_guard<std::mutex> hold(g_logLock);
    // Returning g_log's own buffer would let a later log line move it. The copy stays put until
    // the next call of this function, and clearing the log leaves it alone.
    static std::u16string copy;
    copy = g_log;
    return copy.c_str();
}

LUMRT_TEST_EXPORT void LumRtTestClearLog()
{
    std::lock_guard<std::mutex> hold(g_logLock);
    g_log.clear();
}
