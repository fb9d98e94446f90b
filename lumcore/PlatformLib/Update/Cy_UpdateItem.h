// The update section of a type definition, as script-visible objects: one
// Cy_UpdateItem per system, holding one Cy_OSItem per operating-system
// version, each holding one Cy_Device per device kind, each holding the
// Cy_Resource entries of the files that machine needs.
//
// Every level is read from its element: the attributes set the properties
// through the class's property map, then every child element, whatever its
// name, becomes one child of the next level. OS items and devices are kept
// whatever their own loading answered; a resource only when it loaded.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_XmlNode;
class Cy_Variant;

// The operating-system version text update entries are chosen by. This
// system has none of the versions update sections name, so only the
// "default" and "all" entries apply.
const char* CyUpdateOsVersion();

class Cy_Resource : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

    const Cy_XString& GetType() const { return m_type; }
    const Cy_XString& GetFile() const { return m_file; }
    const Cy_XString& GetTargetPath() const { return m_targetPath; }
    const Cy_XString& GetRef() const { return m_ref; }
    const Cy_XString& GetVersion() const { return m_version; }
    const Cy_XString& GetDesc() const { return m_desc; }

private:
    Cy_XString m_type;
    Cy_XString m_file;
    Cy_XString m_targetPath;
    Cy_XString m_ref;
    Cy_XString m_version;
    Cy_XString m_desc;
};

class Cy_ResourceArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_Resource* GetResourceAt(int index) const { return static_cast<Cy_Resource*>(GetObjectAt(index)); }
};

class Cy_Device : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

    const Cy_XString& GetType() const { return m_type; }
    int GetResourceCount() const { return m_resources ? m_resources->GetCount() : 0; }
    Cy_Resource* GetResourceAt(int index) const { return m_resources ? m_resources->GetResourceAt(index) : nullptr; }
    // Appends a resource, making the list on first use; 0, or -1.
    [[nodiscard]] int32_t AddResource(Cy_Resource* resource);

private:
    Cy_XString m_type = "default";
    Cy_XString m_url;
    Cy_XString m_desc;
    Cy_XString m_engineUrl;
    Cy_XString m_engineSetupKey;
    Cy_XString m_engineVersion;
    Cy_ObjectPtrT<Cy_ResourceArrayObject> m_resources;
};

class Cy_DeviceArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_Device* GetDeviceAt(int index) const { return static_cast<Cy_Device*>(GetObjectAt(index)); }
};

class Cy_OSItem : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

    const Cy_XString& GetType() const { return m_type; }
    const Cy_XString& GetUrl() const { return m_url; }
    const Cy_XString& GetEngineUrl() const { return m_engineUrl; }
    const Cy_XString& GetEngineSetupKey() const { return m_engineSetupKey; }
    const Cy_XString& GetEngineVersion() const { return m_engineVersion; }
    int GetDeviceCount() const { return m_devices ? m_devices->GetCount() : 0; }
    Cy_Device* GetDeviceAt(int index) const { return m_devices ? m_devices->GetDeviceAt(index) : nullptr; }
    // The first device whose type equals type without regard to case, or null.
    Cy_Device* FindDevice(const char* type) const;
    [[nodiscard]] int32_t AddDevice(Cy_Device* device);

private:
    Cy_XString m_type = "default";
    Cy_XString m_url;
    Cy_XString m_engineUrl;
    Cy_XString m_engineSetupKey;
    Cy_XString m_engineVersion;
    Cy_ObjectPtrT<Cy_DeviceArrayObject> m_devices;
};

class Cy_OSItemArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_OSItem* GetOSItemAt(int index) const { return static_cast<Cy_OSItem*>(GetObjectAt(index)); }
};

class Cy_UpdateItem : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_UpdateItem();
    ~Cy_UpdateItem() override;

    const char* GetTypeName() const override { return _TypeName(); }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;

    const Cy_XString& GetSystemType() const { return m_systemType; }
    const Cy_XString& GetUrl() const { return m_url; }
    int GetOSItemCount() const { return m_osItems ? m_osItems->GetCount() : 0; }
    Cy_OSItem* GetOSItemAt(int index) const { return m_osItems ? m_osItems->GetOSItemAt(index) : nullptr; }
    // The first OS item whose type equals type without regard to case, or null.
    Cy_OSItem* FindOSItem(const char* type) const;
    int32_t AddOSItem(Cy_OSItem* item);

private:
    Cy_XString m_systemType;
    Cy_XString m_url;
    Cy_ObjectPtrT<Cy_OSItemArrayObject> m_osItems;
};

// A type definition's update items.
class Cy_UpdateItemArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_UpdateItem* GetUpdateItemAt(int index) const { return static_cast<Cy_UpdateItem*>(GetObjectAt(index)); }
    // The first item whose system type equals type without regard to case,
    // or null.
    Cy_UpdateItem* FindUpdateItem(const char* systemType) const;
};
