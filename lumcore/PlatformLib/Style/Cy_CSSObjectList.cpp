// The theme and style sheet lists: named entries that own or borrow their
// sheets.
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"

// Keeps themes and styles as two lists of named sheets and passes components and objects on to the
// sheets in them. The list functions work on whichever list they are given; a list is null until
// Add or Ins creates it, and again after Clear. An entry's owned flag decides who deletes its
// sheet: an owned one goes when its entry is replaced, removed or cleared, a borrowed one is left
// to its holder.
Cy_CSSObjectList::~Cy_CSSObjectList()
{
    Clear(m_themes);
    Clear(m_styles);
}

Cy_CSSObject* Cy_CSSObjectList::Parse(const char* text)
{
    // The caller must delete the sheet or store it as owned. A syntax error is ignored, so the
    // rules read before it are still delivered.
    auto* sheet = new Cy_CSSObject;
    (void)sheet->AddStyleSheet(text);
    return sheet;
}

int Cy_CSSObjectList::Add(Entries& list, const char* name, Cy_CSSObject* sheet, int owned)
{
    if (!list)
        list = std::make_unique<std::vector<Entry>>();
    list->push_back(Entry{Cy_XString(name ? name : ""), sheet, owned});
    return static_cast<int>(list->size()) - 1;
}

int Cy_CSSObjectList::Set(Entries& list, int index, const char* name, Cy_CSSObject* sheet, int owned)
{
    if (!list || index < 0 || index >= static_cast<int>(list->size())) {
        // An owned sheet is handed over even when the index is bad, so it is deleted here instead
        // of leaking.
        if (owned)
            delete sheet;
        return index;
    }
    Entry& entry = (*list)[static_cast<size_t>(index)];
    // Setting the same sheet again must not delete it; its name or owned flag can be changed this
    // way.
    if (entry.owned && entry.sheet != sheet)
        delete entry.sheet;
    entry = Entry{Cy_XString(name ? name : ""), sheet, owned};
    return index;
}

int Cy_CSSObjectList::SetText(Entries& list, int index, const char* name, const char* text)
{
    // Tested before Parse, so no sheet is built for an entry that does not exist.
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return index;
    return Set(list, index, name, Parse(text), 1);
}

int Cy_CSSObjectList::Ins(Entries& list, int index, const char* name, Cy_CSSObject* sheet, int owned)
{
    if (!list)
        list = std::make_unique<std::vector<Entry>>();
    const int size = static_cast<int>(list->size());
    // With 3 entries, -2 inserts at 0 and 9 inserts at 3.
    const int at = index < 0 ? 0 : (index > size ? size : index);
    list->insert(list->begin() + at, Entry{Cy_XString(name ? name : ""), sheet, owned});
    return at;
}

int Cy_CSSObjectList::Del(Entries& list, int index)
{
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return 0;
    Entry& entry = (*list)[static_cast<size_t>(index)];
    if (entry.owned)
        delete entry.sheet;
    // Later entries move down by one, so indexes held for them change.
    list->erase(list->begin() + index);
    return 1;
}

void Cy_CSSObjectList::Clear(Entries& list)
{
    if (!list)
        return;
    for (Entry& entry : *list)
        if (entry.owned)
            delete entry.sheet;
    list.reset();
}

Cy_CSSObject* Cy_CSSObjectList::Get(const Entries& list, int index)
{
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return nullptr;
    return (*list)[static_cast<size_t>(index)].sheet;
}

int Cy_CSSObjectList::Type(const Entries& list, int index)
{
    if (!list || index < 0 || index >= static_cast<int>(list->size()))
        return 0;
    // 0 stands for a borrowed sheet as well as for a missing entry.
    return (*list)[static_cast<size_t>(index)].owned;
}

int Cy_CSSObjectList::IndexOf(const Entries& list, const char* name)
{
    if (!list || !name)
        return -1;
    // Add does not refuse a repeated name; the entry with the lowest index is found.
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int Cy_CSSObjectList::InitComponents(Cy_Component* component, const char* text)
{
    // Styles come before themes, and each list runs from its last entry to its first.
    for (const Entries* list : {&m_styles, &m_themes}) {
        if (!*list)
            continue;
        for (auto it = (*list)->rbegin(); it != (*list)->rend(); ++it)
            if (it->sheet)
                (void)it->sheet->InitComponents(component, text);
    }
    return 0;
}

int Cy_CSSObjectList::InitObjects(Cy_VisualObject* object, const char* text)
{
    // The same order as in InitComponents.
    for (const Entries* list : {&m_styles, &m_themes}) {
        if (!*list)
            continue;
        for (auto it = (*list)->rbegin(); it != (*list)->rend(); ++it)
            if (it->sheet)
                (void)it->sheet->InitObjects(object, text);
    }
    return 0;
}
