// The format toolbar and the design mini toolbar's format buttons: what
// they show for the design form's selection and what they write into the
// style of the selected components.
//
// The selection is the design form's list of selected project objects, in
// selection order. Every write goes to the style of the pseudo state the
// property pane shows (FormatSite::pseudo, 1 the normal state).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <utility>
#include <vector>

class CQDFormCtrl;
class CTiObject;
class Cy_Variant;

namespace lumide::formmenus {

// Query, command and value kinds (the toolbar's ids less 25100 where they
// follow them).
enum FormatKind : int {
    kFormatFontName = 1,
    kFormatFontSize = 2,
    kFormatBold = 3,
    kFormatItalic = 4,
    kFormatStrikeout = 5,
    kFormatUnderline = 6,
    kFormatAntialias = 7,
    kFormatSizeUp = 8,
    kFormatSizeDown = 9,
    kFormatTextColor = 16,
    kFormatAlignLeft = 33,
    kFormatAlignCenter = 34,
    kFormatAlignRight = 35,
    kFormatAlignTop = 36,
    kFormatAlignMiddle = 37,
    kFormatAlignBottom = 38,
    kFormatBackColor = 49,
    kFormatBorderColor = 97,
    kFormatBorderSolid = 100,
    kFormatBorderDouble = 101,
    kFormatBorderDotted = 102,
    kFormatBorderDashed = 103,
    kFormatBorderWidth = 104,
};

// QueryFormatState's answers.
enum : int { kFormatNoneAsked = 1, kFormatAllSet = 2, kFormatNotAll = 3 };

// The font sizes of the size combo, in order.
const std::vector<int>& FontSizeList();

// The three remembered colours of the text, background and border colour
// buttons (0, 1, 2), shared by every form view for the life of the
// program.
COLORREF RememberedColour(int button);
void SetRememberedColour(int button, COLORREF colour);
// A colour as the value kinds take it: six lower-case digits red, green,
// blue ("ff0000" for pure red).
Cy_XString ColourDigits(COLORREF colour);

// What the format operations need of the panes and dialogs; one for the
// process, a test fills it with its own.
struct FormatSite {
    // The pseudo state the property pane shows (1 the normal state).
    std::function<int()> pseudo;
    // The property-write route of the canvas (values of named layouts and
    // sub-edited containers): true when it took the write, ok telling
    // whether the write succeeded. Empty: it takes nothing.
    std::function<bool(CTiObject* object, const char* name, const Cy_Variant& value, bool& ok)> writeRoute;
    // The property pane's row of a written property refreshed; the style
    // pane refreshed; every row refreshed.
    std::function<void(const char* name)> refreshPropertyRow;
    std::function<void()> refreshStylePane;
    std::function<void()> refreshAllRows;
    // A position row shown in bold where it is set.
    std::function<void(CTiObject* object, const char* name)> markPositionRow;
    // The position dialog for the object: true on OK with the (property,
    // value) pairs to write in order.
    std::function<bool(CTiObject* object, std::vector<std::pair<Cy_XString, Cy_XString>>& values)> editPosition;
    // The colour dialog starting at the colour: true on OK with the chosen
    // one.
    std::function<bool(COLORREF start, COLORREF& chosen)> chooseColour;
};
FormatSite& GetFormatSite();

// Over the selection: 1 when no selected object could be asked, 2 when
// every one asked is in the state, 3 as soon as one is not.
int QueryFormatState(CQDFormCtrl& canvas, int kind);
// Kind 1 the font's first face ("arial" for none), kind 2 its size ("9"
// for none); the first selected object with a font gives it, else "".
Cy_XString GetFormatText(CQDFormCtrl& canvas, int kind);
// Toggles a font style, sets an alignment or a border style or steps the
// font size on every selected object with a font. 1 when the last write
// succeeded (the form re-laid out, the panes refreshed, the undo step
// closed), else 0; nothing on a read-only form.
int ApplyFormatCommand(CQDFormCtrl& canvas, int kind);
// Writes the font name, font size, a colour (six digits, the alpha kept)
// or the border width on every selected object; the result as above.
int ApplyFormatValue(CQDFormCtrl& canvas, int kind, const Cy_XString& text);
// The position dialog for the one selected component, its result written:
// 1 when the last write succeeded, 0 on Cancel, a failure or any other
// number of selected objects.
int EditPositionOfSelection(CQDFormCtrl& canvas);
// The canvas's pending undo group closed into one undo step.
void CommitFormatUndo(CQDFormCtrl& canvas);

}  // namespace lumide::formmenus
