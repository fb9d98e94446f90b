// Matching a sheet's rules to one object, and putting the selector-less
// rules of an object's own style texts into its inline and linked lists.
//
// A selector is matched from its rightmost part to its leftmost, starting
// at the object itself; a part joined by a combinator first moves the
// candidate to its parent, and a part that fails under the descendant
// combinator is tried again one ancestor up. Matched rules go into the
// object's tree list by priority; rules are walked from last to first, so
// that among equal priorities the later rule of a sheet is found first.
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"

namespace {

// A frame makes its title and status bars as forms styled by
// "<row>Control" (code 3); a rule by the row's own name ("TitleBar",
// "StatusBar") reaches them too, below the "...Control" rules, whose
// unknown type weighs more.
bool IsFrameBarNamed(const Cy_StyleSelectorPart& part, const Cy_VisualObject* candidate, uintptr_t code)
{
    if (code != CY_CSSTYPE_UNKNOWN || !candidate->IsDerivedFrom("FormBase"))
        return false;
    const Cy_Object* parent = candidate->GetParentObject();
    const char* row = candidate->GetTypeName();
    return parent && parent != candidate && parent->IsInstanceOf("FrameBase") && row && part.typeName == row;
}

bool TypeMatches(const Cy_StyleSelectorPart& part, const Cy_VisualObject* candidate, bool component)
{
    const uintptr_t code = candidate->GetCSSObjTypeCode();
    bool pass;
    if (part.typeCode >= 4 && code >= 4)
        pass = part.typeCode == code;
    else if (part.typeCode == CY_CSSTYPE_ANY)
        pass = true;
    else
        pass = code != CY_CSSTYPE_NONE &&
               (part.typeName == candidate->GetCSSObjTypeName() || IsFrameBarNamed(part, candidate, code));
    if (!pass && component && !part.className.IsEmpty()) {
        // A type with a class reaches the sub-controls of that composite
        // type.
        const auto* super = dynamic_cast<const Cy_VisualObject*>(candidate->GetSuperObject());
        pass = super && part.typeName == super->GetCSSObjTypeName();
    }
    return pass;
}

bool PartMatches(const Cy_StyleSelectorPart& part, const Cy_VisualObject* candidate, bool component)
{
    if (!TypeMatches(part, candidate, component))
        return false;
    if (!part.id.IsEmpty() && !(part.id == candidate->GetName()))
        return false;
    return part.className.IsEmpty() || candidate->HasCssClass(part.className.GetString());
}

// The pseudo code of the rightmost part when the selector matches, else -1.
int MatchSelector(const Cy_StyleSelector& selector, Cy_VisualObject* object, bool component)
{
    if (selector.parts.empty())
        return -1;
    const int last = static_cast<int>(selector.parts.size()) - 1;
    const int pseudo = selector.parts[static_cast<size_t>(last)].pseudoCode;
    Cy_VisualObject* candidate = object;
    for (int i = last; i >= 0;) {
        const Cy_StyleSelectorPart& part = selector.parts[static_cast<size_t>(i)];
        if (part.combinator == CY_CSSCOMB_DESCENDANT || part.combinator == CY_CSSCOMB_CHILD) {
            Cy_Object* parent = candidate->GetParentObject();
            if (!parent || parent == candidate)
                return -1;
            Cy_VisualObject* next = component ? dynamic_cast<Cy_Component*>(parent)
                                              : dynamic_cast<Cy_VisualObject*>(parent);
            if (!next)
                return -1;
            candidate = next;
        }
        if (PartMatches(part, candidate, component)) {
            --i;
        } else if (part.combinator != CY_CSSCOMB_DESCENDANT) {
            return -1;
        }
    }
    return pseudo;
}

bool IsInlineSelector(const Cy_StyleSelector& selector)
{
    for (const Cy_StyleSelectorPart& part : selector.parts)
        if (!part.typeName.IsEmpty() || !part.className.IsEmpty() || !part.id.IsEmpty())
            return false;
    return true;
}

int RightmostPseudo(const Cy_StyleSelector& selector)
{
    return selector.parts.empty() ? 0 : selector.parts.back().pseudoCode;
}

}  // namespace

