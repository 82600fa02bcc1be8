/*
 * Turns the JSON of a clip file into checked descriptions, and copies one of them onto a
 * VectorClip by name. Load hands the parsed object and its path to Read, which takes every value
 * through a Reader; the first check that fails throws, with the dotted path of the field. Read
 * fills a local catalogue, so a throw leaves no half-read one behind. Find and Apply then work on
 * the finished list alone.
 */
#include "Platform/Clips/ClipCatalogue.h"

#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Platform/Core/Json.h"

#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <system_error>

namespace Vorek::Platform::Clips {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

class Reader {
public:
    explicit Reader(const fs::path& file) : file_(file) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const
    {
        throw Configs::ContentError(file_, problem, {0, 0, field});
    }

    static std::string Join(const std::string& path, std::string_view key)
    {
        // Keys nest with dots: a top-level key stands alone as "Clips", a deeper one reads
        // "Clips.TapHand.FrameRate".
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    const Json& Object(const Json& value, const std::string& path) const
    {
        if (!value.is_object()) Fail(path, "must be an object, found " + std::string(value.type_name()));
        return value;
    }

    // Run before Required, so that a misspelt key is reported under its own name and not as the
    // absence of the right one.
    void OnlyFields(const Json& object, std::initializer_list<std::string_view> known, const std::string& path) const
    {
        for (const auto& [key, value] : object.items()) {
            bool found = false;
            for (const std::string_view name : known) found = found || name == key;
            if (!found) Fail(Join(path, key), "is not a field of this object");
        }
    }

    const Json& Required(const Json& object, std::string_view key, const std::string& path) const
    {
        const auto found = object.find(std::string(key));
        // A field written as null counts as missing, so the value checks that follow never meet a
        // null.
        if (found == object.end() || found->is_null()) Fail(Join(path, key), "is missing");
        return *found;
    }

    int FrameCount(const Json& value, const std::string& path) const
    {
        if (!value.is_number_integer()) Fail(path, "must be a whole number, found " + Shown(value));
        // The parser holds whole numbers of 0 and up as unsigned and negative ones as signed, so
        // each is compared in its own type. 3000000000 is refused here, above 2147483647, where a
        // conversion to int first would have changed its value.
        const bool tooBig = value.is_number_unsigned()
                                ? value.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
                                : value.get<long long>() > std::numeric_limits<int>::max();
        if (tooBig) Fail(path, "is out of the range of a whole number: " + value.dump());
        // Negative numbers must fail before the conversion to int, since one like -5000000000 does
        // not fit it. What is left for the check after the conversion is an unsigned 0.
        if (!value.is_number_unsigned() && value.get<long long>() < 1)
            Fail(path, "must be at least 1, found " + value.dump());
        const int count = value.get<int>();
        if (count < 1) Fail(path, "must be at least 1, found " + value.dump());
        return count;
    }

    float FrameRate(const Json& value, const std::string& path) const
    {
        if (!value.is_number()) Fail(path, "must be a number, found " + Shown(value));
        const double rate = value.get<double>();
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(rate > 0.0)) Fail(path, "must be above 0, found " + value.dump());
        if (!(rate <= static_cast<double>(std::numeric_limits<float>::max())))
            Fail(path, "is out of the range of a number: " + value.dump());
        const float single = static_cast<float>(rate);
        // A tiny positive double such as 1e-60 becomes 0 in single precision, so the sign is
        // checked again after the conversion.
        if (!(single > 0.0f)) Fail(path, "must be above 0, found " + value.dump());
        return single;
    }

private:
    static std::string Shown(const Json& value)
    {
        return value.is_structured() ? std::string(value.type_name()) : value.dump();
    }

    // A reference, not a copy: the path must outlive the reader.
    const fs::path& file_;
};

} // namespace

ClipCatalogue ClipCatalogue::Load(const fs::path& folder)
{
    const fs::path file = folder / std::string(FileName);
    std::error_code error;
    if (!fs::exists(file, error)) return {};
    return Read(Configs::ConfigsLoader::ReadObject(file), file);
}

ClipCatalogue ClipCatalogue::Read(const Json& asset, const fs::path& file)
{
    const Reader reader(file);
    reader.Object(asset, "");
    reader.OnlyFields(asset, {"Clips"}, "");
    const Json& clips = reader.Object(reader.Required(asset, "Clips", ""), "Clips");
    ClipCatalogue made;
    made.clips_.reserve(clips.size());
    for (const auto& [name, record] : clips.items()) {
        const std::string path = Reader::Join("Clips", name);
        if (name.empty()) reader.Fail(path, "a clip needs a name");
        reader.Object(record, path);
        reader.OnlyFields(record, {"FrameCount", "FrameRate"}, path);
        ClipDescription clip;
        clip.name = name;
        clip.frameCount = reader.FrameCount(reader.Required(record, "FrameCount", path), Reader::Join(path, "FrameCount"));
        clip.frameRate = reader.FrameRate(reader.Required(record, "FrameRate", path), Reader::Join(path, "FrameRate"));
        made.clips_.push_back(std::move(clip));
    }
    return made;
}

const ClipDescription* ClipCatalogue::Find(std::string_view name) const
{
    // Names match exactly, and the first match wins. The pointer leads into the catalogue's own
    // list, so it holds only as long as the catalogue does.
    for (const ClipDescription& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool ClipCatalogue::Apply(std::string_view name, VectorClip& clip) const
{
    const ClipDescription* const found = Find(name);
    if (found == nullptr) return false;
    clip.clipName = found->name;
    clip.frameCount = found->frameCount;
    clip.frameRate = found->frameRate;
    // Comes last because SetCurrentFrame clamps against clip.frameCount and raises OnFrameChanged,
    // whose handlers then see the new name, frames and rate. A clip on frame 40 given 24 frames
    // moves to frame 23; one on frame 10 stays there and raises nothing.
    if (clip.currentFrame() >= clip.frameCount) clip.SetCurrentFrame(clip.frameCount - 1);
    return true;
}

} // namespace Vorek::Platform::Clips
