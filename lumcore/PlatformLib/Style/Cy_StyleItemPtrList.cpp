// The rule lists of a visual object: ordered insertion and first-match
// lookup. Every change of a list moves the style era and stamps the object
// the list styles: the lookups' remembered answers stand on the lists.
#include "lumcore/PlatformLib/Style/Cy_StyleItemPtrList.h"

#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <algorithm>

namespace {

void InsertAt(std::vector<Cy_StyleItemPtrList::Entry>& entries, int index, const Cy_StyleItemPtrList::Entry& entry)
{
    const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), entries.size());
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

}  // namespace

int Cy_StyleItemPtrList::AddStyleItem(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    CyNoteStyleChangeOf(m_reach);
    const bool pseudo = pseudoName && *pseudoName;
    Choose(pseudoName).push_back(Entry{0, pseudo ? pseudoCode : 0, rule});
    return 0;
}

int Cy_StyleItemPtrList::InsertStyleItem(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    CyNoteStyleChangeOf(m_reach);
    const bool pseudo = pseudoName && *pseudoName;
    InsertAt(Choose(pseudoName), index, Entry{0, pseudo ? pseudoCode : 0, rule});
    return 0;
}

int Cy_StyleItemPtrList::InsPriStyleItem(int priority, Cy_StyleSheetItem* rule, const char* pseudoName,
                                         int pseudoCode)
{
    CyNoteStyleChangeOf(m_reach);
    const bool pseudo = pseudoName && *pseudoName;
    std::vector<Entry>& entries = Choose(pseudoName);
    auto at = std::find_if(entries.begin(), entries.end(), [priority](const Entry& e) { return e.priority < priority; });
    entries.insert(at, Entry{priority, pseudo ? pseudoCode : 0, rule});
    return 0;
}

void Cy_StyleItemPtrList::RemoveRule(std::vector<Entry>& entries, const Cy_StyleSheetItem* rule, int code, bool pseudo)
{
    CyNoteStyleChangeOf(m_reach);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) {
                                     return IsUsable(e.rule) && e.rule == rule && (!pseudo || e.pseudoCode == code);
                                 }),
                  entries.end());
}

int Cy_StyleItemPtrList::MergeStyleItem(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    const bool pseudo = pseudoName && *pseudoName;
    std::vector<Entry>& entries = Choose(pseudoName);
    RemoveRule(entries, rule, pseudoCode, pseudo);
    InsertAt(entries, index, Entry{0, pseudo ? pseudoCode : 0, rule});
    return 0;
}

int Cy_StyleItemPtrList::DelStyleItem(int, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode)
{
    const bool pseudo = pseudoName && *pseudoName;
    RemoveRule(Choose(pseudoName), rule, pseudoCode, pseudo);
    return 0;
}

int Cy_StyleItemPtrList::GetProperty(const char* name, Cy_ObjectPtr& out, int pseudoCode) const
{
    return GetProperty(CyHashName(name), name, out, pseudoCode);
}

int Cy_StyleItemPtrList::GetProperty(uint32_t hash, const char* name, Cy_ObjectPtr& out, int pseudoCode) const
{
    const bool normal = pseudoCode == 0 || pseudoCode == 1;
    for (const Entry& entry : normal ? m_normal : m_pseudo) {
        if (!normal && entry.pseudoCode != pseudoCode)
            continue;
        if (!IsUsable(entry.rule) || !CheckAttr(entry.rule) || !entry.rule->values)
            continue;
        if (Cy_Object* value = entry.rule->values->Find(hash, name)) {
            out = value;
            return 0;
        }
    }
    return -1;
}

Cy_Object* Cy_StyleItemPtrList::FirstNormalValue(uint32_t hash, const char* name) const
{
    for (const Entry& entry : m_normal) {
        if (!IsUsable(entry.rule) || !entry.rule->values)
            continue;
        if (Cy_Object* value = entry.rule->values->Find(hash, name))
            return value;
    }
    return nullptr;
}

int Cy_StyleItemPtrList::HasPseudo(int code) const
{
    return std::any_of(m_pseudo.begin(), m_pseudo.end(), [code](const Entry& e) { return e.pseudoCode == code; })
               ? 1
               : 0;
}

int Cy_StyleItemPtrList::CheckAttr(const Cy_StyleSheetItem* rule) const
{
    if (!m_owner)
        return 1;
    return rule ? 1 : 0;
}

void Cy_StyleItemPtrList::RemoveAll()
{
    if (!m_normal.empty() || !m_pseudo.empty())
        CyNoteStyleChangeOf(m_reach);
    m_normal.clear();
    m_pseudo.clear();
}
