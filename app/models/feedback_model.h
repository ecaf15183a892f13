#pragma once

#include "models/json_codec.h"

#include <QString>

#include <optional>

namespace vouchly::models {

// The platform a feedback submission came from, nested in FeedbackModel.
struct PlatformDto {
    QString os = QStringLiteral("macos");
    QString version;      // the operating system's own version text
    QString architecture; // "x86_64" on this build

    Json toJson() const;
};

// A feedback submission.
struct FeedbackModel {
    QString product = QStringLiteral("KelvarionVouchlyPlus");
    QString version; // the app's version, ".", and its build number
    PlatformDto platform;
    std::optional<QString> session; // the current sign-in's session identifier; none before sign-in
    QString flow;                   // "GeneralFeedback" or "CreateVek"
    QString context;                // empty, or the new container's identifier after creation
    int experience = 0;             // star rating, 0 to 5
    QString comment;

    Json toJson() const;
};

} // namespace vouchly::models
