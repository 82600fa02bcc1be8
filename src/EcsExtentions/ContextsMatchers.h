#pragma once

#include "EcsExtentions/ComponentIndicesMap.h"
#include "Platform/Ecs/Matcher.h"

#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Vorek::EcsExtentions {

// The all-of matcher of one component, for code that knows the component by class
// and the context by name, cached per entity class TEntity and component index.
// TEntity must be the entity class of the named context: the cache is keyed by the
// index alone.
template <class TEntity>
class ContextsMatchers {
public:
    static const ::Vorek::Platform::Ecs::Matcher& GetMatcherForContext(std::string_view contextName,
                                                                       std::type_index componentType)
    {
        return MatcherFor(ComponentIndicesMap::GetComponentIndex(contextName, componentType), contextName);
    }
    static const ::Vorek::Platform::Ecs::Matcher& GetMatcherForContext(std::string_view contextName,
                                                                       std::string_view className)
    {
        return MatcherFor(ComponentIndicesMap::GetComponentIndex(contextName, className), contextName);
    }
    template <class TComponent>
    static const ::Vorek::Platform::Ecs::Matcher& GetMatcherForContext(std::string_view contextName)
    {
        return GetMatcherForContext(contextName, std::type_index(typeid(TComponent)));
    }

private:
    static std::unordered_map<int, ::Vorek::Platform::Ecs::Matcher>& entities()
    {
        static std::unordered_map<int, ::Vorek::Platform::Ecs::Matcher> cache;
        return cache;
    }

    static const ::Vorek::Platform::Ecs::Matcher& MatcherFor(int index, std::string_view contextName)
    {
        auto& cache = entities();
        auto found = cache.find(index);
        if (found == cache.end()) {
            auto matcher = ::Vorek::Platform::Ecs::Matcher::AllOf({index});
            matcher.componentNames(ComponentIndicesMap::GetComponentNamesForContext(contextName));
            found = cache.emplace(index, std::move(matcher)).first;
        }
        return found->second;
    }
};

} // namespace Vorek::EcsExtentions
