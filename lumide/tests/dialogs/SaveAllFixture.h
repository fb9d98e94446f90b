// What the save-all list's tests share: a host that answers the boxes and
// the save chooser from queues and records every save and queued
// generation, views that record their saves, and file items over a small
// document (a form under an "FDL" element of a chosen version).
#pragma once

#include "lumide/dialogs/saveall/model/ListSaveAll.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "platform/window/MessageBox.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace saveall_test {

struct Box {
    std::string title, text;
    unsigned flags;
};

class TestHost : public lumide::dialogs::ListSaveAllHost {
public:
    std::deque<int> answers;
    std::deque<std::string> chosen;  // "" cancels the chooser
    std::vector<Box> boxes;
    std::vector<std::string> filters, saves, savesAs, queued;
    std::vector<std::string> failingItems;  // full paths whose lock save fails
    bool deployWizard = false;
    std::string activeAdl = "/p/app/start.jadl";
    int generated = 0;

    int Ask(const std::string& title, const std::string& text, unsigned flags) override
    {
        boxes.push_back({title, text, flags});
        const int answer = answers.empty() ? IDNO : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    bool ChooseSavePath(const std::string& filter, std::string& path) override
    {
        filters.push_back(filter);
        const std::string next = chosen.empty() ? std::string() : chosen.front();
        if (!chosen.empty())
            chosen.pop_front();
        if (next.empty())
            return false;
        path = next;
        return true;
    }
    int SaveFileItem(CTiFileItem& item) override
    {
        const std::string path = item.GetFile()->GetFileFullPath().GetString();
        for (const std::string& failing : failingItems)
            if (failing == path)
                return 0;
        saves.push_back("item " + path);
        return 1;
    }
    int SaveFileItemAs(CTiFileItem& item, int type, const std::string& path) override
    {
        savesAs.push_back(std::to_string(type) + " " + path);
        (void)item;
        return 1;
    }
    bool DeployWizardOpen() override { return deployWizard; }
    std::string ActiveAdlPath() override { return activeAdl; }
    void AddPendingTarget(const std::string& path) override { queued.push_back(path); }
    void GeneratePendingTargets() override { ++generated; }
};

class TestView : public lumide::dialogs::SaveAllView {
public:
    TestView(TestHost& host, std::string path, lumide::dialogs::SaveAllViewKind kind, CTiFileItem* item)
        : m_host(host), m_path(std::move(path)), m_kind(kind), m_item(item)
    {
    }
    std::vector<std::string> failing;  // paths the view cannot write
    bool keepsItemModified = false;
    std::string DocumentPath() const override { return m_path; }
    lumide::dialogs::SaveAllViewKind Kind() const override { return m_kind; }
    CTiFileItem* FileItem() const override { return m_item; }
    bool SaveDocument(const std::string& path) override
    {
        for (const std::string& bad : failing)
            if (bad == path)
                return false;
        m_host.saves.push_back("view " + path);
        // As the IDE's views do: the document written, its item is saved.
        if (m_item != nullptr && !keepsItemModified)
            m_item->GetUndoList().SetSavePoint();
        return true;
    }

private:
    TestHost& m_host;
    std::string m_path;
    lumide::dialogs::SaveAllViewKind m_kind;
    CTiFileItem* m_item;
};

// A modified file item of a type at a path; a form item (38) stands on
// the Form element of "<FDL version=...>" (no version attribute with "").
class Items {
public:
    ~Items()
    {
        m_items.clear();
        for (xmlDoc* doc : m_docs)
            xmlFreeDoc(doc);
    }
    CTiFileItem* Make(int type, const std::string& path, const char* fdlVersion = "1.3")
    {
        std::string text = "<FDL";
        if (fdlVersion[0] != '\0')
            text += std::string(" version=\"") + fdlVersion + "\"";
        text += "><Form/></FDL>";
        xmlDoc* doc = xmlReadMemory(text.data(), int(text.size()), "x.xml", nullptr, 0);
        m_docs.push_back(doc);
        _xmlNode* form = xmlDocGetRootElement(doc)->children;
        auto* file = new CTiFile;
        file->SetPath(path.c_str());
        Cy_ObjectPtrT<CTiFileItem> item(type == 38 ? new CTiFDLItem(form, nullptr, nullptr, "f", type, nullptr, file, 0)
                                                   : new CTiFileItem(form, nullptr, nullptr, "f", type, nullptr, file, 0));
        item->GetUndoList().SetSavePointLost();
        m_items.push_back(item);
        return item.Get();
    }

private:
    std::vector<xmlDoc*> m_docs;
    std::vector<Cy_ObjectPtrT<CTiFileItem>> m_items;
};

}  // namespace saveall_test
