#include "Contexts/Contexts.h"

// The entity indices of every context are registered here, once, when the root is
// made. The context tables mark the key fields; the lookups read them by name.
void Contexts::InitializeEntityIndices() {}
