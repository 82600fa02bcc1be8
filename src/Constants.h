#pragma once

// The fixed values several parts of the game share: entity tags, view sample paths,
// audio event paths, sorting orders, localization keys of fixed texts, timings and
// thresholds, and the priority tables of reaction selection. Every member is read
// directly, as Constants::<Group>::<Member>; nothing here changes while the game runs.
//
// Texts are compile-time std::string_view constants. The few values that are made
// once, on first use, are functions returning a reference to that one value.

#include "Extentions/TimeSpanExtentions.h"
#include "Logic/ScriptGraphPriority.h"
#include "Platform/Core/OrderedMap.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Declared with the member tables; the values are known wherever they are named.
enum class PostfinalSoundType : int;
enum class LogicReactionType : int;
enum class ScriptGraphUserType : int;

namespace Vorek {

class Constants {
public:
    // Orthographic size of the inscription camera when it starts.
    static constexpr float GraffitiCameraSize = 5.0f;
    // The reaction pool of a reaction that names none.
    static constexpr std::string_view CommonReactionsPoolId = "CommonPool";
    // The main saved state, and so the name of its save file.
    static constexpr std::string_view MainStateName = "MainState";
    // Progress the camera's zoom towards a portal gains or loses per frame.
    static constexpr float PortalCloser = 0.03f;
    // The processing tag of an action target that names none; made on first use.
    static const std::string& DefaultActionProcessingTag();

    struct Prefs {
        // Named for the editor's touch emulation; nothing in the game reads it.
        static constexpr std::string_view EditorTouchesInactive = "editorTouchesInactive";
    };

    // Restoration of a partly rubbed inscription.
    struct Timers {
        // Seconds a rubbed part waits after the last stroke before it restores.
        static constexpr float ToxicGraffitiRestorationTimer = 0.4f;
        // Rubbed amount per second a restoring part gives back.
        static constexpr float PartRestoreSpeed = 9.0f;
    };

    // Audio event paths, played through the sound factory.
    struct SoundEventsMap {
        static constexpr std::string_view FanEvent = "event:/Fan_Modulation";
        static constexpr std::string_view BackgroundSound = "event:/background";
        static constexpr std::string_view MainBackgroundSound = "event:/Music_Rooms";
        static constexpr std::string_view LayerStateSound = "event:/Music_State_layers";
        static constexpr std::string_view DreamScreenSound = "event:/Dream_Screen";
        static constexpr std::string_view VorekFrictionsSound = "event:/Reactions/Frictions";
        static constexpr std::string_view ToxicGraffitiSound = "event:/Inscriptions/Toxic_Inscription";
        static constexpr std::string_view HiddenInscriptionAppear = "event:/Inscriptions/Hidden_Inscription_Appear";
        static constexpr std::string_view HiddenInscriptionTap = "event:/Inscriptions/Hidden_Inscription_Tap";
        static constexpr std::string_view HiddenInscriptionReveal = "event:/Inscriptions/Hidden_Inscription_Reveal";
        static constexpr std::string_view HiddenInscriptionDissapear =
            "event:/Inscriptions/Hidden_Inscription_Disappear";
        static constexpr std::string_view HiddenInscriptionTimer = "event:/Inscriptions/Hidden_Inscription_Timer";
        static constexpr std::string_view LetterAssemble = "event:/Inscriptions/Letter_Assembling";
        static constexpr std::string_view LetterRotate = "event:/Inscriptions/Letter_Rotate";
        static constexpr std::string_view TapGraffiti = "event:/Inscriptions/Simple_Inscription_Tap";
        static constexpr std::string_view EmptyScreenTap = "event:/Screen/Empty_Space_Tap";
        static constexpr std::string_view ScreenSwipe = "event:/Screen/Screen_Swipe";
        static constexpr std::string_view GyroInscriptionAppear = "event:/AR_Inscription";
        static constexpr std::string_view MoodPositiveReaction = "event:/Reactions/Change_Points_Positive";
        static constexpr std::string_view MoodNegativeReaction = "event:/Reactions/Change_Points_Negative";
        static constexpr std::string_view ToxicGraffitiNegative = "event:/Inscriptions/Toxic_Particles_Negative";
        static constexpr std::string_view ToxicGraffitiPositive = "event:/Inscriptions/Toxic_Particles_Positive";
        static constexpr std::string_view ChoreaScream = "event:/Screamers/Chorea_Screamer";
        static constexpr std::string_view BlackholeEye = "event:/Eyes";
        static constexpr std::string_view FaceFlash = "event:/Screamers/Face_Flash_Loop";
        static constexpr std::string_view TunnelFall = "event:/Tunnel_Fall";
        static constexpr std::string_view IntervalPauseClock = "event:/Clock_Ambient";
        static constexpr std::string_view VorekShakeScream = "event:/Shake_Scream";
        static constexpr std::string_view SyllableMinigameLoop = "event:/MiniGameSounds/MG_Hum_Loop";
        static constexpr std::string_view SyllableLetterMove = "event:/MiniGameSounds/MG_Letter_Move";
        static constexpr std::string_view TutorialOffSound = "event:/Tutorial_Transition";

