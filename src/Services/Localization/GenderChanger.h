#pragma once

// Resolves the gendered groups of a text. A group is "<" A "|" B "|" C ">", the three
// alternatives holding none of "<", ">" and "|": A is the text for He, B for She and
// C for They. Anything else in angle brackets (two or four alternatives, a nested
// bracket) stays as written, apart from a well-formed group inside it.

#include "Components/FieldTypes.h"

#include <string>
#include <string_view>

class GameContext;

namespace Vorek {

class GenderChanger {
public:
    // The patterns the resolution follows: a group, and what a group is split at.
    static constexpr std::string_view gendersChangeMatchPattern = "<[^<>|]*\\|[^<>|]*\\|[^<>|]*>";
    static constexpr std::string_view genderToListPattern = "[<>|]";

    // `str` with every group, left to right and without overlap, replaced by the
    // alternative of `genderType`.
    std::string ChangeString(std::string_view str, ::GenderType genderType) const;

    // The same with the gender of the player: the PlayerGender of the game context's
    // VorekState entity, They while there is none (or no context).
    std::string ChangeStringByContextGender(GameContext* gameContext, std::string_view str) const;

    // Whether `str` holds at least one group.
    static bool HasGroup(std::string_view str);

    // The player's gender as ChangeStringByContextGender reads it.
    static ::GenderType ContextGender(GameContext* gameContext);

    // Which alternative a gender picks, 0 to kElements - 1: genders the resolution
    // reads alike pick the same one.
    static constexpr int kElements = 5;
    static int ElementOf(::GenderType genderType);
};

} // namespace Vorek
