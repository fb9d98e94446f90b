// The type library of the tests' media player control, "MediaTestLib", as
// the tables the COM layer builds type information from: the IWMPPlayer4
// properties a script may reach by name (URL, uiMode, playState), the
// control's four events under their dispatch ids (PlayStateChange,
// PositionChange, Error, MediaError) and the class registered under the
// media player's class id. The indexes of its types are their HREFTYPEs.
#pragma once

#include "platform/com/MediaPlayer.h"
#include "platform/com/TypeInfo.h"

namespace media_test {

enum TypeIndex : HREFTYPE {
    // 0-2 are the standard types (OLE_COLOR, IFontDisp, IPictureDisp).
    kPlayerInterface = 3,
    kPlayerEvents = 4,
    kPlayerClass = 5,
};

// Member ids of IWMPPlayer4 in this library.
enum : DISPID {
    kUrlId = 1,
    kUiModeId = 19,
    kPlayStateId = 10,
};

ComTypeLibTable MediaTestTypeLibTable();
// Registers the library (again) and answers one type of it, counted.
ITypeInfo* LoadMediaTestTypeInfo(HREFTYPE index);

}  // namespace media_test
