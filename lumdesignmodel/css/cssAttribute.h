// cssAttribute: one declaration ("name: value value ...;") of a rule's
// block, kept as the tokens of its source text (leading blanks, comments
// and the closing semicolon included) with an index of its significant
// tokens, the name first and then every value part. Edits change tokens in
// place, so everything the user did not touch renders back as it was.
#pragma once

#include "lumdesignmodel/css/cssNode.h"

class cssAttribute {
public:
    // Appends the tokens of one declaration read from `pos`; answers the
    // kind that ended it: a semicolon (stored), the close brace (not
    // stored, `pos` after it), an error, or the end of the text (0).
    int ParseAttribute(int& pos, const CString& text);

    CString GetName() const;
    // 1, or 0 when the text is not exactly one name token or the
    // declaration's first significant token is no name.
    int SetName(const CString& name);
    int GetCount() const;
    CString Get(int index) const;
    int Set(int index, const CString& value);
    int Insert(int index, const CString& value);
    int Add(const CString& value) { return Insert(GetCount(), value); }
    int Remove(int index);
    int HasSemicolon() const;
    void AddSemicolon();
    void RemoveSemicolon();
    int GetNamePos() const { return m_index.empty() ? -1 : m_index[0]; }
    int GetValuePos() const { return m_index.size() < 2 ? -1 : m_index[1]; }
    CString ToString() const;
    CString ToValueString() const;
    void CopyStyleFrom(const cssAttribute* other);
    int IsValid() const;

    const cssNodeList& GetTokens() const { return m_tokens; }
    // Tokens added while reading, for the loader's ceiling.
    size_t GetTokenCount() const { return m_tokens.size(); }

    // One token at `pos`; `previous` is the kind of the declaration's last
    // significant token (0 at its start).
    static int TokenizeAttribute(int& pos, const std::u16string& text, int previous, cssNode& out);

private:
    // Appends the quoted or bracketed run starting at text[pos] to `out`;
    // false when it is not closed before the end (or nests too deep).
    static bool FindClosed(int& pos, const std::u16string& text, std::u16string& out);
    CString JoinFrom(int from) const;
    void ReArrange();
    // Reads `text` in value position into tokens; false unless they are
    // only values and blanks and cover the whole text.
    static bool ReadValues(const std::u16string& text, cssNodeList& out);

    cssNodeList m_tokens;
    std::vector<int> m_index;
};
