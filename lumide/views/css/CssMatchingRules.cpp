// CssMatchingRules: item paths to preview objects and the cascade of the
// display instance.
#include "lumide/views/css/CssMatchingRules.h"

#include "lumide/views/css/CssDeclarationText.h"
#include "lumide/views/css/CssSelectorTree.h"
#include "lumide/views/css/CssStyledPart.h"

#include <set>
#include <vector>

namespace lumide::css {

// Links the selector tree to the objects of the preview in two ways. ItemObject climbs from an
// item to its top-level ancestor, then follows the collected names back down as properties.
// ApplyMatchingRules goes from a level of the tree to an object's style, and with MatchingStyle it
// recurses into inner objects, so these are styled before the object that holds them.
void* ItemObject(const CssTreeItem* item, void* propertyInstance, PreviewObjects& objects)
{
    if (!item || !item->GetParent())
        return nullptr;
    // Texts from the item up to the level below the top-level item.
    std::vector<CString> path;
    // Stops short of the top-level item, which propertyInstance already stands for: "Combo" >
    // "#comboedit" collects only "#comboedit", and "Combo" itself collects nothing and yields
    // propertyInstance.
    for (const CssTreeItem* at = item; at->GetParent() && at->GetParent()->GetParent(); at = at->GetParent()) {
        CString text = at->GetText();
        for (char16_t unit : {u':', u'.', u'['}) {
            int cut = text.Find(unit);
            if (cut >= 0)
                text = text.Left(cut);
        }
        path.push_back(text);
    }
    void* current = propertyInstance;
    // The path was gathered from the inside out, so it is read backwards to start at the outermost
    // name. A null object ends the walk.
    for (auto level = path.rbegin(); level != path.rend() && current; ++level) {
        CString name = *level;
        if (name.GetLength() <= 1)
            continue;
        if (name[0] == u'#')
            name = name.Mid(1);
        current = objects.ObjectProperty(current, name);
    }
    return current;
}

namespace {

// The style text of `object` from the children of `parent` named `name`;
// inner objects named by "#id" grandchildren get theirs on the way.
CString MatchingStyle(const CssTreeItem* parent, void* object, const CString& name, PreviewObjects& objects)
{
    CString style;
    std::set<std::u16string> seen;
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        const CssTreeItem* child = parent->GetChild(i);
        // "Button" and "Button:focused" both count for the name "Button". A child without a rule
        // adds no text, but its own children are still looked at.
        if (CutBeforePseudo(child->GetText()).Compare(name) == 0 && child->GetRule())
            style += RuleDeclarationText(child->GetRule(), DeclarationForm::Pseudo);
        for (int g = 0; g < child->GetChildCount(); ++g) {
            const CString& text = child->GetChild(g)->GetText();
            if (!seen.insert(text.str()).second || text.GetLength() <= 1 || text[0] != u'#')
                continue;
            // The property name drops the "#", while the recursion keeps it, because the next
            // level compares the name with item texts that still carry it.
            if (void* inner = objects.ObjectProperty(object, text.Mid(1)))
                ApplyMatchingRules(child, inner, text, objects);
        }
    }
    return style;
}

}  // namespace

void ApplyMatchingRules(const CssTreeItem* parent, void* object, const CString& name, PreviewObjects& objects)
{
    ApplyMatchingRules(std::vector<const CssTreeItem*>{parent}, object, name, objects);
}

void ApplyMatchingRules(const std::vector<const CssTreeItem*>& parents, void* object, const CString& name,
                        PreviewObjects& objects)
{
    if (!object)
        return;
    CString style;
    for (const CssTreeItem* parent : parents)
        if (parent)
            style += MatchingStyle(parent, object, name, objects);
    // With no matching text the object keeps the style it has; it is not cleared.
    if (!style.IsEmpty())
        objects.SetStyle(object, style);
}

}  // namespace lumide::css
