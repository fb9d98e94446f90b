// The addresses the package road works with: the folder and name a
// downloaded package is kept under on disk (the entry addresses the load
// manager asks for are Cy_PackageEntryAddress's). Package and entry
// addresses come from the application and its server, so the name a
// download is written under is checked here, in one place.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Load/Cy_PackageEntryAddress.h"

// The file name a downloaded package is kept under: the last segment of the
// URL's path, with the query and fragment cut off. Empty when that is no
// plain file name (empty, ".", "..", or holding "/", "\", ":" or a control
// character), so that no address can make the engine write outside the
// package folder.
Cy_XString CyPackageFileName(const Cy_XString& url);

// The folder, below the package folder, that the download of url is kept
// in: 16 hexadecimal digits of the SHA-256 of the whole URL. Packages whose
// URLs end in the same name (http://a/x/theme.zip and http://a/y/theme.zip)
// keep apart, and a URL finds its own copy again in a later session.
Cy_XString CyPackageFolderName(const Cy_XString& url);

