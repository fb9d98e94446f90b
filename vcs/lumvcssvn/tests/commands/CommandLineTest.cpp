// The command lines of the seventeen commands, token for token, and what
// reaches the client: every value one argument, the password only on its
// standard input.
#include "commands/Command.h"

#include "SvnFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace lumvcssvn;

struct LineRow {
    const char* name;
    std::function<std::unique_ptr<Command>(const SvnSession&)> make;
    const char16_t* expected;  // after the program between double quotes
};

template <typename T>
std::unique_ptr<T> Make(const SvnSession& session, const char16_t* target, const char16_t* argument = u"")
{
    auto command = std::make_unique<T>(session);
    command->SetTarget(target);
    command->SetArgument(argument);
    return command;
}

const char16_t* const kPath = u"/p/a.js";
const char16_t* const kUrl = u"file:///r/x";

const LineRow kLines[] = {
    {"add", [](const SvnSession& s) { return Make<AddCommand>(s, kPath); },
     u"add --no-auth-cache --non-interactive --username u --password-from-stdin --depth=empty \"/p/a.js\""},
    {"checkout", [](const SvnSession& s) { return Make<CheckoutCommand>(s, u"/p", kUrl); },
     u"checkout --no-auth-cache --non-interactive --depth infinity --username u --password-from-stdin "
     u"\"file:///r/x\" \"/p\""},
    {"checkout, no depth, force, externals",
     [](const SvnSession& s) {
         auto c = Make<CheckoutCommand>(s, u"/p", kUrl);
         c->depth = -1;
         c->force = true;
         c->ignoreExternals = true;
         return c;
     },
     u"checkout --no-auth-cache --non-interactive --force --ignore-externals --username u --password-from-stdin "
     u"\"file:///r/x\" \"/p\""},
    {"commit", [](const SvnSession& s) { return Make<CommitCommand>(s, kPath, u"fix \"quoted\""); },
     u"commit --no-auth-cache --non-interactive --username u --password-from-stdin --message "
     u"\"fix \\\"quoted\\\"\" \"/p/a.js\""},
    {"commit keeping locks",
     [](const SvnSession& s) {
         auto c = Make<CommitCommand>(s, kPath, u"m");
         c->keepLocks = true;
         return c;
     },
     u"commit --no-auth-cache --non-interactive --no-unlock --username u --password-from-stdin --message \"m\" "
     u"\"/p/a.js\""},
    {"copy", [](const SvnSession& s) { return Make<CopyCommand>(s, kPath, u"/p/Diff_a.js"); },
     u"copy --no-auth-cache --non-interactive --revision HEAD --username u --password-from-stdin \"/p/a.js\" "
     u"\"/p/Diff_a.js\""},
    {"copy with options",
     [](const SvnSession& s) {
         auto c = Make<CopyCommand>(s, kUrl, u"file:///r/y");
         c->revision = u"7";
         c->ignoreExternals = true;
         c->withMessage = true;
         c->SetSecondArgument(u"m");
         return c;
     },
     u"copy --no-auth-cache --non-interactive --revision 7 --ignore-externals --message \"m\" --username u "
     u"--password-from-stdin \"file:///r/x\" \"file:///r/y\""},
    {"delete", [](const SvnSession& s) { return Make<DeleteCommand>(s, kPath); },
     u"delete --no-auth-cache --non-interactive --keep-local --username u --password-from-stdin \"/p/a.js\""},
    {"delete with every option",
     [](const SvnSession& s) {
         auto c = Make<DeleteCommand>(s, kPath, u"m");
         c->force = true;
         c->withMessage = true;
         return c;
     },
     u"delete --no-auth-cache --non-interactive --keep-local --force --message \"m\" --username u "
     u"--password-from-stdin \"/p/a.js\""},
    {"export", [](const SvnSession& s) { return Make<ExportCommand>(s, kUrl, u"/e"); },
     u"export --no-auth-cache --non-interactive --revision HEAD --force --username u --password-from-stdin "
     u"\"file:///r/x\" \"/e\""},
    {"import",
     [](const SvnSession& s) {
         auto c = Make<ImportCommand>(s, u"/p", u"m");
         c->SetSecondArgument(kUrl);
         return c;
     },
     u"import --no-auth-cache --non-interactive --username u --password-from-stdin --message \"m\" \"/p\" "
     u"\"file:///r/x\""},
    {"import with ignored",
     [](const SvnSession& s) {
         auto c = Make<ImportCommand>(s, u"/p", u"m");
         c->SetSecondArgument(kUrl);
         c->includeIgnored = true;
         return c;
     },
     u"import --no-auth-cache --non-interactive --no-ignore --username u --password-from-stdin --message \"m\" "
     u"\"/p\" \"file:///r/x\""},
    {"info", [](const SvnSession& s) { return Make<InfoCommand>(s, kPath); }, u"info \"/p/a.js\""},
    {"info with login",
     [](const SvnSession& s) {
         auto c = Make<InfoCommand>(s, kPath);
         c->withLogin = true;
         return c;
     },
     u"info --no-auth-cache --non-interactive --username u --password-from-stdin \"/p/a.js\""},
    {"list", [](const SvnSession& s) { return Make<ListCommand>(s, kUrl); },
     u"list --no-auth-cache --non-interactive --username u --password-from-stdin \"file:///r/x\""},
    {"list verbose",
     [](const SvnSession& s) {
         auto c = Make<ListCommand>(s, kPath);
         c->verbose = true;
         return c;
     },
     u"list --no-auth-cache --non-interactive --verbose --username u --password-from-stdin \"/p/a.js\""},
    {"lock", [](const SvnSession& s) { return Make<LockCommand>(s, kPath, u"mine"); },
     u"lock --no-auth-cache --non-interactive --username u --password-from-stdin --message \"mine\" \"/p/a.js\""},
    {"log", [](const SvnSession& s) { return Make<LogCommand>(s, kPath); },
     u"log --no-auth-cache --non-interactive --username u --password-from-stdin --verbose \"/p/a.js\""},
    {"log with options",
     [](const SvnSession& s) {
         auto c = Make<LogCommand>(s, kUrl);
         c->stopOnCopy = true;
         c->useMergeHistory = true;
         return c;
     },
     u"log --no-auth-cache --non-interactive --username u --password-from-stdin --verbose --stop-on-copy "
     u"--use-merge-history \"file:///r/x\""},
    {"mkdir", [](const SvnSession& s) { return Make<MkdirCommand>(s, kUrl, u"m"); },
     u"mkdir --no-auth-cache --non-interactive --username u --password-from-stdin --message \"m\" "
     u"\"file:///r/x\""},
    {"move", [](const SvnSession& s) { return Make<MoveCommand>(s, kPath, u"/p/b.js"); },
     u"move --no-auth-cache --non-interactive --username u --password-from-stdin \"/p/a.js\" \"/p/b.js\""},
    {"move with message",
     [](const SvnSession& s) {
         auto c = Make<MoveCommand>(s, kPath, u"/p/b.js");
         c->withMessage = true;
         c->SetSecondArgument(u"m");
         return c;
     },
     u"move --no-auth-cache --non-interactive --username u --password-from-stdin --message \"m\" \"/p/a.js\" "
     u"\"/p/b.js\""},
    {"revert", [](const SvnSession& s) { return Make<RevertCommand>(s, kPath); },
     u"revert --no-auth-cache --non-interactive --username u --password-from-stdin \"/p/a.js\""},
    {"status, neither option",
     [](const SvnSession& s) {
         auto c = Make<StatusCommand>(s, kPath);
         c->verbose = false;
         return c;
     },
     u"status --no-auth-cache --non-interactive --username u --password-from-stdin \"/p/a.js\""},
    {"status verbose", [](const SvnSession& s) { return Make<StatusCommand>(s, kPath); },
     u"status --verbose  --no-auth-cache --non-interactive --username u --password-from-stdin \"/p/a.js\""},
    {"status both",
     [](const SvnSession& s) {
         auto c = Make<StatusCommand>(s, kPath);
         c->nonRecursive = true;
         return c;
     },
     u"status --verbose --non-recursive  --no-auth-cache --non-interactive --username u --password-from-stdin "
     u"\"/p/a.js\""},
    {"unlock", [](const SvnSession& s) { return Make<UnlockCommand>(s, kPath); },
     u"unlock --no-auth-cache --non-interactive --username u --password-from-stdin \"/p/a.js\""},
    {"update", [](const SvnSession& s) { return Make<UpdateCommand>(s, kPath); },
     u"update --no-auth-cache --non-interactive --username u --password-from-stdin \"/p/a.js\""},
    {"update to a revision, forced",
     [](const SvnSession& s) {
         auto c = Make<UpdateCommand>(s, kPath);
         c->revision = u"3";
         c->force = true;
         return c;
     },
     u"update --no-auth-cache --non-interactive --revision 3 --force --username u --password-from-stdin "
     u"\"/p/a.js\""},
    // A last component holding "@" is not a revision to the client.
    {"add of a name with @", [](const SvnSession& s) { return Make<AddCommand>(s, u"/p/a@2x.png"); },
     u"add --no-auth-cache --non-interactive --username u --password-from-stdin --depth=empty "
     u"\"/p/a@2x.png@\""},
};

