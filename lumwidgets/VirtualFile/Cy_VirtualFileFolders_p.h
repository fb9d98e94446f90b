// The work the virtual file's instance methods and its class object share:
// turning a script's text into a checked path, and the folder operations
// that both answer.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_PlatformGlobal;
class Cy_Variant;

namespace cy_virtual_file {

// Folder aliases ("%MYDOCUMENT%...") expanded; a text without a pair of
// percent signs stays as it is.
Cy_XString ExpandAliases(const Cy_XString& text);
// Whether a script path names a web resource ("http://", "https://",
// "ftp://" or another "://", a leading "file://" excepted).
bool IsUrl(const Cy_XString& text);
// The text with a leading "file://" (any case) dropped.
Cy_XString WithoutFileScheme(const Cy_XString& text);

// Both forms of createDirectory and deleteDirectory; the class and
// instance forms of renameDirectory.
int32_t CreateDirectory(Cy_PlatformGlobal* global, const Cy_Variant* args, int argc, Cy_Variant& result);
int32_t DeleteDirectory(Cy_PlatformGlobal* global, const Cy_Variant* args, int argc, Cy_Variant& result);
int32_t RenameDirectory(Cy_PlatformGlobal* global, const Cy_Variant* args, int argc, Cy_Variant& result,
                        bool instanceForm);

}  // namespace cy_virtual_file
