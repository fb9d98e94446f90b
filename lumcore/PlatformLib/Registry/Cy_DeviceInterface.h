// Cy_DeviceInterface: the base of script objects that stand for a device
// or an extension object of a device module. A derived module names its
// device class and creates and deletes the device object behind it; the
// base does nothing and answers empty values.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

class Cy_DeviceInterface : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_DeviceInterface() = default;
    ~Cy_DeviceInterface() override = default;

    const char* GetTypeName() const override { return _TypeName(); }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override {}
    int32_t OnCreated() override { return 0; }

    virtual Cy_XString GetDeviceClassName() const { return Cy_XString(); }
    virtual void SetDeviceClassName(const Cy_XString&) {}
    virtual int CreateDeviceObject() { return 0; }
    virtual int CreateDeviceObject(const Cy_XString&) { return 0; }
    virtual int DeleteDeviceObject() { return 0; }
};
