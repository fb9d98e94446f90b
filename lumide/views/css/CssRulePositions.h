// CssRulePositions: where the braces of the editor's text are, kept up to
// date by the editor's change notices, so that the rule around the caret
// and the text of an edited rule are found without reading the text.
//
// The positions are held in a tree that shifts every brace after an edit
// in one step; the rule texts (from after a "}" through the "{" that
// follows it and the first "}" after that, as the sheet was read) are
// marked on their closing braces with their selector text. An edit
// re-reads only the braces it inserted and the selector texts of the rule
// texts it touched; a deletion needs nothing of the deleted text, whose
// braces and rule texts are already known.
#pragma once

#include "lumstrings/strings/CString.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumide::css {

struct CssBraceNode;

// The text the positions count in, read by range.
class CssTextReader {
public:
    virtual ~CssTextReader() = default;
    virtual int Length() const = 0;
    // The text from `from` up to `to`, both clamped to the text.
    virtual std::u16string Read(int from, int to) const = 0;
    // How many positions a text read takes (one a unit, unless the
    // positions count bytes of another encoding).
    virtual int Span(std::u16string_view text) const { return static_cast<int>(text.size()); }
};

// A UTF-16 text, its positions its units.
class CssStringReader : public CssTextReader {
public:
    explicit CssStringReader(const std::u16string& text) : m_text(text) {}
    int Length() const override { return static_cast<int>(m_text.size()); }
    std::u16string Read(int from, int to) const override;

private:
    const std::u16string& m_text;
};

class CssRulePositions {
public:
    // Whether the unit at a position has the operator style.
    using OperatorStyleAt = std::function<bool(int pos)>;

    CssRulePositions() = default;
    CssRulePositions(const CssRulePositions&) = delete;
    CssRulePositions& operator=(const CssRulePositions&) = delete;
    ~CssRulePositions();

    // Forgets everything: the next question reads the whole text again.
    void Invalidate() { m_current = false; }
    bool IsCurrent() const { return m_current; }
    // Made from the whole text.
    void Reset(const CssTextReader& text);
    // `length` positions were inserted at `pos` (the text already holds
    // them), or removed from `pos` on. Ignored while not current.
    void Inserted(const CssTextReader& text, int pos, int length);
    void Deleted(const CssTextReader& text, int pos, int length);

    // The selector text at `pos` (between the last "}" before the caret
    // and the next "{", trimmed, ", " made "," once), as SelectorTextAt
    // answers it, and how many rule texts of the same selector text
    // (without regard to case) close before it. False where SelectorTextAt
    // answers false.
    bool SelectorAt(const CssTextReader& text, int pos, CString& selectorText, int& earlier);
    // As RuleTextRange over the same text.
    bool RuleTextRange(const CssTextReader& text, int pos, const OperatorStyleAt& isOperator, int& from, int& to);

    // The position of the first `brace` at or after `pos` / of the last
    // one before `pos`; -1 for none.
    int NextBrace(const CssTextReader& text, int pos, char16_t brace);
    int LastBrace(const CssTextReader& text, int pos, char16_t brace);

    // The braces in order, for tests: position and brace, and whether the
    // brace closes a rule text.
    struct Brace {
        int pos;
        char16_t brace;
        bool closesRule;
    };
    std::vector<Brace> Braces() const;

private:
    using Node = CssBraceNode;

    void Clear();
    void MakeCurrent(const CssTextReader& text);
    void AddBraces(const CssTextReader& text, int from, int to);
    void Shift(int from, int delta);
    void Erase(int from, int to);
    void Insert(int pos, char16_t brace);
    // The rule texts marked again from the last one closing before
    // `from`, until one closing at or after `end` was marked before.
    void Remark(const CssTextReader& text, int from, int end);
    void Mark(Node* close, std::u16string key);
    void Unmark(Node* node);
    // The first brace at or after `pos` / the last one before `pos`; its
    // position in `at`.
    Node* First(int pos, int& at) const;
    Node* Last(int pos, int& at) const;
    static int PositionOf(const Node* node);

    Node* m_root = nullptr;
    bool m_current = false;
    unsigned m_seed = 0x9E3779B9u;
    std::unordered_map<std::u16string, std::vector<Node*>> m_byKey;
};

}  // namespace lumide::css
