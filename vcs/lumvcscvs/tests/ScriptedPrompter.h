// Installs a prompter that records the adaptor's message boxes and
// answers them from a list (IDOK once the list is used up).
#pragma once

#include "lumdesignmodel/util/TiPrompter.h"
#include "platform/window/MessageBox.h"

#include <string>
#include <vector>

// Installs itself as the application's prompter for as long as it lives and hands the former one
// back when it goes, so nested prompters must be destroyed in reverse order of creation. A message
// box reaches Ask, which records it and returns at once, so no window waits for a user. The other
// questions are declined with false or 0 and leave no record.
class ScriptedPrompter : public TiPrompter {
public:
    struct Shown {
        std::string text;
        std::string caption;
        UINT style;
    };
    ScriptedPrompter() : m_previous(TiSetPrompter(this)) {}
    ~ScriptedPrompter() { TiSetPrompter(m_previous); }
    ScriptedPrompter(const ScriptedPrompter&) = delete;
    ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

    bool LoadAppString(int, CString&) override { return false; }
    bool GetAppName(CString&) override { return false; }
    int Ask(HWND, const CString& text, const CString& caption, UINT style) override
    {
        shown.push_back({text.ToUtf8(), caption.ToUtf8(), style});
        // Each answer serves one box: with answers {IDNO} the first call returns IDNO and the
        // second IDOK.
        if (answers.empty())
            return IDOK;
        const int answer = answers.front();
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
