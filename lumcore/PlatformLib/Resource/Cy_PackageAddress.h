// The addresses the package road works with: the folder and name a
// downloaded package is kept under on disk, the path of an entry inside a
// package, and the
// address of an entry the package lists but keeps beside itself. Package
// and entry addresses come from the application and its server, so the
// name a download is written under is checked here, in one place.
#pragma once

#include "lumbase/text/Cy_XString.h"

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

// The path of an entry inside its package: "/" followed by the address
// after its "://" ("theme://images/a.png" gives "/images/a.png"); the
// empty text for an address without "://".
Cy_XString CyPackageEntryPath(const Cy_XString& url);

// The address of an entry kept beside its package: the package address up
// to its first ".jtheme" (when that is not its first character) followed
// by the entry path, made absolute against the package address. 1 with out
// set, or 0 with out untouched when no absolute address can be made.
int CyPackageBesideUrl(const Cy_XString& packageUrl, const Cy_XString& entryPath, Cy_XString& out);
