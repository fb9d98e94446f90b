// CssPropertyEdit: the property pane's edit carried into the rule.
#include "lumide/views/css/CssPropertyEdit.h"

#include "lumdesignmodel/css/cssObject.h"

namespace lumide::css {

bool SetRuleDeclaration(cssObject& rule, const CString& name, const CString& value)
{
    for (int i = 0; i < rule.GetAttributeCount(); ++i) {
        cssAttribute* declaration = rule.GetAttribute(i);
        if (declaration->GetName().CompareNoCase(name) != 0)
            continue;
        const int done = declaration->GetCount() == 0 ? declaration->Add(value) : declaration->Set(0, value);
        if (done >= 0)
            return true;
        // A refused value ends the search too: later declarations of the name are not tried, and a
        // new one is added below.
        break;
    }
    if (value.IsEmpty())
        return false;
    // For "color" and "red" the parser gets " color: red;", read from position 0.
    cssAttribute added;
    int pos = 0;
    (void)added.ParseAttribute(pos, u" " + name + u": " + value + u";");
    return rule.AddAttribute(added, 1) >= 0;
}

int CssPropertyEdit::OnPropertyEdited(cssObject* rule, void* gridItem, Site& site)
{
    if (m_handling)
        return 0;
    // The destructor lowers the flag on the early return below too, which a plain reset at the end
    // would miss.
    struct Scope {
        bool& flag;
        explicit Scope(bool& flag) : flag(flag) { flag = true; }
        ~Scope() { flag = false; }
    } scope(m_handling);
    CString name, value;
    if (!rule || !gridItem || !site.ApplyToParent(gridItem, name, value))
        return -1;
    // The value comes back by reference as the read-back text, so this must run before the rule
    // takes it.
    site.WriteAndReadBack(name, value);
    (void)SetRuleDeclaration(*rule, name, value);
    site.RewriteEditor();
    site.RefreshPreview();
    site.ResetGrid(gridItem);
    site.ShowInStylePane();
    return 0;
}

}  // namespace lumide::css
