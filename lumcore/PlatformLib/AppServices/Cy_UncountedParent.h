// Cy_UncountedParent: an object whose children refer to it without
// holding a count on it, because it holds them (a count both ways would
// keep both alive). A child attaches itself when it takes the object as
// its parent and detaches itself when it takes another or goes first;
// the object tells each child still attached, by SetParentObject(nullptr),
// when it goes. The application object is one, for its trays.
#pragma once

class Cy_Object;

class Cy_UncountedParent {
public:
    virtual void AttachUncountedChild(Cy_Object* child) = 0;
    virtual void DetachUncountedChild(Cy_Object* child) = 0;

protected:
    ~Cy_UncountedParent() = default;
};
