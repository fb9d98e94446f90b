// The engine's reading of an application's type definition: the services it
// may call, the component classes and the modules they live in, the module
// description files with their object-info lists, and where updates come
// from. One context per document URL, shared by every application of the
// process that names it.
//
// The sections of a TypeDefinition document are read in a fixed order,
// whatever their order in the document: Services, Modules, Components,
// Update. A missing or empty Components section fails the load; the other
// sections are reported and skipped.
//
// Names in the document (module names, componentpath, description and
// object-info file names) come from a server: module names are checked by
// the module agent, and file names are only taken when they stay inside the
// component folder.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ContextObject.h"
#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateItem.h"

#include <cstdint>
#include <vector>

class Cy_PlatformGlobal;
class Cy_ScriptModule;
class Cy_XmlNode;

// Component types.
enum : int {
    CY_COMPTYPE_UNKNOWN = 0,
    CY_COMPTYPE_BIN = 1,
    CY_COMPTYPE_SCRIPT = 2,
    CY_COMPTYPE_COMPOSITE = 3,
    CY_COMPTYPE_USERFORM = 4,
    CY_COMPTYPE_PROTOCOL = 5,
    CY_COMPTYPE_JAVASCRIPT = 6,
};

// Engine errors of the type definition.
enum : uint32_t {
    CY_ERR_TAG_NOT_FOUND = 0x80010012u,
    CY_ERR_TAG_NOT_LOADED = 0x80010018u,
    CY_ERR_COMPONENT_TAG = 0x80010025u,
    CY_ERR_FILE_NOT_FOUND = 0x81000007u,
    CY_ERR_FILE_NOT_READ = 0x8100000Au,
};

// 1..6 for "BIN", "SCRIPT", "COMPOSITE", "USERFORM", "PROTOCOL",
// "JAVASCRIPT" (case ignored); 0 for any other text.
int CyComponentTypeFromText(const char* text);
// The text of 1..5; "" for 0, 6 and others.
const char* CyComponentTypeToText(int type);
// The module names a module description file stands for (name compared
// without case); empty for an unknown file.
std::vector<const char*> CyGetDescriptionModules(const char* description);

// One component of a type definition. Scripts read its id ("name"), type
// text, class name, module and version; none of them can be written.
class Cy_XmlComponent : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_XmlComponent() = default;
    ~Cy_XmlComponent() override;

    const char* GetTypeName() const override;
    // The id.
    const char* GetName() const override { return m_id.GetString() ? m_id.GetString() : ""; }

    // Fills the component from a Component element; 0, or -1 with the
    // error text set.
    [[nodiscard]] int32_t BuildContent(const Cy_XmlNode& node);

    int GetType() const { return m_type; }
    const Cy_XString& GetClassName() const { return m_className; }
    const Cy_XString& GetModule() const { return m_module; }
    const Cy_XString& GetVersion() const { return m_version; }
    const Cy_XString& GetId() const { return m_id; }
    const Cy_XString& GetErrorText() const { return m_errorText; }

    void SetId(const Cy_XString& id) { m_id = id; }

    // The type's text; empty for an unknown or framework-script type.
    int32_t get_type(Cy_Variant& out) const;

private:
    int32_t Fail(const char* format);

    int m_type = CY_COMPTYPE_UNKNOWN;
    Cy_XString m_className;
    Cy_XString m_module;
    Cy_XString m_version;
    Cy_XString m_id;
    Cy_XString m_errorText;
};

class Cy_TypeDefinitionContext : public Cy_ContextObject {
    CY_DECLARE_TYPE()
public:
    Cy_TypeDefinitionContext();
    ~Cy_TypeDefinitionContext() override;

    const char* GetTypeName() const override;
    void OnDestroy() override {}
    Cy_Object* GetGlobalObject() const override { return nullptr; }

    // Names the context after url, fetches the document and loads it; -1
    // when no document arrives, else LoadContextNode's result.
    using Cy_ContextObject::LoadContextUrl;
    [[nodiscard]] int32_t LoadContextUrl(Cy_XString url, Cy_PlatformGlobal* global, const Cy_Service* service);
    // Loads the sections of a TypeDefinition element; 0, or -1 when the
    // Components section is missing or fails. Another root loads nothing.
    [[nodiscard]] int32_t LoadContextNode(const Cy_XmlNode& root, Cy_PlatformGlobal* global);

    [[nodiscard]] int32_t LoadServices(const Cy_XmlNode& node, Cy_PlatformGlobal* global);
    [[nodiscard]] int32_t LoadModules(const Cy_XmlNode& node, Cy_PlatformGlobal* global);
    [[nodiscard]] int32_t LoadComponents(const Cy_XmlNode& node, Cy_PlatformGlobal* global);
    [[nodiscard]] int32_t LoadUpdate(const Cy_XmlNode& node, Cy_PlatformGlobal* global);

