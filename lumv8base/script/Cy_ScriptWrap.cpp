// Wrappers of engine objects: the script object, its weak handle and the
// reference it holds.
//
// Each wrapper has a record (its weak handle and its object) on one list,
// so that the isolate's shutdown finds what the collector never released.
// A record goes exactly once, by the first of:
//   1. the collector: the first-pass callback resets the handle, the
//      second pass (where V8 may be called again) releases the object;
//   2. WeakCallback: clears the fields and releases at once;
//   3. ReleaseAllWrappers at shutdown.
#include "lumv8base/script/Cy_ScriptUtil.h"

#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

namespace lumrt {

namespace {

constexpr int kObjectField = 0;
constexpr int kRecordField = 1;

struct WrapRecord {
    v8::Global<v8::Object> handle;
    Cy_Object* object = nullptr;
    WrapRecord* prev = nullptr;
    WrapRecord* next = nullptr;
};

WrapRecord* g_records = nullptr;
v8::Global<v8::ObjectTemplate>* g_template = nullptr;

void Unlink(WrapRecord* record)
{
    if (record->prev)
        record->prev->next = record->next;
    else
        g_records = record->next;
    if (record->next)
        record->next->prev = record->prev;
    record->prev = record->next = nullptr;
}

// Unlinks and frees the record, then lets the object go (its OnDestroy may
// run scripts or make wrappers: the record is off the list by then).
void Finish(WrapRecord* record)
{
    Unlink(record);
    record->handle.Reset();
    Cy_Object* object = record->object;
    delete record;
    object->Release();
}

void SecondPass(const v8::WeakCallbackInfo<WrapRecord>& info)
{
    Finish(info.GetParameter());
}

void FirstPass(const v8::WeakCallbackInfo<WrapRecord>& info)
{
    info.GetParameter()->handle.Reset();
    info.SetSecondPassCallback(SecondPass);
}

WrapRecord* RecordOf(v8::Local<v8::Object> wrapper)
{
    if (wrapper->InternalFieldCount() != 2)
        return nullptr;
    v8::Local<v8::Value> field = wrapper->GetInternalField(kRecordField);
    v8::Local<v8::Value> objectField = wrapper->GetInternalField(kObjectField);
    if (!field->IsExternal() || !objectField->IsExternal())
        return nullptr;
    auto* record = static_cast<WrapRecord*>(field.As<v8::External>()->Value());
    // Only natives make objects with internal fields, but another native's
    // two-field object must not pass for a wrapper: the record must be
    // live and name the same object.
    for (WrapRecord* live = g_records; live; live = live->next) {
        if (live == record)
            return record->object == objectField.As<v8::External>()->Value() ? record : nullptr;
    }
    return nullptr;
}

}  // namespace

v8::Local<v8::Object> Cy_ScriptUtil::MakeWrapObject(Cy_Object* object)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !isolate->InContext() || !object)
        return {};
    v8::EscapableHandleScope scope(isolate);
    if (!g_template) {
        v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
        shape->SetInternalFieldCount(2);
        g_template = new v8::Global<v8::ObjectTemplate>(isolate, shape);
    }
    v8::Local<v8::Object> wrapper;
    if (!g_template->Get(isolate)->NewInstance(isolate->GetCurrentContext()).ToLocal(&wrapper))
        return {};
    auto* record = new WrapRecord;
    record->object = object;
    object->AddRef();
    record->handle.Reset(isolate, wrapper);
    record->handle.SetWeak(record, FirstPass, v8::WeakCallbackType::kParameter);
    record->next = g_records;
    if (g_records)
        g_records->prev = record;
    g_records = record;
    wrapper->SetInternalField(kObjectField, v8::External::New(isolate, object));
    wrapper->SetInternalField(kRecordField, v8::External::New(isolate, record));
    return scope.Escape(wrapper);
}

Cy_Object* Cy_ScriptUtil::GetWrapObject(v8::Local<v8::Value> value)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || value.IsEmpty() || !value->IsObject())
        return nullptr;
    v8::HandleScope scope(isolate);
    WrapRecord* record = RecordOf(value.As<v8::Object>());
    return record ? record->object : nullptr;
}

int Cy_ScriptUtil::WeakCallback(v8::Global<v8::Object>& wrapper, Cy_Object* object)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate)
        return -1;
    int result = -1;
    if (!wrapper.IsEmpty()) {
        v8::HandleScope scope(isolate);
        v8::Local<v8::Object> local = wrapper.Get(isolate);
        WrapRecord* record = RecordOf(local);
        if (record && object && record->object == object) {
            local->SetInternalField(kObjectField, v8::Undefined(isolate));
            local->SetInternalField(kRecordField, v8::Undefined(isolate));
            Finish(record);
            result = 0;
        }
    }
    wrapper.Reset();
    return result;
}

void Cy_ScriptUtil::ReleaseAllWrappers()
{
    while (g_records)
        Finish(g_records);
    if (g_template) {
        g_template->Reset();
        delete g_template;
        g_template = nullptr;
    }
}

}  // namespace lumrt
