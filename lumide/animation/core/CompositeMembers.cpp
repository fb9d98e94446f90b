// Names of new composite members.
#include "lumide/animation/core/CompositeMembers.h"

#include "lumide/animation/core/AnimationUtil.h"
#include "lumide/wizards/core/layout/LayoutNames.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <vector>

namespace lumide::animation {

Cy_XString MakeMemberName(Cy_Object* composite, const Cy_XString& className)
{
    std::vector<Cy_XString> names;
    // The holder keeps the list alive while the names are gathered. Without a list the names stay
    // empty and numbering starts at 00; with TransitionAnimation00 and TransitionAnimation02
    // present, the next TransitionAnimation is 01.
    Cy_Variant holder;
    if (const Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(composite, holder))
        for (int i = 0; i < items->GetCount(); ++i)
            if (const Cy_Object* member = items->GetAt(i).Get())
                names.emplace_back(member->GetName());
    return layouts::FirstFreeNumberedName(names, className);
}

}  // namespace lumide::animation
