#include "Configs/Logic/ScriptableObjectLogicConfigs/InscriptionsBatch.h"

#include "Platform/Graph/NodeFields.h"

#include <nlohmann/json.hpp>

namespace Vorek::Configs {

using Platform::Graph::GraphFormatError;
using Platform::Graph::NodeFields;

std::shared_ptr<InscriptionsBatch> InscriptionsBatch::Read(const nlohmann::json& json, const std::string& file,
                                                           const ReactionsLogicConfig* story)
{
    NodeFields fields(json, file, {});
    auto batch = std::make_shared<InscriptionsBatch>();
    if (const nlohmann::json* list = fields.Raw("InscriptionsList")) {
        if (!list->is_array()) fields.Fail("InscriptionsList", "must be a list of spawn descriptions");
        for (std::size_t index = 0; index < list->size(); ++index) {
            const std::string where = "InscriptionsList[" + std::to_string(index) + "]";
            try {
                batch->InscriptionsList.push_back(ReadInscriptionSpawnLogic((*list)[index], file, story));
            } catch (const GraphFormatError& error) {
                fields.Fail(error.field().empty() ? where : where + "." + error.field(), error.message());
            }
        }
    }
    fields.RefuseUnread();
    return batch;
}

} // namespace Vorek::Configs
