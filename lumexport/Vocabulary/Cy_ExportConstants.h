// The three constant holders: the script classes "ExportTypes",
// "ExportItemTypes" and "ImportTypes", whose class objects publish the
// export types, the item types and the import types as read-only integer
// properties (ExportTypes.EXCEL2007), so a script names a type without
// making anything.
//
// 1. The constants are rows of the class object, not of the instance: an
//    instance holds nothing but the class object that made it and has no
//    property of its own.
// 2. Each row reads its value and answers 0, has no setter and carries the
//    constant marker 101 where ordinary rows carry -1; its description is
//    the constant's name, except DATASET's, which reads "DATASSET" as the
//    design tools know it.
// 3. The class objects are made by the library's load-time list and live
//    until it unloads, as every class object of the library does.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

// What the three holders have alike: the class-object reference.
class Cy_ExportConstantHolder : public Cy_Object {
public:
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

private:
    Cy_ClassObjectBasePtr m_classObject;
};

class Cy_ExportTypes : public Cy_ExportConstantHolder {
    CY_DECLARE_WIDGET_CLASS_WITH(Cy_ExportTypes, Cy_ClassObjectBase, CY_DECLARE_MEMBER_MAPS())
    CY_DECLARE_MEMBER_MAPS()
};

class Cy_ExportItemTypes : public Cy_ExportConstantHolder {
    CY_DECLARE_WIDGET_CLASS_WITH(Cy_ExportItemTypes, Cy_ClassObjectBase, CY_DECLARE_MEMBER_MAPS())
    CY_DECLARE_MEMBER_MAPS()
};

class Cy_ImportTypes : public Cy_ExportConstantHolder {
    CY_DECLARE_WIDGET_CLASS_WITH(Cy_ImportTypes, Cy_ClassObjectBase, CY_DECLARE_MEMBER_MAPS())
    CY_DECLARE_MEMBER_MAPS()
};
