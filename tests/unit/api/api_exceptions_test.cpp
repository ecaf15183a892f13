/*
 * Unit tests for the text forms of ApiServiceException and PlainException. They check the
 * accessors and check that currentExceptionText(), called inside a catch-all block, gives the text
 * shown in error dialogs and console lines: the message, the status and the body for API errors,
 * and an "Exception: " prefix for plain ones.
 */
#include "core/error_scope.h"
#include "exceptions/api_service_exception.h"
#include "exceptions/plain_exception.h"

#include "support/qt_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using vouchly::exceptions::ApiServiceException;
using vouchly::exceptions::PlainException;

namespace {

// The error dialog and the console lines show what the catch site reads from the error.
QString textSeenByHandler(const std::function<void()>& failing) {
    // Returns an empty string when the callable does not throw, which fails any comparison with an
    // expected text.
    try {
        failing();
    } catch (...) {
        return vouchly::core::currentExceptionText();
    }
    return {};
}

TEST(ApiServiceException, TextFormJoinsMessageStatusAndBody) {
    // The body holds non-ASCII text, so this also checks that the characters survive into the
    // joined text unchanged.
    const ApiServiceException error(u"Failed to delete VEK"_s, 404, u"{\"detail\":\"Zoë's VEK not found\"}"_s);
    const QString expected =
        u"ApiServiceException: Failed to delete VEK. Failed with status code 404. Body {\"detail\":\"Zoë's VEK not found\"}"_s;
    EXPECT_EQ(error.toString(), expected);
    EXPECT_EQ(textSeenByHandler([&] { throw error; }), expected);
    EXPECT_EQ(error.message(), u"Failed to delete VEK"_s);
    EXPECT_EQ(error.statusCode(), 404);
}

TEST(PlainException, TextFormPrefixesException) {
    const PlainException error(u"Request failed: Connection refused"_s);
    EXPECT_EQ(error.message(), u"Request failed: Connection refused"_s);
    EXPECT_EQ(textSeenByHandler([&] { throw error; }), u"Exception: Request failed: Connection refused"_s);
}

} // namespace
