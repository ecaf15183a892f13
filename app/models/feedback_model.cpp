/*
 * Serialises a feedback submission, nesting the platform's three fields as an object under
 * "platform".
 */
#include "models/feedback_model.h"

namespace vouchly::models {

Json PlatformDto::toJson() const {
    return Json{
        {"os", os},
        {"version", version},
        {"architecture", architecture},
    };
}

// The session is handed to the codec as an optional, even before sign-in.
Json FeedbackModel::toJson() const {
    return Json{
        {"product", product},
        {"version", version},
        {"platform", platform.toJson()},
        {"session", session},
        {"flow", flow},
        {"context", context},
        {"experience", experience},
        {"comment", comment},
    };
}

} // namespace vouchly::models
