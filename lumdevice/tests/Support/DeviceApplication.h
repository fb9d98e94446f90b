// An application as the device library's tests meet it, headless: the
// engine's set-up (platform window, core classes, communication workers),
// a type definition fetched from a loopback folder server whose Modules
// section names the device description (the module agent loads
// liblumdevice.so and registers its class table), and forms built from a
// definition's Objects section and script. The UI thread is the test's:
// PumpPending and PumpUntil dispatch its messages (the fixture is
// lumcore's served application).
//
//   device_test::DeviceApplication app;
//   if (!device_test::StartOrSkip(app)) return;   // skipped, or failed
//   Cy_FormBase* form = app.Build("<Vibrator id=\"v\"/>", "function f() { ... }");
//   auto* vibrator = device_test::ObjectOf<Cy_Vibration>(*form, "v");
#pragma once

#include "tests/PlatformLib/Registry/ServedApplication_p.h"

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <string>

namespace device_test {

using core_test::Bytes;
using core_test::CallWithObject;
using core_test::StartOrSkip;
using core_test::Text;

// The device library as loaded into the test program, and one of its own
// exports: the program links other libraries with class tables of their
// own, so the inner-class functions are looked up in this library.
inline void* DeviceLibrary()
{
    static void* const handle = dlopen("liblumdevice.so", RTLD_NOW | RTLD_NOLOAD);
    return handle;
}

template <class Function>
Function* DeviceExport(const char* name)
{
    void* handle = DeviceLibrary();
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

// A table the library exports, as the process uses it. A program that
// names the same variable (the tests do) may hold a copy of its own, made
// at load by a copy relocation (GCC's executables): the library's code then
// builds and reads that copy, and the library's own symbol keeps the bytes
// it had before its constructors ran. The name must be the library's.
template <class Data>
const Data* DeviceTableExport(const char* name)
{
    return DeviceExport<Data>(name) ? static_cast<const Data*>(dlsym(RTLD_DEFAULT, name)) : nullptr;
}

inline Cy_ClassObjectBase* DeviceClassObject(int32_t index)
{
    static auto* const create = DeviceExport<Cy_ClassObjectBase*(int32_t)>("CreateInnerClass");
    return create ? create(index) : nullptr;
}

// The class objects as the library made them: registration renames them
// after the table and sets their status and flags; the test program goes
// on using the same objects after the scene.
class KeptClassNames {
public:
    KeptClassNames()
    {
        for (int i = 0; i < kRows; ++i)
            if (Cy_ClassObjectBase* object = DeviceClassObject(i)) {
                m_names[i] = object->GetClassName();
                m_status[i] = object->GetStatus();
                m_flags[i] = object->GetClassFlags();
            }
    }
    ~KeptClassNames()
    {
        for (int i = 0; i < kRows; ++i)
            if (Cy_ClassObjectBase* object = DeviceClassObject(i)) {
                object->SetClassName(m_names[i]);
                object->SetStatus(m_status[i]);
                object->SetClassFlags(m_flags[i]);
            }
    }
    KeptClassNames(const KeptClassNames&) = delete;
    KeptClassNames& operator=(const KeptClassNames&) = delete;

private:
    static constexpr int kRows = 74;
    // Rows 0 and 1 share a class object; both keep the name the library
    // gave it.
    const char* m_names[kRows] = {};
    uint32_t m_status[kRows] = {};
    uint32_t m_flags[kRows] = {};
};

// An application on the engine's set-up (platform window, core classes,
// communication workers) whose type definition, fetched from a served
// folder, names the device description among its modules.
class DeviceApplication : public core_test::ServedApplication<KeptClassNames> {
public:
    static constexpr const char* kTypeDefinition =
        "<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"./\"/></Services>"
        "<Modules><Module url=\"DeviceAPI.json\"/></Modules>"
        "<Components><Component id=\"Button\" type=\"JAVASCRIPT\" classname=\"Button\"/></Components>"
        "</TypeDefinition>";

    DeviceApplication() : ServedApplication(kTypeDefinition, &WriteDeviceDescription) {}

private:
    // The module description the Modules section names, in the
    // application's component folder.
    static void WriteDeviceDescription(ServedApplication& app)
    {
        app.global->SetBaseLibPath(Cy_XString(app.site.Private().c_str()));
        std::filesystem::create_directories(app.site.Private() + "component");
        std::ofstream(app.site.Private() + "component/DeviceAPI.json") << R"({"objInfo": "undefined"})";
    }
};

// Mobile mode (the "-MM" switch) for the life of the guard.
class MobileMode {
public:
    MobileMode() { Cy_SystemUtil::SetMobileDevice(1); }
    ~MobileMode() { Cy_SystemUtil::SetMobileDevice(m_was); }
    MobileMode(const MobileMode&) = delete;
    MobileMode& operator=(const MobileMode&) = delete;

private:
    int32_t m_was = Cy_SystemUtil::IsMobileDevice();
};

// The test poster: what a mobile host does to complete a request. Posts
// message number to the application's platform window with target and
// values, as a device object's own request does; 0, or -1 when nothing
// could be posted. The values arrive in the handler after PumpPending.
// PostListToObject takes the values from a list made at run time.
inline int PostListToObject(DeviceApplication& app, Cy_Object* target, int32_t number,
                            std::span<const Cy_Variant> values)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(app.global.Get());
    return Cy_DeviceObject::PostToWindow(host ? host->GetEngineWindow() : nullptr, target, number, values);
}

inline int PostToObject(DeviceApplication& app, Cy_Object* target, int32_t number,
                        std::initializer_list<Cy_Variant> values = {})
{
    return PostListToObject(app, target, number, std::span<const Cy_Variant>(values.begin(), values.size()));
}

// The object of class T a form holds under an id (null when none or of
// another class).
template <class T>
T* ObjectOf(Cy_FormBase& form, const char* id)
{
    return dynamic_cast<T*>(form.GetInvisibleObject(Cy_XString(id), 0));
}

}  // namespace device_test
