#pragma once

namespace Vorek::Services::Idenifier {

// The kinds of identifier; each kind counts on its own.
enum class Identity : int {
    // UnsavableId values of entities of every context.
    Unsavable = 0,
    // Stored touches of the input context.
    EachFrame = 1,
    // CommonId values of story-graph node entities.
    Common = 2,
    ReactionPoolId = 3,
    SavableId = 4,
};

} // namespace Vorek::Services::Idenifier
