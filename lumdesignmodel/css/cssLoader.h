// cssLoader: a whole style sheet as an ordered list of rules. It parses a
// sheet's text, lets the style views walk, add, insert and remove rules,
// and writes the sheet back, unchanged wherever nothing was edited.
// Reading and writing the sheet's file is the caller's.
#pragma once

#include "lumdesignmodel/css/cssObject.h"

#include <memory>
#include <unordered_set>
#include <vector>

class cssLoader {
public:
    // A sheet from outside may hold at most this many characters and, once
    // read, this many tokens; past either LoadCSS answers -1.
    static constexpr int kMaxChars = 32 * 1024 * 1024;
    static constexpr size_t kMaxTokens = 8 * 1024 * 1024;

    cssLoader() = default;
    cssLoader(const cssLoader&) = delete;
    cssLoader& operator=(const cssLoader&) = delete;

    // 0 for an empty text, the text's length when every rule parsed, -1 on
    // an error (the rules read so far, the failing one included, stay).
    int LoadCSS(const CString& text);
    // Appends the sheet's text to `out`.
    void SaveCSS(CString& out) const;
    int GetCount() const { return static_cast<int>(m_rules.size()); }
    // Null for an index out of range, negative ones included.
    cssObject* GetCssObject(int index) const;
    void Remove(int index);
    void Remove(cssObject* rule);
    // The first rule of the text, appended; null for an empty text or an
    // error. Text after that rule is ignored.
    cssObject* AddcssObject(const CString& text);
    // Takes ownership of a non-null rule.
    cssObject* AddcssObject(cssObject* rule);
    cssObject* AddcssObject(const cssObject& rule) { return AddcssObject(rule.ToString()); }
    void InsertCssObject(int index, cssObject* rule);
    // Takes ownership of a non-null rule not held yet and puts it in the
    // place of the rule at `index`, which is destroyed; false (the rule
    // not taken) for an index out of range or a rule already held.
    bool ReplaceCssObject(int index, cssObject* rule);
    void GetLastError(CString& error) const { error = m_lastError; }

private:
    int Parse_CSS(const CString& text);

    std::vector<std::unique_ptr<cssObject>> m_rules;
    // The rules of m_rules, so that a rule already held is known at once.
    std::unordered_set<const cssObject*> m_held;
    CString m_lastError;
};
