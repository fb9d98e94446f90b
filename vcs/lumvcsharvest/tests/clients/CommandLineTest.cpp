// Every command line the adaptor builds, as shown (the exit-code message
// carries it, password masked) and as the stand-in client received it.
#include "HarvestFixture.h"

#include "clients/HarvestCommand.h"
#include "clients/HarvestQueries.h"

#include <functional>
#include <sys/stat.h>

namespace lumvcsharvest::test {
namespace {

// Checks each command line in two forms: the text shown to the user, with the password masked, and
// the argument list the client really received. A table pairs an action on the processor with both
// expected forms; the client concerned is made to exit with 5, since the message about that exit
// code carries the shown line. The two forms differ by design: user and password appear in the
// text, while the client gets "-eh" with a login file instead. The later tests check a release
// followed by its check-out, and the command builder on its own.
class CommandLineTest : public HarvestFixture {};

// One table row. The expected forms are functions rather than texts, because the results folder r
// and the project folder p are known only once SetUp has run for that row.
struct LineCase {
    const char* name;
    // The name is used twice: as the key of the exit code in the peer's configuration and to pick
    // the client's lines from the log.
    const char* client;                         // ends with 5
    std::function<void(CHarvestProc&, const std::string& project)> run;
    std::function<std::string(const std::string& r, const std::string& p)> text;
    std::function<std::vector<std::string>(const std::string& r, const std::string& p)> argv;
};

TEST_F(CommandLineTest, ShownAndRunLines)
{
    const std::string kLogin = "Login.qd";
    const std::vector<LineCase> cases = {
        {"haccess", "haccess", [](CHarvestProc& h, const std::string&) { h.CheckLogin(); },
         [](const std::string& r, const std::string&) {
             // The mask is always written as eight asterisks here, though the log shows the
             // password itself is not among the arguments.
             return "haccess -b B -usr u -pw ******** -o \"" + r + "/Result.qd\"";
         },
         [](const std::string& r, const std::string&) {
             // The pair "-eh" and the login file takes the place of both "-usr" and "-pw".
             return std::vector<std::string>{"-b", "B", "-eh", r + "/Login.qd", "-o", r + "/Result.qd"};
         }},
        {"hco update", "hco",
         [](CHarvestProc& h, const std::string& p) {
             std::string out;
             // One item holds a blank and one a quote: the text shows the quote with a backslash,
             // while the client receives c"d as it is. The flag true selects "-up" and the update
             // process.
             h.CheckOutItems({"a b.txt", "c\"d"}, "Repo\\app", p, true, out);
         },
         [](const std::string&, const std::string& p) {
             return "hco \"a b.txt\" \"c\\\"d\"  -b \"B\" -en \"Orders Project\" -st \"Development\" -p \"PKG 1\" "
                    "-vp \"Repo\\app\" -usr u -pw ******** -nt -up  -pn \"Check Out for Update\" -cp \"" +
                    p + "\" -op pc -r";
         },
         [](const std::string& r, const std::string& p) {
             return std::vector<std::string>{"a b.txt", "c\"d", "-b", "B", "-en", "Orders Project", "-st",
                                             "Development", "-p", "PKG 1", "-vp", "Repo\\app", "-eh",
                                             r + "/Login.qd", "-nt", "-up", "-pn", "Check Out for Update", "-cp", p,
                                             "-op", "pc", "-r"};
         }},
        {"hco browse without process", "hco",
         [](CHarvestProc& h, const std::string& p) {
             // With no process name "-pn" goes away together with its value, which leaves the two
             // blanks after "-br" in the shown line.
             h.Settings().checkoutProc4Browse.clear();
             std::string out;
             h.CheckOutItems({"main.txt"}, "Repo\\app", p, false, out);
         },
         [](const std::string&, const std::string& p) {
             return "hco \"main.txt\"  -b \"B\" -en \"Orders Project\" -st \"Development\" -p \"PKG 1\" "
                    "-vp \"Repo\\app\" -usr u -pw ******** -nt -br  -cp \"" + p + "\" -op pc -r";
         },
         [](const std::string& r, const std::string& p) {
             return std::vector<std::string>{"main.txt", "-b", "B", "-en", "Orders Project", "-st", "Development",
                                             "-p", "PKG 1", "-vp", "Repo\\app", "-eh", r + "/Login.qd", "-nt",
                                             "-br", "-cp", p, "-op", "pc", "-r"};
         }},
        {"hci keep", "hci",
         [](CHarvestProc& h, const std::string& p) {
             std::string out;
             // The view path is passed empty and is worked out from the project folder, so
             // Repo\app still appears after "-vp". The last argument, true, gives "-uk"; with
             // false the add below gives "-ur".
             h.CheckInItems({"main.txt"}, "", p, kCheckIn, "fix it", out, true);
         },
         [](const std::string&, const std::string& p) {
             // The hci line puts quotes round the user and the mask, which the hco line does not;
             // the comparison is exact, so such differences matter.
             return "hci \"main.txt\"  -b \"B\" -en \"Orders Project\" -st \"Development\" -p \"PKG 1\" "
                    "-vp \"Repo\\app\" -usr \"u\" -pw \"********\" -pn \"Check In Items\" -cp \"" + p +
                    "\" -de \"fix it\" -op pc -uk";
         },
         [](const std::string& r, const std::string& p) {
             return std::vector<std::string>{"main.txt", "-b", "B", "-en", "Orders Project", "-st", "Development",
                                             "-p", "PKG 1", "-vp", "Repo\\app", "-eh", r + "/Login.qd", "-pn",
                                             "Check In Items", "-cp", p, "-de", "fix it", "-op", "pc", "-uk"};
         }},
        {"hci add outside the project, defaults as they are", "hci",
         [](CHarvestProc& h, const std::string& p) {
             // A value that itself looks like a format has to pass through as plain text: a second
             // round of formatting would take its "%s" for a placeholder.
             h.Settings().project = "50% %s";
             std::string out;
             // The target lies beside the project folder, which brings in "-dcp", "-dvp" and "-if
             // no" at the end of the line.
             h.CheckInItems({"n.txt"}, "Repo\\other", h.Settings().workingDir + "/other", kAddItems, "", out, false);
             (void)p;
         },
         [](const std::string&, const std::string& p) {
             // The working folder is the parent of the project folder, so cutting p at its last
             // slash gives the value expected after "-dcp".
             const std::string w = p.substr(0, p.rfind('/'));
             return "hci \"n.txt\"  -b \"B\" -en \"50% %s\" -st \"Development\" -p \"PKG 1\" -vp \"Repo\\other\" "
                    "-usr \"u\" -pw \"********\" -pn \"Check In Items\" -cp \"" + w + "/other\" -de \"\" -op pc -ur "
                    "-dcp \"" + w + "\" -dvp \"50% %s\" -if no";
         },
         [](const std::string& r, const std::string& p) {
             const std::string w = p.substr(0, p.rfind('/'));
             // The empty description still arrives as an argument of its own after "-de"; without
             // it the client would read "-op" as the description.
             return std::vector<std::string>{"n.txt", "-b", "B", "-en", "50% %s", "-st", "Development", "-p",
                                             "PKG 1", "-vp", "Repo\\other", "-eh", r + "/Login.qd", "-pn",
                                             "Check In Items", "-cp", w + "/other", "-de", "", "-op", "pc", "-ur",
                                             "-dcp", w, "-dvp", "50% %s", "-if", "no"};
         }},
        {"hcrtpath before an add to an unknown folder", "hcrtpath",
         [](CHarvestProc& h, const std::string& p) {
             std::string out;
             // The folder sub is not yet known as a repository path here, so hcrtpath runs ahead
             // of the check-in, and its own exit code 5 is what gets reported.
             h.CheckInItems({"n.txt"}, "Repo\\app\\sub", p + "/sub", kAddItems, "", out, false);
         },
         [](const std::string&, const std::string&) {
             return std::string("hcrtpath -b \"B\" -en \"Orders Project\" -st \"Development\" -rp \"Repo\\app\\sub\" "
                                "-usr \"u\" -pw \"********\" -p \"PKG 1\" ");
         },
         [](const std::string& r, const std::string&) {
             return std::vector<std::string>{"-b", "B", "-en", "Orders Project", "-st", "Development", "-rp",
                                             "Repo\\app\\sub", "-eh", r + "/Login.qd", "-p", "PKG 1"};
         }},
        {"hdv with its tab run", "hdv",
         [](CHarvestProc& h, const std::string& p) {
             // The signature file and the local file are in place before the tree is built, and
             // the info is loaded before BuildProjectTree works on it.
             HarvestFixture::WriteText(p + "/harvest.sig", "");
             HarvestFixture::WriteText(p + "/main.txt", "two");
             h.Info().Load();
             h.BuildProjectTree();
             std::string out;
             h.DeleteVersion(p + "/main.txt", out);
         },
         [](const std::string&, const std::string&) {
             // The tabs and blanks are part of the shown text and are compared exactly; in the
             // argument list they merely separate and leave no trace.
             return std::string("hdv \"main.txt\" -b \"B\" -en \"Orders Project\" -st \"Development\" \t\t\t   "
                                "-vp \"Repo\\app\" -usr \"u\" -pw \"********\" -pn \"Delete Versions\" ");
         },
         [](const std::string& r, const std::string&) {
             return std::vector<std::string>{"main.txt", "-b", "B", "-en", "Orders Project", "-st", "Development",
                                             "-vp", "Repo\\app", "-eh", r + "/Login.qd", "-pn", "Delete Versions"};
         }},
        {"hri with its tab runs", "hri",
         [](CHarvestProc& h, const std::string& p) {
             HarvestFixture::WriteText(p + "/harvest.sig", "");
             HarvestFixture::WriteText(p + "/main.txt", "two");
             h.Info().Load();
             h.BuildProjectTree();
             std::string out;
             // The reason given here ends up after "-de" as one argument, blank included.
             h.RemoveItem(p + "/main.txt", "gone now", out);
         },
         [](const std::string&, const std::string&) {
             return std::string("hri \"main.txt\" -b \"B\" -en \"Orders Project\" -st \"Development\" \t\t\t   "
                                "-usr \"u\" -pw \"********\" -vp \"Repo\\app\" -pn \"Remove Item\" \t\t\t   "
                                "-p \"PKG 1\" -de \"gone now\"");
         },
         [](const std::string& r, const std::string&) {
             // The login file stands before "-vp" because the text has user and password there;
             // its place follows the template and so differs from hdv.
             return std::vector<std::string>{"main.txt", "-b", "B", "-en", "Orders Project", "-st", "Development",
                                             "-eh", r + "/Login.qd", "-vp", "Repo\\app", "-pn", "Remove Item", "-p",
                                             "PKG 1", "-de", "gone now"};
         }},
        {"the compare hco asks for the version before", "hco",
         [](CHarvestProc& h, const std::string& p) {
             HarvestFixture::WriteText(p + "/harvest.sig", "");
             HarvestFixture::WriteText(p + "/main.txt", "mine");
             h.Info().Load();
             h.BuildProjectTree();
             std::string out;
             // The trunk's file is fetched into the results folder, as "-cp" shows, so the local
             // "mine" is not overwritten by the comparison.
             h.CompareWithTrunk(p + "/main.txt", out);
         },
         [](const std::string& r, const std::string&) {
             // "-vn 0" names the version to fetch, and "-br" fetches it without reserving the
             // item.
             return "hco \"main.txt\" -b \"B\" -en \"Orders Project\" -st \"Development\" -p \"PKG 1\" "
                    "-vp \"Repo\\app\" -usr u -pw ******** -vn 0 -nt -br -pn \"Check Out for Browse\" -cp \"" + r +
                    "\" -op pc -r";
         },
         [](const std::string& r, const std::string&) {
             return std::vector<std::string>{"main.txt", "-b", "B", "-en", "Orders Project", "-st", "Development",
                                             "-p", "PKG 1", "-vp", "Repo\\app", "-eh", r + "/Login.qd", "-vn", "0",
                                             "-nt", "-br", "-pn", "Check Out for Browse", "-cp", r, "-op", "pc",
                                             "-r"};
         }},
        {"hrnitm keeps the folder", "hrnitm",
         [](CHarvestProc& h, const std::string& p) {
             std::string out;
             // Two full paths go in, but the client gets bare names after "-on" and "-nn"; the
             // folder travels once, as the view path.
             h.RenameItem(p + "/main.txt", p + "/new name.txt", out);
         },
         [](const std::string&, const std::string&) {
             return std::string("hrnitm  -b \"B\" -en \"Orders Project\" -st \"Development\" -vp \"Repo\\app\" "
                                "\t\t\t\t  -on \"main.txt\" -nn \"new name.txt\" -p \"PKG 1\" -usr \"u\" "
                                "-pw \"********\" \t\t\t\t  -pn \"Rename Item\"  \t\t\t\t  "
                                "-de \"lumetra studio rename this from repository.\" ");
         },
         [](const std::string& r, const std::string&) {
             // The fixed description holds blanks and a full stop and still arrives as a single
             // argument.
             return std::vector<std::string>{"-b", "B", "-en", "Orders Project", "-st", "Development", "-vp",
                                             "Repo\\app", "-on", "main.txt", "-nn", "new name.txt", "-p", "PKG 1",
                                             "-eh", r + "/Login.qd", "-pn", "Rename Item", "-de",
                                             "lumetra studio rename this from repository."};
         }},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows change settings and files, so each starts from a fresh fixture. GoogleTest has
        // already called SetUp for the test, hence TearDown comes first; m_proc and the folders
        // may be read only after the new SetUp.
        TearDown();
        SetUp();
        m_ui.shown.clear();
        // For hco this makes {"exit": {"hco": 5}}, so just the client under test is told to fail.
        PeerConfig(std::string("{\"exit\": {\"") + c.client + "\": 5}}");
        c.run(*m_proc, m_project);
        bool found = false;
        // An action may show further messages, so one exact match among them is enough.
        for (const ShownMessage& m : m_ui.shown)
            found = found || m.text == "\"" + c.text(m_results, m_project) + "\":\nreturn [5]";
        EXPECT_TRUE(found) << (m_ui.shown.empty() ? std::string("no message") : m_ui.shown.front().text);
        std::string last;
        // The last line of the client wins when an action runs it more than once.
        for (const std::string& line : TakeLog())
            if (line.find(std::string("{\"client\": \"") + c.client + "\"") == 0)
                last = line;
        // The whole log line is compared, so an extra, missing or reordered argument fails the
        // row.
        EXPECT_EQ(last, LogLine(c.client, c.argv(m_results, m_project), m_results));
        // The login file never outlives the run.
        struct stat info {};
        EXPECT_NE(::stat((m_results + "/" + kLogin).c_str(), &info), 0);
    }
}

TEST_F(CommandLineTest, ReleaseWithoutKeepChecksOutForBrowse)
{
    std::string out;
    // Without keeping the reservation, a release makes two runs: hci gives the item back, then hco
    // fetches it again for browsing.
    ASSERT_EQ(m_proc->CheckInItems({"main.txt"}, "Repo\\app", m_project, kReleaseOnly, "", out, false), 1);
    const std::vector<std::string> log = TakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("\"client\": \"hci\""), std::string::npos);
    // The closing bracket in the searched text makes sure "-ro" is the last argument.
    EXPECT_NE(log[0].find("\"-op\", \"pc\", \"-ro\"]"), std::string::npos);
    EXPECT_NE(log[1].find("\"client\": \"hco\""), std::string::npos);
    EXPECT_NE(log[1].find("\"-br\", \"-pn\", \"Check Out for Browse\""), std::string::npos);
    // The released item comes back read-only.
    struct stat info {};
    ASSERT_EQ(::stat((m_project + "/main.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IWUSR, 0u);
}

TEST_F(CommandLineTest, AValueIsOneArgumentWhateverItHolds)
{
    // The fields fill the placeholders in order. They cover the four cases that matter: a list of
    // items, a blank, a quote inside a template's own quotes, and an empty value.
    const HarvestCommand line("hx %s -a %s -b \"%s\" -c %s",
                              {Items({"x y", "z"}), Value("has blank"), Value("q\"uote"), Value("")});
    EXPECT_EQ(line.Program(), "hx");
    // Each item is written in quotes and followed by a blank, so two blanks stand before "-a". A
    // value with a blank gets quotes although the template has none.
    EXPECT_EQ(line.Text(), "hx \"x y\" \"z\"  -a \"has blank\" -b \"q\\\"uote\" -c ");
    // An empty value without quotes in the template gives no argument, so "-c" ends the list.
    EXPECT_EQ(line.Arguments("L"), (std::vector<std::string>{"x y", "z", "-a", "has blank", "-b", "q\"uote", "-c"}));
    // No user or password field was used, so there is nothing to put into a login file.
    EXPECT_FALSE(line.NeedsLogin());
    // An empty password never leaves "-pw" behind.
    const HarvestCommand empty("haccess -b %s -usr %s -pw %s -o \"%s\"",
                               {Value("B"), UserField(""), PasswordField(""), Value("R")});
    // The mask appears even for an empty password, so the shown line does not tell whether one was
    // set.
    EXPECT_EQ(empty.Text(), "haccess -b B -usr  -pw ******** -o \"R\"");
    // "-eh" and the login path passed in replace both options even when user and password are
    // empty.
    EXPECT_EQ(empty.Arguments("L"), (std::vector<std::string>{"-b", "B", "-eh", "L", "-o", "R"}));
}

}  // namespace
}  // namespace lumvcsharvest::test
