#pragma once

namespace brimvalo {

// The base of a class that has one live object, reached through `instance`. It is null while there is none, so
// nothing is left over when a scene or a whole game ends. A second object leaves the first in charge.
template <class T>
class SingleInstance {
public:
    static inline T* instance = nullptr;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    // `self` is the derived object's `this`, which may not be cast to while that is being built.
    explicit SingleInstance(T* self) : inCharge(instance == nullptr) {
        if (inCharge) instance = self;
    }

    ~SingleInstance() {
        if (inCharge) instance = nullptr;
    }

private:
    bool inCharge;
};

} // namespace brimvalo
