#pragma once

#include <QString>

// The application's identity, shared by the start-up, the schema target and
// everything that writes the version into a file.
namespace ApplicationInfo {
inline const QString VERSION = QStringLiteral("1.0.2");
inline const QString NAME = QStringLiteral("Tovelin");
inline const QString ORGANISATION = QStringLiteral("Harlenwick");
// One reverse-DNS id for the desktop entry, the metainfo and the icon.
inline const QString DESKTOP_ID = QStringLiteral("com.harlenwick.Tovelin");
// Build settings: where feedback goes and where the product lives on the web.
inline const QString FEEDBACK_ADDRESS = QStringLiteral(TOVELIN_FEEDBACK_ADDRESS);
inline const QString WEBSITE = QStringLiteral(TOVELIN_WEBSITE);

// Where the databases and "settings.ini" live: TOVELIN_DATA_DIR when it is set, else
// the platform's application data folder.
QString dataDirectory();
}
