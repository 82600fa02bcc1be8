#pragma once

#include <string>

class LogicConfigContext;
class LogicConfigEntity;

namespace Vorek::Logic {

class LogicConfigExtentions {
public:
    // The pool entity whose ReactionsByParamIndexPool.PoolId is poolId; made with that
    // ReactionsByParamIndexPool and an empty ReactionsByParamIndex when there is none.
    static LogicConfigEntity& GetReactionsByParamIndexPool(LogicConfigContext& context, const std::string& poolId);
};

} // namespace Vorek::Logic
