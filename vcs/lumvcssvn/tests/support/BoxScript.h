// A prompter for the dialogs' tests: takes the message boxes the dialogs
// show, records them and answers from a list (IDOK once it is used up).
#pragma once

#include "lumdesignmodel/util/TiPrompter.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <vector>

namespace svntest {

class BoxScript : public TiPrompter {
public:
    struct Shown {
        CString text;
        CString caption;
        UINT style;
        bool ownerOpen;
    };
    BoxScript() : m_previous(TiSetPrompter(this)) {}
    ~BoxScript() { TiSetPrompter(m_previous); }
    BoxScript(const BoxScript&) = delete;
    BoxScript& operator=(const BoxScript&) = delete;

    bool LoadAppString(int, CString&) override { return false; }
    bool GetAppName(CString&) override { return false; }
    int Ask(HWND owner, const CString& text, const CString& caption, UINT style) override
    {
        shown.push_back({text, caption, style, ::IsWindowVisible(owner) != FALSE});
        const int answer = answers.empty() ? IDOK : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return answer;
    }
    void AskWithList(const CString&, const Cy_XStrArray&, const CString&, UINT) override {}
    void TellPlain(const CString&) override {}
    bool EditText(CString&, const CString&) override { return false; }
    int ChooseFolder(HWND, const Cy_XString&, Cy_XString&) override { return 0; }
    int ChooseFilePath(const Cy_XString&, const Cy_XString&, const Cy_XString&, Cy_XString&, int, int) override
    {
        return 0;
    }

    std::vector<Shown> shown;
    std::vector<int> answers;

private:
    TiPrompter* m_previous;
};

}  // namespace svntest
