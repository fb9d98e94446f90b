// The texts a frame and a template take from their resource id: the
// "\n"-separated fields of the string of that id (window title, document
// name, ...). The menu and accelerator tables of the id come from the
// resource tables (MenuTable.h, AcceleratorTable.h).
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

// Field `index` of a "\n"-separated text (empty past its last field).
CString LumTextField(const CString& text, int index);
// Field `index` of string nIDResource.
CString LumDocStringField(UINT nIDResource, int index);
