// Cy_MapItem: what the map's items share (type name "MapItem", not
// registered): the visible flag, the list of locations the item runs
// through, the stroke pen, a name and the objects it hangs from. Markers,
// polylines and polygons are its script classes. An item in a form's
// layout is made from its element: it hangs from the object the element
// sits in and takes the element's attributes as its properties.
#pragma once

#include "lumdevice/Core/Cy_DeviceRows.h"
#include "lumdevice/Map/Cy_MapStyleSlot.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>

class Cy_PlatformGlobal;
class Cy_VariantArrayObject;

class Cy_MapItem : public Cy_VisualObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_MapItem();
    ~Cy_MapItem() override;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = Cy_XString(name ? name : ""); }
    // The visual object's making is what an item needs: the parent first,
    // then the element's attributes, then the style sheets, each once.
    using Cy_VisualObject::OnCreate;
    using Cy_VisualObject::OnCreated;
    void OnDestroy() override;

    // The platform global of the parent, or of the run base when there is
    // no parent: a form's, an application object's, or the object itself
    // when it is a platform global; null for anything else (a map among
    // them).
    Cy_PlatformGlobal* GetPlatformGlobal() const;

    Cy_VariantArrayObject* GetLocationData() const { return m_locationData.Get(); }

    int32_t get_visible(Cy_Variant& out) const;
    int32_t set_visible(const Cy_Variant& value);
    int32_t get_locationdata(Cy_Variant& out) const;
    int32_t set_locationdata(const Cy_Variant& value);
    virtual int32_t get_strokepen(Cy_Variant& out) const;
    virtual int32_t set_strokepen(const Cy_Variant& value);

protected:
    // The reads and writes of a style-valued property (Cy_MapStyleSlot.h);
    // make gives a new value bound to this item.
    template <class Make>
    int32_t ReadStyle(Cy_StyleProperty& slot, Cy_Variant& out, Make make) const
    {
        return cy_map::ReadStyleSlot(const_cast<Cy_MapItem&>(*this), slot, out, make);
    }
    template <class Make>
    int32_t WriteStyle(Cy_StyleProperty& slot, const Cy_Variant& value, Make make)
    {
        return cy_map::WriteStyleSlot(*this, slot, value, make);
    }

private:
    int32_t m_visible = 1;
    Cy_ObjectPtrT<Cy_VariantArrayObject> m_locationData;
    mutable Cy_StyleProperty m_strokePen;
    Cy_XString m_name;
    Cy_Object* m_parent = nullptr;
    Cy_Object* m_runBase = nullptr;
};
