#pragma once

// The device permissions the game asks for: the exemption from battery optimisation.

class IPermissionsService {
public:
    virtual ~IPermissionsService() = default;

    // Asks the player (through the system) to exempt the game.
    virtual void RequestIgnoringBatteryOptimizations() = 0;
    // Whether the device exempts the game. Where the request cannot be made, there
    // is nothing to ask for and this is true.
    virtual bool IsIgnoringBatteryOptimizations() = 0;
};
