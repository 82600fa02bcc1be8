/*
 * Exercises the static application requests: opened URLs and quits are recorded whether or not a
 * handler is set, and a handler receives those made after it was installed. As this state is
 * shared by the whole process, the fixture resets it around each test.
 */
#include "Platform/Engine/Application.h"

#include "support/FrameTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorek::Platform::Engine::Application;
using Vorek::Platform::Engine::RuntimePlatform;
using Vorek::Testing::FrameTestWorld;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() { Application::Reset(); }
    ~ApplicationTest() override { Application::Reset(); }
};

TEST_F(ApplicationTest, RequestsAreRecordedAndHandedToTheHandlers)
{
    std::vector<std::string> handled;
    int quits = 0;
    // No handler is set yet, so this URL is recorded but not delivered later.
    Application::OpenURL("https://example.org/a");
    Application::SetUrlHandler([&handled](const std::string& url) { handled.push_back(url); });
    Application::SetQuitHandler([&quits] { ++quits; });

    Application::OpenURL("https://example.org/b");
    Application::Quit();
    Application::Quit();

    EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
    EXPECT_EQ(handled, (std::vector<std::string>{"https://example.org/b"}));
    EXPECT_EQ(Application::quitRequests(), 2);
    EXPECT_EQ(quits, 2);

    Application::Reset();
    // `quits` stays at 2 while the request count restarts at 1, so the reset dropped the handler
    // too.
    Application::Quit();
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_EQ(Application::quitRequests(), 1);
    EXPECT_EQ(quits, 2);
}

TEST_F(ApplicationTest, ThePlatformIsTheInstalledEngines)
{
    FrameTestWorld iphone(RuntimePlatform::IPhone);
    EXPECT_EQ(Application::platform(), RuntimePlatform::IPhone);
}

} // namespace
