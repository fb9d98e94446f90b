// cssObject: one rule of a style sheet: its comma-separated selectors, its
// declarations (the blanks before the "}" as a last, nameless one) and the
// blanks that follow it (the trailer). It reads itself from a position in
// the sheet, edits declarations by name and renders back exactly.
#pragma once

#include "lumdesignmodel/css/cssAttribute.h"
#include "lumdesignmodel/css/cssSelector.h"

#include <cstdint>
#include <memory>

class cssObject {
public:
    cssObject() = default;
    cssObject(const cssObject& other);
    cssObject& operator=(const cssObject& other);

    // 0, or -1 with the last error set; -2 once the rule holds more than
    // maxTokens tokens (read no further, pos where it stopped).
    int ParseCSS(int& pos, const CString& text, size_t maxTokens = SIZE_MAX);

    int GetSelectorCount() const { return static_cast<int>(m_selectors.size()); }
    // Null for an index out of range, negative ones included.
    cssSelector* GetSelector(int index) const;
    int GetAttributeCount() const;
    cssAttribute* GetAttribute(int index) const;
    // The index of the added or replaced declaration, or -1 when the given
    // one is not valid; with `layout` it takes its neighbour's layout.
    int AddAttribute(const cssAttribute& attribute, int layout);
    int RemoveAttribute(const CString& name);
    // The declaration at `index` (of GetAttribute's range); 1, or 0 when
    // there is none there.
    int RemoveAttributeAt(int index);
    CString ToString() const;
    void Clear();
    void GetLastError(CString& error) const { error = m_lastError; }
    const CString& GetTrailer() const { return m_trailer; }

    // Tokens held by the rule, for the loader's ceiling.
    size_t GetTokenCount() const;

private:
    void SetLineError(int pos, const std::u16string& text);

    std::vector<std::unique_ptr<cssSelector>> m_selectors;
    std::vector<std::unique_ptr<cssAttribute>> m_attributes;
    CString m_trailer;
    CString m_lastError;
};
