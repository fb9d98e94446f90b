// The rename lists: two named-string arrays made on the first add.
#include "lumide/rename/model/CQDRenameLists.h"

namespace lumide::rename {

void CQDRenameLists::ClearRenames()
{
    m_prefixes = Cy_NamedStrArray();
    m_tags = Cy_NamedStrArray();
}

int CQDRenameLists::Add(Cy_NamedStrArray& list, const Cy_XString& oldId, const Cy_XString& newId)
{
    // An empty id would make "::", "< " and "</>" the patterns, found
    // all over the project.
    if (oldId.IsEmpty())
        return -1;
    Cy_NamedStrArrayObject* array = list.Create();
    if (array == nullptr)
        return -1;
    const int index = array->Add(oldId.GetString(), newId.GetString());
    return index < 0 ? -1 : index;
}

int CQDRenameLists::AddPrefixRename(const Cy_XString& oldId, const Cy_XString& newId)
{
    return Add(m_prefixes, oldId, newId);
}

int CQDRenameLists::AddTagRename(const Cy_XString& oldId, const Cy_XString& newId)
{
    return Add(m_tags, oldId, newId);
}

int CQDRenameLists::GetRenameCount() const
{
    return m_prefixes.GetSize() + m_tags.GetSize();
}

CQDRenameLists& CQDRenameLists::Instance()
{
    static CQDRenameLists lists;
    return lists;
}

} // namespace lumide::rename
