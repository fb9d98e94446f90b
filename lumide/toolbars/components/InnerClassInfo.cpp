// The class list read from the libraries' class exports. Libraries load by
// name from the module folder only, never from the current folder, so a
// file planted beside a project cannot be loaded in their place.
#include "lumide/toolbars/components/InnerClassInfo.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "platform/module/Module.h"

namespace {

using CountFn = int32_t (*)();
using NameFn = const char* (*)(int32_t);
using GroupFn = int32_t (*)(int32_t);

constexpr int kDefaultGroup = 6;

} // namespace

const std::vector<const char*>& InnerClassLibraries()
{
    static const std::vector<const char*> libraries = {
        "lumbase",   "lumdata",     "lumcore",     "lumwidgets", "Tyrse",    "lumexport",     "lumplot",
        "lumolehost", "lumplotole", "lumjavahost", "lumsheet",   "lumdevice", "lumolewidgets"};
    return libraries;
}

void LoadInnerClassInfo(InnerClassList& list)
{
    for (const char* library : InnerClassLibraries()) {
        plat::ModuleHandle module = plat::LoadModule(library);
        if (!module)
            continue;
        auto count = reinterpret_cast<CountFn>(plat::GetProcAddress(module, "GetInnerClassMapCount"));
        auto name = reinterpret_cast<NameFn>(plat::GetProcAddress(module, "GetInnerClassName"));
        auto group = reinterpret_cast<GroupFn>(plat::GetProcAddress(module, "GetInnerClassGroup"));
        if (!count || !name || !group || !plat::GetProcAddress(module, "CreateInnerClass") ||
            !plat::GetProcAddress(module, "GetInnerClassStatEx")) {
            plat::FreeModule(module);
            continue;
        }
        for (int i = 0; i < count(); ++i) {
            auto info = std::make_unique<_BINARY_COMP_INFO_>();
            const char* text = name(i);
            info->name = Cy_XString(text ? text : "");
            info->group = group(i);
            list.push_back(std::move(info));
        }
    }
}

int GetClassGroup(const InnerClassList& list, const Cy_XString& name)
{
    for (const auto& info : list) {
        if (CompareStr(info->name.GetString(), name.GetString()) == 0)
            return info->group;
    }
    return kDefaultGroup;
}
