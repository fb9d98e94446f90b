// The launchers' aliases against the runtime's own expansion: every alias
// stands for the folder the runtime expands it to (the runtime keeps the
// separator after an alias, the launcher drops one character there, so the
// launcher's text carries it).
//
// USERAPP and INSTALLROOT are held apart: the runtime takes both for its
// own folder (<data>/lumetra/14/), where the launchers and the engine
// library take the data folder and <data>/lumetra/ (the setup record's
// folder). Which side moves is open; until then this pins the difference.
#include "LauncherFixture.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"

namespace {

using RuntimeAliases = LauncherTree;

std::string Runtime(const std::string& path)
{
    lumrt::Cy_XString out;
    lumrt::Cy_SystemUtil::ForgetFolders();
    if (lumrt::Cy_SystemUtil::ConvertRealPath(lumrt::Cy_XString(std::u16string(path.begin(), path.end()).c_str()),
                                              lumrt::Cy_XString(), out) != 0)
        return "failed";
    return out.ToUtf8String();
}

TEST_F(RuntimeAliases, EveryAliasNamesTheRuntimesFolder)
{
    Cy_QJLauncherUtil util;
    for (const char* alias : {"COMPONENT", "THEME", "CACHE", "MYDOCUMENT", "DOCUMENT", "EXECUTE", "OTHER"}) {
        const std::string name = std::string("%") + alias + "%";
        EXPECT_EQ(util.ResolveAlias(name + "\\f", std::string(), 0), Runtime(name + "f")) << alias;
    }
    EXPECT_EQ(util.ResolveAlias("%USERAPP%\\f", std::string(), 0), data + "f");
    EXPECT_EQ(Runtime("%USERAPP%f"), data + "lumetra/14/f");
    EXPECT_EQ(util.ResolveAlias("%INSTALLROOT%\\f", std::string(), 0), data + "lumetra/f");
    EXPECT_EQ(Runtime("%INSTALLROOT%f"), data + "lumetra/14/f");
}

}  // namespace
