// The adaptor against the stand-in clients: a scratch HARVESTHOME with
// the peer installed under every client's name and a store holding one
// repository, "Repo", whose project "app" is the folder work/app:
//
//   Repo (1) / app (2) / main.txt (3, versions 0 and 1, "N")
//                      / sub (4) / O'Brien.txt (5, version 0, "R")
#pragma once
#include "core/CHarvestProc.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lumvcsharvest::test {

// Whether the cursor is the wait cursor now.
bool WaitCursorShows();

struct ShownMessage {
    std::string text;
    std::string caption;  // empty for the default one
    unsigned style = 0;
    bool waiting = false;  // the wait cursor showed behind the box
};

class ScriptedUi final : public HarvestUi {
public:
    int Message(const CString& text, const char16_t* caption, unsigned style) override;
    int AskVersion(const std::string& item, const std::string& question) override;
    int Login(CHarvestProc&) override { return loginAnswer; }
    int ProjectInfo(CHarvestProc& proc, std::string& viewId) override;
    int Flow(CHarvestProc&, unsigned id, const std::vector<std::string>& paths) override;
    std::vector<ShownMessage> shown;
    int answer = 1;
    int versionAnswer = 2;
    std::vector<std::string> asked;
    std::vector<bool> askedWaiting;  // the wait cursor behind each question
    int loginAnswer = 2;
    int projectAnswer = 2;
    std::string projectViewId;
    // The flows started, as "<id> <first path>", and their answer.
    std::vector<std::string> flows;
    int flowAnswer = 1;
};

class HarvestFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs statements on the peer's store.
    void Store(const std::string& sql);
    // The peer's settings file (peer.json), as JSON text.
    void PeerConfig(const std::string& json);
    // The peer's log, one line a run, cleared.
    std::vector<std::string> TakeLog();
    static void WriteText(const std::string& path, const std::string& text);
    static std::string ReadText(const std::string& path);

    std::string m_scratch;
    std::string m_home;
    std::string m_results;
    std::string m_work;
    std::string m_project;
    ScriptedUi m_ui;
    std::unique_ptr<CHarvestProc> m_proc;
};

// One line of the peer's log as Python's json.dumps writes it.
std::string LogLine(const std::string& client, const std::vector<std::string>& argv, const std::string& cwd,
                    const std::string* sql = nullptr);

}  // namespace lumvcsharvest::test
