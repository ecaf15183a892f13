#pragma once

#include <QString>
#include <QUrl>

namespace vouchly::widgets {

// The maker's legal pages that the sign-in footer links to, kept in one place.
struct LegalPages {
    QUrl termsAndConditions;
    QUrl privacyPolicy;
    QUrl userMasterLicense;

    static const LegalPages& current() {
        static const LegalPages pages{
            QUrl(QStringLiteral("https://www.kelvarion.com/legal/terms-and-conditions")),
            QUrl(QStringLiteral("https://www.kelvarion.com/legal/privacy-policy")),
            QUrl(QStringLiteral("https://www.kelvarion.com/legal/user-master-license")),
        };
        return pages;
    }
};

} // namespace vouchly::widgets
