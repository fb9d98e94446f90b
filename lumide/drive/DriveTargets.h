// What the IDE's scripted host points at and how it gives input: the
// places of the IDE's areas and of the active form's components on the
// screen, and mouse and key input through the window back end.
#pragma once

#include "platform/window/WinDef.h"

#include <string>

class CMainFrame;
class CString;

namespace lumide::style {
class ColourPicker;
}

namespace lumide::drive {

// NAME's rectangle in screen coordinates: an area of the IDE (frame,
// canvas, project, properties, toolbox, output; editor, the active view's
// code editor), a toolbox item
// ("toolbox:Static", by caption), a property row's value
// ("property:text", the row scrolled into view first), a project-tree
// item by the captions shown ("tree:Form/entry.jfdl": the first found
// anywhere, then its children; its parents expanded and it scrolled into
// view first), a menu-bar item ("menu:View") or an item of the menu open
// now ("menu:View/Toolbox"; deeper drop-downs follow, and in a context
// menu the first caption is its own item: "menu:SVN/Update"), by captions without their mnemonic marks, a
// page tab of the active form view ("page:Source"; Design, Source,
// Script), a docking pane's tab or, alone in its group, its caption
// ("pane:Output"), an item of the active frame view's tree by its dotted
// id ("frametree:MainFrame.FrameSet0"), the active menu view's editor
// frame ("menu-editor"), or the splitter along the inner edge of its docked
// strip ("pane:Output/edge"), or a component of the active form view by its id
// ("form" the form itself), or in the topmost modal dialog a control by
// its id ("dialog:1453"), a page tab of its tab control ("dialog:12/General")
// or its caption bar ("dialog:title"). False when there is no such thing
// or it is not shown.
bool ScreenRectOf(CMainFrame* frame, const std::string& name, RECT& out);

// The Style Property Editor's swatches ask picker (not owned) for their
// colour; false when the pane is not made.
bool SetStylePanePicker(CMainFrame* frame, lumide::style::ColourPicker* picker);

// The topmost modal dialog up over the frame, or null.
HWND TopDialog(CMainFrame* frame);

// A left click at a screen point; with shift, Shift held over it (an
// area selection from the last click).
bool Click(POINT at, bool shift = false);
// A right click there (a context menu).
bool RightClick(POINT at);
// Press at from, move there in steps, release: a drag as a hand makes it.
// With ctrl, Ctrl is pressed first and left down for ReleaseCtrl.
bool Drag(POINT from, POINT to, bool ctrl = false);
bool ReleaseCtrl();
inline constexpr unsigned kControlKey = 0x11;
// Characters typed (UTF-8).
bool Type(const std::string& text);
// A key with its modifiers: "ENTER", "ctrl+s", "shift+TAB", "F2", "a".
// False (why set) for a name that is no key.
bool PressKey(const std::string& name, std::string& why);
// The virtual key and modifiers of a key name; false for no key.
bool ParseKey(const std::string& name, unsigned& virtualKey, bool& ctrl, bool& shift, bool& alt);

// Opens path in the frame (a project, else a document) from the message
// loop, soon after this call returns.
// A menu caption as it reads: no mnemonic marks, no shortcut text.
CString PlainCaption(const CString& caption);

void PostOpen(CMainFrame* frame, const std::string& path);

}  // namespace lumide::drive
