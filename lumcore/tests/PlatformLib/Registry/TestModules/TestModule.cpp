// A stand-in component module, built once per module name it stands for.
// It notes its load, publishes one class in its inner-class table, makes a
// class object by name, and makes protocol adaptors whose Init refuses URLs
// that contain "refuse" and whose Encode fails on an empty body.
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "tests/PlatformLib/Registry/TestModules/LoadLog_p.h"

#include <array>

namespace {

class ModuleProbe : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(ModuleProbe)
public:
    const char* GetTypeName() const override { return _TypeName(); }
};

CY_IMPLEMENT_CLASS_OBJECT(ModuleProbe, Cy_Object, 0)

constexpr std::array kRows = {
    CY_INNER_CLASS_ROW(LUM_TEST_MODULE_NAME "Probe", ModuleProbe, 0x11, CY_CLASSGROUP_OBJECT),
};

class TestAdaptor : public Cy_ProtocolAdaptorFunction {
public:
    using Cy_ProtocolAdaptorFunction::Init;
    int32_t Init(Cy_XString url, Cy_Object*, Cy_PlatformGlobal*) override
    {
        return url.Find("refuse") >= 0 ? -7 : 0;
    }
    int32_t Encode(const Cy_Buffer& input, Cy_Buffer& output) override
    {
        if (input.IsEmpty())
            return -3;
        output.Set(reinterpret_cast<const unsigned char*>("encoded"), 7);
        return 0;
    }
};

struct LoadNote {
    LoadNote() { LumTestLogEvent("load:" LUM_TEST_MODULE_NAME); }
} g_loadNote;

}  // namespace

CY_EXPORT_INNER_CLASSES(kRows)

extern "C" __attribute__((visibility("default"))) Cy_ClassObjectBase* CreateClassObject(const char*)
{
    return ModuleProbe::GetClassObject();
}

extern "C" __attribute__((visibility("default"))) Cy_ProtocolAdaptor* CreateProtocolAdaptor()
{
    return new TestAdaptor();
}

extern "C" __attribute__((visibility("default"))) void FreeProtocolAdaptor(Cy_ProtocolAdaptor* adaptor)
{
    LumTestLogEvent("free");
    delete adaptor;
}
