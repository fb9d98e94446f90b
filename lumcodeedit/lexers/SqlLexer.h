// The SQL lexer (7): keywords (list 0, letters compared without case),
// names, numbers, '...' strings, "..." and [...] quoted names, "--" line
// comments and "/* */" comments. Strings, quoted names and block comments
// may run over line ends.
#pragma once

#include "lumcodeedit/lexers/Lexer.h"

namespace codeedit {

class SqlLexer : public Lexer {
public:
    int32_t Number() const override;
    int32_t LexLine(std::string_view line, int32_t startState, uint8_t* styles) const override;
    bool IsCommentStyle(uint8_t style) const override;
    bool IsStringStyle(uint8_t style) const override;
};

} // namespace codeedit
