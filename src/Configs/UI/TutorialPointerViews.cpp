/*
 * Loads the tutorial's pointer, marker and clip templates and finds a pointer template by its
 * kind. Read sends both maps through one shared helper, which turns each key into an enum value
 * and each value into a template of the expected class. FindView then only searches the finished
 * map and logs nothing on a miss, so its callers must handle null.
 */
#include "Configs/UI/TutorialPointerViews.h"

#include "Components/EnumNames.h"
#include "Configs/AssetFieldReader.h"
#include "Platform/Core/Json.h"
#include "Services/UITutorialPointers/TutorialPointerClip.h"
#include "Services/UITutorialPointers/TutorialPointerView.h"
#include "Views/SessionEndedMarkerView.h"

#include <string>

namespace Vorek::Configs {

namespace {

using Json = nlohmann::ordered_json;
using Reader = AssetFieldReader<Json>;

// Reads a map from the names of `Key` to templates of `View` at `key`.
template <class Key, class View, class Map>
void ReadTemplates(const Reader& reader, const Json& asset, std::string_view key, std::string_view className,
                   const ViewTemplates* templates, Map& into)
{
    // An absent field leaves the target map as it was, which for a new config means empty.
    const Json* value = Reader::Field(asset, key);
    if (value == nullptr) return;
    const std::string at(key);
    reader.Object(*value, at);
    for (const auto& [name, templateName] : value->items()) {
        const std::string path = Reader::Join(at, name);
        // Enum takes a JSON value, so the key is wrapped as a JSON string first; "TapGesture"
        // under "Views" thus becomes a PointerType. The path ends in the key itself, so an unknown
        // kind is reported by the name written in the file.
        const Key kind = reader.Enum<Key>(Json(name), path);
        into.insert_or_assign(kind, reader.Template<View>(templateName, path, className, templates));
    }
}

} // namespace

std::shared_ptr<Services::UITutorialPointers::TutorialPointerView> TutorialPointerViews::FindView(
    ::PointerType type) const
{
    const auto found = Views.find(type);
    return found == Views.end() ? nullptr : found->second;
}

std::shared_ptr<TutorialPointerViews> TutorialPointerViews::Read(const Json& asset, const std::filesystem::path& file,
                                                                 const ViewTemplates* templates)
{
    const Reader reader(file);
    reader.Object(asset, "");
    reader.RefuseUnknown(asset, {"Views", "SessionEndedMarkerView", "TutorialClips"}, "");
    auto config = std::make_shared<TutorialPointerViews>();
    ReadTemplates<::PointerType, Services::UITutorialPointers::TutorialPointerView>(
        reader, asset, "Views", "TutorialPointerView", templates, config->Views);
    if (const Json* marker = Reader::Field(asset, "SessionEndedMarkerView"))
        config->SessionEndedMarkerView = reader.Template<::Vorek::Views::SessionEndedMarkerView>(
            *marker, "SessionEndedMarkerView", "SessionEndedMarkerView", templates);
    // Same helper as for "Views", but with keys from another enum: a name valid there need not be
    // valid here.
    ReadTemplates<::TutorialGraffitiPointerType, Services::UITutorialPointers::TutorialPointerClip>(
        reader, asset, "TutorialClips", "TutorialPointerClip", templates, config->TutorialClips);
    return config;
}

} // namespace Vorek::Configs