        // The theme sounds of the post-final background, Release then Stagnation;
        // filled on first use.
        static const Platform::Core::OrderedMap<PostfinalSoundType, std::string>& PostFinalSounds();

        // The sound of a failed syllable game attempt: attempts 1 and 2 have their own,
        // every other count (the third, zero, negative, beyond three) the final one.
        static constexpr std::string_view SyllableFailSound(int index)
        {
            switch (index) {
            case 1: return "event:/MiniGameSounds/First_Fail";
            case 2: return "event:/MiniGameSounds/Second_Fail";
            default: return "event:/MiniGameSounds/Final_Fail";
            }
        }
    };

    // Vorek's body parts, each named as itself.
    struct BodyPart {
        static constexpr std::string_view EyeBall = "EyeBall";
        static constexpr std::string_view RightEye = "RightEye";
        static constexpr std::string_view LeftEye = "LeftEye";
        static constexpr std::string_view Mouth = "Mouth";
        static constexpr std::string_view Head = "Head";
        static constexpr std::string_view Body = "Body";
        static constexpr std::string_view LeftArm = "LeftArm";
        static constexpr std::string_view RightArm = "RightArm";
        static constexpr std::string_view LeftLeg = "LeftLeg";
        static constexpr std::string_view RightLeg = "RightLeg";
        static constexpr std::string_view Root = "Root";
    };

    // Names of physics layers.
    struct Layers {
        static constexpr std::string_view Graffiti = "Graffiti";
    };

    // Values of the Tag component.
    struct Tags {
        static constexpr std::string_view VorekTag = "vorek";
        static constexpr std::string_view RoomStateEntity = "RoomStateEntity";
        // The story event raised when the diary closes.
        static constexpr std::string_view CloseDiaryEvent = "closeDiary";
        // The entity that records the completed story branches.
        static constexpr std::string_view GameCompleteStateTag = "GameCompleteStateEntity_38945978348939304503";
    };

    // Sorting orders of the drawing groups.
    struct SortingOrder {
        static constexpr int CameraWebBack = -10;
        static constexpr int BlackholeThings = 5;
        static constexpr int FogAnimation = 6;
        static constexpr int SceneGraffiti = 7;
        static constexpr int Portals = 8;
        static constexpr int VorekDefaultSortingGroup = 10;
        static constexpr int FaceFlashes = 11;
        static constexpr int TutorialPointers = 14;
        static constexpr int SessionEndMarkerGroup = 15;
        static constexpr int SomethingIndicatorDefaultSortingGroup = 20;
        static constexpr int Chorea = 22;
        static constexpr int Question = 30;
        static constexpr int Feedback = 100;
        static constexpr int FullScreenImage = 110;
        static constexpr int Diary = 115;
        static constexpr int PortalTransition = 120;
        // The blackout and the screen block draw at the same order.
        static constexpr int Blackout = 178;
        static constexpr int Block = 178;
        static constexpr int Settings = 179;
        static constexpr int StartMessage = 180;
        // One above the highest order in use.
        static constexpr int MaximumSortingGroupRange = 181;
    };

    // Names of the colour units of the colour maps; nothing in the game reads them.
    struct ColorUnits {
        static constexpr std::string_view Text = "text_color";
        static constexpr std::string_view Gestures = "Gestures";
        static constexpr std::string_view Feedbacks = "Feedback";
        static constexpr std::string_view Splinters = "Splinters";
    };

    struct Vibration {
        // Finger travel in inches (pixels over the screen's dots per inch) between two
        // rub pulses on an inscription.
        static constexpr float RubDistanceForVibration = 0.15f;
        // Milliseconds of one rub pulse.
        static constexpr std::int64_t RubVibrationDuration = 30;
        // Milliseconds of a tap vibration.
        static constexpr std::int64_t TapVibrationTime = 50;
    };

