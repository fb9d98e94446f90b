// Cy_ExcelImportObject: the script class "ExcelImportObject", the
// counterpart of the export object for reading a spreadsheet into a
// dataset. Only its script surface is here: a form declares it, scripts
// set and read its properties and attach handlers to its events, and the
// designer lists its members, but importData() and destroy() do nothing:
// no file is read, no address contacted, no dataset filled and no event
// fired. The event objects are made on the first read of their properties
// and kept until the object goes.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumexport/Vocabulary/Cy_ExportEventSink.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_XmlNode;

class Cy_ExcelImportObject : public Cy_ExportEventSink {
    CY_DECLARE_WIDGET_CLASS(Cy_ExcelImportObject, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ExcelImportObject();
    ~Cy_ExcelImportObject() override;

    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    Cy_Object* GetParentObject() const override { return m_parentObject; }
    void SetParentObject(const Cy_Object* parent) override { m_parentObject = const_cast<Cy_Object*>(parent); }

    // Sets the parent, then loads the node's properties as every object.
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // Nothing to let go before the object itself goes.
    void OnDestroy() override;
    // The name text, "" when none.
    const char* GetName() const override;
    void SetName(const char* name) override;

    // --- script members --------------------------------------------------------
    // Both do nothing and leave the result as it was: 0.
    int32_t method_importData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_destroy(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t GetImportType() const { return m_importType; }
    const Cy_XString& GetImportUrl() const { return m_importUrl; }

private:
    Cy_XString m_name;
    int32_t m_importType = 0;
    Cy_XString m_importUrl;
    int32_t m_commCompress = 0;
    Cy_ObjectPtrT<Cy_EventObject> m_onsuccessEvent;
    Cy_ObjectPtrT<Cy_EventObject> m_onerrorEvent;

    Cy_ClassObjectBasePtr m_classObject;
    Cy_Object* m_parentObject = nullptr;
};
