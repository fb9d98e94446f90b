// The IDE's message box behind WizardMessages.
#include "lumide/wizards/core/layout/WizardMessages.h"

#include "lumdesignmodel/util/TiMessages.h"

namespace lumide::wizards {

void WizardMessages::Show(const LayoutVerdict& message)
{
    MsgBox(message.text, message.caption.str().c_str(), message.icon);
}

LayoutVerdict MakeMessage(const CString& text, const char16_t* caption, UINT icon)
{
    LayoutVerdict message;
    message.accepted = false;
    message.text = text;
    message.caption = caption;
    message.icon = icon;
    return message;
}

}  // namespace lumide::wizards
