#pragma once

// A system whose code has not been written yet stands in its place as a named,
// empty feature taking the arguments the real one will take; the real system
// replaces the line that declares it.

#include "Contexts/Contexts.h"
#include "Feature.h"

#define VOREK_PENDING_ENTRY(Name)                                                                                      \
    class Name final : public Feature {                                                                                \
    public:                                                                                                            \
        template <class... Arguments>                                                                                  \
        explicit Name(Contexts&, Arguments&&...) : Feature(#Name)                                                      \
        {                                                                                                              \
        }                                                                                                              \
    }
