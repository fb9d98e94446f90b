// The version rules of a form definition: the `version` of its `FDL` root
// read as a number (absent or empty is 0, the oldest format), the warning
// opening shows for an old format, and the confirmation Save As and quick
// view ask before they write a form in the new format.
//
// The messages are described, then shown through an asker (the IDE's
// message box by default), so the rules hold alike for the view and for
// the callers that run without one.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <optional>

class Cy_XmlDoc;

namespace lumide::formview {

// One message box: its text (or, with stringId, the string of that id),
// title and style.
struct FormMessage {
    CString text;
    const char16_t* caption = u"";
    UINT style = 0;
    int stringId = 0;
};
using FormMessageAsker = std::function<int(const FormMessage&)>;
// Shows the box with the IDE's message box and gives its answer.
int AskWithMsgBox(const FormMessage& message);

// The root's version when the `Form` element sits under an `FDL` root
// (any case); none for another root, an empty document or no `Form`.
std::optional<double> FormDefinitionVersion(const Cy_XmlDoc& document);

// The warning opening shows for the form at path: the 9.1 one below 1.3,
// the 9.2 one below 1.5, none from 1.5 on or without a version.
std::optional<FormMessage> OpenVersionWarning(std::optional<double> version, const CString& path);

enum class NewVersionAnswer { kAbandon, kGoOn, kGoOnAndUpgrade };
// Before Save As or quick view of the form at path: below 1.3 the Yes/No
// warning only (Yes goes on and upgrades); otherwise, at exactly 1.3, the
// information that the form was converted (upgrade afterwards), then the
// "Save changes?" question, whose Cancel abandons. Asks nothing for a
// document without a version (another root).
NewVersionAnswer ConfirmSaveAsNewVersion(const Cy_XmlDoc& document, const CString& path,
                                         const FormMessageAsker& ask = AskWithMsgBox);

}  // namespace lumide::formview
