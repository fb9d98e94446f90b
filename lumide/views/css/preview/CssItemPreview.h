// CssItemPreview: what the preview shows for a tree item. The item's rule
// names the component type (its styled segment); the display instance
// gets every matching rule of the tree joined into one inline sheet, the
// object the item designates inside the property instance gets the rule's
// own declarations, and the sheet's Form rule styles the preview form.
// The CSS view calls it on every selection and after every commit; the
// selector commands call it after they change the sheet.
#pragma once

#include "lumbase/text/Cy_XString.h"

class CKestrelixPreviewForm;
class Cy_Object;

namespace lumide::css {

class CssSelectorTree;
class CssTreeItem;
class PreviewTemplate;

class CssItemPreview {
public:
    CssItemPreview(CKestrelixPreviewForm& form, const PreviewTemplate& templ) : m_form(form), m_template(templ) {}

    // The root or no item removes the instances; an item with a rule shows
    // its type (disabled as the check box says) styled by the tree.
    void Show(const CssTreeItem* item, const CssSelectorTree& tree, bool disabled);
    // The preview form's "style" from the first top-level "Form" item's rule.
    void ApplyFormRule(const CssSelectorTree& tree);
    // The engine object `item` designates inside the property instance
    // (what the property pane shows); null for no item or the root.
    Cy_Object* ItemObject(const CssTreeItem* item) const;
    // The component type shown for the item's rule: its styled segment's
    // type, as the engine names the class when it knows it.
    Cy_XString TypeOf(const CssTreeItem* item) const;

private:
    CKestrelixPreviewForm& m_form;
    const PreviewTemplate& m_template;
};

}  // namespace lumide::css