TEST(SvnCommandLine, EachClassBuildsItsTokens)
{
    const SvnSession session{u"/usr/bin/svn", u"u", u"pw"};
    for (const LineRow& row : kLines) {
        const std::unique_ptr<Command> command = row.make(session);
        EXPECT_EQ(command->Text(), CString(u"\"/usr/bin/svn\" ") + row.expected) << row.name;
    }
}

TEST(SvnCommandLine, LoginWithBlanksIsOneValueAndNoLoginLeavesItsOptionsOut)
{
    const SvnSession blank{u"/usr/bin/svn", u"a b", u"p w"};
    EXPECT_EQ(Make<RevertCommand>(blank, kPath)->Text(),
              u"\"/usr/bin/svn\" revert --no-auth-cache --non-interactive --username \"a b\" --password-from-stdin "
              u"\"/p/a.js\"");
    const SvnSession none{u"/usr/bin/svn", u"", u""};
    EXPECT_EQ(Make<RevertCommand>(none, kPath)->Text(),
              u"\"/usr/bin/svn\" revert --no-auth-cache --non-interactive \"/p/a.js\"");
}

// Each class without the input it needs: nothing is started.
TEST(SvnCommandLine, MissingInputStartsNothing)
{
    svntest::ScratchFolder scratch;
    const std::string probe = scratch / "svn";
    svntest::WriteFile(probe, "#!/bin/sh\ntouch \"$0.ran\"\n");
    std::filesystem::permissions(probe, std::filesystem::perms::owner_all);
    const SvnSession session{CString::FromUtf8(probe), u"u", u"pw"};
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(Make<AddCommand>(session, u""));
    commands.push_back(Make<CheckoutCommand>(session, u"", u""));
    commands.push_back(Make<CommitCommand>(session, u"", u"m"));
    commands.push_back(Make<CopyCommand>(session, kPath, u""));
    commands.push_back(Make<CopyCommand>(session, u"", kPath));
    commands.push_back(Make<DeleteCommand>(session, u""));
    commands.push_back(Make<ExportCommand>(session, kUrl, u""));
    commands.push_back(Make<ImportCommand>(session, u"/p", u"m"));  // no URL
    commands.push_back(Make<InfoCommand>(session, u""));
    commands.push_back(Make<ListCommand>(session, u""));
    commands.push_back(Make<LockCommand>(session, u""));
    commands.push_back(Make<LogCommand>(session, u""));
    commands.push_back(Make<MkdirCommand>(session, u""));
    commands.push_back(Make<MoveCommand>(session, kPath, u""));
    commands.push_back(Make<RevertCommand>(session, u""));
    commands.push_back(Make<StatusCommand>(session, u""));
    commands.push_back(Make<UnlockCommand>(session, u""));
    commands.push_back(Make<UpdateCommand>(session, u""));
    for (const auto& command : commands) {
        EXPECT_EQ(command->Run(), 0);
        EXPECT_TRUE(command->Text().IsEmpty());
        EXPECT_TRUE(command->GetCommandLine().IsEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(probe + ".ran"));
    // A checkout needs one of URL and folder only.
    EXPECT_FALSE(Make<CheckoutCommand>(session, u"", kUrl)->Text().IsEmpty());
}

#ifdef LUM_ARGV_RECORDER
// The recorder in the client's place: the arguments are the text's tokens,
// the password is its standard input alone, and the child reads English.
TEST(SvnCommandLine, TheClientSeesTheTokensAndThePasswordOnItsInput)
{
    svntest::ScratchFolder scratch;
    const std::string recorder = scratch / "svn";
    std::filesystem::copy_file(LUM_ARGV_RECORDER, recorder);
    const SvnSession session{CString::FromUtf8(recorder), u"u", u"s3cret \"word\""};
    CommitCommand commit(session);
    commit.SetTarget(u"/p/my file.js");
    commit.SetArgument(u"fix \"quoted\"");
    setenv("ARGV_RECORD_STDIN", "1", 1);
    setenv("ARGV_RECORD_ENV", "LC_MESSAGES", 1);
    unsetenv("LC_MESSAGES");
    commit.Run();
    unsetenv("ARGV_RECORD_STDIN");
    unsetenv("ARGV_RECORD_ENV");
    const std::string argv = svntest::ReadFile(recorder + ".argv");
    std::vector<std::string> arguments;
    for (size_t start = 0, end; (end = argv.find('\0', start)) != std::string::npos; start = end + 1)
        arguments.push_back(argv.substr(start, end - start));
    const std::vector<std::string> expected = {"commit",     "--no-auth-cache", "--non-interactive",
                                               "--username", "u",               "--password-from-stdin",
                                               "--message",  "fix \"quoted\"",  "/p/my file.js"};
    EXPECT_EQ(arguments, expected);
    EXPECT_EQ(svntest::ReadFile(recorder + ".stdin"), "s3cret \"word\"");
    EXPECT_EQ(svntest::ReadFile(recorder + ".env"), std::string("LC_MESSAGES=C") + '\0');
    EXPECT_EQ(commit.GetCommandLine().Find(u"s3cret"), -1);
    EXPECT_EQ(commit.GetCommandLine(),
              CString::FromUtf8("\"" + recorder + "\"") +
                  u" commit --no-auth-cache --non-interactive --username u --password-from-stdin --message "
                  u"\"fix \\\"quoted\\\"\" \"/p/my file.js\"");
}
#endif

}  // namespace
