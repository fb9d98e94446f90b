// The pieces of the start files and of the update description: the form
// list entries, the component script references, the component-class
// entries, and the update blocks and file entries. An update fragment
// escapes its values itself (the block names and the file type stay as
// given) and never closes its object: the caller adds the closing braces
// and the separators.
#pragma once

#include "lumemit/emit/ObjectEmitters.h"

namespace lumemit {

// The fixed folder of component scripts, relative to the start page.
inline constexpr const char kComponentScriptFolder[] = "./lumetra14lib/component/";

Cy_XString QuotedScriptFile(EmitText name);
// A script tag of the HTML pages, without a line feed.
Cy_XString ComponentScriptTag(EmitText file);
Cy_XString ComponentScriptUrl(EmitText file);
// Always ends "},\n", the last entry of a list too.
Cy_XString ComponentClassEntry(EmitText id, EmitText className, EmitText type);

struct UpdateValues {
    Cy_XString updateUrl;
    Cy_XString engineUrl;
    Cy_XString engineSetupKey;
    Cy_XString engineVersion;
    Cy_XString timeout;
    Cy_XString retry;
    Cy_XString autoUpdate;
};

// The top block writes all seven values; the nested blocks the first four.
Cy_XString UpdateBlock(EmitText name, const UpdateValues& values);
Cy_XString UpdateBlockLevel2(EmitText name, const UpdateValues& values);
Cy_XString UpdateBlockLevel3(EmitText name, const UpdateValues& values);
Cy_XString UpdateFileEntry(EmitText type, EmitText file, EmitText targetPath, EmitText version, EmitText failPass);

}  // namespace lumemit
