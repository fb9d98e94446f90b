// A text with decoration runs: for each of ten kinds (font size, colour,
// face, bold, italic, underline, strike-out and three kept for later use)
// a list of boundaries that give ranges of the plain text a value. The
// text is written as a small tag markup ("<b v='true'>x</b>") which Set
// parses into the plain text and the runs; positions are UTF-16 unit
// indexes of the plain text.
//
// A kind's list alternates start and end entries and covers the plain text
// without gaps; a range no tag covers is a run without a value (-1).
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_ArrayT.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

// One boundary of a run.
struct _CY_DECORATE_DATA
{
    int32_t position = 0;
    int32_t edge = 0;    // 1: a run starts here; 0: a run ends here
    int32_t value = -1;  // -1: no value; from markup the kind number
    Cy_XString valueText;
};

// The boundaries of one kind.
struct LUMRT_API Cy_DecorateKind
{
    int32_t kind = 0;
    Cy_ArrayT<_CY_DECORATE_DATA> runs;

    void CopyFrom(const Cy_DecorateKind& other);
};

// The ten kinds' lists, owned by one decorated text.
struct LUMRT_API Cy_DecorateRuns
{
    static constexpr int kKinds = 10;
    Cy_DecorateKind kinds[kKinds];

    Cy_DecorateRuns();
    void CopyFrom(const Cy_DecorateRuns& other);
};

class LUMRT_API Cy_DecoratedXString
{
public:
    enum Kind : int32_t
    {
        kFontSize = 0,
        kFontColor = 1,
        kFontFace = 2,
        kFocus = 3,
        kLink = 4,
        kBold = 5,
        kItalic = 6,
        kUnderline = 7,
        kStrikeOut = 8,
        kDs = 9,
    };
    // The tag names by kind.
    static const char16_t* const s_TagNames[Cy_DecorateRuns::kKinds];

    Cy_DecoratedXString() = default;
    Cy_DecoratedXString(const Cy_XString& text, int decorate) { Set(text, decorate); }
    Cy_DecoratedXString(const Cy_DecoratedXString& other) { Set(other); }
    Cy_DecoratedXString& operator=(const Cy_DecoratedXString& other)
    {
        if (this != &other)
            Set(other);
        return *this;
    }
    virtual ~Cy_DecoratedXString();

    void Set(const Cy_DecoratedXString& other);
    // decorate nonzero: the units up to their zero parsed as markup (the
    // length is not used); else length units stored as plain text.
    int Set(const char16_t* text, int32_t length, int decorate);
    int Set(const Cy_XString& text, int decorate);
    void Empty();

    int IsDecorate() const { return m_decorate; }
    const Cy_XString& GetText() const { return m_text; }
    const Cy_DecorateRuns* GetRuns() const { return m_runs; }

    int ParseDXStr(const Cy_XString& markup, Cy_DecoratedXString* target, int decorate);

    // Every kind one valueless run [start, start + length).
    void SetDecorate(int32_t start, int32_t length);
    // [start, start + length) of the kind takes data's value and text.
    int SetDecorate(int32_t kind, int32_t start, int32_t length, const _CY_DECORATE_DATA& data);

    // The runs of the kind in [start, end), positions relative to start.
    void GetDecorate(int32_t kind, int32_t start, int32_t end, Cy_DecorateKind& out) const;
    // The ten kinds over the clamped range; out created when null.
    void GetDecorate(int32_t start, int32_t end, Cy_DecorateRuns*& out) const;

    Cy_DecoratedXString Mid(int32_t start, int32_t length, int decorate) const;
    Cy_DecoratedXString Left(int32_t length, int decorate) const;

    int32_t GetFixIndex(int32_t index) const;
    static int32_t GetFixXPos(int32_t index, const Cy_XString& text);

    // Lone CRs and LFs become CR LF unless both counts are equal.
    static Cy_XString ConvertReturnString(const Cy_XString& text);
    // Appends the markup form of source's unit at index (index moves past
    // a CR LF pair).
    void ParseDXStrString(const Cy_XString& source, int32_t& index, Cy_XString& out) const;

protected:
    void PackDecorate(int32_t kind);
    // The boundary that holds the value before position.
    _CY_DECORATE_DATA DecorateGetValue(int32_t kind, int32_t position) const;
    void DecorateGetValue(int32_t position, Cy_ArrayT<_CY_DECORATE_DATA>& out) const;

    int32_t m_decorate = 0;
    Cy_DecorateRuns* m_runs = nullptr;
    Cy_XString m_text;

private:
    void ParseMarkup(const Cy_XString& markup, int decorate);
};

}  // namespace lumrt
