/*
 * Checks how the registry places one component per service into the services context, and in which
 * order. The fixture supplies three real or fake services and leaves the other slots empty; a test
 * then runs the registry once and reads the context back through matchers, entities and component
 * values. A table of name, matcher and value reader lets one loop cover the whole set. Later tests
 * put entities into the context before the run, to show that an existing holder is reused and that
 * loaded identifier counters carry on.
 */
#include "Services/ServicesRegister.h"

#include "EcsExtentions/EcsExtentionsFakes.h"
#include "Services/Idenifier/GameIdentifierSerializationData.h"
#include "Services/Idenifier/GameIdentifierService.h"
#include "Services/Idenifier/HierarchyRegister.h"
#include "Services/TestEngine.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using EcsExtentionsTesting::FakeVibrator;
using Vorek::Platform::Ecs::Matcher;
using Vorek::Services::ServicesRegister;
using Vorek::Services::ServicesRegisterFactory;
using Vorek::Services::ServicesRegisterServices;
using Vorek::Services::Idenifier::GameIdentifierSerializationData;
using Vorek::Services::Idenifier::Identity;
using Vorek::Testing::TestEngine;

namespace {

// One component of the registry: its name, its matcher and the service it holds.
struct Registration {
    // Serves as the trace label and as the key into the map of supplied services, so the spelling
    // must agree in both places.
    std::string name;
    // Kept as a function pointer, so the matcher is not asked for until a test calls it.
    const Matcher& (*matcher)();
    // Reads the held pointer as an untyped address. The address is that of the interface the
    // component stores, so an expected value has to be cast to the same interface first; with
    // several base classes the address of the whole object can differ.
    std::function<const void*(ServicesContext&)> value;
};

// In the order the registry runs.
std::vector<Registration> Registrations()
{
    // Row order is part of the test: the first-start test compares it with the order in which the
    // groups report their additions. A new service needs a row at the position where the registry
    // adds it, and the literal 18 in the tests has to change with it.
    return {
        {"EngineMainCamera", &ServicesMatcher::EngineMainCamera,
         [](ServicesContext& c) { return static_cast<const void*>(c.engineMainCamera().Value.get()); }},
        {"ConfigsService", &ServicesMatcher::ConfigsService,
         [](ServicesContext& c) { return static_cast<const void*>(c.configsService().Value.get()); }},
        {"Pool", &ServicesMatcher::Pool, [](ServicesContext& c) { return static_cast<const void*>(c.pool().Value.get()); }},
        {"Identifier", &ServicesMatcher::Identifier,
         [](ServicesContext& c) { return static_cast<const void*>(c.identifier().Value.get()); }},
        {"TransformService", &ServicesMatcher::TransformService,
         [](ServicesContext& c) { return static_cast<const void*>(c.transformService().Value.get()); }},
        {"HierarchyRegister", &ServicesMatcher::HierarchyRegister,
         [](ServicesContext& c) { return static_cast<const void*>(c.hierarchyRegister().Value.get()); }},
        {"EngineCameraEmulationService", &ServicesMatcher::EngineCameraEmulationService,
         [](ServicesContext& c) { return static_cast<const void*>(c.engineCameraEmulationService().Value.get()); }},
        {"RoomTransition", &ServicesMatcher::RoomTransition,
         [](ServicesContext& c) { return static_cast<const void*>(c.roomTransition().Value.get()); }},
        {"InputService", &ServicesMatcher::InputService,
         [](ServicesContext& c) { return static_cast<const void*>(c.inputService().Value.get()); }},
        {"Localization", &ServicesMatcher::Localization,
         [](ServicesContext& c) { return static_cast<const void*>(c.localization().Value.get()); }},
        {"GameLogicCommandsExecutor", &ServicesMatcher::GameLogicCommandsExecutor,
         [](ServicesContext& c) { return static_cast<const void*>(c.gameLogicCommandsExecutor().Value.get()); }},
        {"Vibrator", &ServicesMatcher::Vibrator,
         [](ServicesContext& c) { return static_cast<const void*>(c.vibrator().Value.get()); }},
        {"NotificationsService", &ServicesMatcher::NotificationsService,
         [](ServicesContext& c) { return static_cast<const void*>(c.notificationsService().Value.get()); }},
        {"SaveLoadService", &ServicesMatcher::SaveLoadService,
         [](ServicesContext& c) { return static_cast<const void*>(c.saveLoadService().Value.get()); }},
        {"SyllableGameService", &ServicesMatcher::SyllableGameService,
         [](ServicesContext& c) { return static_cast<const void*>(c.syllableGameService().Value.get()); }},
        {"PermissionService", &ServicesMatcher::PermissionService,
         [](ServicesContext& c) { return static_cast<const void*>(c.permissionService().Value.get()); }},
        {"RemoteConfigService", &ServicesMatcher::RemoteConfigService,
         [](ServicesContext& c) { return static_cast<const void*>(c.remoteConfigService().Value.get()); }},
        {"AdsBannerService", &ServicesMatcher::AdsBannerService,
         [](ServicesContext& c) { return static_cast<const void*>(c.adsBannerService().Value.get()); }},
    };
}

// Each test gets a new fixture, so contexts, counters and services start fresh. A test that wants
// a different start changes the services or the context before it calls Register.
class ServicesRegistry : public ::testing::Test {
protected:
    // Runs after the member initialisers below, so the three shared pointers are already filled
    // when they are copied into the argument struct.
    ServicesRegistry()
    {
        services.identifierService = identifierService;
        services.hierarchyRegister = hierarchyRegister;
        services.vibrator = vibrator;
    }