    // Loads the modules of one Module element and registers their classes.
    [[nodiscard]] int32_t AddModule(const Cy_XmlNode& node, Cy_PlatformGlobal* global);

    // Exact lookup by id.
    // One component of the type definition, added from its "Component"
    // element (0, or -1 when the element does not build or its id or class
    // is listed already), removed by id (0, or -1 when absent), or built
    // again in its place from the definition file as it is now (0, or -1
    // when it is not listed, the file does not read, or the element is gone
    // or does not build: the entry then stays as it was).
    [[nodiscard]] int32_t AddComponent(const Cy_XmlNode* node, Cy_PlatformGlobal* global);
    [[nodiscard]] int32_t DeleteComponent(const Cy_XString& id, Cy_PlatformGlobal* global);
    [[nodiscard]] int32_t ModifyComponent(const Cy_XString& id, Cy_PlatformGlobal* global);
    Cy_XmlComponent* GetXmlComponent(const char* id) const;
    // The first component in insertion order whose class name equals name
    // without regard to case.
    Cy_XmlComponent* GetXmlComponentByName(const char* name) const;
    int GetXmlComponentCount() const { return m_components.GetCount(); }
    Cy_XmlComponent* GetXmlComponentAt(int index) const;
    // The class name of the component with that id, or the empty text.
    const Cy_XString& GetClassNameOfComponent(const char* id) const;
    // From now on every change of the components' ids moves
    // lum::WatchedNamesEpoch (see Cy_HashArrayT::WatchNames).
    void WatchComponentIds() const { m_components.WatchNames(); }

    // Forgets every service, so that LoadServices fills the list afresh.
    void ReleaseServices() { m_services.RemoveAll(); }
    Cy_Service* GetService(Cy_XString prefixId) const;
    int GetServiceCount() const { return m_services.GetCount(); }
    Cy_Service* GetServiceAt(int index) const;
    // 1 and the service's url, or 0 with url unchanged.
    [[nodiscard]] int GetServiceUrl(Cy_XString prefixId, Cy_XString& url) const;

    const Cy_XString& GetComponentVersion() const { return m_componentVersion; }
    // The componentpath the document asked for. It is kept for the IDE and
    // never becomes the module folder: modules load from the folder the
    // host set.
    const Cy_XString& GetComponentPath() const { return m_componentPath; }

    int GetUpdateItemCount() const { return m_updateItems ? m_updateItems->GetCount() : 0; }
    // The update items in document order; null before the first one.
    const Cy_UpdateItemArrayObject* GetUpdateItems() const { return m_updateItems.Get(); }
    // The first update item whose system type equals systemType without
    // regard to case, or null.
    Cy_UpdateItem* FindUpdateItem(const char* systemType) const;
    // The update URL for this platform; -1 without update items, else 0
    // (path unchanged when no "win32" item exists).
    [[nodiscard]] int32_t GetUpdatePath(Cy_XString& path) const;
    // The engine version, URL and setup key for this platform; 0 when all
    // three were found.
    [[nodiscard]] int32_t GetEngineUpdateInfo(Cy_XString& version, Cy_XString& url, Cy_XString& setupKey) const;

    // Readies the context for a platform global: the first time, copies
    // put off by an earlier update are made and, at run time outside
    // design mode with update items, the component update runs; then its
    // modules are loaded through the process's module agent of this
    // context (made for the global the first time). 0, or -1 without a
    // global or agent.
    [[nodiscard]] int32_t ApplyToPlatformGlobal(Cy_PlatformGlobal* global);

    // Compiles and runs a user script module on the global; 0, or the
    // negative result of the step that failed.
    [[nodiscard]] int32_t LoadUserScriptModule(Cy_PlatformGlobal* global, const Cy_XString& url,
                                               const Cy_XString& text);
    int GetUserScriptModuleCount() const { return int(m_scriptModules.size()); }

    // The folder module description and object-info files are read from:
    // the global's base library path followed by "component/", else the
    // running program's folder followed by "lumetra14lib/component/".
    static Cy_XString ComponentFolder(Cy_PlatformGlobal* global);

private:
    void ReadDescription(const Cy_XString& folder, const Cy_XString& url, Cy_PlatformGlobal* global);
    void Report(Cy_PlatformGlobal* global, uint32_t code, int line, const Cy_XString& argument) const;

    Cy_ObjectHashArrayBase m_services;
    Cy_ObjectHashArrayBase m_components;
    Cy_ObjectPtrT<Cy_UpdateItemArrayObject> m_updateItems;
    Cy_XString m_componentVersion;
    Cy_XString m_componentPath;
    std::vector<Cy_ObjectPtrT<Cy_ScriptModule>> m_scriptModules;
    int m_updateDone = 0;
};
