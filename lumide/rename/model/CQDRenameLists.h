// CQDRenameLists: the renames the type-definition editor records while it
// saves, waiting for the rename run: service prefixes and component ids,
// each old id with its new one. The first rename of an id wins; a later
// one of the same id (compared exactly) is refused. One process-wide
// instance serves the editor and the rename window it opens.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

namespace lumide::rename {

class CQDRenameLists {
public:
    // Releases both lists; they are made again on the next add.
    void ClearRenames();
    // The new entry's index, or -1 when the old id is in the list already,
    // is empty, or memory runs out: nothing changes then.
    int AddPrefixRename(const Cy_XString& oldId, const Cy_XString& newId);
    int AddTagRename(const Cy_XString& oldId, const Cy_XString& newId);
    // Prefix renames plus tag renames; a list not made yet counts 0.
    int GetRenameCount() const;

    // Name: the old id, value: the new id, in the order they were added.
    const Cy_NamedStrArray& PrefixRenames() const { return m_prefixes; }
    const Cy_NamedStrArray& TagRenames() const { return m_tags; }

    static CQDRenameLists& Instance();

private:
    static int Add(Cy_NamedStrArray& list, const Cy_XString& oldId, const Cy_XString& newId);

    Cy_NamedStrArray m_prefixes;
    Cy_NamedStrArray m_tags;
};

} // namespace lumide::rename
