#include "services/api_service.h"
#include "services/in_memory_session_storage.h"

#include "platform/fakes/fake_platform.h"
#include "support/coroutine_test_helpers.h"
#include "support/qt_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vouchly::services::ApiService;
using vouchly::services::InMemorySessionStorage;
using vouchly::testing::await;

namespace {

// Installed before the service below reads its preferences.
struct InstalledFakePlatform : vouchly::platform::fakes::FakePlatform {
    InstalledFakePlatform() { install(); }
};

class SessionStoreTest : public ::testing::Test {
protected:
    void SetUp() override { await(api.logout()); }

    InstalledFakePlatform platform;
    InMemorySessionStorage store;
    ApiService api{store};
};

TEST_F(SessionStoreTest, EveryConstructionIsTheSameProcessWideStore) {
    InMemorySessionStorage other;
    await(store.save(u"token"_s, u"t-1"_s));
    await(other.saveList(u"o-17_permissions"_s, {u"create_vek"_s}));
    EXPECT_EQ(await(other.get(u"token"_s)), u"t-1"_s);
    EXPECT_EQ(await(store.getList(u"o-17_permissions"_s)), QStringList{u"create_vek"_s});
}

TEST_F(SessionStoreTest, DeleteRemovesValuesOnlyAndToleratesAbsentKeys) {
    await(store.save(u"k"_s, u"v"_s));
    await(store.saveList(u"k"_s, {u"a"_s}));
    await(store.deleteKey(u"k"_s));
    await(store.deleteKey(u"never-saved"_s));
    EXPECT_EQ(await(store.get(u"k"_s)), std::nullopt);
    EXPECT_EQ(await(store.getList(u"k"_s)), QStringList{u"a"_s});
}

TEST_F(SessionStoreTest, PermissionsNeedAnOrganisation) {
    await(store.saveList(u"o-17_permissions"_s, {u"create_vek"_s}));
    EXPECT_EQ(await(api.getOrgPermissions()), std::nullopt) << "signed out";

    await(store.save(u"orgId"_s, QString()));
    EXPECT_EQ(await(api.getOrgPermissions()), std::nullopt) << "no organisation: nothing stored under _permissions";

    await(store.save(u"orgId"_s, u"o-17"_s));
    EXPECT_EQ(await(api.getOrgPermissions()), QStringList{u"create_vek"_s});
}

TEST_F(SessionStoreTest, AccessorsReadTheirKeysAndLogoutRemovesThemButKeepsLists) {
    const QStringList keys{u"token"_s,   u"sessionId"_s, u"userId"_s,   u"email"_s,
                           u"orgId"_s,   u"orgName"_s,   u"firstName"_s, u"lastName"_s};
    for (const QString& key : keys) {
        await(store.save(key, key + u"-value"_s));
    }
    await(store.saveList(u"orgId-value_permissions"_s, {u"create_vek"_s}));

    EXPECT_EQ(await(api.getToken()), u"token-value"_s);
    EXPECT_EQ(await(api.getSessionId()), u"sessionId-value"_s);
    EXPECT_EQ(await(api.getUserId()), u"userId-value"_s);
    EXPECT_EQ(await(api.getUserName()), u"firstName-value"_s);
    EXPECT_EQ(await(api.getUserLastName()), u"lastName-value"_s);
    EXPECT_EQ(await(api.getOrgId()), u"orgId-value"_s);
    EXPECT_EQ(await(api.getOrgName()), u"orgName-value"_s);

    await(api.logout());
    for (const QString& key : keys) {
        EXPECT_EQ(await(store.get(key)), std::nullopt) << key.toStdString();
    }
    EXPECT_EQ(await(store.getList(u"orgId-value_permissions"_s)), QStringList{u"create_vek"_s});
    EXPECT_EQ(await(api.getOrgPermissions()), std::nullopt);
}

} // namespace
