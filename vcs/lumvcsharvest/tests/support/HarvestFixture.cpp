// The stand-in clients' fixture (HarvestFixture.h).
#include "HarvestFixture.h"

#include "platform/window/WinUser.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace lumvcsharvest::test {

namespace {

// Runs the Harvest adaptor against a scripted peer in a scratch folder. SetUp makes the folders,
// has the peer script install itself, fills the peer's store by SQL and gives the adaptor matching
// paths and settings; TearDown drops the adaptor before the tree. Dialogs go to ScriptedUi, which
// answers with values a test sets beforehand and records messages, version questions and flows.
// TakeLog hands back what the peer logged, and LogLine builds text of the same shape to compare it
// with.
std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        // A single-quoted shell word cannot hold a quote, so the word is closed, an escaped quote
        // added and the word reopened: O'Brien becomes 'O'\''Brien'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::string Json(const std::string& text)
{
    std::string out = "\"";
    // Unsigned matters: as a signed char, a byte from 0x80 up would be negative and pass the
    // control character test below.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

}  // namespace

bool WaitCursorShows()
{
    return ::GetCursor() == ::LoadCursorW(nullptr, IDC_WAIT);
}

int ScriptedUi::Message(const CString& text, const char16_t* caption, unsigned style)
{
    shown.push_back({text.ToUtf8(), caption ? CString(caption).ToUtf8() : std::string(), style, WaitCursorShows()});
    return answer;
}

int ScriptedUi::AskVersion(const std::string& item, const std::string& question)
{
    asked.push_back(item + "|" + question);
    askedWaiting.push_back(WaitCursorShows());
    return versionAnswer;
}

int ScriptedUi::ProjectInfo(CHarvestProc&, std::string& viewId)
{
    viewId = projectViewId;
    return projectAnswer;
}

int ScriptedUi::Flow(CHarvestProc&, unsigned id, const std::vector<std::string>& paths)
{
    // Only the first path is kept; with no paths the entry ends in the space, as in "5 ".
    flows.push_back(std::to_string(id) + " " + (paths.empty() ? std::string() : paths.front()));
    return flowAnswer;
}

std::string LogLine(const std::string& client, const std::vector<std::string>& argv, const std::string& cwd,
                    const std::string* sql)
{
    std::string out = "{\"client\": " + Json(client) + ", \"argv\": [";
    for (size_t i = 0; i < argv.size(); ++i)
        out += (i ? ", " : "") + Json(argv[i]);
    out += "], \"cwd\": " + Json(cwd);
    // A null sql leaves the key out, while an empty string still writes it with an empty value.
    if (sql)
        out += ", \"sql\": " + Json(*sql);
    return out + "}";
}

void HarvestFixture::SetUp()
{
    // A writable array, because mkdtemp puts the real name over the X's in place.
    char pattern[] = "/tmp/harvest-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    // Symbolic links are resolved once here, so the paths built from m_scratch hold none even
    // where /tmp is a link.
    m_scratch = std::filesystem::canonical(pattern).string();
    m_home = m_scratch + "/home";
    m_results = m_scratch + "/results";
    m_work = m_scratch + "/work";
    m_project = m_work + "/app";
    ::mkdir(m_results.c_str(), 0700);
    std::filesystem::create_directories(m_project + "/sub");
    const std::string install =
        "/usr/bin/python3 " + Quoted(LUMVCSHARVEST_PEER) + " install " + Quoted(m_home);
    ASSERT_EQ(std::system(install.c_str()), 0);
    // Needs the peer installed above. The doubled quote in O''Brien is SQL's own escape; Store
    // adds the shell's quoting on top.
    Store("INSERT INTO HARREPOSITORY VALUES (10, 'Repo', 1);"
          "INSERT INTO HARREPINVIEW VALUES (10, 7);"
          "INSERT INTO HARITEMS VALUES (1, 0, 'Repo', 0, 10), (2, 1, 'app', 0, 10), (3, 2, 'main.txt', 1, 10),"
          " (4, 2, 'sub', 0, 10), (5, 4, 'O''Brien.txt', 1, 10);"
          "INSERT INTO HARITEMNAME VALUES (31, 3, 'main.txt'), (32, 2, 'app'), (33, 4, 'sub'),"
          " (35, 5, 'O''Brien.txt');"
          "INSERT INTO HARVERSIONS (VERSIONOBJID, ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT) VALUES (100, 3, 31, 0, 'N', 'one'), (101, 3, 31, 1, 'N', 'two'),"
          " (102, 2, 32, 0, 'N', NULL), (103, 4, 33, 0, 'N', NULL), (104, 5, 35, 0, 'R', 'x');");
    m_proc = std::make_unique<CHarvestProc>(m_ui);
    m_proc->SetHarvestHome(m_home);
    m_proc->SetResultsFolder(m_results);
    m_proc->SetProject("app", m_project);
    HarvestSettings& s = m_proc->Settings();
    s.user = "u";
    s.password = "p";
    s.broker = "B";
    s.workingDir = m_work;
    s.project = "Orders Project";
    s.state = "Development";
    s.package = "PKG 1";
    s.viewId = "7";
    s.checkinProc = "Check In Items";
    s.checkoutProc = "Check Out for Update";
    s.checkoutProc4Browse = "Check Out for Browse";
    s.repository = "Repo";
    s.repId = "1";
}

void HarvestFixture::TearDown()
{
    // The adaptor goes first, while its folders and m_ui still exist.
    m_proc.reset();
    std::error_code ignored;
    if (!m_scratch.empty()) {
        // Owner rights are added back first, since a folder without write permission would keep
        // remove_all from deleting its entries.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_scratch, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_scratch, ignored);
    }
}

void HarvestFixture::Store(const std::string& sql)
{
    const std::string line =
        "/usr/bin/python3 " + Quoted(LUMVCSHARVEST_PEER) + " sql " + Quoted(m_home) + " " + Quoted(sql);
    // A fatal assertion leaves only this function: the test is marked failed, but the caller
    // carries on.
    ASSERT_EQ(std::system(line.c_str()), 0);
}

void HarvestFixture::PeerConfig(const std::string& json)
{
    WriteText(m_home + "/peer.json", json);
}

std::vector<std::string> HarvestFixture::TakeLog()
{
    std::vector<std::string> lines;
    // A log that does not exist reads as empty text and so gives no lines.
    std::istringstream in(ReadText(m_home + "/peer.log"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Removing the file makes the next call return only later runs.
    std::remove((m_home + "/peer.log").c_str());
    return lines;
}

void HarvestFixture::WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string HarvestFixture::ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace lumvcsharvest::test
