#pragma once

// Data objects that a compiled script node carries in its LogicNodeData component.

#include <typeinfo>

class NodeLogicData {
public:
    virtual ~NodeLogicData() = default;

    // True with the object when its exact run-time type is T (a derived type does
    // not count); false with null otherwise.
    template <class T>
    bool GetCastedData(const T*& data) const
    {
        data = typeid(*this) == typeid(T) ? static_cast<const T*>(this) : nullptr;
        return data != nullptr;
    }
};

// What a completed-games selector compares the completed branches' count with.
class CompleteGameCountSelectorData final : public NodeLogicData {
public:
    explicit CompleteGameCountSelectorData(int completeGameCount = 0) : CompleteGameCount(completeGameCount) {}
    int CompleteGameCount = 0;
};