    // View sample paths, loaded by path.
    struct Views {
        static constexpr std::string_view StartMessageGDPR = "StartMessageGDPR";
        static constexpr std::string_view StartMessageRequestIgnoreBatteryPermission =
            "StartMessageRequestIgnoreBatteryPermission";
        static constexpr std::string_view GyroHiddenGraffity = "GyroHiddenGraffitiView";
        static constexpr std::string_view SyllablePath = "SyllableGame/Syllable";
        static constexpr std::string_view SyllableFullTextPath = "SyllableGame/SyllableFullText";
        static constexpr std::string_view MoodValueTextIndicator = "MoodValueTextIndicator";
        static constexpr std::string_view ScoresCutsceneView = "ScoresCutsceneView";
        static constexpr std::string_view RateUsView = "RateUsView";
        static constexpr std::string_view GalleryView = "GalleryView";
        static constexpr std::string_view WaitRestartWidgetView = "WaitRestartWidgetView";
    };

    // Nothing in the game reads these.
    struct ReactionPriority {
        static constexpr int MinPriority = -46340;
        static constexpr int MaxPriority = 46340;
        static constexpr int NumberRange = MaxPriority - MinPriority;
    };

    struct LogicFieldIndex {
        static constexpr int IntIndex = 0;
        static constexpr int FloatIndex = 0;
        static constexpr int StringIndex = 0;
    };

    struct MoodPoints {
        // Seconds the mood change indicator shows.
        static constexpr float ChangeMoodIndicatorTime = 0.25f;
    };

    struct SyllableGameTimes {
        // The end rotation about z of a moving syllable is drawn from this range.
        static constexpr float RotationAngeMin = -35.0f;
        static constexpr float RotationAngeMax = 35.0f;
        // A syllable's move time is drawn from this range, then multiplied by MoveSlowModifier.
        static constexpr float MoveTimeMin = 0.1f;
        static constexpr float MoveTimeMax = 0.5f;
        static constexpr float MoveSlowModifier = 60.0f;
        // The time until the next change of places is drawn from this range.
        static constexpr float ChangePlaceTimeMin = 3.0f;
        static constexpr float ChangePlaceTimeMax = 6.0f;
    };

    struct Camera {
        // Added to the width and to the height of the camera's view, around its
        // centre, when a room's camera block limits are computed.
        static constexpr float BlockAreaSize = 0.25f;
        // The glide after a release lasts the squared distance over this many seconds.
        static constexpr float CameraMoveSpeedSqrUnitsInSecond = 80.0f;
        // The switching edge of the same glide.
        static constexpr float CameraCloserSwitchEdge = 0.1f;
    };

    struct Notifications {
        // Marks a diary notification: the diary opens when one launched the game.
        static constexpr std::string_view DiaryNotificationTag = "IsDiaryNotificaion";
        static constexpr std::string_view DefaultNotificationTitleKey = "notification_default_title";
        static constexpr std::string_view DefaultNotificationBodyKey = "notification_default_body";
        // The channel of mood, diary and interstitial notifications.
        static constexpr std::string_view MainChannel = "Vorek";
        // Registered, and not used.
        static constexpr std::string_view DiaryChannel = "Diary";
        // Seconds between the diary notifications scheduled on pause.
        static constexpr float DiaryNotificationTime = 45.0f;
        // How many diary notifications are scheduled on pause.
        static constexpr float DiaryNotificationRepeats = 2.0f;
        // Nothing in the game reads it.
        static constexpr Extentions::TimeSpan DefaultNotificationResponse()
        {
            return std::chrono::duration_cast<Extentions::TimeSpan>(std::chrono::minutes(10));
        }
    };

    struct ShakeDetectorValues {
        static constexpr float ShakeDetectionThreshold = 3.0f;
        static constexpr float AccelerometerUpdateInterval = 1.0f / 60.0f;
        static constexpr float LowPassKernelWidthInSeconds = 1.0f;
        static constexpr float LowPassFilterFactor = AccelerometerUpdateInterval / LowPassKernelWidthInSeconds;
        static constexpr float LastShakeEventTimer = 0.2f;
    };

    struct Scenes {
        // Build index of the game scene.
        static constexpr int Main = 1;
    };

