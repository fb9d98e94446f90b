// The form view's texts: the title of its window and child tab, and the
// text of the form's item in the project trees. Both are built from the
// document path, the form's "titletext" and whether the form is modified;
// the view supplies those and the two title options.
#pragma once

#include "lumstrings/strings/CString.h"

namespace lumide::formview {

// "a.jfdl", then " - " and the title text when showTitle and the text is
// not empty; decorated adds " *" when modified and frames a text shorter
// than two characters as " %s ". An empty path gives an empty name.
CString FormatViewTitle(const CString& path, const CString& titleText, bool showTitle, bool modified,
                        bool decorated);
// "a", then " *" when modified, then " - " and the title text when
// showTitle and the text is not empty.
CString FormatTreeItemText(const CString& path, const CString& titleText, bool showTitle, bool modified);

}  // namespace lumide::formview
