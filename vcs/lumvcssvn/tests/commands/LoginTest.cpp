// The login road against svnserve: the password travels on the client's
// standard input, blanks and double quotes included, and a wrong one
// fails by the client's "svn: " text.
#include "commands/Command.h"

#include "SvnFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace lumvcssvn;

TEST(SvnLogin, PasswordsReachTheServerWhole)
{
    svntest::ScratchFolder scratch;
    svntest::Server server(scratch);
    ASSERT_TRUE(server.Running());
    server.AddUser("quoted", "a \"b\" c");
    struct Row {
        const char* user;
        const char* password;
        int done;
    };
    const Row rows[] = {
        {"tester", "s3cret word", 1},
        {"other", "pw2", 1},
        {"quoted", "a \"b\" c", 1},
        {"tester", "wrong", 0},
        {"tester", "", 0},
    };
    const SvnSession session = svntest::Session();
    for (const Row& row : rows) {
        ListCommand list(session);
        list.SetTarget(CString::FromUtf8(server.Url()));
        EXPECT_EQ(list.Run(CString::FromUtf8(row.user), CString::FromUtf8(row.password), false), row.done)
            << row.user << " " << row.password << " " << list.GetOutput().ToUtf8();
        if (row.done)
            EXPECT_EQ(list.GetLines(), (std::vector<CString>{u"a.js", u"b.js", u"sub/"}));
        EXPECT_EQ(list.GetCommandLine().Find(CString::FromUtf8(row.password).GetString()) < 0 ||
                      !*row.password,
                  true);
    }
}

}  // namespace
