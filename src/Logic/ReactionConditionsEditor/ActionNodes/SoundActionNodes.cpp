/*
 * Registers the node types for sounds, notifications and diary notes with the graph's registry,
 * each under its unqualified class name.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/SoundActionNodes.h"

#include "Logic/Actions/Diary/DiaryActions.h"
#include "Logic/Actions/Notifications/InterstitialNotificationActions.h"
#include "Logic/Actions/Notifications/NotificationBatchActions.h"
#include "Logic/Actions/Sounds/SoundActions.h"
#include "Platform/Graph/Graph.h"

namespace Vorek::ReactionConditionsEditor {

// The using directives let node classes from those two namespaces be written without
// qualification, and their effect ends with this function. A new node type needs its own line here
// to be registered along with the rest.
void RegisterSoundActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    using namespace Logic::Actions::Notifications;
    using namespace Sounds;
    registry.Register<SetInterstitialNotificationPatternActionNode>("SetInterstitialNotificationPatternActionNode");
    registry.Register<SetInterstitialNotificationPoolActionNode>("SetInterstitialNotificationPoolActionNode");
    // The leading :: selects the class in the global namespace, so a class of the same name in an
    // opened namespace could not be picked or make the call ambiguous.
    registry.Register<::AddDiaryNoteActionNode>("AddDiaryNoteActionNode");
    registry.Register<::SetActiveDiaryNotificationsActionNode>("SetActiveDiaryNotificationsActionNode");
    registry.Register<::SetNotificationBatchActionNode>("SetNotificationBatchActionNode");
    registry.Register<::ClearNotificationBatchActionNode>("ClearNotificationBatchActionNode");
    registry.Register<SetScreenPullObserverActionNode>("SetScreenPullObserverActionNode");
    registry.Register<PlayBackgroundMainActionNode>("PlayBackgroundMainActionNode");
    registry.Register<PlayBackgroundMusicActionNode>("PlayBackgroundMusicActionNode");
    registry.Register<PlayBackgroundPostFinalActionNode>("PlayBackgroundPostFinalActionNode");
    registry.Register<PlayLayerStateActionNode>("PlayLayerStateActionNode");
    registry.Register<PlaySoundEventActionNode>("PlaySoundEventActionNode");
    registry.Register<IncreaseFanActionNode>("IncreaseFanActionNode");
}

} // namespace Vorek::ReactionConditionsEditor
