// The editor dialogs the grid's rows open, as replaceable entries: each
// shows its dialog and answers IDOK or IDCANCEL with what the user chose.
// Until the IDE's dialogs register themselves every entry answers
// IDCANCEL (and changes nothing); tests script them.
#pragma once

#include "lummfc/gdi/GdiTypes.h"
#include "lumstrings/strings/CString.h"

#include <functional>

class CWnd;
class CTiPropGrid;
class CTiPropGridItem;

struct TiPropGridDialogs {
    // CTiDlgAddUserProp: the new user property's name.
    std::function<int(CWnd* parent, CTiPropGrid* grid, CString& name)> addUserProp;
    // CTiDlgChooseOcx: the chosen ProgID.
    std::function<int(CWnd* parent, CString& progId)> chooseOcx;
    // CTiDlgEditItems: the row's collection; the item count after OK.
    std::function<int(CWnd* parent, CTiPropGrid* grid, CTiPropGridItem* row, int& count)> editItems;
    // CTiDlgEditChart (pick mode for a sub-object row): the entry count.
    std::function<int(CWnd* parent, CTiPropGrid* grid, CTiPropGridItem* row, bool pick, int& count)> editChart;
    // CTiFontDialog: the font and its anti-alias switch.
    std::function<int(CWnd* parent, LOGFONTW& font, int& antiAlias)> chooseFont;
};

// The process's entries (the IDE sets them at start-up).
TiPropGridDialogs& TiGridDialogs();
