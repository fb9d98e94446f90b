// The boxes the layout and screen models showed, recorded in order as
// "text|caption|icon" lines instead of shown.
#pragma once

#include "lumide/wizards/core/layout/WizardMessages.h"

#include <string>
#include <vector>

namespace wizard_test_support {

class RecordedMessages : public lumide::wizards::WizardMessages {
public:
    void Show(const lumide::wizards::LayoutVerdict& message) override
    {
        shown.push_back(message.text.ToUtf8() + "|" + message.caption.ToUtf8() + "|" + std::to_string(message.icon));
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(shown);
        return taken;
    }
    std::vector<std::string> shown;
};

}  // namespace wizard_test_support
