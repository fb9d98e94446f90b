// The module's one script template: the global object "lumetra", whose
// template carries every native. The module makes it when it loads and
// keeps it in _TemplatePtr, the one data symbol it exports; the engine
// takes its own reference when it registers the template, and asks it to
// build itself (InitTemplate) when it sets up a script context.
#pragma once

#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/script/Cy_JSTemplateBase.h"

#define LUMSCRIPTAPI_EXPORT __attribute__((visibility("default")))

namespace lumrt {

class Cy_ZorvGlobalObjectTemplate : public Cy_JSObjectTemplate {
public:
    // A fresh object template each run, stored as the instance template,
    // with the six binders' natives on it; 1, or 0 without an isolate.
    int InitTemplate() override;

    LUMSCRIPTAPI_EXPORT static Cy_ObjectPtrT<Cy_JSTemplateBase> _TemplatePtr;
};

}  // namespace lumrt
