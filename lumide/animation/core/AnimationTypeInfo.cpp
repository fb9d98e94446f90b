// The kind table of the effect animations.
#include "lumide/animation/core/AnimationTypeInfo.h"

#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"

using namespace lumide::animation;

// Keeps a small table that ties each animation kind to its engine type name and its effect
// keyword, and answers lookups between them. The constructor fills it through AddType, and the
// lookups by name or kind go through Find, which returns a row index or -1.
CQdAnimationTypeInfo::CQdAnimationTypeInfo()
{
    AddType(kKindTransition, Cy_TransitionAnimation::_TypeName(), "trans");
    AddType(kKindProperty, Cy_PropertyAnimation::_TypeName(), "property");
    AddType(kKindMove, Cy_MoveAnimation::_TypeName(), "move");
}

CQdAnimationTypeInfo::~CQdAnimationTypeInfo() = default;

namespace {

// An empty text equals only an empty text, and an empty argument is no
// question at all: it matches no row.
bool SameText(const Cy_XString& row, const Cy_XString& given)
{
    return !given.IsEmpty() && row == given;
}

}  // namespace

// The three tests are joined by "or", so a caller asks by one key and passes values that match no
// row for the others: -1 for the kind, empty for a text. Find(-1, "", "move") gives index 2 in the
// table as constructed.
int CQdAnimationTypeInfo::Find(int32_t kind, const Cy_XString& typeName, const Cy_XString& keyword) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const _QdAnimationTypeItem& row = *m_rows[size_t(i)];
        if (row.kind == kind || SameText(row.typeName, typeName) || SameText(row.keyword, keyword))
            return i;
    }
    return -1;
}

int32_t CQdAnimationTypeInfo::KindOfRow(int index) const
{
    return index < 0 ? kKindError : m_rows[size_t(index)]->kind;
}

// With the constructed rows, "move" gives 3, an unknown word such as "spin" gives 4 and an empty
// text gives 0.
int32_t CQdAnimationTypeInfo::GetTypeByName(const Cy_XString& keyword) const
{
    if (keyword.IsEmpty())
        return kKindNone;
    return KindOfRow(Find(-1, Cy_XString(), keyword));
}

int32_t CQdAnimationTypeInfo::GetTypeByTypeName(const Cy_XString& typeName) const
{
    if (typeName.IsEmpty())
        return kKindNone;
    return KindOfRow(Find(-1, typeName, Cy_XString()));
}

Cy_XString CQdAnimationTypeInfo::GetNameByType(int32_t kind) const
{
    const int index = Find(kind, Cy_XString(), Cy_XString());
    return index < 0 ? Cy_XString() : m_rows[size_t(index)]->keyword;
}

Cy_XString CQdAnimationTypeInfo::GetNameByTypeName(const Cy_XString& typeName) const
{
    const int index = Find(-1, typeName, Cy_XString());
    return index < 0 ? Cy_XString() : m_rows[size_t(index)]->keyword;
}

// Duplicates are not refused; since Find stops at the first match, the earlier row keeps
// answering.
void CQdAnimationTypeInfo::AddType(int32_t kind, const Cy_XString& typeName, const Cy_XString& keyword)
{
    auto row = std::make_unique<_QdAnimationTypeItem>();
    row->kind = kind;
    row->typeName = typeName;
    row->keyword = keyword;
    m_rows.push_back(std::move(row));
}

void CQdAnimationTypeInfo::RemoveAll()
{
    m_rows.clear();
}

// The table still owns the row. The pointer survives later AddType calls, because each row has its
// own allocation, but not RemoveAll.
const CQdAnimationTypeInfo::_QdAnimationTypeItem* CQdAnimationTypeInfo::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_rows[size_t(index)].get() : nullptr;
}
