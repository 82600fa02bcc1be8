#pragma once

// nlohmann::json as the game includes it. The two document classes the game uses
// (nlohmann::json and the insertion-ordered nlohmann::ordered_json), their arrays,
// their readers over text, strings and streams and their writer are compiled once, in
// JsonInstances.cpp and OrderedJsonInstances.cpp, not again in every file that reads
// or writes a document; the declarations below say so to the compiler. An optimized
// build still inlines from them what it would have; an unoptimized file calls the one
// copy. Member templates (get<T>, value, the typed constructors) are still made where
// they are used.

#include <nlohmann/json.hpp>

#include <string>
#include <map>
#include <vector>

// The instances of one document class, `nlohmann::basic_json<MAP>` named JSON;
// PREFIX is `extern` for the declarations, empty for the definitions. The iterators
// over a document that can be changed are left out: some of their members do not
// compile for every argument, so only the ones used are made.
#define VOREK_JSON_INSTANCES(PREFIX, MAP, JSON)                                                 \
    PREFIX template class nlohmann::basic_json<MAP>;                                            \
    PREFIX template class std::vector<JSON>;                                                    \
    PREFIX template class nlohmann::detail::iter_impl<const JSON>;                              \
    PREFIX template class nlohmann::detail::serializer<JSON>;                                   \
    PREFIX template class nlohmann::detail::json_sax_dom_parser<JSON>;                          \
    PREFIX template class nlohmann::detail::json_sax_dom_callback_parser<JSON>;                 \
    PREFIX template class nlohmann::detail::lexer<JSON, nlohmann::detail::iterator_input_adapter<const char*>>; \
    PREFIX template class nlohmann::detail::parser<JSON, nlohmann::detail::iterator_input_adapter<const char*>>; \
    PREFIX template class nlohmann::detail::lexer<                                              \
        JSON, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>;           \
    PREFIX template class nlohmann::detail::parser<                                             \
        JSON, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>;           \
    PREFIX template class nlohmann::detail::lexer<JSON, nlohmann::detail::input_stream_adapter>; \
    PREFIX template class nlohmann::detail::parser<JSON, nlohmann::detail::input_stream_adapter>;

VOREK_JSON_INSTANCES(extern, std::map, nlohmann::json)
VOREK_JSON_INSTANCES(extern, nlohmann::ordered_map, nlohmann::ordered_json)
