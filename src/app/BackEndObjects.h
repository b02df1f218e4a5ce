#pragma once

#include <QString>

class AuthLibrary;
class CryptoLibrary;
class DataExportLibrary;
class DatabaseLibrary;
class InsightsLibrary;
class ProfileLibrary;
class QObject;
class QuickActionLibrary;
class ReminderLibrary;
class ReportLibrary;
class SettingsLibrary;
class ShareLibrary;
class SpeechLibrary;

// The objects the start-up owns and the interface reaches, in the order they are built.
struct BackEndObjects
{
    SettingsLibrary *settings = nullptr;
    DatabaseLibrary *database = nullptr;
    ProfileLibrary *profiles = nullptr;
    InsightsLibrary *insights = nullptr;
    ReportLibrary *report = nullptr;
    ReminderLibrary *reminders = nullptr;
    AuthLibrary *auth = nullptr;
    ShareLibrary *share = nullptr;
    CryptoLibrary *crypto = nullptr;
    DataExportLibrary *dataExport = nullptr;
    QuickActionLibrary *quickActions = nullptr;
    SpeechLibrary *speech = nullptr;
    // The desktop's light or dark preference; may be absent.
    QObject *colorScheme = nullptr;
    // The desktop portal's file chooser; absent, the interface's own chooser is used.
    QObject *fileChooserPortal = nullptr;
    bool startInBackground = false;
    // The data folder when the profile database could not be opened, else empty.
    QString unavailableDataFolder;
};
