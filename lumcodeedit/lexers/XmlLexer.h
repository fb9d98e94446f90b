// The XML lexer (5): tags and their ends, attributes (unknown ones apart
// when list 1 is set; unknown tags when list 0 is), quoted and unquoted
// values, comments, entities, processing instructions and CDATA.
#pragma once

#include "lumcodeedit/lexers/Lexer.h"

namespace codeedit {

class XmlLexer : public Lexer {
public:
    int32_t Number() const override;
    int32_t LexLine(std::string_view line, int32_t startState, uint8_t* styles) const override;
    bool IsCommentStyle(uint8_t style) const override;
    bool IsStringStyle(uint8_t style) const override;
};

} // namespace codeedit
