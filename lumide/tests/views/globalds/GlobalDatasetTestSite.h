// The global dataset tests' site: the global variables file as a document
// of its own, the project tree as a folder flag and a list of objects, and
// every call to the tree, the engine, the undo list, the boxes, the output
// pane, the file dialogs and the clipboard written to one log.
#pragma once

#include "lumide/contents/core/ContentsHost.h"
#include "lumide/contents/core/DatasetSource.h"
#include "lumide/views/globalds/GlobalDatasetEditor.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiObject.h"

#include <libxml/tree.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

// The component id check of a project whose type definition names no
// class: letters, digits and "_", not starting with a digit; the contents
// editor's dataset check under it.
class IdCheckingHost : public lumide::contents::ContentsHost {
public:
    bool ValidateComponentId(const std::string& id, bool) override
    {
        if (id.empty() || std::isdigit(static_cast<unsigned char>(id[0])))
            return false;
        for (char c : id)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                return false;
        return true;
    }
    std::string Check(_xmlNode* element)
    {
        int code = 0;
        return lumide::contents::ValidateDatasetXml(element, &code, *this) ? std::string()
                                                                           : lumide::contents::GetValidationMessage(code);
    }
    lumide::globalds::DatasetCheck Checker()
    {
        return [this](_xmlNode* element) { return Check(element); };
    }
};

class RecordingDatasetSite : public lumide::globalds::GlobalDatasetSite {
public:
    explicit RecordingDatasetSite(const char* globals = "<GlobalVariables/>")
    {
        m_doc.LoadXML(globals, -1);
    }

    _xmlNode* DatasetsRoot() override { return m_doc.GetRootNode(); }
    CTiObject* AddDatasetItem(_xmlNode* element, const std::string& id) override
    {
        if (!folder) {
            folder = true;
            log.push_back("folder+");
        }
        objects.push_back(std::make_unique<CTiObject>(element, nullptr, nullptr, id.c_str(), 13, nullptr, 0));
        log.push_back("item+ " + id);
        return objects.back().get();
    }
    void DeleteDatasetItem(CTiObject* object) override { log.push_back(std::string("item- ") + object->GetName()); }
    void RemoveEmptyDatasetsFolder() override
    {
        folder = false;
        log.push_back("folder-");
    }
    void AddGlobalItem(_xmlNode*, const std::string& kind, const std::string& id) override
    {
        log.push_back("engine+ " + kind + " " + id);
    }
    void DeleteGlobalItem(const std::string& kind, const std::string& id) override
    {
        log.push_back("engine- " + kind + " " + id);
    }
    void UpdateGlobalItem(_xmlNode*, const std::string& kind, const std::string& property, const std::string& oldValue,
                          const std::string& newValue) override
    {
        log.push_back("engine~ " + kind + " " + property + " " + oldValue + " " + newValue);
    }
    void AddUndoRecord(int action, CTiObject*, int index, _xmlNode*, _xmlNode*, int) override
    {
        log.push_back("undo " + std::to_string(action) + " " + std::to_string(index));
    }
    void UndoPoint() override { log.push_back("point"); }
    void ShowError(const std::string& text) override { log.push_back("box " + text); }
    void AddOutput(int kind, const std::string& text) override
    {
        log.push_back("output " + std::to_string(kind) + " " + text);
    }
    std::string ChooseDatasetFile(bool save, const std::string& title) override
    {
        log.push_back(std::string(save ? "save " : "open ") + title);
        return chosenFile;
    }
    bool PutClipboardText(const std::string& text) override
    {
        clipboard = text;
        return true;
    }
    std::string ClipboardText() override { return clipboard; }
    std::string CheckDataset(_xmlNode* element) override { return m_ids.Check(element); }

    // The file's text without its declaration.
    std::string GlobalsText() const
    {
        Cy_XString text;
        m_doc.SaveXML_NODECL(text, Cy_XString(), 0);
        std::string out(text.GetString(), size_t(text.GetLength()));
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    std::vector<std::string> log;
    bool folder = false;
    std::vector<std::unique_ptr<CTiObject>> objects;
    std::string chosenFile;
    std::string clipboard;

private:
    Cy_XmlDoc m_doc;
    IdCheckingHost m_ids;
};
