// Running a member page's outcome over the IDE (UCompSite.h).
#include "lumide/dialogs/ucomp/UCompSite.h"

#include "platform/window/MessageBox.h"

namespace lumide::dialogs {

bool EditorPoint(UCompSite& site, const std::string& className, UCompInsertPoint& point)
{
    Cy_XString fileName;
    Cy_XString text;
    if (!site.EditorText(fileName, text))
        return false;
    point = UCompInsertPoint::Find(fileName, text, Cy_XString(className.c_str()));
    return true;
}

bool RunOutcome(UCompSite& site, const UCompOutcome& outcome)
{
    if (outcome.stringId != 0) {
        if (outcome.title.empty())
            site.Output(outcome.stringId, outcome.message);
        else
            (void)site.Message(outcome.message, outcome.title,
                               outcome.title == "Error" ? MB_ICONSTOP : MB_ICONEXCLAMATION);
        return outcome.closes;
    }
    for (const UCompInsertion& insertion : outcome.edits)
        if (!site.Insert(insertion.position, insertion.text))
            return false;
    return outcome.closes;
}

}  // namespace lumide::dialogs
