// The V8 side of lumminify: the context that lives for the whole run, the
// natives on the script object `lumetra`, the nine embedded sources, and
// the run that calls main once per file pair.
#pragma once

#include "lumv8base/script/Cy_ScriptContext.h"

#include <v8.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumrt {

// Owns the run's one context: made and entered at construction, left and
// let go at destruction.
class LocalContext {
public:
    explicit LocalContext(v8::Local<v8::ObjectTemplate> global);
    ~LocalContext();
    LocalContext(const LocalContext&) = delete;
    LocalContext& operator=(const LocalContext&) = delete;
    bool IsReady() const { return m_ready; }
    v8::Local<v8::Object> GetGlobal() const { return m_context.GetGlobal(); }

private:
    Cy_ScriptContext m_context;
    bool m_ready = false;
};

// One embedded source: resource type 256, ids 102 to 110.
struct MinifyResource {
    int type;
    int id;
    const char* name;
    const unsigned char* bytes;
    size_t size;
};
// The resource of that type and id, or null.
const MinifyResource* MinifyFindResource(int type, int id);
// The ids in the order they are evaluated.
constexpr int kMinifyFirstSource = 102;
constexpr int kMinifyLastSource = 110;

// The natives of the script object; the XML natives come from
// MinifyRegisterXmlNatives.
v8::Local<v8::ObjectTemplate> MinifyMakeNatives(v8::Isolate* isolate);
// The fifty document natives over the runtime's DOM classes
// (Cy_MinifyXmlNatives.cpp).
void MinifyRegisterXmlNatives(v8::Isolate* isolate, v8::Local<v8::ObjectTemplate> target);

// Evaluates the nine sources in the current context; an empty text when
// all ran, else the report that ends the run ("Load Fail : ..." or the
// formatted exception); failedLoad tells which.
std::u16string MinifyLoadProgram(bool& failedLoad);

// The whole program: arguments as main() got them; the exit code.
int MinifyRun(int argc, char** argv);

}  // namespace lumrt
