// 100,000 calls of the test plug-in's "add" (two integers) three ways:
// through the browser table's invoke (what a plug-in calling another
// object pays), from script values through the component's CallMethod
// (identifier lookup, conversions both ways), and directly through the
// object's class (the peer: no bridge at all). Every answer is checked.
// Rounds of 10,000 calls interleave the three; printed are the min and
// median milliseconds of a round and each bridge's ratio to the direct
// calls.
//
//   lumengine_np_invoke_bench [rounds]
#include "Cy_BenchKit.h"
#include "lumengine/embedding/npapi/Cy_NPComponent.h"
#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/module/Module.h"
#include "platform/registry/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Dividing a round's milliseconds by this count gives the cost of one call: 2.00 ms is 200 ns.
constexpr int kCallsPerRound = 10000;

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

namespace fs = std::filesystem;

// The plug-in's registration, made as a user key and copied where the
// store reads the machine's keys.
void RegisterPlugin(const std::string& root)
{
    const std::u16string path = u"lumnptest";
    // The same string is set as pluginMimeType in main; change the two together.
    const std::u16string types = u"application/x-lumtest";
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, u"Software\\MozillaPlugins\\TestPlug", 0, nullptr, 0,
                              plat::KEY_ALL_ACCESS, nullptr, &key, nullptr) != 0)
        Fail("registration");
    // The size is in bytes and includes the terminating zero: 9 characters give (9 + 1) * 2 = 20.
    plat::RegSetValueExW(key, u"Path", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(path.c_str()),
                         uint32_t((path.size() + 1) * 2));
    plat::RegSetValueExW(key, u"MIMEType", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(types.c_str()),
                         uint32_t((types.size() + 1) * 2));
    plat::RegCloseKey(key);
    const fs::path user = fs::path(root) / "home/lumetra/registry/CurrentUser";
    const fs::path machine = fs::path(root) / "system/lumetra/registry/LocalMachine";
    // fs::copy creates a target folder but not its missing parents, so the machine root has to
    // exist first.
    fs::create_directories(machine);
    // Copies what lies inside CurrentUser, so the key keeps its subpath under LocalMachine. The
    // iterator throws if the user folder is missing.
    for (const auto& entry : fs::directory_iterator(user))
        fs::copy(entry.path(), machine / entry.path().filename(), fs::copy_options::recursive);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    // mkdtemp replaces the X's in place, so this has to be a writable array; afterwards it holds
    // the new folder's name.
    char pattern[] = "/tmp/npinvokebench.XXXXXX";
    if (!mkdtemp(pattern))
        Fail("temporary registry");
    const std::string root = pattern;
    // Both variables are set before the first registry call, and overwrite any existing values, so
    // that the keys land under the temporary root. RegisterPlugin builds its paths from the same
    // "home" and "system" names.
    setenv("XDG_CONFIG_HOME", (root + "/home").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root + "/system").c_str(), 1);
    RegisterPlugin(root);
    plat::SetModuleFolder(LUMENGINE_BENCH_MODULES);

    if (lumrt::Cy_ScriptEngine::Initialize() != 0)
        Fail("isolate");
    v8::Isolate* isolate = lumrt::Cy_ScriptEngine::GetIsolate();
    v8::HandleScope handles(isolate);
    lumrt::Cy_ScriptContext context;
    if (context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()) != 0 || context.EnterContext() != 0)
        Fail("context");

    // Declared before the component, so it is destroyed after it; the component is handed only the
    // raw pointer.
    lumrt::Cy_ObjectPtrT<lumrt::Cy_WrapperObject> wrapper = new lumrt::Cy_WrapperObject;
    wrapper->pluginMimeType.Set(u"application/x-lumtest");
    lumrt::Cy_NPComponent component;
    component.wrapperObject = wrapper.Get();
    if (component.Create() != 0)
        Fail("plug-in start");
    lumrt::Cy_NPPluginInstance* instance = component.Instance();
    NPObject* object = instance->scriptable;
    NPNetscapeFuncs* funcs = &instance->browserFuncs;
    // Resolved once, outside the clock: the table and direct loops reuse the identifier, while the
    // script loop passes the name on each call.
    NPIdentifier add = funcs->getstringidentifier("add");
    NPVariant args[2] {};
    // The tags are set once; the loops rewrite only the integer values.
    args[0].type = args[1].type = NPVariantType_Int32;

    Samples table;
    Samples script;
    Samples direct;
    for (int round = 0; round < rounds; ++round) {
        table.values.push_back(Millis([&] {
            for (int i = 0; i < kCallsPerRound; ++i) {
                args[0].value.intValue = i;
                args[1].value.intValue = 1;
                // Zeroed for each call, so a callee that leaves the result untouched yields 0,
                // which never equals i + 1 (at least 1).
                NPVariant result {};
                if (!funcs->invoke(instance->instancePointer, object, add, args, 2, &result) ||
                    result.value.intValue != i + 1)
                    Fail("table call", i);
            }
        }));
        script.values.push_back(Millis([&] {
            for (int i = 0; i < kCallsPerRound; ++i) {
                // Frees each call's handles; otherwise those of every call would pile up in main's
                // outer scope until exit.
                v8::HandleScope scope(isolate);
                // The name and operands travel as script values, hence a count of 4 where the
                // other loops pass 2. Building them is part of the timed cost.
                v8::Local<v8::Value> argv[4] = {v8::Integer::New(isolate, 0),
                                                v8::String::NewFromUtf8Literal(isolate, "add"),
                                                v8::Integer::New(isolate, i), v8::Integer::New(isolate, 1)};
                v8::Local<v8::Value> value = component.CallMethod(4, argv);
                // The type is tested first because As does not convert: it needs a value that
                // already is an Int32.
                if (!value->IsInt32() || value.As<v8::Int32>()->Value() != i + 1)
                    Fail("script call", i);
            }
        }));
        direct.values.push_back(Millis([&] {
            for (int i = 0; i < kCallsPerRound; ++i) {
                args[0].value.intValue = i;
                args[1].value.intValue = 1;
                NPVariant result {};
                // Same identifier and operands as the table loop, but no instance argument, so the
                // difference between the two times is the cost of the bridge.
                if (!object->_class->invoke(object, add, args, 2, &result) || result.value.intValue != i + 1)
                    Fail("direct call", i);
            }
        }));
    }
    std::printf("calls of \"add\", %d a round, %d rounds\n", kCallsPerRound, rounds);
    std::printf("  browser table invoke  min %.2f ms  median %.2f ms\n", table.Min(), table.Median());
    std::printf("  script CallMethod     min %.2f ms  median %.2f ms\n", script.Min(), script.Median());
    std::printf("  direct class invoke   min %.2f ms  median %.2f ms\n", direct.Min(), direct.Median());
    // Ratios of medians, so one slow round hardly moves them: 3.00 ms against 2.00 ms prints 1.50.
    std::printf("  table / direct %.2f, script / direct %.2f\n", table.Median() / direct.Median(),
                script.Median() / direct.Median());

    // Unloaded while the context still exists; object and funcs come from this instance and must
    // not be used afterwards.
    component.Unload(0);
    context.DestroyContext();
    std::error_code ec;
    // The error_code overload reports failure without throwing, so a failed cleanup does not
    // change the exit code.
    fs::remove_all(root, ec);
    return 0;
}
