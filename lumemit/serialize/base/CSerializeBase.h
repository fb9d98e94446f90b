// The root of every serialiser: the member list of the class being written
// (the design-time member map, held; null when the engine does not know
// the class) and the two lookups on it that all serialisers share.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

namespace lumemit {

class CSerializeBase {
public:
    CSerializeBase() = default;
    virtual ~CSerializeBase() = default;
    CSerializeBase(const CSerializeBase&) = delete;
    CSerializeBase& operator=(const CSerializeBase&) = delete;

    // -1 without a member list; else "id" 0, an event row 1, another
    // usable row 0, a missing or unusable row -1 (names without case).
    virtual int GetMemberKind(const Cy_XString& name);
    // -1 without a member list; else 1 for "style" and object-valued rows
    // (their values are paths), "id" 0, -1 for the rest.
    virtual int IsPathMember(const Cy_XString& name);

    const Cy_ObjectMapPtr& MemberList() const { return m_memberList; }
    void SetMemberList(const Cy_ObjectMapPtr& memberList) { m_memberList = memberList; }

protected:
    Cy_ObjectMapPtr m_memberList;
};

}  // namespace lumemit
