/*
 * Tests LocalVekIndex, which keeps each user's list of opened containers as a JSON array in the
 * platform preferences. The key is "local_vek_index" followed by the signed-in user's id. The
 * fixture installs the fake platform and clears the user id from the shared session store, and
 * only then creates ApiService and the index. Every index operation is a coroutine that the test
 * runs to completion with await.
 */
#include "services/api_service.h"
#include "services/in_memory_session_storage.h"
#include "services/local_vek_index.h"

#include "platform/fakes/fake_platform.h"
#include "support/coroutine_test_helpers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vouchly;
using vouchly::testing::await;

namespace {

class LocalVekIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.install();
        await(store.deleteKey(u"userId"_s)); // the session store is process-wide
        api = std::make_unique<services::ApiService>(store);
        index = std::make_unique<services::LocalVekIndex>(*api);
    }

    void signInAs(const QString& userId) { await(store.save(u"userId"_s, userId)); }
    // Returns the raw stored text, or "<absent>" when there is none, so a test can tell an empty
    // array from no value at all.
    QString stored(const QString& userId) const {
        return platform.preferences->getString(u"local_vek_index"_s + userId).value_or(u"<absent>"_s);
    }
    // Every entry is dated 10:00 on the given day of one fixed month, so a larger day means a
    // newer access.
    static models::LocalVekModel entry(const QString& id, const QString& name, const QString& path, int day) {
        return {id, name, path, QDateTime(QDate(2025, 3, day), QTime(10, 0))};
    }
    static QStringList names(const QList<models::LocalVekModel>& veks) {
        QStringList list;
        for (const auto& vek : veks) {
            list.append(vek.vekName);
        }
        return list;
    }

    platform::fakes::FakePlatform platform;
    services::InMemorySessionStorage store;
    std::unique_ptr<services::ApiService> api; // reads the platform's preferences when made
    std::unique_ptr<services::LocalVekIndex> index;
};

// Removing from a list that was never stored still writes, and leaves "[]" rather than no value.
TEST_F(LocalVekIndexTest, NothingStoredGivesAnEmptyListAndRemovingStoresAnEmptyArray) {
    signInAs(u"u1"_s);
    EXPECT_TRUE(await(index->getTop5Veks()).isEmpty());
    await(index->removeVek(u"/nowhere.vek"_s));
    EXPECT_EQ(stored(u"u1"_s), u"[]"_s);
}

// The third add reuses the first entry's id. The entry stays first and keeps its first path, but
// takes the newer name and access time.
TEST_F(LocalVekIndexTest, ReopeningFromAnotherPathKeepsTheFirstPathWithTheNewerNameAndTime) {
    signInAs(u"u1"_s);
    await(index->addOrUpdateVek(entry(u"o.a"_s, u"Old name"_s, u"/first/a.vek"_s, 1)));
    await(index->addOrUpdateVek(entry(u"o.b"_s, u"Other"_s, u"/b.vek"_s, 2)));
    await(index->addOrUpdateVek(entry(u"o.a"_s, u"New name"_s, u"/second/a.vek"_s, 3)));

    const auto veks = await(index->loadLocalVeks());
    ASSERT_EQ(veks.size(), 2);
    EXPECT_EQ(veks[0].vekId, u"o.a"_s) << "keeps its place";
    EXPECT_EQ(veks[0].path, u"/first/a.vek"_s);
    EXPECT_EQ(veks[0].vekName, u"New name"_s);
    EXPECT_EQ(veks[0].lastTimeAccessed.dateTime, QDateTime(QDate(2025, 3, 3), QTime(10, 0)));

    // Removal matches the path exactly: the second location was never recorded.
    await(index->removeVek(u"/second/a.vek"_s));
    EXPECT_EQ(await(index->loadLocalVeks()).size(), 2);
    await(index->removeVek(u"/first/a.vek"_s));
    EXPECT_EQ(names(await(index->loadLocalVeks())), QStringList{u"Other"_s});
}

