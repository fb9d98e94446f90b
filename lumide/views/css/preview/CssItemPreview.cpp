// CssItemPreview: a tree item shown on the preview form.
#include "lumide/views/css/preview/CssItemPreview.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/css/cssObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/views/css/CssDeclarationText.h"
#include "lumide/views/css/CssMatchingRules.h"
#include "lumide/views/css/CssSelectorTree.h"
#include "lumide/views/css/CssStyledPart.h"
#include "lumide/views/css/preview/CKestrelixPreviewForm.h"
#include "lumide/views/css/preview/PreviewTemplate.h"

#include <vector>

namespace lumide::css {

namespace {

// Turns a selected tree item into styling on the preview form and its two instances. Show takes
// the type from the rule's styled segment, has the form show that type, then writes the joined
// matching rules to the display instance and the rule's own declarations to the object the item
// designates. Engine properties are read and written by name through EngineObjects. No instance
// pointer is kept between calls; each call asks the form for its current ones.
Cy_XString Engine(const CString& text) { return Cy_XString(text.ToUtf8().c_str()); }

// The preview's engine objects: properties read, "style" written.
class EngineObjects : public PreviewObjects {
public:
    void* ObjectProperty(void* object, const CString& name) override
    {
        Cy_Variant value;
        // Zero from GetProperty is success. A null object and a failed read both end as null, so
        // callers have one case to test.
        if (!object || static_cast<Cy_Object*>(object)->GetProperty(Engine(name), value) != 0)
            return nullptr;
        return value.Deref().GetObjectRaw();
    }
    void SetStyle(void* object, const CString& style) override
    {
        (void)static_cast<Cy_Object*>(object)->SetProperty(Cy_XString("style"), Cy_Variant(Engine(style)));
    }
};

}  // namespace

Cy_XString CssItemPreview::TypeOf(const CssTreeItem* item) const
{
    const StyledPart part = RuleStyledPart(item ? item->GetRule() : nullptr);
    Cy_XString type = Engine(part.typeName);
    if (Cy_PlatformGlobal* global = m_form.GetPlatformGlobal()) {
        // The engine's spelling replaces the sheet's when the engine knows the class, because the
        // template lookup that follows in Show compares ids case-sensitively.
        const Cy_XString named = GetObjectClassName(type.GetString(), "", global, 0);
        if (!named.IsEmpty())
            type = named;
    }
    return type;
}

void CssItemPreview::Show(const CssTreeItem* item, const CssSelectorTree& tree, bool disabled)
{
    if (!item || !item->GetParent()) {
        m_form.ClearComponents();
        return;
    }
    // An item whose rule is missing or has no selectors leaves the earlier instances on show; only
    // the branch above removes them.
    const cssObject* rule = item->GetRule();
    if (!rule || rule->GetSelectorCount() == 0)
        return;
    const StyledPart part = RuleStyledPart(rule);
    const Cy_XString type = TypeOf(item);
    // Runs before any style is written, because it may replace both instances and a pointer
    // fetched earlier would be stale.
    m_form.ShowComponent(type, disabled ? 1 : 0, m_template.FindComponent(type));
    EngineObjects objects;
    // A segment reached by a descendant or adjacent combinator is styled
    // by the rules at its own level too.
    std::vector<const CssTreeItem*> levels{tree.GetRoot()};
    // A top-level item's parent is the root, which is already in the list; adding it again would
    // list the same rules twice.
    if (item->GetParent() != tree.GetRoot() && CutBeforePseudo(item->GetText()).Compare(part.name) == 0)
        levels.push_back(item->GetParent());
    ApplyMatchingRules(levels, m_form.GetDisplayInstance(), part.name, objects);
    if (Cy_Object* property = m_form.GetPropertyInstance()) {
        const CString declarations = RuleDeclarationText(rule, DeclarationForm::Plain);
        if (void* designated = lumide::css::ItemObject(item, property, objects))
            objects.SetStyle(designated, declarations);
        // Case is ignored here, so a "form" segment counts too. The preview form itself takes the
        // declarations, in addition to any designated object above.
        if (part.segment.CompareNoCase(u"Form") == 0)
            objects.SetStyle(&m_form, declarations);
    }
}

void CssItemPreview::ApplyFormRule(const CssSelectorTree& tree)
{
    const CssTreeItem* form = tree.GetRoot()->FindChild(CString(u"Form"));
    if (form && form->GetRule())
        EngineObjects().SetStyle(&m_form, RuleDeclarationText(form->GetRule(), DeclarationForm::Plain));
}

Cy_Object* CssItemPreview::ItemObject(const CssTreeItem* item) const
{
    EngineObjects objects;
    // The qualified name picks the free function; an unqualified call in here would find this
    // member instead.
    return static_cast<Cy_Object*>(lumide::css::ItemObject(item, m_form.GetPropertyInstance(), objects));
}

}  // namespace lumide::css
