// The texts of image rows.
#include "lumdesignkit/propgrid/values/TiPropImageText.h"

#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/text/Cy_XString.h"

namespace {

constexpr int kUrlPrefixLength = 4;

bool IsQuote(char16_t unit) { return unit == u'\'' || unit == u'"'; }

}  // namespace

CString TiUnwrapImageReference(const CString& text)
{
    CString reference = text;
    reference.Trim(u' ');
    if (reference.Left(kUrlPrefixLength).CompareNoCase(u"URL(") == 0) {
        reference = reference.Mid(kUrlPrefixLength);
        if (!reference.IsEmpty() && IsQuote(reference[0]))
            reference = reference.Mid(1);
        if (!reference.IsEmpty() && reference[reference.GetLength() - 1] == u')')
            reference = reference.Left(reference.GetLength() - 1);
        if (!reference.IsEmpty() && IsQuote(reference[reference.GetLength() - 1]))
            reference = reference.Left(reference.GetLength() - 1);
        reference.Trim(u' ');
    }
    return reference;
}

CString TiImageValueForWriting(const CString& stored, int editType)
{
    if (stored.IsEmpty() || TiHasValuePrefix(stored))
        return stored;
    const Cy_XString decoded = CyDecodeXml(Cy_XString(stored.ToUtf8().c_str()));
    const CString reference = CString::FromUtf8(decoded.GetString() ? decoded.GetString() : "");
    return editType == CY_VTWIMAGEID ? reference : CString(u"URL('") + reference + CString(u"')");
}
