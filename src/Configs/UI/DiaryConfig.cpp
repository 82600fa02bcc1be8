/*
 * Turns the diary's JSON asset into notes held by key, then hands out single notes ready for use.
 * Read refuses unknown fields, resolves the two view names against the templates and passes each
 * note through the reader's helpers, which carry the field path along for their errors. GetNote
 * works on the finished map and returns a copy with the right notification texts and nickname
 * filled in, so callers need not know which texts a note brought itself.
 */
#include "Configs/UI/DiaryConfig.h"

#include "Configs/AssetFieldReader.h"
#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Views/Diary/DiaryView.h"

#include <initializer_list>
#include <string_view>

namespace Vorek::Configs {

namespace {

using Json = nlohmann::json;

// Adds the diary's optional fields to the shared field reader: a missing field and an explicit
// null both give the empty value, while a value of another type is refused with its path.
class DiaryReader : public Vorek::Configs::AssetFieldReader<Json> {
public:
    using AssetFieldReader::AssetFieldReader;

    std::string Text(const Json& object, std::string_view key, const std::string& path) const
    {
        const auto found = object.find(std::string(key));
        if (found == object.end() || found->is_null()) return {};
        if (!found->is_string())
            Fail(Join(path, key), "must be a string, found " + std::string(found->type_name()));
        return found->get<std::string>();
    }

    bool Flag(const Json& object, std::string_view key, const std::string& path) const
    {
        const auto found = object.find(std::string(key));
        if (found == object.end() || found->is_null()) return false;
        if (!found->is_boolean())
            Fail(Join(path, key), "must be true or false, found " + std::string(found->type_name()));
        return found->get<bool>();
    }

    ::DiaryNotificationsConfig Notifications(const Json& object, std::string_view key,
                                             const std::string& path) const
    {
        ::DiaryNotificationsConfig config;
        const auto found = object.find(std::string(key));
        if (found == object.end() || found->is_null()) return config;
        const std::string at = Join(path, key);
        const Json& record = Object(*found, at);
        RefuseUnknown(record, {"TitleKey", "BodyKey", "Nickname"}, at);
        config.TitleKey = Text(record, "TitleKey", at);
        config.BodyKey = Text(record, "BodyKey", at);
        config.Nickname = Text(record, "Nickname", at);
        return config;
    }

    DiaryNoteConfig Note(const Json& value, const std::string& path) const
    {
        const Json& record = Object(value, path);
        RefuseUnknown(record, {"TitleKey", "BodyKey", "CustomNotificationsLogic", "NotificationsConfig", "Nickname"},
                      path);
        DiaryNoteConfig note;
        note.TitleKey = Text(record, "TitleKey", path);
        note.BodyKey = Text(record, "BodyKey", path);
        note.CustomNotificationsLogic = Flag(record, "CustomNotificationsLogic", path);
        // Read and checked even when the flag is false; GetNote then puts the default texts in its
        // place, so these have no effect.
        note.NotificationsConfig = Notifications(record, "NotificationsConfig", path);
        note.Nickname = Text(record, "Nickname", path);
        return note;
    }

};

} // namespace

std::shared_ptr<DiaryNoteConfig> DiaryConfig::GetNote(const std::string& key) const
{
    const auto found = Notes.find(key);
    if (found == Notes.end()) {
        Platform::Engine::Debug::LogError("Cant find note: " + key);
        return nullptr;
    }
    // The changes below go into this copy, so the stored note keeps what the file gave and the
    // next call starts from it again.
    auto note = std::make_shared<DiaryNoteConfig>(found->second.Clone());
    if (!note->CustomNotificationsLogic) note->NotificationsConfig = DefaultDiaryNotificationsConfig;
    // Must follow the copying of the default texts, which replaces the whole struct, nickname
    // included. A note with Nickname "Owl" and no custom texts ends with the default title and
    // body and "Owl"; a Nickname given inside either notifications object is overwritten here.
    note->NotificationsConfig.Nickname = note->Nickname;
    return note;
}

std::shared_ptr<DiaryConfig> DiaryConfig::Read(const nlohmann::json& asset, const std::filesystem::path& file,
                                               const ViewTemplates* templates)
{
    const DiaryReader reader(file);
    reader.RefuseUnknown(asset, {"diaryView", "diaryViewNoteBodyView", "DefaultDiaryNotificationsConfig", "Notes"}, "");
    auto config = std::make_shared<DiaryConfig>();
    if (const Json* view = DiaryReader::Field(asset, "diaryView"))
        config->diaryView = reader.Template<Views::Diary::DiaryView>(*view, "diaryView", "DiaryView", templates);
    if (const Json* body = DiaryReader::Field(asset, "diaryViewNoteBodyView"))
        config->diaryViewNoteBodyView =
            reader.Template<Views::Diary::DiaryNoteBody>(*body, "diaryViewNoteBodyView", "DiaryNoteBody", templates);
    config->DefaultDiaryNotificationsConfig = reader.Notifications(asset, "DefaultDiaryNotificationsConfig", "");
    const auto notes = asset.find("Notes");
    if (notes == asset.end() || notes->is_null()) return config;
    reader.Object(*notes, "Notes");
    // This JSON type keeps object keys sorted, so the notes are inserted in key order, not in the
    // file's order.
    for (const auto& [key, value] : notes->items())
        config->Notes.insert_or_assign(key, reader.Note(value, "Notes." + key));
    return config;
}

} // namespace Vorek::Configs
