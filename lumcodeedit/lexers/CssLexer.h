// The CSS lexer (38): selectors (elements, classes, ids, attribute
// selectors, pseudo-classes with unknown ones apart when list 1 is set),
// properties (list 0 known, list 2 the second list, others unknown when
// list 0 is set), values, "!important", strings, comments and "@" rules,
// with blocks nested inside "@" rules.
#pragma once

#include "lumcodeedit/lexers/Lexer.h"

namespace codeedit {

class CssLexer : public Lexer {
public:
    int32_t Number() const override;
    int32_t LexLine(std::string_view line, int32_t startState, uint8_t* styles) const override;
    bool IsCommentStyle(uint8_t style) const override;
    bool IsStringStyle(uint8_t style) const override;
};

} // namespace codeedit
