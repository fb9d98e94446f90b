// The module's exports: the start-up record the engine's module agent
// reads, the template map with its one row, and the shutdown call.
//
// The record is the engine's (a 32-bit size, then the count, name, parent
// and object functions as full pointers); the module writes its real size
// and the four pointers and leaves whatever follows them untouched.
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"

#include "lumengine/platform/Cy_ScriptApiPlugin.h"

namespace lumrt {

namespace {

struct Cy_TemplateMapRow {
    const char16_t* name;
    const char16_t* parent;
    Cy_ObjectPtrT<Cy_JSTemplateBase>* object;
};

const Cy_TemplateMapRow g_TemplateMap[] = {
    {u"lumetra", nullptr, &Cy_ZorvGlobalObjectTemplate::_TemplatePtr},
};
constexpr uint32_t kTemplateMapCount = sizeof(g_TemplateMap) / sizeof(g_TemplateMap[0]);

// Indexes compare unsigned, so a negative one names no row.
const Cy_TemplateMapRow* Row(int32_t index)
{
    return static_cast<uint32_t>(index) < kTemplateMapCount ? &g_TemplateMap[index] : nullptr;
}

int32_t TemplateMapCount()
{
    return static_cast<int32_t>(kTemplateMapCount);
}

const char16_t* TemplateName(int32_t index)
{
    const Cy_TemplateMapRow* row = Row(index);
    return row ? row->name : nullptr;
}

const char16_t* TemplateParent(int32_t index)
{
    const Cy_TemplateMapRow* row = Row(index);
    return row ? row->parent : nullptr;
}

// No reference is added: the engine takes its own when it keeps it.
Cy_JSTemplateBase* TemplateObject(int32_t index)
{
    const Cy_TemplateMapRow* row = Row(index);
    return row ? row->object->Get() : nullptr;
}

}  // namespace

}  // namespace lumrt

using namespace lumrt;

extern "C" LUMSCRIPTAPI_EXPORT int32_t GetTemplateMapCount()
{
    return TemplateMapCount();
}

extern "C" LUMSCRIPTAPI_EXPORT const char16_t* GetTemplateName(int32_t index)
{
    return TemplateName(index);
}

extern "C" LUMSCRIPTAPI_EXPORT const char16_t* GetTemplateParent(int32_t index)
{
    return TemplateParent(index);
}

extern "C" LUMSCRIPTAPI_EXPORT Cy_JSTemplateBase* GetTemplateObject(int32_t index)
{
    return TemplateObject(index);
}

extern "C" LUMSCRIPTAPI_EXPORT int Cy_PluginInitialize(CY_PLUGIN_INIT_RECORD* record)
{
    if (!record)
        return 0;
    record->size = sizeof(CY_PLUGIN_INIT_RECORD);
    record->getTemplateMapCount = GetTemplateMapCount;
    record->getTemplateName = GetTemplateName;
    record->getTemplateParent = GetTemplateParent;
    record->getTemplateObject = GetTemplateObject;
    return 1;
}

extern "C" LUMSCRIPTAPI_EXPORT int Cy_PluginShutdown()
{
    return 1;
}
