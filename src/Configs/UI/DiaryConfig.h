#pragma once

// The diary's configuration: the notes the story may add, each with its localized
// title and body and the texts of the notifications that call the player back to it.

#include "Components/FieldTypes.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace Vorek::Views::Diary {
class DiaryView;
class DiaryNoteBody;
} // namespace Vorek::Views::Diary

namespace Vorek::Configs {

class ViewTemplates;

// One note of the diary.
struct DiaryNoteConfig {
    // Localization keys of the title and the body.
    std::string TitleKey;
    std::string BodyKey;
    // The note has notification texts of its own (NotificationsConfig); without them
    // the diary's default texts serve.
    bool CustomNotificationsLogic = false;
    ::DiaryNotificationsConfig NotificationsConfig;
    // The name the notification body is formatted with.
    std::string Nickname;

    // A deep copy.
    DiaryNoteConfig Clone() const { return *this; }
};

class DiaryConfig : public SerializedAsset {
public:
    // The note's configuration, copied, with its notification texts (its own, or a
    // copy of the default ones) carrying the note's nickname. For a key the config
    // lacks: logs "Cant find note: " + key at error level and gives none.
    std::shared_ptr<DiaryNoteConfig> GetNote(const std::string& key) const;

    // Reads the asset object of `file`:
    //     {"diaryView": "DiaryView", "diaryViewNoteBodyView": "DiaryNoteBody",
    //      "DefaultDiaryNotificationsConfig": {"TitleKey": "", "BodyKey": "", "Nickname": ""},
    //      "Notes": {"<key>": {"TitleKey": "", "BodyKey": "", "CustomNotificationsLogic": false,
    //                          "NotificationsConfig": {...}, "Nickname": ""}}}
    // Every field may be left out (empty texts, false); an unknown field or a value of
    // the wrong kind is a ContentError naming the field, as is a view name that is not
    // a template of the view's class in `templates`.
    static std::shared_ptr<DiaryConfig> Read(const nlohmann::json& asset, const std::filesystem::path& file,
                                             const ViewTemplates* templates = nullptr);

    // The diary's view and the view of one note's body; null when the file names none.
    std::shared_ptr<::Vorek::Views::Diary::DiaryView> diaryView;
    std::shared_ptr<::Vorek::Views::Diary::DiaryNoteBody> diaryViewNoteBodyView;

    // The notification texts of notes without their own.
    ::DiaryNotificationsConfig DefaultDiaryNotificationsConfig;
    // The notes by key.
    Platform::Core::OrderedMap<std::string, DiaryNoteConfig> Notes;
};

} // namespace Vorek::Configs
