// The touch-feedback rig's world: its members made and taken down (the content it reads
// is in FeedbackWidgetsRigContent.cpp, its systems and frames in
// FeedbackWidgetsRigSystems.cpp; the three weigh about the same to compile).

#include "Services/UITutorialPointers/FeedbackWidgetsRig.h"

#include "Configs/UI/TutorialPointerViews.h"
#include "Services/Pool/PoolObjectInstantiater.h"

#include <memory>

namespace Vorek::Testing {

FeedbackWidgetsRig::FeedbackWidgetsRig()
{
    pool.InjectTest(std::make_shared<PoolObjectInstantiater>());
    world.contexts.services->ReplacePool(Platform::Engine::SharedPart<IPoolManager>(pool));
    ReadContent();
    AddSystems();
    frame.Initialize();
}

FeedbackWidgetsRig::~FeedbackWidgetsRig() { frame.TearDown(); }

} // namespace Vorek::Testing
