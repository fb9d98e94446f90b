// The installer program of Cy_InstallerApp.h.
#include "Cy_InstallerApp.h"

#include "CQJEngineInstallerDlg.h"
#include "Cy_InstallerChecks.h"
#include "Cy_InstallerCommandLine.h"
#include "Cy_Text.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"
#include "platform/window/MessageBox.h"

#include <filesystem>

namespace Cy_InstallerApp {

namespace {

constexpr const char16_t* kCaption = u"luminstaller";

int Box(const std::string& text, UINT type)
{
    const std::u16string wide = Cy_ToUtf16(text);
    return MessageBoxW(nullptr, wide.c_str(), kCaption, type);
}

}  // namespace

void SplitArguments(const std::vector<std::string>& arguments, std::string& prefix, std::vector<std::string>& rest)
{
    prefix.clear();
    rest.clear();
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--prefix" && i + 1 < arguments.size())
            prefix = arguments[++i];
        else if (arguments[i].rfind("--prefix=", 0) == 0)
            prefix = arguments[i].substr(9);
        else
            rest.push_back(arguments[i]);
    }
    if (prefix.empty())
        prefix = Cy_QJLauncherUtil().GetProgramFilesFolder();
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(prefix, ec);
    if (!ec)
        prefix = absolute.lexically_normal().string();
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
}

int Run(const std::vector<std::string>& arguments, std::string_view archive)
{
    std::string prefix;
    std::vector<std::string> rest;
    SplitArguments(arguments, prefix, rest);
    Cy_InstallerChecks::InstanceLock lock;
    if (!lock.Acquire(200))
        return 0;
    const Cy_InstallerCommandLine::OptionMap options = Cy_InstallerCommandLine::OptionsFromArguments(rest);
    const bool prompts = !Cy_InstallerCommandLine::IsSilent(options);
    const std::string runtimeOptions = rest.empty() ? std::string() : Cy_InstallerCommandLine::RuntimeOptions(rest[0]);
    const Cy_InstallerChecks::Prompts user{
        [](const std::string& text) { return Box(text, MB_YESNO | MB_ICONINFORMATION) == IDYES; },
        [](const std::string& text) { (void)Box(text, MB_OK | MB_ICONINFORMATION); }};
    if (!Cy_InstallerChecks::Run(prefix, prompts, user))
        return 0;
    CQJEngineInstallerDlg dialog(prefix, archive, options, runtimeOptions);
    (void)dialog.DoModal();
    return 0;
}

}  // namespace Cy_InstallerApp
