// Records the adaptor's message boxes (text and style) and answers IDOK.
#pragma once

#include "lumdesignmodel/util/TiPrompter.h"
#include "platform/window/MessageBox.h"

#include <string>
#include <vector>

class VssMessages : public TiPrompter {
public:
    struct Shown {
        std::string text;
        UINT style;
    };
    VssMessages() : m_previous(TiSetPrompter(this)) {}
    ~VssMessages() { TiSetPrompter(m_previous); }
    VssMessages(const VssMessages&) = delete;
    VssMessages& operator=(const VssMessages&) = delete;

    bool LoadAppString(int, CString&) override { return false; }
    bool GetAppName(CString&) override { return false; }
    int Ask(HWND, const CString& text, const CString& caption, UINT style) override
    {
        shown.push_back({text.ToUtf8(), style});
        captions.push_back(caption.ToUtf8());
        return IDOK;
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
    std::vector<std::string> captions;

private:
    TiPrompter* m_previous;
};
