// Hunts for crashes, leaks and over-reads in a plug-in's embed arguments:
// wrapper parameters and event bindings of any bytes (invalid UTF-8 too)
// become the argument lists the test plug-in is started with, and the
// window object is then asked for properties named by the input (exact,
// other case, an event binding's script text, "location", "document").
// The registry store, the module folder and the isolate are set up once.
//
// Input: records split at 0x00; the first byte of each picks what the rest
// is: 'p' a text parameter "name=value", 'e' an event binding, 'c' the
// component id, 'q' a property to look up.
#include "lumengine/embedding/npapi/Cy_NPComponent.h"
#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/module/Module.h"
#include "platform/registry/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

v8::Global<v8::Context>* g_context = nullptr;

bool SetUpOnce()
{
    char pattern[] = "/tmp/npembedfuzz.XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    const std::string root = pattern;
    setenv("XDG_CONFIG_HOME", (root + "/home").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root + "/system").c_str(), 1);
    const std::u16string path = u"lumnptest";
    const std::u16string types = u"application/x-lumtest";
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"Software\\MozillaPlugins\\TestPlug", 0, nullptr, 0,
                              plat::KEY_ALL_ACCESS, nullptr, &key, nullptr) != 0)
        return false;
    plat::RegSetValueExW(key, u"Path", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(path.c_str()),
                         uint32_t((path.size() + 1) * 2));
    plat::RegSetValueExW(key, u"MIMEType", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(types.c_str()),
                         uint32_t((types.size() + 1) * 2));
    plat::RegCloseKey(key);
    const fs::path machine = fs::path(root) / "system/lumetra/registry/LocalMachine";
    std::error_code ec;
    fs::create_directories(machine, ec);
    for (const auto& entry : fs::directory_iterator(fs::path(root) / "home/lumetra/registry/CurrentUser"))
        fs::copy(entry.path(), machine / entry.path().filename(), fs::copy_options::recursive, ec);
    plat::SetModuleFolder(LUMENGINE_FUZZ_MODULES);
    if (lumrt::Cy_ScriptEngine::Initialize() != 0)
        return false;
    v8::Isolate* isolate = lumrt::Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    g_context = new v8::Global<v8::Context>(isolate, v8::Context::New(isolate));
    // The isolate goes before the leak check runs at exit.
    std::atexit([] {
        g_context->Reset();
        delete g_context;
        lumrt::Cy_ScriptEngine::Shutdown();
    });
    return true;
}

std::vector<std::string> Records(const uint8_t* data, size_t size)
{
    std::vector<std::string> records(1);
    for (size_t k = 0; k < size && records.size() < 64; ++k) {
        if (data[k] == 0)
            records.emplace_back();
        else
            records.back().push_back(static_cast<char>(data[k]));
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!SetUpOnce())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    v8::Isolate* isolate = lumrt::Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    v8::Local<v8::Context> context = g_context->Get(isolate);
    v8::Context::Scope inContext(context);

    lumrt::Cy_ObjectPtrT<lumrt::Cy_WrapperObject> wrapper = new lumrt::Cy_WrapperObject;
    wrapper->pluginMimeType.Set(u"application/x-lumtest");
    lumrt::Cy_NPComponent component;
    component.wrapperObject = wrapper.Get();
    std::vector<std::string> queries;
    for (const std::string& record : Records(data, size)) {
        if (record.empty())
            continue;
        const std::string rest = record.substr(1);
        lumrt::Cy_XString text;
        switch (record[0]) {
        case 'p': {
            const size_t equals = rest.find('=');
            lumrt::Cy_XString name;
            name.SetUtf8(rest.substr(0, equals).c_str());
            text.SetUtf8(equals == std::string::npos ? "" : rest.substr(equals + 1).c_str());
            VARIANT value;
            VariantInit(&value);
            value.vt = VT_BSTR;
            value.bstrVal = SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()));
            wrapper->AddParameter(name.GetString(), value);
            VariantClear(&value);
            break;
        }
        case 'e':
            text.SetUtf8(rest.c_str());
            component.eventBindings.push_back(text);
            break;
        case 'c':
            component.componentId.SetUtf8(rest.c_str());
            break;
        default:
            queries.push_back(rest);
            break;
        }
    }
    if (component.Create() == 0 && component.Instance()) {
        lumrt::Cy_NPPluginInstance* instance = component.Instance();
        NPNetscapeFuncs* funcs = &instance->browserFuncs;
        NPP npp = instance->instancePointer;
        NPObject* window = nullptr;
        funcs->getvalue(npp, NPNVWindowNPObject, &window);
        for (int32_t k = 0; k < instance->argCount; ++k) {
            queries.push_back(instance->argNames[k]);
            queries.push_back(instance->argValues[k]);
        }
        queries.push_back("location");
        queries.push_back("document");
        for (const std::string& query : queries) {
            NPIdentifier id = funcs->getstringidentifier(query.c_str());
            funcs->hasproperty(npp, window, id);
            NPVariant value {};
            funcs->getproperty(npp, window, id, &value);
            funcs->releasevariantvalue(&value);
        }
        for (int k = 0; k < 2 && window; ++k) {
            NPVariant self {};
            self.type = NPVariantType_Object;
            self.value.objectValue = window;
            funcs->releasevariantvalue(&self);
        }
    }
    component.Unload(0);
    return 0;
}
