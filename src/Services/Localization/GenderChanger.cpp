#include "Services/Localization/GenderChanger.h"

#include "Game/GameContext.h"
#include "Game/GameEntity.h"

#include <array>
#include <cstddef>

namespace Vorek {

namespace {

constexpr bool IsSeparator(char c) { return c == '<' || c == '>' || c == '|'; }

// A group that starts at the "<" at `start`: where its two bars and its ">" stand.
struct Group {
    std::size_t firstBar = 0;
    std::size_t secondBar = 0;
    std::size_t end = 0;
};

// The group that starts at `start`, if one does: the three runs of non-separators
// must end in "|", "|" and ">" in turn.
bool MatchGroup(std::string_view str, std::size_t start, Group& group)
{
    std::array<std::size_t, 3> stops{};
    std::size_t at = start + 1;
    for (std::size_t run = 0; run < stops.size(); ++run) {
        while (at < str.size() && !IsSeparator(str[at])) ++at;
        if (at == str.size() || str[at] != (run < 2 ? '|' : '>')) return false;
        stops[run] = at++;
    }
    group = {stops[0], stops[1], stops[2]};
    return true;
}

// The group's part that the split at "<", ">" and "|" numbers `element`: 0 is the
// empty text before "<", 1 to 3 the alternatives, 4 the empty text after ">".
std::string_view Element(std::string_view str, std::size_t start, const Group& group, int element)
{
    switch (element) {
    case 1: return str.substr(start + 1, group.firstBar - start - 1);
    case 2: return str.substr(group.firstBar + 1, group.secondBar - group.firstBar - 1);
    case 3: return str.substr(group.secondBar + 1, group.end - group.secondBar - 1);
    default: return {};
    }
}

} // namespace

bool GenderChanger::HasGroup(std::string_view str)
{
    Group group;
    for (std::size_t at = str.find('<'); at != std::string_view::npos; at = str.find('<', at + 1))
        if (MatchGroup(str, at, group)) return true;
    return false;
}

std::string GenderChanger::ChangeString(std::string_view str, ::GenderType genderType) const
{
    const int element = ElementOf(genderType);

    std::string result;
    std::size_t copied = 0;
    Group group;
    for (std::size_t at = str.find('<'); at != std::string_view::npos;) {
        if (!MatchGroup(str, at, group)) {
            at = str.find('<', at + 1);
            continue;
        }
        if (result.empty()) result.reserve(str.size());
        result.append(str.substr(copied, at - copied));
        result.append(Element(str, at, group, element));
        copied = group.end + 1;
        at = str.find('<', copied);
    }
    result.append(str.substr(copied));
    return result;
}

int GenderChanger::ElementOf(::GenderType genderType)
{
    const int element = static_cast<int>(genderType);
    // A stored gender outside the enumeration (a damaged save) reads as They rather
    // than failing every text that has a group.
    if (element < 0 || element >= kElements) return static_cast<int>(::GenderType::They);
    return element;
}

::GenderType GenderChanger::ContextGender(GameContext* gameContext)
{
    if (gameContext == nullptr) return ::GenderType::They;
    const GameEntity* vorekState = gameContext->vorekStateEntity();
    if (vorekState == nullptr || !vorekState->hasPlayerGender()) return ::GenderType::They;
    return vorekState->playerGender().GenderType;
}

std::string GenderChanger::ChangeStringByContextGender(GameContext* gameContext, std::string_view str) const
{
    return ChangeString(str, ContextGender(gameContext));
}

} // namespace Vorek
