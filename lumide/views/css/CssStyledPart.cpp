// CssStyledPart: the previewed segment of a rule's selector.
#include "lumide/views/css/CssStyledPart.h"

#include "lumdesignmodel/css/cssObject.h"

namespace lumide::css {

namespace {

CString CutBefore(const CString& text, char16_t unit)
{
    int at = text.Find(unit);
    return at > 0 ? text.Left(at) : text;
}

}  // namespace

CString SegmentText(const CString& segment)
{
    const std::u16string& text = segment.str();
    if (text.find(u"/*") == std::u16string::npos)
        return segment;
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, u"/*") == 0) {
            size_t end = text.find(u"*/", i + 2);
            i = end == std::u16string::npos ? text.size() : end + 2;
        } else {
            out += text[i++];
        }
    }
    return CString(std::move(out));
}

CString CutBeforePseudo(const CString& segment) { return CutBefore(segment, u':'); }

StyledPart RuleStyledPart(const cssObject* rule)
{
    StyledPart part;
    if (!rule || rule->GetSelectorCount() == 0)
        return part;
    const cssSelector* first = rule->GetSelector(0);
    for (int i = 0; i < first->GetCount(); ++i) {
        selector segment = first->Get(i);
        if (i == 0 || segment.kind == CSS_SEL_DESCENDANT || segment.kind == CSS_SEL_ADJACENT)
            part.segment = SegmentText(segment.text);
    }
    part.name = CutBeforePseudo(part.segment);
    part.typeName = CutBefore(part.name, u'.');
    for (char16_t unit : {u'[', u'#', u'>'})
        part.typeName = CutBefore(part.typeName, unit);
    return part;
}

}  // namespace lumide::css
