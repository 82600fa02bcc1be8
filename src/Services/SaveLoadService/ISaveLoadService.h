#pragma once

// Included by the generated field types: names no generated header.

#include <string>

class Contexts;

namespace Vorek::Services::SaveLoadService {

// Writes and reads the savable state of the seven contexts under a state name.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    // Writes every entity flagged SavableEntity, with its savable components.
    virtual void SaveState(Contexts& contexts, const std::string& stateName) = 0;
    // Adds the entities saved under the name to the contexts and returns them.
    virtual Contexts& LoadState(Contexts& contexts, const std::string& stateName) = 0;
    // Whether saving fails at present (the UI may tell the player).
    virtual bool HasWriteFailure() { return false; }
};

} // namespace Vorek::Services::SaveLoadService
