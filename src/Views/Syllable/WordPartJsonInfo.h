#pragma once

// The word-part text of the syllable game: a JSON array of objects, one a syllable in
// word order, each with the string member "P". The i-th object makes the WordPart
// with Part = its "P" and Index = i.
//
//     [{"P": "ka"}, {"P": "ta"}, {"P": "na"}]

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct WordPart;

namespace Vorek::Views::Syllable {

struct WordPartJsonInfo {
    std::string P;

    ::WordPart GetWordPart(int index) const;
};

// A text that is not such an array; the message names the key and the element.
class WordPartTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The records of `text`, read from the string member `member` of each object ("P"
// for word parts; the phrase records of partial inscriptions carry "W"). Fails with
// WordPartTextError naming `key` (the text's localization key) and the element.
std::vector<WordPartJsonInfo> ReadWordPartRecords(std::string_view text, std::string_view key,
                                                  std::string_view member = "P");

// The word parts of a word-part text, in word order.
std::vector<::WordPart> ReadWordParts(std::string_view text, std::string_view key);

} // namespace Vorek::Views::Syllable
