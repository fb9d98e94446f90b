// HTML page pieces.
#include "lumemit/emit/HtmlFragments.h"

#include "lumemit/emit/EmitConcat.h"

namespace lumemit {

Cy_XString HtmlOpenTag(EmitText attributes)
{
    return EmitConcat({"<html xmlns:v='urn:schemas-microsoft-com:vml' "
                       "xmlns:o='urn:schemas-microsoft-com:office:office'",
                       EmitPiece(attributes), ">"});
}

Cy_XString HtmlAttribute(EmitText name, EmitText value)
{
    return EmitConcat({" ", EmitPiece(name), "='", EmitPiece(value), "'"});
}

Cy_XString HtmlTitle(EmitText title) { return EmitConcat({"  <title>", EmitPiece(title), "</title>"}); }

}  // namespace lumemit
