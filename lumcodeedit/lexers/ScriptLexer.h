// The script lexer (3): comments (block, line, "/**" doc and "///" line
// doc), numbers, the two keyword lists, strings (unclosed at the line end
// styled apart), a "#" preprocessor line, operators, identifiers and
// regular-expression literals where an expression may start.
#pragma once

#include "lumcodeedit/lexers/Lexer.h"

namespace codeedit {

class ScriptLexer : public Lexer {
public:
    int32_t Number() const override;
    int32_t LexLine(std::string_view line, int32_t startState, uint8_t* styles) const override;
    bool Resumable() const override { return true; }
    int32_t LexLineFrom(std::string_view line, int32_t from, int32_t state, uint8_t* styles,
                        LexPoints* points) const override;
    bool IsCommentStyle(uint8_t style) const override;
    bool IsStringStyle(uint8_t style) const override;
};

} // namespace codeedit
