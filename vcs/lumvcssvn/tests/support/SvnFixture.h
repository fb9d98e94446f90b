// Scratch repositories for the adaptor's tests: a folder of the test's own,
// a repository made by svnadmin and reached as file://, working copies
// checked out of it, and, for the login road, one svnserve on a free
// local port with two users, ended by its pid.
#pragma once

#include "runner/SvnRunner.h"

#include <string>

namespace svntest {

// The client the tests run (the one in /usr/bin).
inline constexpr const char* kSvn = "/usr/bin/svn";

// Runs a shell line of the test's own making; its output, or "" when it
// did not end with 0 (ok tells which).
std::string Shell(const std::string& line, bool* ok = nullptr);
std::string Quote(const std::string& text);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A repository under the scratch folder with one commit: a.js, b.js and
// sub/c.js; Url() is its file:// URL.
class Repository {
public:
    explicit Repository(const ScratchFolder& scratch, const std::string& name = "repo");
    const std::string& Url() const { return m_url; }
    // Checks the repository out into scratch/name; the folder's path.
    std::string Checkout(const std::string& name) const;

private:
    const ScratchFolder& m_scratch;
    std::string m_url;
};

// svnserve over a root holding the repository "repo", anonymous access
// refused, users "tester" ("s3cret word") and "other" ("pw2").
class Server {
public:
    explicit Server(const ScratchFolder& scratch);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    bool Running() const { return m_pid > 0; }
    std::string Url() const { return "svn://127.0.0.1:" + std::to_string(m_port) + "/repo"; }
    // Makes the file's password file also hold a user with this password.
    void AddUser(const std::string& user, const std::string& password);

private:
    const ScratchFolder& m_scratch;
    int m_port = 0;
    int m_pid = 0;
};

// A session with the test client and the given login.
lumvcssvn::SvnSession Session(const std::string& user = "", const std::string& password = "");

}  // namespace svntest
