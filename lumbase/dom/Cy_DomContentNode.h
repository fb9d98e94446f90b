// Character-data node objects of the script DOM: text, CDATA-section and
// comment nodes share Cy_DomContentNode, which reads and edits the content
// of its libxml2 node in place. Offsets and lengths count bytes of the
// stored UTF-8 text; the data operations answer 0, or -1 when refused.
#pragma once

#include "lumbase/dom/Cy_DomNode.h"

class Cy_DomContentNode : public Cy_DomNode {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_DomNode::Cy_DomNode;
    const char* GetTypeName() const override;

    Cy_XString GetContentData() const { return GetNodeValue(); }
    int SetContentData(const Cy_XString& data);
    int GetContentLength() const;
    int AppendData(const Cy_XString& data);
    int DeleteData(int offset, int count);
    int InsertData(int offset, const Cy_XString& data);
    int ReplaceData(int offset, int count, const Cy_XString& data);
    Cy_XString SubStringData(int offset, int count) const;

    int32_t get_data(Cy_Variant& out) const;
    int32_t set_data(const Cy_Variant& value);
    int32_t get_length(Cy_Variant& out) const;
    int32_t method_appendData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_replaceData(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_substringData(const Cy_Variant* args, int argc, Cy_Variant& result);

    virtual int32_t method_splitText(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Text and CDATA objects: the tail from offset as a new detached text
    // node; this one keeps the head. The base answers null.
    virtual Cy_DomContentNode* SplitText(int offset);

protected:
    // Whether the node is of a kind that holds character data.
    bool HoldsCharacterData() const;
    // Replaces the content (the node keeps no share of the old one).
    void StoreContent(const char* text, int length);
    Cy_DomContentNode* SplitTextNode(int offset);
};

class Cy_DomTextNode : public Cy_DomContentNode {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_DomContentNode::Cy_DomContentNode;
    const char* GetTypeName() const override;
    static Cy_DomTextNode* FromXmlTextNode(_xmlNode* node);
    int32_t method_splitText(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    Cy_DomContentNode* SplitText(int offset) override;
};

class Cy_DomCDATASection : public Cy_DomContentNode {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_DomContentNode::Cy_DomContentNode;
    const char* GetTypeName() const override;
    static Cy_DomCDATASection* FromXmlCDATANode(_xmlNode* node);
    int32_t method_splitText(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    Cy_DomContentNode* SplitText(int offset) override;
};

class Cy_DomCommentNode : public Cy_DomContentNode {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_DomContentNode::Cy_DomContentNode;
    const char* GetTypeName() const override;
    static Cy_DomCommentNode* FromXmlComment(_xmlNode* node);
};
