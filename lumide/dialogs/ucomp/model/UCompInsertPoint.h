// UCompInsertPoint: where the member pages write into a user component's
// script. The text is parsed with the script tool; the class named by the
// page (any case) gives the end of its body (the place of its closing
// brace), the place just after its opening brace and the place after its
// last variable declaration. Positions count bytes of the text.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>
#include <vector>

namespace lumide::dialogs {

// A text to put into the script at a position.
struct UCompInsertion {
    int position = 0;
    std::string text;
};

// Applies the insertions to a text in the order given (the pages list the
// later position first, so earlier positions stay valid).
std::string ApplyInsertions(std::string text, const std::vector<UCompInsertion>& insertions);

struct UCompInsertPoint {
    bool parsed = false;      // false: the script does not parse (16605)
    bool classFound = false;  // the class is declared
    int bodyStart = -1;       // just after the class's "{"
    int bodyEnd = -1;         // the class's "}" (the end of the text when it is never closed)
    int afterLastVariable = -1;  // one past the end of the last variable's name; -1 without one
    int textLength = 0;

    static UCompInsertPoint Find(const Cy_XString& fileName, const Cy_XString& text, const Cy_XString& className);
};

}  // namespace lumide::dialogs

namespace lumide::dialogs {

// What a page's OK came to: stringId 0 with the edits to make, or the
// message to show (stringId, title, text; an empty title goes to the
// output pane). closes tells whether the page lets the dialog close.
struct UCompOutcome {
    int stringId = 0;
    std::string title;
    std::string message;
    bool closes = false;
    std::vector<UCompInsertion> edits;
};

// 16509 "%s is empty. Enter %s." (title "Warning") and 16508 "%s is already
// exist." with the name quoted on the next line (title "Error").
UCompOutcome UCompEmptyMessage(const std::string& subject, const std::string& lower);
UCompOutcome UCompExistsMessage(const std::string& subject, const std::string& name);
// 16605 "Fail to parse script." for the output pane.
UCompOutcome UCompParseFailure(bool closes);
bool UCompSameName(const std::string& a, const std::string& b);

}  // namespace lumide::dialogs
