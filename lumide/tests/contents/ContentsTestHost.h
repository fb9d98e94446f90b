// The contents models' host for the tests: scripted answers, the output
// lines and message boxes it was given, an undo group of its own whose
// records each closed step keeps as text, and a type definition for the
// id check.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/contents/core/ContentsHost.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace contents_test {

class TestHost : public lumide::contents::ContentsHost {
public:
    TestHost()
        : typeDefinition(xmlReadMemory(kTypeDefinition, int(sizeof(kTypeDefinition) - 1), "td.xml", nullptr, 0), xmlFreeDoc)
    {
    }

    bool AskYesNo(const std::string& text, const std::string& caption) override
    {
        questions.push_back(caption + ": " + text);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    bool AskOkCancel(const std::string& text, const std::string& caption) override { return AskYesNo(text, caption); }
    void ShowMessage(const std::string& text, const std::string& caption, unsigned icon) override
    {
        boxes.push_back(caption + "/" + std::to_string(icon) + ": " + text);
    }
    void AddOutputLine(bool error, const std::string& text) override
    {
        lines.push_back((error ? "[Error:] " : "") + text);
    }
    CTiUndoItem* UndoGroup() override { return external ? external() : &group; }
    void CloseUndoStep() override
    {
        ++steps;
        if (closeStep) {
            closeStep();
            return;
        }
        if (group.Count() > 0) {
            Cy_XString text;
            (void)group.SaveXML(text);
            filed.push_back(text.GetString());
        }
        group.ClearActList();
    }
    void DatasetApplied() override { ++applied; }
    _xmlNode* TypeDefinitionRoot() override { return xmlDocGetRootElement(typeDefinition.get()); }

    static constexpr char kTypeDefinition[] =
        "<TypeDefinition><Components><Component id=\"Button\" classname=\"Button\"/></Components></TypeDefinition>";

    std::deque<bool> answers;
    std::vector<std::string> questions, boxes, lines, filed;
    int steps = 0, applied = 0;
    CTiUndoItem group;
    // A form view's pending group and its commit, when the test has one.
    std::function<CTiUndoItem*()> external;
    std::function<void()> closeStep;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> typeDefinition;
};

}  // namespace contents_test
