// The grid's editor dialog entries; each answers cancel until replaced.
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"

#include "platform/window/MessageBox.h"

// Builds the shared entries on the first call; their defaults leave the reference arguments
// untouched. It returns a reference, so an entry assigned through it is the one later callers run.
TiPropGridDialogs& TiGridDialogs()
{
    static TiPropGridDialogs dialogs{
        [](CWnd*, CTiPropGrid*, CString&) { return int(IDCANCEL); },
        [](CWnd*, CString&) { return int(IDCANCEL); },
        [](CWnd*, CTiPropGrid*, CTiPropGridItem*, int&) { return int(IDCANCEL); },
        [](CWnd*, CTiPropGrid*, CTiPropGridItem*, bool, int&) { return int(IDCANCEL); },
        [](CWnd*, LOGFONTW&, int&) { return int(IDCANCEL); },
    };
    return dialogs;
}
