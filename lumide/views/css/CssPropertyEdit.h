// CssPropertyEdit: a value edited in the property pane, carried into the
// selected rule. The value goes to the object the pane shows and is read
// back (the engine's text form, "#00ff00" read back as "#00ff00ff"), the
// rule's declaration of that name takes the read-back text, and the view
// rewrites the editor's text from the sheet, so only the edited value's
// bytes change.
//
// Re-entry: the handling writes to engine objects, which may tell the pane
// again; an edit that arrives while one is handled is ignored. The guard
// is scoped to the handling, so every way out of it (no rule, no grid
// item, nothing to carry) leaves the next edit free.
#pragma once

#include "lumstrings/strings/CString.h"

class cssObject;

namespace lumide::css {

// Gives `rule` the value for `name`: the first declaration of that name
// (without regard to case) gets it as its first value part (added when it
// has none); when that fails or no declaration has the name, a declaration
// "name: value;" is added, unless the value is empty. True when the rule
// changed.
bool SetRuleDeclaration(cssObject& rule, const CString& name, const CString& value);

class CssPropertyEdit {
public:
    class Site {
    public:
        virtual ~Site() = default;
        // The top-level property item the grid item's change belongs to, as
        // its name and value text; false when there is none.
        virtual bool ApplyToParent(void* gridItem, CString& name, CString& value) = 0;
        // Writes the value under the name to the object the pane shows and
        // replaces it with the text read back.
        virtual void WriteAndReadBack(const CString& name, CString& value) = 0;
        // The editor's text printed again from the sheet.
        virtual void RewriteEditor() = 0;
        virtual void RefreshPreview() = 0;
        virtual void ResetGrid(void* gridItem) = 0;
        // Shows the selected item's object in the style pane when it is open.
        virtual void ShowInStylePane() = 0;
    };

    // 0, or -1 without a rule, a grid item or a property item to carry it;
    // 0 (and nothing done) while an edit is being handled.
    int OnPropertyEdited(cssObject* rule, void* gridItem, Site& site);
    bool IsHandling() const { return m_handling; }

private:
    bool m_handling = false;
};

}  // namespace lumide::css
