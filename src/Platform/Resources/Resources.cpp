/*
 * Turns sprite requests into shared, reference-counted sprites in two steps. LoadAsync only queues
 * a completion, joining a request already waiting for that path; CompleteLoads later resolves each
 * path, counts a reference per completion and runs them in order. UnloadAsset takes references
 * back until the entry goes. Construction and destruction move the pointer that Current reads.
 */
#include "Platform/Resources/Resources.h"

#include <stdexcept>
#include <system_error>

namespace Vorek::Platform::Resources {

namespace {

Resources*& Installed()
{
    static Resources* current = nullptr;
    return current;
}

// A resource path names a file below the folder: no root, no "..", no empty part.
bool PlainPath(const std::string& path)
{
    if (path.empty()) return false;
    const std::filesystem::path relative(path);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return false;
    for (const auto& part : relative)
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

} // namespace

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)), previous_(Installed())
{
    Installed() = this;
}

Resources::~Resources()
{
    if (Installed() == this) Installed() = previous_;
}

bool Resources::HasCurrent() { return Installed() != nullptr; }

Resources& Resources::Current()
{
    if (Installed() == nullptr) throw std::logic_error("Resources: no resources are current.");
    return *Installed();
}

void Resources::AddSprite(const std::string& path, std::shared_ptr<Render::Sprite> sprite)
{
    if (!sprite) {
        sprite = std::make_shared<Render::Sprite>();
        sprite->name = path;
    }
    registered_.insert_or_assign(path, std::move(sprite));
}

std::shared_ptr<Render::Sprite> Resources::Resolve(const std::string& path) const
{
    if (const auto found = registered_.find(path); found != registered_.end()) return found->second;
    if (folder_.empty() || !PlainPath(path)) return nullptr;
    // With an error code passed in, a failing file query reads as "no such file" instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder_ / (path + ".png"), error)) return nullptr;
    auto sprite = std::make_shared<Render::Sprite>();
    sprite->name = path;
    return sprite;
}

void Resources::LoadAsync(const std::string& path, Completion completed)
{
    for (const auto& request : pending_)
        if (request->path == path) {
            request->completions.push_back(std::move(completed));
            return;
        }
    auto request = std::make_shared<Request>();
    request->path = path;
    request->completions.push_back(std::move(completed));
    pending_.push_back(std::move(request));
    ++requestsStarted_;
}

int Resources::CompleteLoads()
{
    std::vector<std::shared_ptr<Request>> due;
    // Emptying the queue before any completion runs lets a completion call LoadAsync freely: its
    // request goes into the new queue, even for the same path, and cannot disturb this loop.
    due.swap(pending_);
    for (const auto& request : due) {
        std::shared_ptr<Render::Sprite> sprite;
        // A sprite still in memory wins over a fresh lookup, so one registered meanwhile for this
        // path shows up only after the last reference is gone.
        if (const auto found = loaded_.find(request->path); found != loaded_.end())
            sprite = found->second.sprite;
        else
            sprite = Resolve(request->path);
        for (Completion& completed : request->completions) {
            if (sprite) {
                // Looked up again for each completion, because an earlier one may have unloaded
                // the sprite and erased the entry; it is then made anew, counting from 0. Three
                // joined loads that keep their sprite leave 3 references.
                Loaded& entry = loaded_[request->path];
                entry.sprite = sprite;
                ++entry.references;
            }
            if (completed) completed(sprite);
        }
    }
    return static_cast<int>(due.size());
}

void Resources::UnloadAsset(const std::shared_ptr<Render::Sprite>& sprite)
{
    if (!sprite) return;
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if (it->second.sprite != sprite) continue;
        // The erase invalidates the iterator, so the loop must not go on after it; the return
        // below sees to that.
        if (--it->second.references <= 0) loaded_.erase(it);
        return;
    }
}

int Resources::References(const std::string& path) const
{
    const auto found = loaded_.find(path);
    return found == loaded_.end() ? 0 : found->second.references;
}

} // namespace Vorek::Platform::Resources
