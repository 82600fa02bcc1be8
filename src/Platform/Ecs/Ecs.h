#pragma once

#include "Platform/Ecs/Collector.h"
#include "Platform/Ecs/ComponentTypeOf.h"
#include "Platform/Ecs/Context.h"
#include "Platform/Ecs/EcsException.h"
#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/EntityIndex.h"
#include "Platform/Ecs/Group.h"
#include "Platform/Ecs/IComponent.h"
#include "Platform/Ecs/Matcher.h"
#include "Platform/Ecs/Systems.h"
