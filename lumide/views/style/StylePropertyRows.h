// The style property pane's road to the object it edits: the pane never
// writes a style value itself. A value text goes into the property pane's
// grid row for that style property, and the property pane applies the row
// as if the user had typed it there, so the undo record, a CSS view's
// update and the design surface's repaint all take the property pane's
// road. The same rows answer what a page shows (a row's text, whether a
// choice is already set on the shown object in its pseudo state).
//
// A write, in order:
//   1. nothing without an active view or a property pane;
//   2. the top-level row of the property; a sub-row by caption (case
//      ignored) when the row has children, the top-level row when none
//      matches; a sub-sub-row must exist, else nothing is written;
//   3. the row takes the text and the property pane applies it (the
//      owner of the object may refuse it; the row then reads back what
//      the object holds);
//   4. the pane is told, so that its pages load the object again and
//      never go on showing a value the object refused.
#pragma once

#include <string>

class CBarProperty;
class CString;
class CTiObject;
class CTiPropGridItem;
class Cy_Object;

namespace lumide::style {

// What the pane asks its surroundings: the property pane, the active view
// and the main frame's current objects. Defaults answer "none".
class StylePaneHost {
public:
    virtual ~StylePaneHost() = default;
    virtual CBarProperty* PropertyPane() { return nullptr; }
    virtual bool HasActiveView() { return false; }
    virtual bool IsCssViewActive() { return false; }
    // The main frame's current project object and design object.
    virtual CTiObject* CurrentProjectObject() { return nullptr; }
    virtual Cy_Object* CurrentDesignObject() { return nullptr; }
    // A row was applied: the pages load the shown object again.
    virtual void RowApplied() {}
    // The pseudo state's code; 0 for the one chosen on the property pane.
    virtual int PseudoStatus() { return 0; }
};

// The answers of a write.
enum WriteResult : int {
    kNotWritten = 0,
    kWritten = 1,
};

class StylePropertyRows {
public:
    explicit StylePropertyRows(StylePaneHost& host) : m_host(host) {}
    virtual ~StylePropertyRows() = default;

    // The property's row and its sub-row (see the order above); null when
    // there is no property pane or no such property.
    CTiPropGridItem* FindPropItem(const std::string& property, const std::string& caption) const;
    CTiPropGridItem* FindSubPropItem(const std::string& property, const std::string& caption,
                                     const std::string& subCaption) const;
    // The row's text; empty without an active view or such a row.
    virtual std::string GetPropValue(const std::string& property, const std::string& caption) const;

    // The writes (virtual: a page's tests record them).
    virtual int SetPropValue(const std::string& property, const std::string& caption, const std::string& text);
    virtual int SetSubPropValue(const std::string& property, const std::string& caption,
                                const std::string& subCaption, const std::string& text);
    // The "alpha" slider sub-row of a colour row (the property's row, or
    // its sub-row by caption) takes the byte text through its own
    // value-changed road; nothing when that row is not a slider.
    virtual int SetAlphaSliderValue(const std::string& property, const std::string& caption, const std::string& text);

    // The name of the pseudo state chosen on the property pane's toolbar
    // (that of the normal state, code 1, when none is chosen or a CSS view
    // is active, whose selectors name their own states).
    std::string PseudoName() const;

    // Whether a choice of the style item code is set on the shown object:
    // 1 unknown (no view, no object, no readable value), 2 set, 3 not set.
    virtual int GetStyleItemState(int code) const;

private:
    int Apply(CTiPropGridItem* row, const std::string& text);

    StylePaneHost& m_host;
};

// The text a choice button writes for the answer about its choice: the
// empty text removes a choice already set (2); otherwise the keyword.
std::string ChoiceText(int state, const std::string& keyword);

}  // namespace lumide::style
