#include "core/app_registry.h"
#include "core/app_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vouchly::core::AppServices;
using vouchly::core::RegistryEntry;
using vouchly::core::RegistryError;

namespace {

std::vector<std::string> events;

struct First {
    First() { events.push_back("create First"); }
    ~First() { events.push_back("destroy First"); }
};
struct Second {
    explicit Second(First& first) : first(first) { events.push_back("create Second"); }
    ~Second() { events.push_back("destroy Second"); }
    First& first;
};
struct Third {
    Third() { events.push_back("create Third"); }
    ~Third() { events.push_back("destroy Third"); }
};

class AppServicesTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
};

void declareThree(AppServices& services) {
    services.declare<First>(RegistryEntry::SessionStorage, [](AppServices&) { return std::make_unique<First>(); });
    services.declare<Second>(RegistryEntry::ApiService,
                             [](AppServices& s) { return std::make_unique<Second>(s.get<First>()); });
    services.declare<Third>(RegistryEntry::LanguageService, [](AppServices&) { return std::make_unique<Third>(); });
}

TEST_F(AppServicesTest, LookupCreatesOnlyWhatItNeedsEachOnceAndDestroysInReverse) {
    {
        AppServices services;
        declareThree(services);
        EXPECT_TRUE(events.empty()) << "declaring must not create anything";

        Second& second = services.get<Second>();
        EXPECT_EQ(&second.first, &services.get<First>());
        EXPECT_EQ(&second, &services.get<Second>());
        EXPECT_FALSE(services.isCreated<Third>());
        EXPECT_EQ(events, (std::vector<std::string>{"create First", "create Second"}));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"create First", "create Second", "destroy Second", "destroy First"}));
}

TEST_F(AppServicesTest, FactoryMayNotLookUpItselfOrLaterEntries) {
    AppServices services;
    services.declare<First>(RegistryEntry::SessionStorage, [](AppServices& s) {
        s.get<Second>();
        return std::make_unique<First>();
    });
    services.declare<Second>(RegistryEntry::ApiService, [](AppServices& s) {
        s.get<Second>();
        return std::make_unique<Second>(s.get<First>());
    });
    EXPECT_THROW(services.get<First>(), RegistryError);
    EXPECT_THROW(services.get<Second>(), RegistryError);
    EXPECT_FALSE(services.isCreated<First>());
    EXPECT_FALSE(services.isCreated<Second>());
}

TEST_F(AppServicesTest, DeclarationsFollowTheFixedOrderAndLookupsNeedADeclaration) {
    AppServices services;
    services.declare<Third>(RegistryEntry::LanguageService, [](AppServices&) { return std::make_unique<Third>(); });
    EXPECT_THROW(services.declare<First>(RegistryEntry::SessionStorage,
                                         [](AppServices&) { return std::make_unique<First>(); }),
                 RegistryError);
    EXPECT_THROW(services.declare<Third>(RegistryEntry::ThemeService,
                                         [](AppServices&) { return std::make_unique<Third>(); }),
                 RegistryError);
    EXPECT_THROW(services.get<First>(), RegistryError);
}

TEST_F(AppServicesTest, FailedFactoryLeavesEntryUncreatedAndRetryable) {
    AppServices services;
    bool fail = true;
    services.declare<First>(RegistryEntry::SessionStorage, [&fail](AppServices&) -> std::unique_ptr<First> {
        if (fail) {
            throw std::runtime_error("boom");
        }
        return std::make_unique<First>();
    });
    EXPECT_THROW(services.get<First>(), std::runtime_error);
    fail = false;
    services.get<First>();
    EXPECT_TRUE(services.isCreated<First>());
}

} // namespace

namespace {

TEST(StartupStateTest, FirstArgumentIsTheInitialContainerPath) {
    using vouchly::core::startupStateFrom;
    EXPECT_EQ(startupStateFrom({}).initialVekPath, std::nullopt);
    EXPECT_EQ(startupStateFrom({QStringLiteral("/a.vek"), QStringLiteral("/b.vek")}).initialVekPath,
              QStringLiteral("/a.vek"));
}

} // namespace
