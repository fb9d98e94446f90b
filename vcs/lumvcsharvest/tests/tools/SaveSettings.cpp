// Saves Harvest settings as the adaptor saves them, for the IDE road's
// set-up: SaveSettings NAME=VALUE... (User, Broker Name, Working Dir,
// Password, Project, State, Package, CheckinProc, CheckoutProc, Pw Saved).
#include "core/CHarvestProc.h"
#include "vcs/common/registry/CAdaptorRegKey.h"

#include <cstdio>
#include <string>

namespace {

// Writes settings given as NAME=VALUE arguments through the adaptor's own SaveSettings, with
// nobody there to answer a dialog. NoUi stands in for the dialogs and gives fixed answers, so main
// can construct a CHarvestProc, fill its Settings and save them in one go. The exit code is 0 when
// saved, 1 when the registry key cannot be opened or saving fails, and 2 for a bad argument.
class NoUi final : public lumvcsharvest::HarvestUi {
public:
    int Message(const CString&, const char16_t*, unsigned) override { return 1; }
    int AskVersion(const std::string&, const std::string&) override { return 2; }
    int Login(lumvcsharvest::CHarvestProc&) override { return 2; }
    int ProjectInfo(lumvcsharvest::CHarvestProc&, std::string&) override { return 2; }
    int Flow(lumvcsharvest::CHarvestProc&, unsigned, const std::vector<std::string>&) override { return 0; }
};

}  // namespace

int main(int argc, char** argv)
{
    CAdaptorRegKey ide;
    if (!ide.Open(plat::HKEY_CURRENT_USER, u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio", 1))
        return 1;
    NoUi ui;
    lumvcsharvest::CHarvestProc proc(ui);
    lumvcsharvest::HarvestSettings& s = proc.Settings();
    for (int i = 1; i < argc; ++i) {
        const std::string pair = argv[i];
        // The first equals sign splits the pair, so a value may hold more of them: Password=a=b
        // gives "a=b".
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            return 2;
        const std::string name = pair.substr(0, equals);
        const std::string value = pair.substr(equals + 1);
        // Names match exactly, case included. An unknown one ends the program before SaveSettings,
        // so earlier pairs are not saved either.
        if (name == "User")
            s.user = value;
        else if (name == "Password")
            s.password = value;
        else if (name == "Broker Name")
            s.broker = value;
        else if (name == "Working Dir")
            s.workingDir = value;
        else if (name == "Project")
            s.project = value;
        else if (name == "State")
            s.state = value;
        else if (name == "Package")
            s.package = value;
        else if (name == "CheckinProc")
            s.checkinProc = value;
        else if (name == "CheckoutProc")
            s.checkoutProc = value;
        else if (name == "Pw Saved")
            s.pwSaved = value == "TRUE";
        else
            return 2;
    }
    return proc.SaveSettings() ? 0 : 1;
}
