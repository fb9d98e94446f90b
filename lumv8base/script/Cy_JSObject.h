// A named script object made from a template and hung under a target
// object: the runtime's wrapper of each template a plug-in offers, and of
// templates nested below another one (the parent).
//
// Setup builds the template when it has not been built, takes the
// template's instance in the current context and sets it as the target's
// property of that name. TearDown lets the wrapper's handles and the
// template's go; the property stays, so scripts keep the object.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/script/Cy_JSTemplateBase.h"

#include <v8.h>

namespace lumrt {

class LUMV8BASE_API Cy_JSObject : public Cy_Object {
public:
    // Takes a reference to the template and to the parent (both may be
    // null).
    Cy_JSObject(const Cy_XString& name, Cy_JSTemplateBase* shape, Cy_JSObject* parent = nullptr);
    ~Cy_JSObject() override;

    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }

    // Installs the template's object as target[name]; 0, or -1 without a
    // template, an isolate, a context or a target, when the template does
    // not build, or when the property cannot be set.
    int Setup(const Cy_XString& name, v8::Local<v8::Object> target);
    // The installed object (the target of nested templates); empty before
    // Setup and after TearDown.
    v8::Local<v8::Object> GetObject() const;
    void TearDown();

    Cy_JSTemplateBase* GetTemplate() const { return m_template.Get(); }
    Cy_JSObject* GetParent() const { return m_parent.Get(); }

private:
    Cy_XString m_name;
    Cy_ObjectPtrT<Cy_JSTemplateBase> m_template;
    Cy_ObjectPtrT<Cy_JSObject> m_parent;
    v8::Global<v8::Object> m_object;
};

}  // namespace lumrt
