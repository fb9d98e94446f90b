// The interned identifier table: (name copy, identifier) pairs searched in
// order, new names appended.
#include "lumengine/embedding/npapi/Cy_NPIdentifiers.h"

#include "lummem/CyMem.h"

#include <cstring>
#include <vector>

namespace lumrt {

namespace {

struct Entry {
    char* key;
    Cy_NPIdentifier* id;
};

std::vector<Entry>& Table()
{
    static std::vector<Entry> table;
    return table;
}

char* Copy(const char* text)
{
    const size_t length = std::strlen(text);
    auto* block = static_cast<char*>(CyMemAlloc(length + 1));
    if (block)
        std::memcpy(block, text, length + 1);
    return block;
}

}  // namespace

NPIdentifier Cy_NPIdentifiers::FromName(const char* name)
{
    if (!name)
        return nullptr;
    for (const Entry& entry : Table())
        if (std::strcmp(entry.key, name) == 0)
            return entry.id;
    auto* id = static_cast<Cy_NPIdentifier*>(CyMemAlloc(sizeof(Cy_NPIdentifier)));
    char* key = Copy(name);
    char* copy = Copy(name);
    if (!id || !key || !copy) {
        CyMemFree(id);
        CyMemFree(key);
        CyMemFree(copy);
        return nullptr;
    }
    id->isString = 1;
    id->value.name = copy;
    Table().push_back({key, id});
    return id;
}

NPIdentifier Cy_NPIdentifiers::FromInt(int32_t /*number*/)
{
    return FromName("");
}

bool Cy_NPIdentifiers::IsString(NPIdentifier id)
{
    return id && static_cast<Cy_NPIdentifier*>(id)->isString;
}

const char* Cy_NPIdentifiers::Name(NPIdentifier id)
{
    return IsString(id) ? static_cast<Cy_NPIdentifier*>(id)->value.name : nullptr;
}

char* Cy_NPIdentifiers::NameCopy(NPIdentifier id)
{
    const char* name = Name(id);
    return name ? Copy(name) : nullptr;
}

int32_t Cy_NPIdentifiers::IntOf(NPIdentifier id)
{
    if (!id || IsString(id))
        return 0;
    return static_cast<Cy_NPIdentifier*>(id)->value.number;
}

void Cy_NPIdentifiers::FreeAll()
{
    for (Entry& entry : Table()) {
        if (entry.id->isString)
            CyMemFree(entry.id->value.name);
        CyMemFree(entry.id);
        CyMemFree(entry.key);
    }
    Table().clear();
}

int32_t Cy_NPIdentifiers::Count()
{
    return static_cast<int32_t>(Table().size());
}

}  // namespace lumrt