    // Keys of fixed texts in the localization table.
    struct Localization {
        static constexpr std::string_view DefaultQuestionYes = "question_yes";
        static constexpr std::string_view DefaultQuestionNo = "question_no";
        static constexpr std::string_view LoveParam1 = "love_param";
        static constexpr std::string_view SharkParam1 = "shark_param";
        static constexpr std::string_view LoveParam2 = "love_param2";
        static constexpr std::string_view SharkParam2 = "shark_param2";
        static constexpr std::string_view RateUsButton = "rang_speak_out";
        static constexpr std::string_view RateUsGradeTitle = "rang_how_do_you_like_it_here";
        static constexpr std::string_view RateUsSubmitTitle = "rang_how_can_that_be";
        static constexpr std::string_view RateUsSubmitHint = "rang_provide_details";
        static constexpr std::string_view LanguageSettingsTab = "language_settings_tab";
        static constexpr std::string_view AboutUsSettingsTab = "about_us_settings_tab";
        static constexpr std::string_view BugReportSettingsTab = "bug_report_settings_tab";
        static constexpr std::string_view BugReportSettingsTitle = "bug_report_settings_title";
        static constexpr std::string_view BugReportSettingsEmail = "bug_report_settings_email";
        static constexpr std::string_view BugReportSettingsComment = "bug_report_settings_comment";
        static constexpr std::string_view BugReportSettingsReportButton = "bug_report_settings_report_button";
        static constexpr std::string_view BugReportSettingsReportDeliveredTitle =
            "bugReport_settings_report_delivered_title";
        static constexpr std::string_view BugReportSettingsReportDeliveredButtonTitle =
            "bug_report_settings_report_delivered_button_title";
        static constexpr std::string_view ChoseLanguageSettingsTitle = "chose_language_settings_title";
        static constexpr std::string_view AboutUsTitles = "about_us_titles";
        static constexpr std::string_view GDPRTitle = "gdpr_title";
        static constexpr std::string_view GDPRAdsPersonalized = "gdpr_ads_personalized";
        static constexpr std::string_view GDPRLink = "gdpr_link";
        static constexpr std::string_view GDPRCloseButton = "gdpr_accept";
        static constexpr std::string_view BatteryLifeOptimization = "start_message_battery";
        static constexpr std::string_view BatteryLifeAcceptButton = "start_message_accept";
    };

    struct Tween {
        // The id of the toxic inscription's jump tween; made on first use.
        static const std::string& ToxicInscriptionPosition();
    };

    // Addresses the game opens. They are deployment settings, not part of the
    // source: empty until the executable sets them at start.
    struct Links {
        struct Settings {
            std::string PrivacyPolicy;
            std::string FullGameLink;
            std::string RateLink;
            std::string RateLinkIOS;
        };

        static const std::string& PrivacyPolicy() { return current().PrivacyPolicy; }
        static const std::string& FullGameLink() { return current().FullGameLink; }
        static const std::string& RateLink() { return current().RateLink; }
        static const std::string& RateLinkIOS() { return current().RateLinkIOS; }

        static void Set(Settings settings) { current() = std::move(settings); }
        // VOREK_PRIVACY_POLICY_LINK, VOREK_FULL_GAME_LINK, VOREK_RATE_LINK and
        // VOREK_RATE_LINK_IOS; an unset variable reads as empty.
        static Settings FromEnvironment();

    private:
        static Settings& current();
    };

    // The swipe and tap counts that make a gesture combo of Vorek.
    struct VorekCombo {
        static constexpr int VorekSwipeDefaultCombo = 1;
        static constexpr int VorekTapDefaultCombo = 3;
    };

    // The ranking numbers reaction selection gives to reaction types, graph
    // priorities and graph users; lower numbers rank first. The tables are built on
    // first use; looking up a value outside its table throws std::out_of_range.
    struct LogicReactionsPriority {
        static const Platform::Core::OrderedMap<LogicReactionType, int>& ReactionTypePriority();
        static const Platform::Core::OrderedMap<ScriptGraphPriority, int>& ScriptGraphPriorityValue();
        static const Platform::Core::OrderedMap<ScriptGraphUserType, int>& ScriptGraphUserPriorityValue();

        static int GetReactionTypePriority(LogicReactionType type);
        static int GetScriptGraphPriority(ScriptGraphPriority priority);
        static int GetScriptGraphUserPriority(ScriptGraphUserType userType);
    };
};

} // namespace Vorek
