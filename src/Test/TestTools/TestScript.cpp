/*
 * Gathers small experiments in text scanning, JSON, entity set-up, sorting and scaling. Several
 * log their findings as well as returning them. None of them touches the settings fields of
 * TestScript, so they can be called in any order.
 */
#include "Contexts/Contexts.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Engine.h"
#include "Test/TestTools/TestPanels.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <set>

namespace {

using Vorek::Platform::Engine::Debug;

// Goes through the JSON writer so that a whole number keeps its fraction: 10.0 becomes "10.0".
std::string Number(double value)
{
    nlohmann::json number = value;
    return number.dump();
}

} // namespace

int TestScript::CountPlaceholders(std::string_view text)
{
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A brace right after another opens nothing, so "{{1}" counts 0.
        if (text[at] != '{' || (at > 0 && text[at - 1] == '{')) continue;
        std::size_t digits = at + 1;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        // At least one digit must follow the brace: "{}" and "{name}" are passed over, while
        // "{0:N2}" counts.
        if (digits == at + 1) continue;
        // The shortest run to a closing brace that no other follows.
        std::size_t close = text.find('}', digits);
        // In "{1}}" the first closing brace is followed by another, so the search moves on to the
        // second and the whole run counts once.
        while (close != std::string_view::npos && close + 1 < text.size() && text[close + 1] == '}')
            close = text.find('}', close + 1);
        if (close == std::string_view::npos) continue;
        ++count;
        // Scanning resumes after the closing brace, so an opening brace inside the run is not
        // counted.
        at = close;
    }
    return count;
}

int TestScript::CountSamplePlaceholders() const
{
    // The sample holds {1} and {0}, which gives 2; the numbers and their order do not matter.
    const int count = CountPlaceholders("<alpha=#{1}>Она <alpha=#{0}>идёт");
    Debug::Log("Placeholders: " + std::to_string(count));
    return count;
}

std::string TestScript::PositionJson() const
{
    // Pairs that start with a string become object members, so the text is
    // {"Value":{"x":10.0,"y":20.0,"z":30.0}}.
    const nlohmann::json written{{"Value", {{"x", 10.0}, {"y", 20.0}, {"z", 30.0}}}};
    const std::string text = written.dump();
    Debug::Log(text);
    const auto read = nlohmann::json::parse(text)["Value"];
    Debug::Log(Number(read["x"].get<double>()) + ", " + Number(read["y"].get<double>()) + ", " +
               Number(read["z"].get<double>()));
    return text;
}

// The context pointers are dereferenced without a test, so all seven have to be set.
void TestScript::LogContextNames(Contexts& contexts)
{
    for (const Vorek::Platform::Ecs::ContextBase* context :
         std::initializer_list<const Vorek::Platform::Ecs::ContextBase*>{
             contexts.calculations.get(), contexts.game.get(), contexts.input.get(), contexts.logicConfig.get(),
             contexts.roomsConfig.get(), contexts.services.get(), contexts.uI.get()})
        Debug::Log(context->ToString());
}

GameEntity& TestScript::CreateSortedEntity(GameContext& game, int group, int order)
{
    GameEntity& entity = game.CreateEntity();
    entity.AddSortingGroupMember(group);
    entity.AddOrderInLayer(order, order);
    return entity;
}

std::vector<std::vector<int>> TestScript::OrderLists(std::vector<std::vector<int>> lists)
{
    Debug::Log(std::to_string(std::numeric_limits<std::uint64_t>::max()));
    Debug::Log(std::to_string(std::numeric_limits<std::uint64_t>::min()));
    const auto start = std::chrono::steady_clock::now();
    const auto at = [](const std::vector<int>& list, std::size_t index) {
        // A missing element counts as the smallest int, which puts shorter lists ahead and avoids
        // reading past their end.
        return index < list.size() ? list[index] : std::numeric_limits<int>::min();
    };
    std::stable_sort(lists.begin(), lists.end(), [&](const auto& a, const auto& b) {
        // The third element decides, then the second, then the first: {9, 1, 2} precedes {0, 2,
        // 2}, as the thirds tie and 1 < 2. Lists equal in all three keep their given order.
        for (const std::size_t index : {std::size_t{2}, std::size_t{1}, std::size_t{0}})
            if (at(a, index) != at(b, index)) return at(a, index) < at(b, index);
        return false;
    });
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The cast drops the fraction, so 0.8 ms is logged as 0.
    Debug::Log("Execution Time: " + std::to_string(static_cast<long long>(milliseconds)) + " ms");
    return lists;
}

std::vector<int> TestScript::SortedKeys(const std::vector<int>& added, const std::vector<int>& removed)
{
    // The set sorts and removes duplicates: adding 5, 1, 5 and removing 1 and 7 leaves 5, and the
    // absent 7 is ignored.
    std::set<int> keys(added.begin(), added.end());
    for (const int key : removed) keys.erase(key);
    Debug::Log(std::string(57, '!'));
    for (const int key : keys) Debug::Log(std::to_string(key));
    // An empty set has no first or last key to dereference; otherwise its order makes them the
    // minimum and maximum.
    if (!keys.empty()) {
        Debug::Log("Minimum: " + std::to_string(*keys.begin()));
        Debug::Log("Maximum: " + std::to_string(*keys.rbegin()));
    }
    return {keys.begin(), keys.end()};
}

void TestScript::OnVideoEnd() { Debug::Log("Video end"); }

int TestScript::XorFold(const std::vector<int>& values)
{
    int folded = 0;
    // Equal values cancel in pairs: 4, 7, 4 folds to 7. An empty list gives 0.
    for (const int value : values) folded ^= value;
    return folded;
}

float TestScript::FitScale(float spriteWidth, float spriteHeight, float rectWidth, float rectHeight)
{
    // Avoids dividing by a zero size; such a sprite keeps scale 1.
    if (spriteWidth <= 0.0f || spriteHeight <= 0.0f) return 1.0f;
    // The smaller ratio keeps the whole sprite inside: 200 by 100 in a 100 by 100 rectangle gives
    // min(0.5, 1) = 0.5.
    return std::min(rectWidth / spriteWidth, rectHeight / spriteHeight);
}
