// The start-up record the engine hands the script API module's
// "Cy_PluginInitialize": the record size the module writes, then its four
// template functions in the order count, name, parent, object. On 64-bit
// the functions are pointers of 8 bytes, so the record the module must
// fill is larger than the 32 bytes of a 32-bit build; the rule stays the
// same: a size below the one that holds the four functions is refused.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumrt {

class Cy_JSTemplateBase;

using CyTemplateCountFn = int32_t (*)();
using CyTemplateTextFn = const char16_t* (*)(int32_t);
using CyTemplateObjectFn = Cy_JSTemplateBase* (*)(int32_t);

struct CY_PLUGIN_INIT_RECORD {
    uint32_t size;
    CyTemplateCountFn getTemplateMapCount;
    CyTemplateTextFn getTemplateName;
    CyTemplateTextFn getTemplateParent;
    CyTemplateObjectFn getTemplateObject;
};

// The least size a module may write.
inline constexpr uint32_t kPluginRecordMinSize = offsetof(CY_PLUGIN_INIT_RECORD, getTemplateObject) + sizeof(void*);

using CyPluginInitializeFn = int (*)(CY_PLUGIN_INIT_RECORD*);

}  // namespace lumrt
