// A recorder of the document edits' undo records for the tests: each call
// as one line of text, and copies of the elements handed to it.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/formdesigner/recorder/FormEditRecorder.h"

#include <string>
#include <vector>

// Each override turns one undo record into a line of text appended in call order: action number,
// target, then the before and after states around an arrow. Elements are serialised during the
// call, so later changes to a node leave the stored lines as they were.
class RecordingRecorder : public lumide::formedits::FormEditRecorder {
public:
    void RecordValue(int action, Cy_Object* object, const Cy_XString& name, const Cy_XString& before,
                     const Cy_XString& after) override
    {
        // Action 3 changing left from 10 to 20 on Button0 gives: 3 Button0 left '10' -> '20'. The
        // quotes keep an empty value visible as ''.
        lines.push_back(std::to_string(action) + " " + NameOf(object) + " " + Text(name) + " '" + Text(before) +
                        "' -> '" + Text(after) + "'");
    }
    void RecordElement(int action, Cy_Object* owner, _xmlNode* before, _xmlNode* after) override
    {
        lines.push_back(std::to_string(action) + " " + NameOf(owner) + " " + Xml(before) + " -> " + Xml(after));
    }
    void RecordNamedElement(int action, Cy_Object* object, const Cy_XString& name, _xmlNode* before,
                            _xmlNode* after) override
    {
        lines.push_back(std::to_string(action) + " " + NameOf(object) + " " + Text(name) + " " + Xml(before) + " -> " +
                        Xml(after));
    }
    void RecordBindValue(int action, const Cy_XString& id, const Cy_XString& name, const Cy_XString& before,
                         const Cy_XString& after) override
    {
        // The target is an id string here, so an empty one leaves two spaces in a row, not the "-"
        // of NameOf.
        lines.push_back(std::to_string(action) + " " + Text(id) + " " + Text(name) + " '" + Text(before) + "' -> '" +
                        Text(after) + "'");
    }

    // A std::string must not be built from a null pointer; null and empty text read alike.
    static std::string Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }
    static std::string NameOf(Cy_Object* object)
    {
        const char* name = object ? object->GetName() : nullptr;
        // A null object, a null name and an empty name all become "-".
        return name && *name ? name : "-";
    }
    static std::string Xml(_xmlNode* node)
    {
        if (!node)
            return "none";
        Cy_XString text;
        Cy_XmlNode(node).SaveXML_NODECL(text, 0);
        return Text(text);
    }

    std::vector<std::string> lines;
};
