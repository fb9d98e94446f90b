// The "Confirm" dialog of the trust checks: a message, a check box that
// makes the permission last, and the buttons Yes and No, shown modally
// over a window as a dialog of the runtime's own window layer.
//
// The layout is the resource's (221 x 95 dialog units, font 8): the
// message's longest line sets the text control's width and the dialog
// grows or shrinks with it; the check box and the pair of buttons are
// centred, the dialog over the foreground window. The controls are
// drawn by the runtime's painter and answer the mouse (a click on a
// control) and the keyboard (Enter is Yes, Escape No, the space bar the
// check box).
//
// On the headless back end the user's part comes from a script (Script):
// a step run while the dialog shows, which clicks its controls as a user
// would. A dialog shown there with no step scripted answers No and says
// why on the debug output, so that a test never hangs.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <vector>

namespace lumrt {

class Cy_ConfirmDialog {
public:
    // The answers, which are the buttons' ids.
    static constexpr int kYes = 1;
    static constexpr int kNo = 2;
    // The other controls' ids.
    static constexpr int kCheckBox = 1000;
    static constexpr int kText = 1003;
    static constexpr int kIcon = 1006;

    // Where the controls are, in client coordinates, and the dialog in
    // screen coordinates.
    struct Layout {
        Cy_Rect dialog;
        Cy_Rect text;
        Cy_Rect checkBox;
        Cy_Rect yes;
        Cy_Rect no;
        Cy_Rect icon;
        Cy_Rect Control(int id) const;
    };

    // What a dialog showed and how it ended.
    struct Shown {
        HWND owner = nullptr;
        HWND dialog = nullptr;
        Cy_XString message;
        Cy_XString checkText;
        Layout layout;
        int answer = 0;  // kYes, kNo, or 0 when it failed or was ended by WM_QUIT
        int checked = 0;
    };

    // Shows the dialog over owner (may be null) until the user answers.
    // kYes or kNo, *checked the box's state; 0 when it could not show. A
    // WM_QUIT ends it (0) and is posted again for the caller's loop.
    static int DoModal(HWND owner, const Cy_XString& message, const Cy_XString& checkText, int* checked);

    // The layout for a message whose longest line is lineWidth pixels
    // wide and a check-box text checkWidth wide, centred on the centre
    // point given (screen coordinates).
    static Layout MakeLayout(int lineWidth, int checkWidth, int centreX, int centreY);
    // The width of text's longest line ("\r\n" splits it) in the dialog's
    // font.
    static int MeasureLongestLine(const Cy_XString& text);

    // Test control: the next dialog shown runs step on its thread once it
    // shows (the dialog's handle and layout); steps are taken in order.
    static void Script(std::function<void(HWND dialog, const Layout& layout)> step);
    // A user's click on a control of a showing dialog: the mouse pressed
    // and released at the control's centre (posted).
    static void Click(HWND dialog, int id);
    // The dialogs shown since the last reset, oldest first; Reset drops
    // them and the steps not taken.
    static std::vector<Shown> ShownDialogs();
    static void Reset();
};

}  // namespace lumrt
