#pragma once

// What a start message's view does when the player accepts it: it closes (its
// entity is Destructed) and asks for the next message (ExecuteStartMessageCommand),
// records the answer and reports it.

class Contexts;
class GameEntity;
class IPermissionsService;

namespace Vorek::Systems::ApplicationPauseSystems::StartMessages {

class StartMessageAnswers {
public:
    // The consent message: sends StartMessageEvent ("gdpr_accept", the answer),
    // stores the answer as PersonalizedAds on the StartMessagesInfo entity and logs
    // "GDPR accepted".
    static void AcceptGDPR(Contexts& contexts, GameEntity& messageEntity, bool adsPersonalized);
    // The battery message: asks the permission service for the exemption and sends
    // StartMessageBatteryEvent ("battery_optimizations_accept").
    static void AcceptBatteryRequest(Contexts& contexts, GameEntity& messageEntity,
                                     IPermissionsService& permissionsService);
};

} // namespace Vorek::Systems::ApplicationPauseSystems::StartMessages
