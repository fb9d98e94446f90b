// The module agent: the engine's side of the module list of a type
// definition. One agent per type definition, shared by every application of
// the process that uses it, loads the listed component modules, keeps them
// loaded, and turns a component class name into a class object according to
// the component's type. Protocol-adaptor modules make the adaptors through
// which requests to URLs of their own scheme are encoded and decoded.
//
// Module names come from a type definition, which a server sends. Only
// plain names are taken (letters, digits and "_", optionally followed by
// ".dll" in any case); anything else is refused before the file system is
// touched. Modules load from the module folder only, never through the
// system's search path, and a module that fails to load is reported and
// left where it is.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "platform/module/Module.h"

#include <cstdint>

class Cy_ClassObjectBase;
class Cy_PlatformGlobal;
class Cy_TypeDefinitionContext;
class Cy_XmlComponent;
class Cy_VariableArrayObject;

enum : uint32_t {
    CY_ERR_COMPONENT_DLL_LOAD = 0x80010033u,
};

// One loaded module; the module is freed with the object.
class Cy_Module : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_Module(plat::ModuleHandle handle, const Cy_XString& name, const Cy_XString& path);
    ~Cy_Module() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    const Cy_XString& GetPath() const { return m_path; }
    plat::ModuleHandle GetHandle() const { return m_handle; }
    void* GetProc(const char* symbol) const { return plat::GetProcAddress(m_handle, symbol); }

private:
    plat::ModuleHandle m_handle;
    Cy_XString m_name;
    Cy_XString m_path;
};

using Cy_ModulePtr = Cy_ObjectPtrT<Cy_Module>;

// What a protocol-adaptor module implements. The engine calls the
// operations below by their places, right after those of Cy_Object.
class Cy_ProtocolAdaptor : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    using Cy_Object::Init;
    // Prepares the adaptor for a request to url; 0 or more when it is ready,
    // negative when it cannot serve the request. The base cannot (-2).
    [[nodiscard]] virtual int32_t Init(Cy_XString url, Cy_Object* form, Cy_PlatformGlobal* global);
    virtual void SetUsingProtocol(Cy_XString protocol);
    virtual Cy_XString GetUsingProtocol();
};

// The adaptor the engine uses for requests.
class Cy_ProtocolAdaptorFunction : public Cy_ProtocolAdaptor {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    void SetUsingProtocol(Cy_XString protocol) override { m_protocol = protocol; }
    Cy_XString GetUsingProtocol() override { return m_protocol; }
    // Extra request headers, or null.
    virtual Cy_VariableArrayObject* GetHTTPHeader();
    // Negative on failure; the base fails (-1).
    [[nodiscard]] virtual int32_t Encode(const Cy_Buffer& input, Cy_Buffer& output);
    [[nodiscard]] virtual int32_t Decode(const Cy_Buffer& input, Cy_Buffer& output);
    virtual int32_t ReservedMethod(int, void*, int, void**);

private:
    Cy_XString m_protocol;
};

// The exports a module provides.
using CyCreateClassObjectFn = Cy_ClassObjectBase* (*)(const char* className);
using CyCreateProtocolAdaptorFn = Cy_ProtocolAdaptor* (*)();
using CyFreeProtocolAdaptorFn = void (*)(Cy_ProtocolAdaptor* adaptor);

class Cy_ModuleAgent : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ModuleAgent();
    ~Cy_ModuleAgent() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    const Cy_XString& GetModuleFolder() const { return m_folder; }

    // The base, dataset, HTTP and platform libraries, which the platform
    // global loads itself ("lumv8base", "lumrecords", "lumwire",
    // "lumengine", case ignored).
    static bool IsCoreModuleName(const char* name);
    // A plain module name: letters, digits and "_", optionally with ".dll"
    // (any case) after them.
    static bool IsPlainModuleName(const char* name);
    // The module file name of a name: lower-cased when it ends in ".dll",
    // else the name with ".dll" appended.
    static Cy_XString ModuleFileName(const char* name);

    // Loads a module from the module folder; empty for an empty or refused
    // name and for a module that cannot be loaded. folder and version are
    // kept for the caller's information only: the loader's folder is the
    // only one modules come from.
    Cy_ModulePtr LoadModule(const char* name, const char* folder, const char* version, Cy_PlatformGlobal* global);
    // 1 when the module is present afterwards (or is a core module), 0 when
    // it could not be loaded or added.
    [[nodiscard]] int AddModule(const char* name, Cy_PlatformGlobal* global);
    // The same for a component's module, by the component's type.
    [[nodiscard]] int AddModule(const Cy_XmlComponent* component, Cy_PlatformGlobal* global);
    // A module loaded by the caller (LoadModule) kept in the list under its
    // own name; 1 when it is listed afterwards, 0 for null or a name of
    // another module.
    [[nodiscard]] int AddLoadedModule(Cy_Module* module);
    Cy_Module* GetModule(const char* name) const;
    Cy_Module* GetModule(const Cy_XmlComponent* component) const;
    int GetModuleCount() const { return m_modules.GetCount(); }
    // The loaded modules in the order they were added.
    Cy_Module* GetModuleAt(int index) const { return static_cast<Cy_Module*>(m_modules.GetObjectAt(index)); }

    // A class object for the component of that class name in the global's
    // type definition, or null. BIN components come from their module;
    // JAVASCRIPT components are placeholders built from the object-info
    // metadata registered under the class name. The other kinds are made by
    // their own class machinery.
    Cy_ClassObjectBase* GetClassObject(const char* className, Cy_PlatformGlobal* global);

    // A new adaptor of the protocol component with that id, or null.
    Cy_ProtocolAdaptor* CreateProtocolModule(const char* id);
    // Hands the adaptor back to its module.
    void FreeProtocolModule(const char* id, Cy_ProtocolAdaptor* adaptor);
    // An adaptor ready for a request to url: created, Init passed, ready to
    // encode. Null when there is none or its Init fails (it is then handed
    // back at once).
    Cy_ProtocolAdaptorFunction* OpenProtocolAdaptor(const char* scheme, const Cy_XString& url, Cy_Object* form,
                                                    Cy_PlatformGlobal* global);

    // A module that could not be loaded is reported, never removed: 1 for a
    // non-empty name, 0 for an empty one. Nothing is deleted.
    int DeleteModule(const char* name, const char* folder, Cy_PlatformGlobal* global);

    // Takes the context's name and loads the modules of the components it
    // holds; 1, or 0 without a context or when the standard component
    // module cannot be loaded.
    [[nodiscard]] int Initialize(Cy_TypeDefinitionContext* context, const Cy_XString& folder,
                                 Cy_PlatformGlobal* global);

private:
    [[nodiscard]] int AddLoaded(const char* name, const char* version, Cy_PlatformGlobal* global);
    Cy_Module* ProtocolModule(const char* id, Cy_XString* className) const;

    Cy_ObjectHashArrayBase m_modules;
    Cy_TypeDefinitionContext* m_context = nullptr;  // not owned: the context owns the agent's entry
    Cy_XString m_name;
    Cy_XString m_folder;
};

// Runs a protocol adaptor over a request body or a response body; the
// output replaces the body only when the adaptor succeeds. 0, or the
// adaptor's negative result.
[[nodiscard]] int32_t CyProtocolEncode(Cy_ProtocolAdaptorFunction* adaptor, Cy_Buffer& body);
[[nodiscard]] int32_t CyProtocolDecode(Cy_ProtocolAdaptorFunction* adaptor, Cy_Buffer& body);
