// CssDeclarationText: the inline style text of one rule.
#include "lumide/views/css/CssDeclarationText.h"

#include "lumdesignmodel/css/cssAttribute.h"
#include "lumdesignmodel/css/cssObject.h"

namespace lumide::css {

// Prints the declarations of a rule that carry a value as one line of text and, in the pseudo
// form, wraps them in the rule's pseudo class so that several rules can be strung together.
CString RuleDeclarationText(const cssObject* rule, DeclarationForm form)
{
    if (!rule || rule->GetSelectorCount() == 0)
        return CString();
    CString declarations;
    for (int i = 0; i < rule->GetAttributeCount(); ++i) {
        const cssAttribute* attribute = rule->GetAttribute(i);
        // A property listed without a value ("border : ;", as a new
        // selector lists them all) is not set.
        bool valued = false;
        for (int v = 0; v < attribute->GetCount() && !valued; ++v) {
            CString value = attribute->Get(v);
            value.Trim();
            valued = !value.IsEmpty();
        }
        if (!valued)
            continue;
        CString one = attribute->ToString();
        one.Trim();
        if (one.IsEmpty())
            continue;
        declarations += one;
        // The text just added is not empty, so back() has a character to read.
        if (declarations.str().back() != u';')
            declarations += u";";
    }
    if (form == DeclarationForm::Plain)
        return declarations;
    const cssSelector* first = rule->GetSelector(0);
    // A last segment "Button:focused" with color:blue gives ":focused {color:blue;}; ".
    CString segment = first->GetCount() > 0 ? first->Get(first->GetCount() - 1).text : CString();
    int colon = segment.Find(u':');
    // Without a colon, or with nothing after it, there is no pseudo class to wrap in, and the
    // plain declarations are returned.
    if (colon < 0 || colon + 1 >= segment.GetLength())
        return declarations;
    return CString(u":") + segment.Mid(colon + 1) + u" {" + declarations + u"}; ";
}

}  // namespace lumide::css
