// The IDE's message boxes (HarvestUi.h).
#include "core/HarvestUi.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

namespace lumvcsharvest {

namespace {

class IdeUi final : public HarvestUi {
public:
    int Message(const CString& text, const char16_t* caption, unsigned style) override
    {
        return MsgBox(text, caption, style);
    }
    int AskVersion(const std::string&, const std::string&) override { return 2; }
    int Login() override { return IDCANCEL; }
    int ProjectInfo(std::string&) override { return IDCANCEL; }
    int Flow(unsigned, const std::vector<std::string>&) override { return 0; }
};

}  // namespace

HarvestUi& DefaultHarvestUi()
{
    static IdeUi ui;
    return ui;
}

}  // namespace lumvcsharvest
