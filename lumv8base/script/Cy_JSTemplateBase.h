// Script templates: the native side of a script object that a plug-in
// builds once and the runtime installs into its context.
//
// Cy_JSTemplateBase is the interface the runtime calls (after the counted
// object's own operations, in this order): the object template, the
// instance made from it, the building of the template, and its tear-down.
// Cy_JSObjectTemplate keeps the instance template a derived class builds
// and makes one instance of it per context. Handles are only touched on the
// script thread; elsewhere the calls answer empty.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/core/Cy_Object.h"

#include <v8.h>

namespace lumrt {

class LUMV8BASE_API Cy_JSTemplateBase : public Cy_Object {
public:
    // The template script objects are made from (empty before InitTemplate).
    virtual v8::Local<v8::ObjectTemplate> GetObjectTemplate();
    // The script object of this template in the current context.
    virtual v8::Local<v8::Object> GetInstanceObject();
    // Builds the template; 1 on success, 0 otherwise.
    virtual int InitTemplate();
    // Lets the template's handles go.
    virtual void TearDown();
};

class LUMV8BASE_API Cy_JSObjectTemplate : public Cy_JSTemplateBase {
public:
    ~Cy_JSObjectTemplate() override;

    v8::Local<v8::ObjectTemplate> GetObjectTemplate() override { return GetInstanceTemplate(); }
    // Made from the instance template on the first call in a context and
    // kept; empty without a template or a context.
    v8::Local<v8::Object> GetInstanceObject() override;
    void TearDown() override;

    void SetInstanceTemplate(v8::Local<v8::ObjectTemplate> shape);
    v8::Local<v8::ObjectTemplate> GetInstanceTemplate() const;

private:
    v8::Global<v8::ObjectTemplate> m_template;
    v8::Global<v8::Object> m_instance;
};

}  // namespace lumrt
