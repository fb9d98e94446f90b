// Cy_ModuleAPI: the script class "ModuleAPI", the base of the script objects
// a device module offers. Such an object is a thin script face over one
// device object that its subclass creates: while the device object exists,
// every property read, property write and method call goes to it
// unchanged; without one the object answers with its own small member set
// (the property "name" and the event-handler methods). It also remembers
// the device class name, its parent and its run-base object, and finds the
// platform global its subclass works for.
//
// Life of the device object:
//   1. OnCreate sets the parent, loads the definition's attributes and
//      calls CreateDeviceObject(), so a subclass has its device object as
//      soon as a form creates the module object.
//   2. CreateDeviceObject(name) may be called again later to create it
//      under another class name; what happens to one that exists is the
//      subclass's choice.
//   3. OnDestroy, and destruction, delete it: its OnDestroy runs, it
//      forgets its parent and the hold on it is let go.
#pragma once

#include "lumcore/PlatformLib/Registry/Cy_DeviceInterface.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_PlatformGlobal;

class Cy_ModuleAPI : public Cy_DeviceInterface {
    CY_DECLARE_CLASS_OBJECT(Cy_ModuleAPI)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ModuleAPI() = default;
    ~Cy_ModuleAPI() override;

    const char* GetTypeName() const override;

    // The device operations. The first form of CreateDeviceObject is the
    // subclass's to fill: it creates the device object and keeps it with
    // SetDeviceObject. Here it does nothing and answers 0. A subclass that
    // overrides it names the other form too (using
    // Cy_ModuleAPI::CreateDeviceObject), or its own hides it.
    Cy_XString GetDeviceClassName() const override { return m_deviceClassName; }
    void SetDeviceClassName(const Cy_XString& name) override;
    int CreateDeviceObject() override { return 0; }
    // Takes the class name as SetDeviceClassName does, then calls the first
    // form whether the name changed or not.
    int CreateDeviceObject(const Cy_XString& className) override;
    int DeleteDeviceObject() override;

    Cy_Object* GetDeviceObject() const { return m_device.Get(); }

    // With a device object, the device object's own operation and its
    // answer; without one, the member tables below.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // Neither the parent nor the run base is counted.
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    // The name text ("" when none).
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name ? name : ""; }

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override { return 0; }

    // The platform global of the parent, or of the run base when there is
    // no parent: a form's (frames are forms), an application object's, or
    // the object itself when it is a platform global. Null for anything
    // else, a component that is no form among them.
    Cy_PlatformGlobal* GetPlatformGlobal() const;

    // The script property "name"; get_id and set_id are the same accessors
    // under the names a device module's tables use.
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_id(Cy_Variant& out) const { return get_name(out); }
    int32_t set_id(const Cy_Variant& value) { return set_name(value); }

protected:
    // For the subclass's CreateDeviceObject: the device object to forward
    // to (null to have none); the one held before is let go as it is.
    void SetDeviceObject(Cy_Object* device) { m_device = device; }

private:
    Cy_ClassObjectBasePtr m_classObject;
    Cy_XString m_name;
    Cy_Object* m_parent = nullptr;
    Cy_Object* m_runBase = nullptr;
    Cy_XString m_deviceClassName;
    Cy_ObjectPtr m_device;
};

using Cy_ModuleAPIPtr = Cy_ObjectPtrT<Cy_ModuleAPI>;
