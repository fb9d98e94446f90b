// The libraries the runtime loads by name while it runs: the script API
// module (type 0), extension modules (type 1) and protocol adaptors
// (type 2). Each is loaded once and kept under the name the caller gave;
// protocol adaptors are found by protocol name, first loaded first.
//
// Modules are native code named by downloaded documents and by scripts,
// so they load by plain name from the engine's module folder only
// (plat::LoadModule): never from a folder the caller names, never through
// the system's library search. The folder argument is recorded, not used.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_StringHashArrayT.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/module/Module.h"

#include <cstdint>

namespace lumrt {

class Cy_ProtocolAdaptor;

enum CY_MODULE_TYPE : int32_t {
    CY_MODULE_SCRIPTAPI = 0,
    CY_MODULE_EXTENSION = 1,
    CY_MODULE_PROTOCOL = 2,
};

class LUMRT_API Cy_Module : public Cy_Object {
public:
    Cy_Module() = default;
    // Type 0 gets its "Cy_PluginShutdown" called once, then every type is
    // unloaded.
    ~Cy_Module() override;

    Cy_XString GetName() const override { return name; }
    void* GetProc(const char* symbol) const;

    plat::ModuleHandle instance = nullptr;
    CY_MODULE_TYPE type = CY_MODULE_SCRIPTAPI;
    Cy_XString name;
    Cy_XString file;
    Cy_XString protocol;
};

class LUMRT_API Cy_ModuleArray : public Cy_StringHashArrayT<Cy_ObjectPtrT<Cy_Module>> {
public:
    // The first module in load order whose protocol is exactly this, or -1.
    int32_t FindProtocol(const char16_t* protocol) const;
    int IsExist(const char16_t* name, const char16_t* unused = nullptr) const;
};

class LUMRT_API Cy_ModuleAgent : public Cy_Object {
public:
    Cy_ModuleAgent() = default;
    ~Cy_ModuleAgent() override;

    // The module under this name (loaded now or before), or null.
    Cy_Module* LoadModule(const Cy_XString& name, const Cy_XString& folder, const Cy_XString& unused,
                          CY_MODULE_TYPE type, const Cy_XString& protocol);
    Cy_Module* GetModule(const Cy_XString& name);
    Cy_ProtocolAdaptor* CreateProtocolModule(const Cy_XString& protocol);
    void FreeProtocolModule(const Cy_XString& protocol, Cy_ProtocolAdaptor* adaptor);
    // Removes one module (extension modules leave one by one).
    int RemoveModule(const Cy_XString& name);
    void Destroy();
    Cy_XString GetName() const override { return m_name; }
    Cy_ModuleArray& GetModules() { return m_modules; }

    // The file name a module name loads: lower case, ".dll" added when the
    // name has none ("MyLib" and "mylib" both give "mylib.dll").
    static Cy_XString ModuleFileName(const Cy_XString& name);

private:
    Cy_Module* FindProtocolModule(const Cy_XString& protocol);

    Cy_ModuleArray m_modules;
    Cy_XString m_name;
    Cy_XString m_extra;
};

}  // namespace lumrt