// The days are added out of order. getTop5Veks returns the five newest by access time, days 7 down
// to 3, and does not write that sorted order back.
TEST_F(LocalVekIndexTest, TopFiveAreTheNewestFirstAndTheStoredOrderStays) {
    signInAs(u"u1"_s);
    QList<models::LocalVekModel> veks;
    for (const int day : {3, 7, 1, 5, 2, 6, 4}) {
        veks.append(entry(u"o.%1"_s.arg(day), u"Day %1"_s.arg(day), u"/%1.vek"_s.arg(day), day));
    }
    await(index->saveVeks(veks));
    const QString before = stored(u"u1"_s);

    EXPECT_EQ(names(await(index->getTop5Veks())),
              (QStringList{u"Day 7"_s, u"Day 6"_s, u"Day 5"_s, u"Day 4"_s, u"Day 3"_s}));
    EXPECT_EQ(stored(u"u1"_s), before);
}

// Before any sign-in the list is stored under the suffix "null". Each user then sees only their
// own list, and it is still there after switching back.
TEST_F(LocalVekIndexTest, EachUserAndTheSignedOutStateHaveTheirOwnList) {
    await(index->addOrUpdateVek(entry(u"o.n"_s, u"Before sign-in"_s, u"/n.vek"_s, 1)));
    EXPECT_NE(stored(u"null"_s), u"<absent>"_s) << "no user known yet";
    signInAs(u"ana"_s);
    EXPECT_TRUE(await(index->loadLocalVeks()).isEmpty());
    await(index->addOrUpdateVek(entry(u"o.a"_s, u"Ana's"_s, u"/a.vek"_s, 2)));
    signInAs(u"ben"_s);
    EXPECT_TRUE(await(index->loadLocalVeks()).isEmpty());
    signInAs(u"ana"_s);
    EXPECT_EQ(names(await(index->loadLocalVeks())), QStringList{u"Ana's"_s});
}

// Every write serialises all entries again, so a removal that matches nothing still rewrites the
// stored time with three fraction digits.
TEST_F(LocalVekIndexTest, ADateWithoutFractionIsReadAndWrittenBackWithMilliseconds) {
    signInAs(u"u1"_s);
    platform.preferences->setString(
        u"local_vek_index"_s + u"u1"_s,
        uR"([{"vekId":"o.1","vekName":"A","path":"/a.vek","lastTimeAccessed":"2025-03-04T15:07:09"}])"_s);
    await(index->removeVek(u"/other.vek"_s));
    EXPECT_EQ(stored(u"u1"_s),
              uR"([{"vekId":"o.1","vekName":"A","path":"/a.vek","lastTimeAccessed":"2025-03-04T15:07:09.000"}])"_s);
}

// The four malformed texts are not JSON, an object instead of an array, an entry with fields
// missing, and a date that does not parse. Reads and writes alike throw, and the stored text is
// never replaced.
TEST_F(LocalVekIndexTest, AMalformedStoredListFailsEveryOperationAndIsLeftAsItIs) {
    signInAs(u"u1"_s);
    for (const QString& malformed : {u"{not json"_s, u"{\"vekId\":\"o.1\"}"_s, u"[{\"vekId\":\"o.1\"}]"_s,
                                     uR"([{"vekId":"o.1","vekName":"A","path":"/a","lastTimeAccessed":"soon"}])"_s}) {
        SCOPED_TRACE(malformed.toStdString());
        platform.preferences->setString(u"local_vek_index"_s + u"u1"_s, malformed);
        EXPECT_ANY_THROW(await(index->getTop5Veks()));
        EXPECT_ANY_THROW(await(index->addOrUpdateVek(entry(u"o.2"_s, u"B"_s, u"/b.vek"_s, 1))));
        EXPECT_ANY_THROW(await(index->removeVek(u"/a"_s)));
        EXPECT_EQ(stored(u"u1"_s), malformed);
    }
}

} // namespace
