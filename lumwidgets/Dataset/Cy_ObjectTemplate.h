// Cy_ObjectTemplate: the script class "ObjectTemplate". A template holds the
// XML definition of one object (a component, a dataset, any registered
// class) and makes new objects from it at run time: createAndAddTo builds
// an object of the template's class as if a form definition had named it,
// runs its constructor and hands it to a form ("addChild", then shown) or
// to the application ("addVariable"). A template comes from an
// "ObjectTemplate" element, from a text given to constructor or parse, or
// from an existing object through fromObject; it keeps none of the objects
// it made. Like every non-visual object it carries script variables.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Common/Cy_UserVariables.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_PlatformGlobal;
class Cy_XmlDoc;

class Cy_ObjectTemplate : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_ObjectTemplate, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The longest template text parsed; a longer one does not load.
    static constexpr int kMaxTemplateLength = 4 << 20;

    Cy_ObjectTemplate();
    ~Cy_ObjectTemplate() override;

    // Empties what a parse leaves; nothing in this class.
    virtual void Clear() {}

    // Parses text into doc (algorithm of parse): 1 when it loaded (an empty
    // text counts, reading nothing), 0 otherwise. An "ObjectTemplate" root
    // updates the template's name and object type from its attributes.
    int ParseTemplate(const Cy_XString& text, Cy_XmlDoc& doc);

    const Cy_XString& GetObjectType() const { return m_objectType; }
    const Cy_XString& GetValue() const { return m_value; }

    // Object operations.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    int32_t LoadChildItem(const char* id, Cy_XmlNode& node) override;
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
    Cy_Object* GetDerivedObject() const override { return m_derived; }
    void SetDerivedObject(const Cy_Object* derived) override { m_derived = const_cast<Cy_Object*>(derived); }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override { return 0; }
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;

    // Script accessors and methods.
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_objecttype(Cy_Variant& out) const;
    int32_t set_objecttype(const Cy_Variant& value);
    int32_t get_value(Cy_Variant& out) const;
    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_createAndAddTo(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_parse(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fromObject(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_PlatformGlobal* FindPlatformGlobal();
    // The steps of createAndAddTo after the arguments were checked (see the
    // source); the result code.
    int32_t CreateAndAdd(Cy_Object* owner, bool toForm, const Cy_XString& id, const Cy_Variant* extra, int extraCount,
                         Cy_Variant& result);

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_XString m_name;
    Cy_XString m_objectType;
    Cy_XString m_value;
    Cy_Object* m_parent = nullptr;
    Cy_Object* m_runBase = nullptr;
    // Not owned: the application may hold the template; OnDestroy forgets it.
    Cy_PlatformGlobal* m_platformGlobal = nullptr;
    Cy_Object* m_derived = nullptr;
    Cy_UserVariables m_variables;
};