    // Builds a temporary registry from the current state of the services struct, so changes made
    // to that struct earlier in a test take effect. The temporary is gone when the call returns;
    // what the tests inspect afterwards lives in the contexts.
    void Register() { ServicesRegister(contexts, services).Initialize(); }

    // Declared first, so it is built before the contexts and services and destroyed after them.
    TestEngine engine;
    Contexts contexts;
    // Of the services that exist so far, these are supplied; every other one is left empty.
    std::shared_ptr<GameIdentifierService> identifierService = std::make_shared<GameIdentifierService>();
    // The fixture keeps its own handle to each supplied service, which lets a test compare the
    // registered value with it or ask it for counters directly.
    std::shared_ptr<HierarchyRegister> hierarchyRegister = std::make_shared<HierarchyRegister>();
    std::shared_ptr<FakeVibrator> vibrator = std::make_shared<FakeVibrator>();
    ServicesRegisterServices services;
};

} // namespace

// Watches the additions as they happen, then inspects the resulting entities and values.
TEST_F(ServicesRegistry, FirstStartRegistersTheEighteenComponentsInOrder)
{
    ServicesContext& context = *contexts.services;
    std::vector<std::string> order;
    const auto registrations = Registrations();
    // The handlers must be in place before Register, since they record only additions that follow.
    // The name is copied into each handler, while the order list is shared by reference.
    for (const Registration& registration : registrations)
        context.GetGroup(registration.matcher())
            .OnEntityAdded.Add([&order, name = registration.name](auto&&...) { order.push_back(name); });

    Register();

    std::vector<std::string> expectedOrder;
    for (const Registration& registration : registrations) expectedOrder.push_back(registration.name);
    EXPECT_EQ(order, expectedOrder);
    // The expected order comes from the same table, so a row missing there could go unnoticed if
    // the registry lacked it too; the literal count pins the table. It is an assertion because the
    // checks below loop over these rows.
    ASSERT_EQ(registrations.size(), 18u);

    // Each service on an entity of its own.
    EXPECT_EQ(context.count(), 18);
    // A set drops duplicates: if two components shared one entity, it would end with 17 entries
    // rather than 18.
    std::set<ServicesEntity*> holders;
    for (const Registration& registration : registrations) {
        SCOPED_TRACE(registration.name);
        // Stops the test unless exactly one entity matches, because the next line asks the group
        // for its single entity.
        ASSERT_EQ(context.GetGroup(registration.matcher()).count(), 1);
        holders.insert(context.GetGroup(registration.matcher()).GetSingleEntity());
    }
    EXPECT_EQ(holders.size(), 18u);

    // A supplied service is the value of its component; every other value is empty.
    const std::map<std::string, const void*> supplied{
        {"Identifier", static_cast<Vorek::Services::Idenifier::IIdentifierService*>(identifierService.get())},
        {"HierarchyRegister", static_cast<Vorek::Services::Idenifier::IHierarchyRegister*>(hierarchyRegister.get())},
        {"Vibrator", static_cast<IVibrator*>(vibrator.get())},
    };
    for (const Registration& registration : registrations) {
        SCOPED_TRACE(registration.name);
        const auto found = supplied.find(registration.name);
        // A name absent from the map must read as null, so a service that appears without having
        // been supplied fails here as well.
        EXPECT_EQ(registration.value(context), found == supplied.end() ? nullptr : found->second);
    }
}

