// The texts of image rows, free of windows: the URL form the engine's
// image properties read ("URL('a.png')") and the bare reference the row
// shows and edits.
#pragma once

#include "lumstrings/strings/CString.h"

// The bare reference of a text in the URL form (any case, single, double
// or no quotes); any other text trimmed of blanks.
CString TiUnwrapImageReference(const CString& text);
// What a row of the edit type hands over for writing: empty, expression
// and bind values as they are; else the reference with its XML character
// references decoded, in the URL form unless the edit type writes bare
// references (112).
CString TiImageValueForWriting(const CString& stored, int editType);
