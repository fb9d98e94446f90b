// The texts of rows holding several choices, free of windows: names of an
// enumeration joined by the user's list separator, font faces joined by
// commas in the order they were chosen, and hot keys (modifier names and
// a key joined by "+") in the engine's one spelling.
#pragma once

#include "lumstrings/strings/CString.h"

#include <vector>

// The parts of a value between commas (none for the empty value).
std::vector<CString> TiSplitAtCommas(const CString& value);
// The user's list separator (at most 20 characters, trailing blanks
// removed; ";" when the locale leaves it empty).
CString TiUserListSeparator();
// The checked names joined by the separator; with more than one, "none"
// and "normal" (any case) are left out.
CString TiJoinChosenNames(const std::vector<CString>& checked, const CString& separator);
// Whether one of the value's comma parts is the name (with bNoCase
// without regard to case).
bool TiHasCommaPart(const CString& value, const CString& name, bool bNoCase);
// The face list with the face appended (when checked and not there yet)
// or removed (when unchecked); the other faces keep their order.
CString TiToggleFontFace(const CString& value, const CString& face, bool bChecked);

// The hot key as the engine writes it ("CTRL+SHIFT+A"); empty for a text
// whose key is unknown.
CString TiNormaliseHotKey(const CString& text);
// The modifier part (before the last "+") and the key (after it).
void TiSplitHotKey(const CString& text, CString& accelerator, CString& key);
// Empty without a key; else the modifiers, "+" and the key, or the key.
CString TiComposeHotKey(const CString& accelerator, const CString& key);
