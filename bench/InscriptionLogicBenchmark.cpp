// What inscription logic costs outside the frame.
//
// Parse: one partial-rub text of 12 phrases read into its parts and rich text.
// Target: well under 20 us. The kept reading: the same text met again, copied.
//
// Save and load: the phase modifiers of 200 inscriptions (a mix of initialize, step
// and end modifiers, partial rubs among them) written to the save file's codec and
// read back. The counters "save" and "load" are the time per inscription; they should
// grow linearly with the modifiers, with no document tree in between.

#include "Components/FieldTypes.h"
#include "Configs/Logic/ComponentModifiers/InscriptionPartialCharactersParser.h"
#include "Configs/Logic/ComponentModifiers/ModifierClasses.h"
#include "Services/SaveLoadService/FieldCodec.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Save = Vorek::Services::SaveLoadService;

std::string TwelvePhrases()
{
    std::string text = "[";
    for (int i = 0; i < 12; ++i) {
        if (i > 0) text += ", ";
        text += R"({"P": 0.25, "S": 1, "O": )" + std::to_string(i % 3) + R"(, "W": "phrase number )" +
                std::to_string(i) + R"( "})";
    }
    return text + "]";
}

void BM_PartialRubParse12(benchmark::State& state)
{
    const std::string text = TwelvePhrases();
    for (auto _ : state) {
        auto parts = InscriptionPartialCharactersParser::Parse(text, 1.5f);
        std::string rich = InscriptionPartialCharactersParser::RichText(*parts);
        benchmark::DoNotOptimize(rich);
    }
}
BENCHMARK(BM_PartialRubParse12);

// What a partial rub pays for a text it has met before: the kept reading copied.
void BM_PartialRubKeptReading12(benchmark::State& state)
{
    const std::string text = TwelvePhrases();
    for (auto _ : state) {
        const auto reading = InscriptionPartialCharactersParser::ReadKept(text);
        auto parts = InscriptionPartialCharactersParser::Copy(*reading, 1.5f);
        std::string rich = reading->richText;
        benchmark::DoNotOptimize(parts);
        benchmark::DoNotOptimize(rich);
    }
}
BENCHMARK(BM_PartialRubKeptReading12);

using Modifiers = std::vector<std::shared_ptr<EntityComponentsModifier>>;

Modifiers Mix(int inscriptions)
{
    Modifiers mix;
    for (int i = 0; i < inscriptions; ++i) {
        mix.push_back(i % 2 == 0 ? std::shared_ptr<EntityComponentsModifier>(std::make_shared<HiddenInscriptionLogic>())
                                 : std::make_shared<SimpleShowInscriptionInitialize>());
        switch (i % 4) {
        case 0: mix.push_back(std::make_shared<InscriptionTapLogic>()); break;
        case 1: mix.push_back(std::make_shared<InscriptionMultitapLogic>()); break;
        case 2: mix.push_back(std::make_shared<InscriptionRubLogic>()); break;
        default: mix.push_back(std::make_shared<InscriptionPartialRubLogic>()); break;
        }
        mix.push_back(i % 4 == 3 ? std::shared_ptr<EntityComponentsModifier>(std::make_shared<ChangeToxicGraffitiEndLogic>())
                                 : std::make_shared<CompleteDestructableEndInscriptionLogic>());
    }
    return mix;
}

void BM_ModifiersSaveAndLoad(benchmark::State& state)
{
    const int inscriptions = static_cast<int>(state.range(0));
    const Modifiers mix = Mix(inscriptions);
    double saveSeconds = 0.0;
    double loadSeconds = 0.0;
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        Save::CodecReport report;
        bytes.clear();
        const auto start = std::chrono::steady_clock::now();
        {
            Save::Cbor::Writer writer(bytes);
            Save::EncodeContext encoding{report, {}};
            for (const auto& modifier : mix) Save::Codec::Encode(writer, modifier, encoding);
        }
        const auto saved = std::chrono::steady_clock::now();
        Save::Cbor::Reader reader(bytes);
        Save::DecodeContext decoding{report, {}};
        Modifiers read(mix.size());
        for (auto& modifier : read) Save::Codec::Decode(reader, modifier, decoding);
        const auto loaded = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(read);
        saveSeconds += std::chrono::duration<double>(saved - start).count();
        loadSeconds += std::chrono::duration<double>(loaded - saved).count();
    }
    const double runs = static_cast<double>(state.iterations()) * inscriptions;
    state.counters["save"] = benchmark::Counter(saveSeconds / runs);
    state.counters["load"] = benchmark::Counter(loadSeconds / runs);
}
BENCHMARK(BM_ModifiersSaveAndLoad)->Arg(200)->Arg(400);

} // namespace
