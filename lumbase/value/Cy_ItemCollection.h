// Cy_ItemCollection: what a collection class tells about the objects it
// holds. A collection object of the script classes (a chart's series, a
// composite animation's items, a splitter's items) also derives from this,
// so that a tool holding only the collection, such as the IDE's collection
// editors, can ask which class a new element must be made of. It is found
// from a Cy_Object by dynamic_cast; a collection without it tells nothing.
#pragma once

class Cy_ItemCollection {
public:
    // The type name of the class its elements are made of (the name the
    // class manager requests it by); never null.
    virtual const char* GetItemTypeName() const = 0;

protected:
    // Defined once in the library, so that the type is one type in every
    // module that casts to it.
    virtual ~Cy_ItemCollection();
};