// Covers the extra marking of the identifier entity, which the test finds on no other services
// entity.
TEST_F(ServicesRegistry, FirstStartMakesTheIdentifierEntitySavable)
{
    Register();

    ServicesContext& context = *contexts.services;
    ServicesEntity* identifier = context.identifierEntity();
    ASSERT_NE(identifier, nullptr);
    EXPECT_TRUE(identifier->isSavableEntity());
    // The two components are the Identifier itself and the savable mark checked above.
    EXPECT_EQ(identifier->componentCount(), 2);
    // The service is its own data container.
    EXPECT_EQ(context.identifier().DataContainerValue.get(),
              static_cast<Vorek::Services::SaveLoadService::ISerializationDataContainer*>(identifierService.get()));
    // It is the only savable services entity.
    EXPECT_EQ(context.GetGroup(ServicesMatcher::SavableEntity()).count(), 1);
    // Counting starts from the initial values.
    EXPECT_EQ(identifierService->Last(Identity::Unsavable), 1u);
    // Called through the registered interface pointer, yet it continues from the 1 read from the
    // fixture's handle, which shows both refer to the same object. Next advances first and then
    // returns, so 1 becomes 2.
    EXPECT_EQ(context.identifier().Value->Next(Identity::Unsavable), 2u);
}

TEST_F(ServicesRegistry, TheFactoryBuildsTheRegistryFromTheContexts)
{
    // The factory receives the services up front and the contexts only at Create; the created
    // registry still has to be initialised before anything is registered.
    ServicesRegisterFactory factory(services);
    factory.Create(contexts)->Initialize();

    EXPECT_EQ(contexts.services->identifier().Value, identifierService);
    EXPECT_EQ(contexts.services->vibrator().Value, vibrator);
    // No executor was handed in: its component is there and empty.
    EXPECT_TRUE(contexts.services->hasGameLogicCommandsExecutor());
    EXPECT_EQ(contexts.services->gameLogicCommandsExecutor().Value, nullptr);
}

// A missing service does not suppress its component: the entity exists and is savable, with both
// the value and the data container null.
TEST_F(ServicesRegistry, AnEmptyIdentifierServiceIsRegisteredEmpty)
{
    // Clears only the copy in the argument struct. It has to happen before Register, which reads
    // that struct.
    services.identifierService = nullptr;

    Register();

    ServicesEntity* identifier = contexts.services->identifierEntity();
    ASSERT_NE(identifier, nullptr);
    EXPECT_EQ(contexts.services->identifier().Value, nullptr);
    EXPECT_EQ(contexts.services->identifier().DataContainerValue, nullptr);
    EXPECT_TRUE(identifier->isSavableEntity());
}

