// The format toolbar and the design mini toolbar's format buttons: what
// they show for the design form's selection and what they write into the
// style of the selected components.
//
// The selection is the design form's list of selected project objects, in
// selection order. Every write goes to the style of the pseudo state the
// property pane shows (FormatSite::Pseudo, 1 the normal state); the panes
// and dialogs are the site's, which the form view passes in.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/core/FormatSite.h"
#include "platform/window/WinDef.h"

#include <utility>
#include <vector>

class CQDFormCtrl;
class CTiObject;
class Cy_Variant;

namespace lumide::formmenus {

using lumide::FormatSite;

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


// Over the selection: 1 when no selected object could be asked, 2 when
// every one asked is in the state, 3 as soon as one is not.
int QueryFormatState(CQDFormCtrl& canvas, FormatSite& site, int kind);
// Kind 1 the font's first face ("arial" for none), kind 2 its size ("9"
// for none); the first selected object with a font gives it, else "".
Cy_XString GetFormatText(CQDFormCtrl& canvas, FormatSite& site, int kind);
// Toggles a font style, sets an alignment or a border style or steps the
// font size on every selected object with a font. 1 when the last write
// succeeded (the form re-laid out, the panes refreshed, the undo step
// closed), else 0; nothing on a read-only form.
int ApplyFormatCommand(CQDFormCtrl& canvas, FormatSite& site, int kind);
// Writes the font name, font size, a colour (six digits, the alpha kept)
// or the border width on every selected object; the result as above.
int ApplyFormatValue(CQDFormCtrl& canvas, FormatSite& site, int kind, const Cy_XString& text);
// The position dialog for the one selected component, its result written:
// 1 when the last write succeeded, 0 on Cancel, a failure or any other
// number of selected objects.
int EditPositionOfSelection(CQDFormCtrl& canvas, FormatSite& site);
// The canvas's pending undo group closed into one undo step.
void CommitFormatUndo(CQDFormCtrl& canvas);

}  // namespace lumide::formmenus
