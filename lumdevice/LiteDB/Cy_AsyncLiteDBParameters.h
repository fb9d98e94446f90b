// Cy_AsyncLiteDBParameters: the script class "AsyncLiteDBParameters", which the parameters of a local-database statement.
#pragma once

#include "lumbase/object/Cy_Object.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

class Cy_AsyncLiteDBParameters : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncLiteDBParameters)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_AsyncLiteDBParameters() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

private:
    Cy_ClassObjectBasePtr m_classObject;
};