// Puts a different vibrator in place first, so the run has to replace a value instead of adding a
// component.
TEST_F(ServicesRegistry, ARegistrationReplacesAServiceOnTheEntityThatHoldsIt)
{
    auto earlier = std::make_shared<FakeVibrator>();
    ServicesEntity& holder = contexts.services->SetVibrator(earlier);

    Register();

    EXPECT_EQ(contexts.services->vibratorEntity(), &holder);
    EXPECT_EQ(contexts.services->vibrator().Value, vibrator);
    // The total stays at 18, not 19, because the earlier holder is reused for the new vibrator.
    EXPECT_EQ(contexts.services->count(), 18);
}

namespace {

// One starting state for the loaded tests: a label, and whether the entity already carries the
// savable mark before the registry runs.
struct LoadedStart {
    std::string name;
    bool savableBefore;
};

// Adds the parameter to the ordinary fixture, so the loaded cases start with the same three
// services.
class ServicesRegistryAfterLoad : public ServicesRegistry, public ::testing::WithParamInterface<LoadedStart> {};

} // namespace

// Runs once per starting state and expects the same result from both: the loaded entity is kept,
// gets the live service, and its counters go on.
TEST_P(ServicesRegistryAfterLoad, TheNewServiceContinuesTheLoadedCounters)
{
    // As the load restores it: the Identifier component holds only the saved record.
    auto saved = std::make_shared<GameIdentifierSerializationData>();
    // The saved number is the last one handed out, so after the run the next Unsavable identifier
    // is 41 and the next Common one is 8. EachFrame has no saved entry and continues from its
    // initial 1 to 2.
    saved->Identifiers->insert_or_assign(Identity::Unsavable, 40);
    saved->Identifiers->insert_or_assign(Identity::Common, 7);
    ServicesEntity& loaded = contexts.services->CreateEntity();
    loaded.AddIdentifier(nullptr, saved);
    // Reuse of the entity does not hang on this mark: the test without a record leaves it out and
    // still finds its entity reused.
    loaded.isLoadedEntity(true);
    // In the other case the mark is absent, and the registry has to add it for the later check to
    // hold.
    if (GetParam().savableBefore) loaded.isSavableEntity(true);

    Register();

    ServicesContext& context = *contexts.services;
    EXPECT_EQ(context.identifierEntity(), &loaded);
    EXPECT_EQ(context.identifier().Value, identifierService);
    EXPECT_EQ(context.identifier().DataContainerValue.get(),
              static_cast<Vorek::Services::SaveLoadService::ISerializationDataContainer*>(identifierService.get()));
    EXPECT_TRUE(loaded.isSavableEntity());
    // The loaded entity counts as one of the 18, so no second identifier entity was created beside
    // it.
    EXPECT_EQ(context.count(), 18);

    // These calls change the counters, so each identity is asked once and the expected value is
    // its starting number plus one.
    EXPECT_EQ(identifierService->Next(Identity::Unsavable), 41u);
    EXPECT_EQ(identifierService->Next(Identity::Common), 8u);
    EXPECT_EQ(identifierService->Next(Identity::EachFrame), 2u);
    // Nothing went wrong on the way.
    EXPECT_TRUE(engine.log().records().empty());
}

// The generator uses the label as the test name suffix, so labels must be unique and made of
// characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Saves, ServicesRegistryAfterLoad,
                         ::testing::Values(LoadedStart{"SavableEntityLoaded", true},
                                           LoadedStart{"SavableEntityMissing", false}),
                         [](const auto& info) { return info.param.name; });

// Both the service and the saved record are null here. The entity is still taken over and marked
// savable, and the service keeps its initial counter, so the first Next gives 2.
TEST_F(ServicesRegistry, ALoadedIdentifierWithoutRecordLeavesTheServiceFresh)
{
    ServicesEntity& loaded = contexts.services->CreateEntity();
    loaded.AddIdentifier(nullptr, nullptr);

    Register();

    EXPECT_EQ(contexts.services->identifierEntity(), &loaded);
    EXPECT_EQ(contexts.services->identifier().Value, identifierService);
    EXPECT_TRUE(loaded.isSavableEntity());
    EXPECT_EQ(identifierService->Next(Identity::Unsavable), 2u);
}
