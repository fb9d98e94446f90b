// Puts the IDE's editor dialogs behind the property grid's dialog entries
// (TiGridDialogs), which answer cancel until then. The IDE calls this once
// at start-up; a later call sets the same entries again.
#pragma once

namespace lumdesignkit {

// The font dialog (CTiFontDialog), the plug-in control chooser
// (CTiDlgChooseOcx), the new user property dialog (CTiDlgAddUserProp) and
// the collection editors (CTiDlgEditItems, CTiDlgEditChart).
void RegisterTiEditorDialogs();

}  // namespace lumdesignkit
