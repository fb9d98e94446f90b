// The addresses of a package's entries: the path of an entry inside its
// package, and the address of an entry the package lists but keeps beside
// itself. The load manager reads a package entry through them.
#pragma once

#include "lumbase/text/Cy_XString.h"

// The path of an entry inside its package: "/" followed by the address
// after its "://" ("theme://images/a.png" gives "/images/a.png"); the
// empty text for an address without "://".
Cy_XString CyPackageEntryPath(const Cy_XString& url);

// The address of an entry kept beside its package: the package address up
// to its first ".jtheme" (when that is not its first character) followed
// by the entry path, made absolute against the package address. 1 with out
// set, or 0 with out untouched when no absolute address can be made.
int CyPackageBesideUrl(const Cy_XString& packageUrl, const Cy_XString& entryPath, Cy_XString& out);
