// A component whose scene references the scene's builder must always fill. It names them
// in one place, so a builder's final check can report each one left unset.
#pragma once

class RequiredRefs;

class IRequiredRefs {
public:
    // Hands every required reference to `refs.Need` with the field's name.
    virtual void ListRequiredRefs(RequiredRefs& refs) const = 0;

protected:
    ~IRequiredRefs() = default;
};
