// Cy_Contents: an XML fragment held as a value (the contents of a
// component, such as a grid's format), kept both as the text it came as
// and as a parsed document. A text that does not parse is still kept and
// prints back as it came.
//
// A holder that edits a record of its own in place (the grid contents
// editor's format) may leave the text and the document behind it and name
// itself their source instead of writing them after every edit:
//   1. Defer(source): the record is newer than the text and the document.
//   2. The next read (GetText, GetDocument, Save, ChkDefault and the
//      conversions, which save) first forgets the source, then asks it to
//      load its record (WriteContents), and then reads.
//   3. Any load or reset forgets the source: what it loads is the value.
// The source's own reads of what it knows to be current (the elements'
// names and ids) go through the Stored accessors, which ask nobody.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdint>

class Cy_Contents;

// The holder of a newer form of a contents value (see above).
class Cy_ContentsSource {
public:
    // Loads the newer form into contents (its Load members).
    virtual void WriteContents(Cy_Contents& contents) = 0;

protected:
    ~Cy_ContentsSource() = default;
};

class Cy_Contents : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Contents)
public:
    explicit Cy_Contents(Cy_VisualObject* owner = nullptr);
    ~Cy_Contents() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    // Empties the text and lets the document go.
    void SetDefault() override;
    int ChkDefault() const override;
    // Keeps the text and parses it; 0 also for a text that does not parse,
    // -1 only when no document can be made.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The parsed document as UTF-8 without a declaration; the kept text
    // when nothing parsed.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    // Lets the document go; the text stays.
    void OnDestroy() override;
    virtual void Init(const Cy_XString& text);
    // Copies node and its whole subtree into the document: 0; -1 when no
    // document can be made or the copy fails. A null node gives 0.
    virtual int32_t Load(Cy_XmlNode node, const Cy_XString& separator);

    // source onto target, then each child under a new child of the same
    // name, all the way down: 0, or -1 for a null node or a failed copy.
    static int CopyNodeAll(Cy_XmlNode source, Cy_XmlNode target);

    const Cy_XString& GetText() const
    {
        BringUpToDate();
        return m_text;
    }
    // For reading: a change goes through the members above.
    const Cy_XmlDoc* GetDocument() const
    {
        BringUpToDate();
        return m_document.Get();
    }

    // The source that holds the value's newer form until the next read;
    // null forgets it. A source that goes away forgets itself first.
    void Defer(Cy_ContentsSource* source) { m_source = source; }
    bool IsDeferred() const { return m_source != nullptr; }
    const Cy_XString& GetStoredText() const { return m_text; }
    const Cy_XmlDoc* GetStoredDocument() const { return m_document.Get(); }

private:
    // A read with a source waiting: the source loads its form first. The
    // value only catches up (what it reads back is unchanged), so reads
    // stay const.
    void BringUpToDate() const
    {
        if (m_source)
            CatchUp();
    }
    void CatchUp() const;
    bool MakeDocument();
    // SetDefault's work without the era's move: the loads move it once,
    // after their whole change.
    void Reset();

    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
    Cy_XString m_text;
    mutable Cy_ContentsSource* m_source = nullptr;
};
