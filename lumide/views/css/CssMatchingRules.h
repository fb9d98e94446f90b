// CssMatchingRules: from tree items to the preview's engine objects. An
// item's path ("Combo" > "#comboedit") names an object inside the previewed
// component by property names; the display instance gets every rule that
// matches it and its named inner objects, joined into one inline sheet.
//
// The engine side is reached through PreviewObjects so that the walk can
// run over stand-in objects too. The walk only reads properties of the
// preview's own instances; the one write is the "style" of an object the
// walk reached.
#pragma once

#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumide::css {

class CssTreeItem;

class PreviewObjects {
public:
    virtual ~PreviewObjects() = default;
    // The object that `object`'s property `name` holds, or null.
    virtual void* ObjectProperty(void* object, const CString& name) = 0;
    virtual void SetStyle(void* object, const CString& style) = 0;
};

// The object `item` designates, starting at `propertyInstance` for the
// item's top-level ancestor: each deeper level's text (cut before ":",
// "." and "[", a leading "#" dropped, texts of one character skipped)
// names a property of the current object. Null for no item, the root, or
// a property that holds no object.
void* ItemObject(const CssTreeItem* item, void* propertyInstance, PreviewObjects& objects);

// The inline sheet of every child of `parent` whose name (cut before ":")
// equals `name`, each rule in pseudo form, set as `object`'s "style";
// then the same for each "#name" grandchild naming an inner object.
void ApplyMatchingRules(const CssTreeItem* parent, void* object, const CString& name, PreviewObjects& objects);
// The same over several levels of the tree, joined in their order into one
// "style": the top level and the level of a segment reached through a
// descendant or adjacent combinator ("Div Button" styles a Button too).
void ApplyMatchingRules(const std::vector<const CssTreeItem*>& parents, void* object, const CString& name,
                        PreviewObjects& objects);

}  // namespace lumide::css
