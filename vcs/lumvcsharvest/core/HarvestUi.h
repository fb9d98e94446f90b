// What the adaptor asks of the user, behind one small interface: its
// message boxes, its dialogs and the command flows that open dialogs of
// their own. The adaptor holds one; the tests give it scripted answers.
#pragma once
#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

namespace lumvcsharvest {

class CHarvestProc;

class HarvestUi {
public:
    virtual ~HarvestUi() = default;
    // The IDE's message box: caption null for its default one; answers the
    // button's id.
    virtual int Message(const CString& text, const char16_t* caption, unsigned style) = 0;
    // The three-choice question of a refresh: 0 Yes, 1 Yes to all, 2 No,
    // 3 No to all.
    virtual int AskVersion(const std::string& item, const std::string& question) = 0;
    // The login dialog; IDOK once it has checked the login and set the
    // adaptor's user, password, broker and "Pw Saved".
    virtual int Login(CHarvestProc& proc) = 0;
    // The project dialog; IDOK once it has set the project's settings, and
    // the view's ids in viewId.
    virtual int ProjectInfo(CHarvestProc& proc, std::string& viewId) = 0;
    // The flows with dialogs of their own (check-out, check-in and add,
    // deleting versions, removing, history, the repository browser): the
    // command id and the paths; answers the flow's result. The IDE's runs
    // the adaptor's own flows (CHarvestProc::RunFlow).
    virtual int Flow(CHarvestProc& proc, unsigned id, const std::vector<std::string>& paths) = 0;
};

// The IDE's own boxes.
HarvestUi& DefaultHarvestUi();

}  // namespace lumvcsharvest
