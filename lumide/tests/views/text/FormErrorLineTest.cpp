// The form-error texts: the parser's message split into text and line, and
// what each stored load-error code looks for and prints.
#include "lumide/views/text/FormErrorLine.h"

#include <gtest/gtest.h>

using lumide::views::FormErrorPlaceOf;
using lumide::views::SplitParserMessage;

// SplitParserMessage is fed whole messages, and both halves of its answer are compared, so a case
// fails if the line is right but the text keeps its suffix.
TEST(FormErrorLine, TheParserMessageSplitsAtItsLine)
{
    struct Row {
        const char* message;
        const char* text;
        int line;
    };
    const Row rows[] = {
        {"Opening and ending tag mismatch: a [on line 3]", "Opening and ending tag mismatch: a", 3},
        {"bad [on line  12 ] ", "bad", 12},
        {"Opening and ending tag mismatch: a line 3 and Form\n [on line 4]",
         "Opening and ending tag mismatch: a line 3 and Form", 4},
        {"no line here", "no line here", 0},
        {"bad [on line x]", "bad", 0},
        {"bad [on line 99999999999]", "bad", 0},
        {"bad [on line", "bad", 0},
        {"", "", 0},
    };
    for (const Row& row : rows) {
        const auto split = SplitParserMessage(row.message);
        EXPECT_EQ(split.text, row.text) << row.message;
        EXPECT_EQ(split.line, row.line) << row.message;
    }
}

TEST(FormErrorLine, EachCodeLooksForItsElementAndSaysWhy)
{
    struct Row {
        int code;
        std::u16string find;
        std::string message;
    };
    // Codes 0 and 1 name an element but print nothing; 2 to 4 look for the root and put the path
    // in the message. -1 and the unlisted 7 give both parts empty.
    const Row rows[] = {
        {0, u"<TypeDefinition", ""},
        {1, u"<Form", ""},
        {2, u"<FDL", "This version does not support XML format. <Layouts> tag is used by version 1.4 or later : /p/a.jfdl"},
        {3, u"<FDL",
         "This version does not support XML format. <Layout> tag must be a child node of the <Layouts> tag : /p/a.jfdl"},
        {4, u"<FDL", "This version of the file can not be used : \"/p/a.jfdl\""},
        {-1, u"", ""},
        {7, u"", ""},
    };
    for (const Row& row : rows) {
        const auto place = FormErrorPlaceOf(row.code, "/p/a.jfdl");
        EXPECT_EQ(std::u16string(place.find), row.find) << row.code;
        EXPECT_EQ(place.message, row.message) << row.code;
    }
}
