// The IDE's message boxes (HarvestUi.h).
#include "core/HarvestUi.h"

#include "lumdesignmodel/util/TiMessages.h"

namespace lumvcsharvest {

namespace {

class IdeUi final : public HarvestUi {
public:
    int Message(const CString& text, const char16_t* caption, unsigned style) override
    {
        return MsgBox(text, caption, style);
    }
};

}  // namespace

HarvestUi& DefaultHarvestUi()
{
    static IdeUi ui;
    return ui;
}

}  // namespace lumvcsharvest
