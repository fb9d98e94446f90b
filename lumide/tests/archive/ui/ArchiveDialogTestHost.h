// A scripted host for the archive dialogs' headless tests: the project's
// applications and settings as fields, message boxes answered from a queue
// and recorded, output lines recorded, the histories in a document of
// their own.
#pragma once

#include "lumide/archive/ArchiveDialogHost.h"

#include "../../build/ui/HeadlessDialogs.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace archive_ui_test {

struct Box {
    lumide::build::BoxKind kind;
    std::string title, text;
};

class TestHost : public lumide::build::BuildHost, public lumide::archive::ArchiveDialogHost {
public:
    TestHost()
    {
        m_doc = xmlNewDoc(BAD_CAST "1.0");
        xmlDocSetRootElement(m_doc, xmlNewDocNode(m_doc, nullptr, BAD_CAST "Environment", nullptr));
    }
    ~TestHost() override { xmlFreeDoc(m_doc); }

    std::string installFolder, projectFile, projectFolder, activeApplication, defaultOutput, libraryPath;
    std::map<std::string, std::string> settings, options;
    std::vector<lumide::build::ProjectApplication> applications;
    std::vector<std::string> modules;
    std::deque<int> answers;
    std::vector<Box> boxes;
    std::vector<std::pair<int, std::string>> lines;
    int historySaves = 0;

    std::string InstallFolder() override { return installFolder; }
    std::string ProjectFilePath() override { return projectFile; }
    std::string ProjectFolder() override { return projectFolder; }
    std::string ActiveApplicationPath() override { return activeApplication; }
    std::string ProjectOption(const std::string& key) override { return options[key]; }
    bool SetProjectOption(const std::string& key, const std::string& value) override
    {
        options[key] = value;
        return true;
    }
    std::string Setting(const std::string& key) override { return settings[key]; }
    std::string DefaultOutputFolder() override { return defaultOutput; }
    bool ChooseOutputFolder(std::string&) override { return false; }
    std::string ProjectLibraryPath() override { return libraryPath; }
    std::vector<std::string> ModuleList() override { return modules; }
    std::vector<lumide::build::ProjectApplication> ProjectApplications() override { return applications; }
    std::vector<lumide::build::ProjectTreeNode> ProjectTree() override { return tree; }
    std::vector<lumide::build::ProjectTreeNode> tree;
    void AddOutputLine(int kind, const std::string& text) override { lines.emplace_back(kind, text); }
    int MessageBox(lumide::build::BoxKind kind, const std::string& title, const std::string& text) override
    {
        boxes.push_back({kind, title, text});
        if (answers.empty())
            return lumide::build::kBoxOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int SaveModified(int, int, int, int) override { return 1; }
    uint64_t ReportNumber() override { return 1; }

    lumide::build::BuildHost& Build() override { return *this; }
    _xmlNode* History(bool output, bool create) override
    {
        const char* name = output ? "archiveoutputpaths" : "archivetargetpaths";
        xmlNode* root = xmlDocGetRootElement(m_doc);
        for (xmlNode* child = root->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST name) == 0)
                return child;
        return create ? xmlNewChild(root, nullptr, BAD_CAST name, nullptr) : nullptr;
    }
    void SaveHistories() override { ++historySaves; }
    bool GenerateStartFiles(const std::string& application, const std::string& output, bool merge) override
    {
        generated.push_back(application + "|" + output + "|" + (merge ? "merge" : "single"));
        return generateSucceeds;
    }
    std::vector<std::string> generated;
    bool generateSucceeds = true;
    lumide::archive::TemplateRequest TemplateProject() override { return templateProject; }
    lumide::archive::TemplateRequest templateProject;
    // Each add dialog answers with the next queued row (none: cancelled).
    bool AddUpdateEntry(CWnd*, int level, const std::string& choices, const std::vector<std::string>&,
                        const std::string& archives, const std::string&, std::vector<std::string>& values) override
    {
        addChoices.push_back(std::to_string(level) + ":" + choices + (level == 3 ? "|" + archives : ""));
        if (addRows.empty())
            return false;
        values = addRows.front();
        addRows.pop_front();
        return true;
    }
    std::deque<std::vector<std::string>> addRows;
    std::vector<std::string> addChoices;
    std::string OsDeviceFile() override { return osDeviceFile; }
    std::string osDeviceFile;
    void RefreshProjectStatus() override { ++statusRefreshes; }
    int statusRefreshes = 0;
    // The urls of a history, in order.
    std::vector<std::string> HistoryUrls(bool output)
    {
        std::vector<std::string> urls;
        xmlNode* history = History(output, false);
        for (xmlNode* child = history ? history->children : nullptr; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE) {
                xmlChar* url = xmlGetProp(child, BAD_CAST "url");
                urls.push_back(url ? reinterpret_cast<const char*>(url) : "");
                xmlFree(url);
            }
        return urls;
    }

private:
    xmlDoc* m_doc;
};

// The headless window layer reset around each test, as the build
// windows' tests do.
using HeadlessArchiveTest = lumide::build::test::HeadlessDialogTest;

}  // namespace archive_ui_test
