// Path pieces the driver needs on Linux paths ("/"; a "\" also separates,
// for paths written on the projects' first system): file name, title,
// extension and folder, the lexical normal form, and the containment test
// every copy and write target passes.
#pragma once

#include "lumbase/text/Cy_XString.h"

namespace lumemit {

// The part behind the last separator.
Cy_XString FileNameOf(const Cy_XString& path);
// The file name without its extension.
Cy_XString FileTitleOf(const Cy_XString& path);
// The extension without its dot; "" when there is none.
Cy_XString ExtensionOf(const Cy_XString& path);
// The part before the last separator; "" when there is none.
Cy_XString FolderOf(const Cy_XString& path);
// True when the text ends with "/" or "\".
bool EndsWithSeparator(const Cy_XString& path);
// "." and ".." parts resolved, runs of "/" made one; a trailing "/" kept.
Cy_XString NormalPath(const Cy_XString& path);
// True when path lies below folder (ending with "/") after both are
// normalised.
bool IsBelowFolder(const Cy_XString& folder, const Cy_XString& path);

}  // namespace lumemit
