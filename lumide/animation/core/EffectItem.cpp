// Parsing and composing one effect item.
#include "lumide/animation/core/EffectItem.h"

#include "lumide/animation/core/AnimationUtil.h"
#include "lumide/animation/core/EffectSplit.h"

using namespace lumide::animation;

CQdEffectItem::CQdEffectItem() = default;

CQdEffectItem::CQdEffectItem(const CQdEffectItem& other)
{
    // The kind table is not copied; the new record uses its own default-constructed one.
    CopyFrom(other);
}

CQdEffectItem& CQdEffectItem::operator=(const CQdEffectItem& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CQdEffectItem::~CQdEffectItem() = default;

void CQdEffectItem::Reset()
{
    // Copying from a fresh record makes the member initializers the one place that defines the
    // cleared state.
    CopyFrom(CQdEffectItem());
}

void CQdEffectItem::CopyFrom(const CQdEffectItem& item)
{
    // A field added to the class has to be added here as well, or copies, assignment and Reset
    // will all miss it.
    m_sourceText = item.m_sourceText;
    m_errorCode = item.m_errorCode;
    m_errorDetail = item.m_errorDetail;
    m_kind = item.m_kind;
    for (int i = 0; i < kAttrCount; ++i)
        m_attributes[i] = item.m_attributes[i];
}

int CQdEffectItem::SetError(const Cy_XString& detail, int32_t code)
{
    // Reset clears the source text too, so it is saved around the call. The detail is read only
    // after the Reset and must therefore not refer to a field of this same record.
    const Cy_XString source = m_sourceText;
    Reset();
    m_sourceText = source;
    m_kind = kKindError;
    m_errorDetail = detail;
    m_errorCode = code;
    return 0;
}

Cy_XString CQdEffectItem::GetErrorText() const
{
    return CQdAnimationUtil::GetEffectErrorText(m_errorCode, m_errorDetail);
}

namespace {

// The option groups a record reads, each with the attribute it sets.
struct OptionKey {
    // Used for group keys and for value words alike.
    const char* key;
    EffectAttribute attribute;
};

// The changeproplist group is absent because it takes pairs instead of one value; ParseGroup
// handles it after this table.
constexpr OptionKey kOptionKeys[] = {
    {"starttime", kAttrStartTime}, {"repeatcount", kAttrRepeatCount}, {"repeattype", kAttrRepeatType},
    {"direction", kAttrDirection}, {"endingmode", kAttrEndingMode},
};

// The value words of a property head, each with its attribute.
constexpr OptionKey kValueKeys[] = {
    {"fromvalue", kAttrFromValue},
    {"tovalue", kAttrToValue},
    {"byvalue", kAttrByValue},
};

}  // namespace

int CQdEffectItem::Parse(const Cy_XString& text)
{
    // The text is stored untrimmed and before any check, so a failed record can still compose back
    // to exactly what was given.
    m_sourceText = text;
    Cy_XString trimmed = text;
    trimmed.Trim();

    const std::vector<Cy_XString> pieces = SplitEffectText(trimmed, "[]");
    if (pieces.empty())
        return SetError(text, kErrorNoInput);
    // ParseHead has already recorded the error. Groups after a good head cannot fail the parse:
    // ParseGroup ignores those it does not know.
    if (!ParseHead(pieces[0]))
        return 0;
    for (size_t i = 1; i < pieces.size(); ++i)
        ParseGroup(pieces[i]);
    return 1;
}

int CQdEffectItem::ParseHead(const Cy_XString& head)
{
    const std::vector<Cy_XString> words = SplitEffectText(head, " ");
    // Keyword, duration and interpolation are needed for every kind; transition and property need
    // a fourth word, tested below once the kind is known.
    if (words.size() < 3)
        return SetError(head, kErrorMissingAttribute);
    const int32_t kind = m_typeInfo.GetTypeByName(words[0]);
    // A quoted empty keyword finds no kind either: it is as unknown as a
    // misspelt one.
    if (kind == kKindError || kind == kKindNone)
        return SetError(words[0], kErrorUnknownKind);
    // Fields are filled as the words are read, but a later SetError clears them again: "trans 500
    // linear" passes the first count, stores 500 and linear, then fails for its missing fourth
    // word and keeps only source text and error.
    m_kind = kind;
    m_attributes[kAttrDuration] = words[1];
    m_attributes[kAttrInterpolation] = words[2];

    if (kind == kKindTransition) {
        if (words.size() < 4)
            return SetError(head, kErrorMissingAttribute);
        m_attributes[kAttrTransitionType] = words[3];
    } else if (kind == kKindProperty) {
        if (words.size() < 4)
            return SetError(head, kErrorMissingAttribute);
        m_attributes[kAttrTargetProp] = words[3];
        for (size_t i = 4; i < words.size(); ++i) {
            const std::vector<Cy_XString> keyValue = SplitEffectText(words[i], ":");
            // "fromvalue:0" splits in two and is stored; "fromvalue" alone gives one part and
            // fails the whole record with that word as the detail. A pair with an unknown key is
            // passed over.
            if (keyValue.size() != 2)
                return SetError(words[i], kErrorMisusedAttribute);
            for (const OptionKey& value : kValueKeys)
                if (keyValue[0] == value.key)
                    m_attributes[value.attribute] = keyValue[1];
        }
    }
    return 1;
}

void CQdEffectItem::ParseGroup(const Cy_XString& group)
{
    const std::vector<Cy_XString> words = SplitEffectText(group, " ");
    if (words.size() < 2)
        return;
    for (const OptionKey& option : kOptionKeys) {
        if (words[0].CompareNoCase(option.key) == 0) {
            // Just the first value word is kept, and a repeated group overwrites the earlier one.
            m_attributes[option.attribute] = words[1];
            return;
        }
    }
    if (words[0].CompareNoCase("changeproplist") != 0 || words.size() < 3)
        return;
    // The list is extended, not replaced, so a second changeproplist group adds to the first.
    Cy_XString& list = m_attributes[kAttrChangePropList];
    // Steps by name and value: "changeproplist left 10 top 20 width" gives "left 10 top 20", the
    // last name being dropped for want of a value.
    for (size_t i = 1; i + 1 < words.size(); i += 2) {
        if (!list.IsEmpty())
            list += " ";
        list += words[i];
        list += " ";
        list += words[i + 1];
    }
}

namespace {

// An empty attribute leaves no trace in the text, so callers can pass every group of a kind
// without testing it.
void AppendGroup(Cy_XString& text, const char* key, const Cy_XString& value)
{
    if (value.IsEmpty())
        return;
    text += "[";
    text += key;
    text += " ";
    text += value;
    text += "] ";
}

// Unlike AppendGroup this writes empty values too, so the caller checks first.
void AppendValue(Cy_XString& text, const char* key, const Cy_XString& value)
{
    text += key;
    text += ":";
    text += value;
    text += " ";
}

}  // namespace

void CQdEffectItem::Compose(Cy_XString& out) const
{
    // Setting the source text first means each early return below leaves it as the result; the
    // composed text replaces it only at the very end.
    out = m_sourceText;
    if (m_kind == kKindError)
        return;
    const Cy_XString keyword = m_typeInfo.GetNameByType(m_kind);
    if (keyword.IsEmpty() || m_attributes[kAttrDuration].IsEmpty() || m_attributes[kAttrInterpolation].IsEmpty())
        return;

    Cy_XString text = keyword;
    text += " ";
    text += m_attributes[kAttrDuration];
    text += " ";
    text += m_attributes[kAttrInterpolation];
    text += " ";

    // Each kind writes its own groups in a fixed order, whatever their order in the source.
    // Attributes the kind does not use, such as a direction on a move, are not written.
    if (m_kind == kKindMove) {
        AppendGroup(text, "starttime", m_attributes[kAttrStartTime]);
        AppendGroup(text, "repeatcount", m_attributes[kAttrRepeatCount]);
        AppendGroup(text, "repeattype", m_attributes[kAttrRepeatType]);
    } else if (m_kind == kKindTransition) {
        if (m_attributes[kAttrTransitionType].IsEmpty())
            return;
        text += m_attributes[kAttrTransitionType];
        text += " ";
        AppendGroup(text, "direction", m_attributes[kAttrDirection]);
        AppendGroup(text, "changeproplist", m_attributes[kAttrChangePropList]);
        AppendGroup(text, "starttime", m_attributes[kAttrStartTime]);
    } else {
        if (m_attributes[kAttrTargetProp].IsEmpty())
            return;
        const Cy_XString& from = m_attributes[kAttrFromValue];
        const Cy_XString& to = m_attributes[kAttrToValue];
        const Cy_XString& by = m_attributes[kAttrByValue];
        text += m_attributes[kAttrTargetProp];
        text += " ";
        // The value sets written back: from and to; from and by; by and
        // to; to alone. Anything else keeps the source text.
        if (!from.IsEmpty()) {
            if (to.IsEmpty() && by.IsEmpty())
                return;
            AppendValue(text, "fromvalue", from);
            if (!to.IsEmpty())
                AppendValue(text, "tovalue", to);
            else
                AppendValue(text, "byvalue", by);
        } else {
            if (to.IsEmpty())
                return;
            if (!by.IsEmpty())
                AppendValue(text, "byvalue", by);
            AppendValue(text, "tovalue", to);
        }
        AppendGroup(text, "endingmode", m_attributes[kAttrEndingMode]);
        AppendGroup(text, "starttime", m_attributes[kAttrStartTime]);
        AppendGroup(text, "repeatcount", m_attributes[kAttrRepeatCount]);
        AppendGroup(text, "repeattype", m_attributes[kAttrRepeatType]);
    }
    // Every part above ends in a space so that the next can simply follow; the last one is cut off
    // here.
    text.TrimRight(' ');
    out = text;
}
