// Version rules of a form definition on opening and before Save As or quick
// view. The message texts are the IDE's own, kept as its users know them.
#include "lumide/formdesigner/view/FormViewOpen.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

namespace lumide::formview {

namespace {

constexpr double kVersionLayouts = 1.3;  // the last format before layouts
constexpr double kVersionCurrent = 1.5;
constexpr int kIdsSaveChanges = 16569;
constexpr char16_t kOpenCaption[] = u"lumetra razori 14";

CString WithPath(const char16_t* format, const CString& path)
{
    CString text;
    text.Format(format, path);
    return text;
}

}  // namespace

int AskWithMsgBox(const FormMessage& message)
{
    // A non-zero stringId wins over text, so anything put into text is not shown by this asker
    // when both are set.
    if (message.stringId != 0)
        return ResourceMsgBox(message.caption, message.style, message.stringId);
    return MsgBox(message.text, message.caption, message.style);
}

std::optional<double> FormDefinitionVersion(const Cy_XmlDoc& document)
{
    const Cy_XmlNode root(document.GetRootNode());
    if (root.IsNull() || !root.GetChild("Form", 0))
        return std::nullopt;
    // The root name is compared without regard to case, so "fdl" passes as well; a different root
    // means no version at all, which callers keep apart from version 0.
    if (Cy_XString(root.GetName()).CompareNoCase("FDL") != 0)
        return std::nullopt;
    const char* version = root.GetAttrStr("version");
    return version ? Cy_XString(version).ToDouble() : 0.0;
}

std::optional<FormMessage> OpenVersionWarning(std::optional<double> version, const CString& path)
{
    if (!version || *version >= kVersionCurrent)
        return std::nullopt;
    // Both tests are strict at their upper bound: 0 (no version attribute) and 1.2 get the 9.1
    // text, 1.3 and 1.4 the 9.2 text, while 1.5 has already returned above.
    const char16_t* format = *version < kVersionLayouts
                                 ? u"[%s] is FDL of the QDStudio 9.1 version.\nNot available on QDStudio 9.1 when you editing."
                                 : u"[%s] is FDL of the QDStudio 9.2 version.\nNot available on QDStudio 9.2 when you editing.";
    return FormMessage{WithPath(format, path), kOpenCaption, MB_OK | MB_ICONEXCLAMATION};
}

NewVersionAnswer ConfirmSaveAsNewVersion(const Cy_XmlDoc& document, const CString& path, const FormMessageAsker& ask)
{
    const std::optional<double> version = FormDefinitionVersion(document);
    if (!version)
        return NewVersionAnswer::kGoOn;
    // The old-format branch returns by itself, so a 1.0 form gets one box and never reaches the
    // "Save changes?" question.
    if (*version < kVersionLayouts) {
        const FormMessage warning{
            WithPath(u"lumetra razori14 use the new version of FDL. Do you want to save as new version?\n\"%s\"\n"
                     u"( Warning! : New version is not compatible with previous versions. )",
                     path),
            u"Warning", MB_YESNO | MB_ICONEXCLAMATION};
        return ask(warning) == IDYES ? NewVersionAnswer::kGoOnAndUpgrade : NewVersionAnswer::kAbandon;
    }
    NewVersionAnswer answer = NewVersionAnswer::kGoOn;
    // At 1.3 the box only informs and its answer is dropped; the upgrade is recorded in answer
    // first. A 1.4 or 1.5 form skips this and keeps kGoOn.
    if (*version == kVersionLayouts) {
        answer = NewVersionAnswer::kGoOnAndUpgrade;
        ask(FormMessage{WithPath(u"lumetra razori14 found the FDL of the previous version and replaced them with the "
                                 u"new format automatically.\n\"%s\"",
                                 path),
                        u"Information", MB_OK | MB_ICONINFORMATION});
    }
    // The text here serves an asker that ignores stringId; AskWithMsgBox loads the string resource
    // instead.
    const FormMessage save{CString(u"Save changes?"), u"Confirm", MB_YESNOCANCEL | MB_ICONQUESTION, kIdsSaveChanges};
    // Cancel overrides an upgrade already chosen above. Yes and No are not told apart: both return
    // answer.
    return ask(save) == IDCANCEL ? NewVersionAnswer::kAbandon : answer;
}

}  // namespace lumide::formview
