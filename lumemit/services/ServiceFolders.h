// Service folders, file URLs and service file lists. Project files name a
// place relative to the application, as "<prefixid>::<path>" relative to a
// service of the type definition, or as a name in the runtime's theme
// folder (a theme package also beside the engine's library); these
// operations resolve such names, turn paths into file URLs and list the
// source files a service holds.
//
// Nothing here logs: a name that resolves to nothing gives an empty text
// and a folder that cannot be listed adds nothing; the callers decide what
// to report. Resolved paths are only read.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"

namespace lumemit {

// Service type codes.
enum : int {
    kServiceOther = 1,
    kServiceForm = 2,
    kServiceFile = 3,
    kServiceJs = 4,
    kServiceAsp = 5,
    kServiceJsp = 6,
    kServiceSap = 7,
    kServiceBs = 8,
};

// What a service location is resolved against: the application
// definition (the base when none is given), the type definition (the base
// of service urls) and its "Services" element.
struct ServiceScope {
    Cy_XString applicationPath;
    Cy_XString typeDefinitionPath;
    Cy_XmlNode services;
};

// The folder of installed themes ("%THEME%"), ending with "/".
Cy_XString ThemeFolder();
// The path with backslashes turned into slashes, behind "file://" when
// addScheme is set and the path holds no "file://" yet.
Cy_XString ToFileUrl(const Cy_XString& path, int addScheme);
// The absolute path of an existing file or folder that the location names,
// or "" when none exists (see the file's opening).
Cy_XString ResolveServiceFolder(const Cy_XString& location, const Cy_XString& base, const ServiceScope& scope);
// The package a theme id names: ResolveServiceFolder's answer, else, for a
// plain file name, the engine's own package of that name beside its
// library, where the runtime finds its default theme too; "" when neither
// exists. So a user whose theme folder is still empty (no IDE has filled
// it) generates the default theme all the same.
Cy_XString ResolveThemeFile(const Cy_XString& themeId, const ServiceScope& scope);
// The engine's folder (the one its library lies in), ending with "/".
Cy_XString EngineFolder();
// The path with every link and dot resolved (realpath); for a path that
// does not exist, its lexical normal form.
Cy_XString RealPathOf(const Cy_XString& path);
// "form" 2, "file" 3, "js" 4, "asp" 5, "jsp" 6, "sap" 7, "bs" 8 (any case),
// anything else 1.
int ServiceTypeCode(const Cy_XString& type);
// Appends the file masks of a code to the list, in their order.
void ServiceFileMasks(int code, Cy_XStrArray& masks);
// Appends the full paths of the folder's files that match the code's
// masks, mask by mask, each mask's entries sorted by name; hidden entries
// (a name starting with ".") are skipped, and subfolders are entered only
// for code 3 with recurse set, never through a symbolic link. The count of
// the list afterwards.
int CollectServiceFiles(const Cy_XString& folder, Cy_XStrArray& list, int code, int recurse);

// The deepest folder level CollectServiceFiles enters, and the most files
// it lists in one call.
constexpr int kMaxServiceDepth = 32;
constexpr int kMaxServiceFiles = 100000;

}  // namespace lumemit
