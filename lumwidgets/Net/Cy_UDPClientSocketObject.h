// Cy_UDPClientSocketObject: a non-visual object with a class object of its
// own, built when the library loads, but no row of the class table: no
// script or definition can make it by name. It holds a socket of the base
// library that nothing uses yet, and has no members of its own.
#pragma once

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_UDPClientSocketObject : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_UDPClientSocketObject, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    void OnDestroy() override {}

private:
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_Socket m_socket;
};
