/*
 * Builds the user interface part of the main list by adding its systems in one fixed order and
 * handing each the contexts and configuration it needs. The diary's swipe system is added before
 * its view system, and the gallery comes last. The rooms configuration goes on to the indicators
 * as it came, null included, while the tutorial pointer views decide whether one member is added.
 */
#include "Systems/UISystems/UISystemsFeature.h"

#include "Contexts/Contexts.h"

// Members' headers, in the order they are added.
#include "Systems/UISystems/SomethingIndicators/SomethingIndicatorFeatures.h"
#include "Systems/UISystems/SessionEndMarkerFeature.h"
#include "Systems/UISystems/LoadUITextViewSystem.h"
#include "Systems/UISystems/LoadTutorialPointerViewSystem.h"
#include "Systems/UISystems/LoadUIZoomFrameSystem.h"
#include "Systems/UISystems/Diary/DiaryViewSystem.h"
#include "Systems/UISystems/Questions/QuestionControlSystem.h"
#include "Systems/UISystems/SyllableGame/SyllableGameFeature.h"
#include "Systems/UISystems/Gallery/InitializeGallerySystem.h"

namespace Vorek::Systems::UISystems {

UISystemsFeature::UISystemsFeature(Contexts& contexts, const Configs::TutorialPointerViews* tutorialPointerViews,
                                   const Configs::RoomsConfig* roomsConfig)
    : Feature("UISystemsFeature")
{
    // Members, in order: SomethingHereFeature, SomethingAboveFeature,
    // SessionEndMarkerFeature, LoadUITextViewSystem, LoadTutorialPointerViewSystem,
    // LoadUIZoomFrameSystem, DiarySwipeSystem, DiaryViewSystem, QuestionControlSystem,
    // SyllableGameFeature, InitializeGallerySystem.
    Add<SomethingIndicators::SomethingHereFeature>(contexts, roomsConfig);
    Add<SomethingIndicators::SomethingAboveFeature>(contexts, roomsConfig);
    Add<SessionEndMarkerFeature>(contexts, tutorialPointerViews);
    Add<LoadUITextViewSystem>(contexts);
    // The loader takes its views by reference, so a null pointer has to be stopped before it is
    // dereferenced. Without views this one member is left out and the order of the others stays
    // the same.
    if (tutorialPointerViews != nullptr)
        Add<LoadTutorialPointerViewSystem>(*contexts.game, contexts, *tutorialPointerViews);
    Add<LoadUIZoomFrameSystem>(contexts);
    Add<DiarySwipeSystem>(contexts);
    Add<DiaryViewSystem>(*contexts.game, contexts);
    Add<QuestionControlSystem>(contexts);
    Add<SyllableGame::SyllableGameFeature>(contexts);
    Add<InitializeGallerySystem>(contexts);
}

} // namespace Vorek::Systems::UISystems