void Cy_CSSObject::MatchSelectors(Cy_VisualObject* object, bool component)
{
    auto matchRule = [&](Cy_StyleSheetItem* rule) {
        for (const Cy_StyleSelector& selector : rule->selectors) {
            const int pseudo = MatchSelector(selector, object, component);
            if (pseudo >= 0)
                (void)object->InsPriStyleTree(selector.priority, rule, GetPseudoString(pseudo).GetString(), pseudo);
        }
    };
    if (object->GetName() && *object->GetName()) {
        for (auto it = m_idIndex.rbegin(); it != m_idIndex.rend(); ++it)
            if (Cy_StyleSheetItem* rule = GetRule(*it))
                matchRule(rule);
    }
    if (object->GetStyleUseType() == 0)
        return;
    for (int r = GetRuleCount() - 1; r >= 0; --r) {
        Cy_StyleSheetItem* rule = m_rules[static_cast<size_t>(r)].get();
        if (!rule->idIndexed)
            matchRule(rule);
    }
}

int Cy_CSSObject::InitComponents(Cy_Component* component, const char*)
{
    if (!component || !m_parsed)
        return -1;
    MatchSelectors(component, true);
    return component->GetStyleUseType() == 0 ? 0 : -1;
}

int Cy_CSSObject::InitObjects(Cy_VisualObject* object, const char*)
{
    if (!object || dynamic_cast<Cy_Component*>(object) || !m_parsed)
        return -1;
    MatchSelectors(object, false);
    return object->GetStyleUseType() == 0 ? 0 : -1;
}

// How the inline selectors reach the object.
enum InlineMode { kInsertInline, kAppendLinked, kMerge, kDelete };

void Cy_CSSObject::PutInline(Cy_VisualObject* object, int mode, int linked)
{
    const int count = GetRuleCount();
    for (int n = 0; n < count; ++n) {
        // Appending walks from the last rule so that it ends up first, as
        // inserting at the front does for the other modes.
        const int r = mode == kAppendLinked ? count - 1 - n : n;
        Cy_StyleSheetItem* rule = m_rules[static_cast<size_t>(r)].get();
        for (const Cy_StyleSelector& selector : rule->selectors) {
            if (!IsInlineSelector(selector))
                continue;
            const int code = RightmostPseudo(selector);
            const char* name = GetPseudoString(code).GetString();
            switch (mode) {
            case kInsertInline: (void)object->InsertStyleInline(0, rule, name, code); break;
            case kAppendLinked: (void)object->AddStyleLinked(rule, name, code); break;
            case kMerge:
                if (linked)
                    (void)object->MergeStyleLinked(0, rule, name, code);
                else
                    (void)object->MergeStyleInline(0, rule, name, code);
                break;
            default:
                (void)(linked ? object->LinkedList() : object->InlineList()).DelStyleItem(0, rule, name, code);
                break;
            }
        }
    }
}

int Cy_CSSObject::InitInlineComponents(Cy_Component* component)
{
    if (!component)
        return -1;
    (void)component->ClearStyleInline();
    if (m_parsed)
        PutInline(component, kInsertInline, 0);
    return -1;
}

int Cy_CSSObject::InitInlineObjects(Cy_VisualObject* object)
{
    if (!object || dynamic_cast<Cy_Component*>(object))
        return -1;
    (void)object->ClearStyleInline();
    if (m_parsed)
        PutInline(object, kInsertInline, 0);
    return -1;
}

int Cy_CSSObject::InitInlineLink(Cy_Component* component)
{
    if (!component)
        return -1;
    (void)component->ClearStyleLink();
    if (m_parsed)
        PutInline(component, kAppendLinked, 1);
    return -1;
}

int Cy_CSSObject::MergeInlineComponents(Cy_Component* component, int linked)
{
    if (component && m_parsed)
        PutInline(component, kMerge, linked);
    return -1;
}

int Cy_CSSObject::MergeInlineObjects(Cy_VisualObject* object, int linked)
{
    if (object && !dynamic_cast<Cy_Component*>(object) && m_parsed)
        PutInline(object, kMerge, linked);
    return -1;
}

int Cy_CSSObject::DeleteMergedInlineComponents(Cy_Component* component, int linked)
{
    if (!component || !m_parsed)
        return -1;
    PutInline(component, kDelete, linked);
    return 0;
}

int Cy_CSSObject::DeleteMergedInlineObjects(Cy_VisualObject* object, int linked)
{
    if (!object || dynamic_cast<Cy_Component*>(object) || !m_parsed)
        return -1;
    PutInline(object, kDelete, linked);
    return 0;
}

int Cy_CSSObject::InitInlineParents(Cy_VisualObject*)
{
    return -1;
}
