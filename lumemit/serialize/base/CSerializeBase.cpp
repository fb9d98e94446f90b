// The serialiser root's lookups, answered by the engine's class queries.
#include "lumemit/serialize/base/CSerializeBase.h"

#include "lumemit/engine/ClassQueries.h"

namespace lumemit {

int CSerializeBase::GetMemberKind(const Cy_XString& name)
{
    return m_memberList ? FlaggedPropertyState(m_memberList, name) : -1;
}

int CSerializeBase::IsPathMember(const Cy_XString& name)
{
    return m_memberList ? ObjectValuedPropertyState(m_memberList, name) : -1;
}

}  // namespace lumemit
