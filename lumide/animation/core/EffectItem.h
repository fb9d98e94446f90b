// One animation of an effect text (a component's showeffect, hideeffect,
// moveeffect ...), parsed into its kind and attribute texts, and written
// back. The syntax of one item:
//
//   head [group] [group] ...
//   head  = keyword duration interpolation [kind words]
//           trans:    type (required)
//           property: targetprop (required), then key:value words with the
//                     keys fromvalue, tovalue, byvalue
//   group = key value [value ...]   (keys compare without case; the
//           changeproplist group takes name value pairs)
//
// A record that failed to parse has kind 4, an error code and a detail; it
// keeps its source text and composes back to it unchanged. Attribute texts
// are kept exactly as written: nothing is checked against the engine's
// keyword lists or turned into a number.
#pragma once

#include "lumide/animation/core/AnimationTypeInfo.h"

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

namespace lumide::animation {

// Error codes of a kind-4 record.
inline constexpr int32_t kErrorUnknown = 1;
inline constexpr int32_t kErrorNoInput = 2;
inline constexpr int32_t kErrorUnknownKind = 3;
inline constexpr int32_t kErrorMissingAttribute = 17;
inline constexpr int32_t kErrorMisusedAttribute = 18;

// The attributes of a record, in their order.
enum EffectAttribute : int {
    kAttrDuration,
    kAttrStartTime,
    kAttrInterpolation,
    kAttrRepeatCount,
    kAttrRepeatType,
    kAttrTransitionType,
    kAttrDirection,
    kAttrChangePropList,
    kAttrTargetProp,
    kAttrFromValue,
    kAttrToValue,
    kAttrByValue,
    kAttrEndingMode,
    kAttrCount
};

}  // namespace lumide::animation

class CQdEffectItem {
public:
    CQdEffectItem();
    CQdEffectItem(const CQdEffectItem& other);
    CQdEffectItem& operator=(const CQdEffectItem& other);
    virtual ~CQdEffectItem();

    // Every field back to its constructed state.
    void Reset();
    // The source text, error, kind and attributes (not the kind table).
    void CopyFrom(const CQdEffectItem& item);
    // Keeps the source text, clears the rest, then kind 4 with the detail
    // and the code; returns 0.
    int SetError(const Cy_XString& detail, int32_t code);
    // The message of the record's error with its detail (empty for none).
    Cy_XString GetErrorText() const;

    // Fills the record from one item text: 1, or 0 after SetError. It sets
    // only what it reads: hand it a fresh record or Reset first.
    int Parse(const Cy_XString& text);
    // The record as one item text.
    void Compose(Cy_XString& out) const;

    const Cy_XString& GetSourceText() const { return m_sourceText; }
    int32_t GetErrorCode() const { return m_errorCode; }
    const Cy_XString& GetErrorDetail() const { return m_errorDetail; }
    int32_t GetKind() const { return m_kind; }
    void SetKind(int32_t kind) { m_kind = kind; }
    const CQdAnimationTypeInfo& GetTypeInfo() const { return m_typeInfo; }

    const Cy_XString& Get(lumide::animation::EffectAttribute which) const { return m_attributes[which]; }
    void Set(lumide::animation::EffectAttribute which, const Cy_XString& text) { m_attributes[which] = text; }

private:
    int ParseHead(const Cy_XString& head);
    void ParseGroup(const Cy_XString& group);
    void ComposeProperty(Cy_XString& text) const;

    Cy_XString m_sourceText;
    int32_t m_errorCode = 0;
    Cy_XString m_errorDetail;
    CQdAnimationTypeInfo m_typeInfo;
    int32_t m_kind = lumide::animation::kKindNone;
    Cy_XString m_attributes[lumide::animation::kAttrCount];
};
