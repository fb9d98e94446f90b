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

// Appends the rows of one library that loads through load and has the five
// class exports; a library without them is let go again.
void AppendLibraryClasses(const char* library, InnerClassCatalog::Loader load, InnerClassList& list)
{
    plat::ModuleHandle module = load(library);
    if (!module)
        return;
    auto count = reinterpret_cast<CountFn>(plat::GetProcAddress(module, "GetInnerClassMapCount"));
    auto name = reinterpret_cast<NameFn>(plat::GetProcAddress(module, "GetInnerClassName"));
    auto group = reinterpret_cast<GroupFn>(plat::GetProcAddress(module, "GetInnerClassGroup"));
    if (!count || !name || !group || !plat::GetProcAddress(module, "CreateInnerClass") ||
        !plat::GetProcAddress(module, "GetInnerClassStatEx")) {
        plat::FreeModule(module);
        return;
    }
    for (int i = 0; i < count(); ++i) {
        auto info = std::make_unique<_BINARY_COMP_INFO_>();
        const char* text = name(i);
        info->name = Cy_XString(text ? text : "");
        info->group = group(i);
        list.push_back(std::move(info));
    }
}

const _BINARY_COMP_INFO_* FindClass(const InnerClassList& list, size_t from, const Cy_XString& name)
{
    for (size_t i = from; i < list.size(); ++i) {
        if (CompareStr(list[i]->name.GetString(), name.GetString()) == 0)
            return list[i].get();
    }
    return nullptr;
}

} // namespace

const std::vector<const char*>& InnerClassLibraries()
{
    static const std::vector<const char*> libraries = {
        "lumbase",   "lumdata",     "lumcore",     "lumwidgets", "Tyrse",    "lumexport",     "lumplot",
        "lumolehost", "lumplotole", "lumjavahost", "lumsheet",   "lumdevice", "lumolewidgets"};
    return libraries;
}

InnerClassCatalog::InnerClassCatalog(std::vector<const char*> libraries, Loader load)
    : m_libraries(std::move(libraries)), m_load(load)
{
}

bool InnerClassCatalog::ReadNext()
{
    if (m_next >= m_libraries.size())
        return false;
    AppendLibraryClasses(m_libraries[m_next++], m_load, m_rows);
    return true;
}

int InnerClassCatalog::GetClassGroup(const Cy_XString& name)
{
    size_t from = 0;
    do {
        if (const _BINARY_COMP_INFO_* info = FindClass(m_rows, from, name))
            return info->group;
        from = m_rows.size();
    } while (ReadNext());
    return kDefaultGroup;
}

const InnerClassList& InnerClassCatalog::GetAll()
{
    while (ReadNext()) {
    }
    return m_rows;
}
