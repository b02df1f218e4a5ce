<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AuthLibrary</name>
    <message>
        <source>Biometric unlock is not available on this device.</source>
        <translation>Biometrisches Entsperren ist auf diesem Gerät nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>This file is protected with a password. You should have received the password separately, for example in person or by text message.</source>
        <translation>Diese Datei ist mit einem Passwort geschützt. Du solltest das Passwort getrennt bekommen haben, zum Beispiel persönlich oder per SMS.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opening ...</source>
        <translation>Wird geöffnet ...</translation>
    </message>
    <message>
        <source>The password is not correct or the file is damaged.</source>
        <translation>Das Passwort ist nicht richtig oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>This browser cannot open the file. Please use a current browser such as Firefox, Chrome, Edge or Safari on a computer or an Android device.</source>
        <translation>Dieser Browser kann die Datei nicht öffnen. Bitte verwende einen aktuellen Browser wie Firefox, Chrome, Edge oder Safari auf einem Computer oder einem Android-Gerät.</translation>
    </message>
    <message>
        <source>Please allow JavaScript to open this file. Nothing is sent anywhere, everything stays on your device.</source>
        <translation>Bitte erlaube JavaScript, um diese Datei zu öffnen. Nichts wird verschickt, alles bleibt auf deinem Gerät.</translation>
    </message>
    <message>
        <source>The file is opened on your device only. Nothing is uploaded.</source>
        <translation>Die Datei wird nur auf deinem Gerät geöffnet. Nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>Created with Tovelin - shared by the person themselves, not a diagnosis.</source>
        <translation>Erstellt mit Tovelin – von der Person selbst geteilt, keine Diagnose.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>DatabaseLibrary</name>
    <message>
        <source>The file is not a valid Tovelin backup.</source>
        <translation>Die Datei ist keine gültige Tovelin-Sicherung.</translation>
    </message>
    <message>
        <source>This backup was created with a newer version of Tovelin. Please update the app first.</source>
        <translation>Diese Sicherung wurde mit einer neueren Version von Tovelin erstellt. Bitte aktualisiere zuerst die App.</translation>
    </message>
    <message>
        <source>Could not start restoring the backup.</source>
        <translation>Die Wiederherstellung der Sicherung konnte nicht beginnen.</translation>
    </message>
    <message>
        <source>Could not save the restored data.</source>
        <translation>Die wiederhergestellten Daten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not remove existing data: %1</source>
        <translation>Die vorhandenen Daten konnten nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Could not restore table %1: %2</source>
        <translation>Die Tabelle %1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
</context>
<context>
    <name>DesktopTray</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
</context>
<context>
    <name>InsightsLibrary</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Plan changes</source>
        <translation>Planänderungen</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Sleep quality</source>
        <translation>Schlafqualität</translation>
    </message>
    <message>
        <source>Medication taken</source>
        <translation>Medikamente genommen</translation>
    </message>
    <message>
        <source>Masking effort</source>
        <translation>Masking-Aufwand</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Prepare an appointment</source>
        <translation>Einen Termin vorbereiten</translation>
    </message>
    <message>
        <source>Packing list for on the go</source>
        <translation>Packliste für unterwegs</translation>
    </message>
    <message>
        <source>Sensory emergency kit</source>
        <translation>Notfallset für die Sinne</translation>
    </message>
    <message>
        <source>stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>well-being</source>
        <translation>Wohlbefinden</translation>
    </message>
    <message>
        <source>On days with "%1", your %2 was %3 % on average. On days without, it was %4 %.</source>
        <translation>An Tagen mit „%1“ lag der Wert für %2 im Schnitt bei %3 %. An Tagen ohne lag er bei %4 %.</translation>
    </message>
    <message>
        <source>On days with high "%1" (6 to 10), your %2 was %3 % on average. On days with low "%1" (0 to 3), it was %4 %.</source>
        <translation>An Tagen mit hohem Wert für „%1“ (6 bis 10) lag der Wert für %2 im Schnitt bei %3 %. An Tagen mit niedrigem Wert für „%1“ (0 bis 3) lag er bei %4 %.</translation>
    </message>
    <message>
        <source>"%1": not enough data yet (days with: %2, days without: %3, at least %4 each are needed).</source>
        <translation>„%1“: noch nicht genug Daten (Tage mit: %2, Tage ohne: %3, nötig sind jeweils mindestens %4).</translation>
    </message>
    <message>
        <source>"%1": not enough data yet (days with high values: %2, days with low values: %3, at least %4 each are needed).</source>
        <translation>„%1“: noch nicht genug Daten (Tage mit hohen Werten: %2, Tage mit niedrigen Werten: %3, nötig sind jeweils mindestens %4).</translation>
    </message>
    <message>
        <source>Your %1 was about the same as last week (%2 %).</source>
        <translation>Der Wert für %1 war etwa wie in der letzten Woche (%2 %).</translation>
    </message>
    <message>
        <source>Your %1 was higher than last week: %2 % instead of %3 %.</source>
        <translation>Der Wert für %1 war höher als in der letzten Woche: %2 % statt %3 %.</translation>
    </message>
    <message>
        <source>Your %1 was lower than last week: %2 % instead of %3 %.</source>
        <translation>Der Wert für %1 war niedriger als in der letzten Woche: %2 % statt %3 %.</translation>
    </message>
    <message>
        <source>Your stress in the last days was %1 % on average. Usually it is %2 %.</source>
        <translation>Dein Stress lag in den letzten Tagen im Schnitt bei %1 %. Sonst liegt er bei %2 %.</translation>
    </message>
    <message>
        <source>Your energy in the last days was %1 % on average. Usually it is %2 %.</source>
        <translation>Deine Energie lag in den letzten Tagen im Schnitt bei %1 %. Sonst liegt sie bei %2 %.</translation>
    </message>
    <message>
        <source>Your well-being in the last days was %1 % on average. Usually it is %2 %.</source>
        <translation>Dein Wohlbefinden lag in den letzten Tagen im Schnitt bei %1 %. Sonst liegt es bei %2 %.</translation>
    </message>
    <message numerus="yes">
        <source>You tracked your mood on %n day(s).</source>
        <translation><numerusform>Du hast deine Stimmung an %n Tag festgehalten.</numerusform><numerusform>Du hast deine Stimmung an %n Tagen festgehalten.</numerusform></translation>
    </message>
    <message>
        <source>%1 good and %2 difficult day(s).</source>
        <translation>%1 gute und %2 schwierige Tag(e).</translation>
    </message>
    <message>
        <source>There are no mood entries in this week.</source>
        <translation>In dieser Woche gibt es keine Stimmungseinträge.</translation>
    </message>
    <message>
        <source>More "%1" than usual (%2 instead of %3 of 10).</source>
        <translation>Mehr „%1“ als sonst (%2 statt %3 von 10).</translation>
    </message>
    <message>
        <source>Less "%1" than usual (%2 instead of %3 of 10).</source>
        <translation>Weniger „%1“ als sonst (%2 statt %3 von 10).</translation>
    </message>
    <message>
        <source>You did %1 of %2 planned activities.</source>
        <translation>Du hast %1 von %2 geplanten Aktivitäten erledigt.</translation>
    </message>
    <message numerus="yes">
        <source>You ticked off %n routine step(s).</source>
        <translation><numerusform>Du hast %n Routineschritt abgehakt.</numerusform><numerusform>Du hast %n Routineschritte abgehakt.</numerusform></translation>
    </message>
    <message>
        <source>There were more triggers than usual in the last days (%1 instead of %2 of 10).</source>
        <translation>In den letzten Tagen gab es mehr Auslöser als sonst (%1 statt %2 von 10).</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
</context>
<context>
    <name>QuickActionLibrary</name>
    <message>
        <source>How are you right now?</source>
        <translation>Wie geht es dir gerade?</translation>
    </message>
    <message>
        <source>I'm overwhelmed</source>
        <translation>Mir ist alles zu viel</translation>
    </message>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
    </message>
    <message>
        <source>Breathing exercise</source>
        <translation>Atemübung</translation>
    </message>
    <message>
        <source>Visual timer</source>
        <translation>Visueller Timer</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
</context>
<context>
    <name>ReminderLibrary</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>How are you right now? Take a moment for yourself, if you like.</source>
        <translation>Wie geht es dir gerade? Nimm dir einen Moment für dich, wenn du magst.</translation>
    </message>
    <message>
        <source>The time is up.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>The time is up: %1</source>
        <translation>Die Zeit ist um: %1</translation>
    </message>
    <message>
        <source>Time for your routine "%1".</source>
        <translation>Zeit für deine Routine „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>In %n minute(s): %1</source>
        <translation><numerusform>In %n Minute: %1</numerusform><numerusform>In %n Minuten: %1</numerusform></translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
</context>
<context>
    <name>ReportLibrary</name>
    <message>
        <source>Tovelin report</source>
        <translation>Tovelin-Bericht</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Created with Tovelin - self-recorded data, not a diagnosis</source>
        <translation>Erstellt mit Tovelin – selbst erfasste Daten, keine Diagnose</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Zeitraum: %1 bis %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>This report contains data that the person recorded themselves in the Tovelin app. It is meant as a basis for conversations and is not a medical or therapeutic assessment.</source>
        <translation>Dieser Bericht enthält Daten, die die Person selbst in der App Tovelin erfasst hat. Er ist als Grundlage für Gespräche gedacht und keine medizinische oder therapeutische Einschätzung.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>There are no mood entries in this period.</source>
        <translation>In diesem Zeitraum gibt es keine Stimmungseinträge.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Mood entries</source>
        <translation>Stimmungseinträge</translation>
    </message>
    <message>
        <source>Trigger entries</source>
        <translation>Auslösereinträge</translation>
    </message>
    <message>
        <source>Average well-being</source>
        <translation>Durchschnittliches Wohlbefinden</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Durchschnittliche Energie</translation>
    </message>
    <message>
        <source>Average stress</source>
        <translation>Durchschnittlicher Stress</translation>
    </message>
    <message>
        <source>Well-being: 100 % = very good, 0 % = very bad.</source>
        <translation>Wohlbefinden: 100 % = sehr gut, 0 % = sehr schlecht.</translation>
    </message>
    <message>
        <source>Course per day</source>
        <translation>Verlauf pro Tag</translation>
    </message>
    <message>
        <source>Well-being</source>
        <translation>Wohlbefinden</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Triggers (average, 0 to 10)</source>
        <translation>Auslöser (Durchschnitt, 0 bis 10)</translation>
    </message>
    <message>
        <source>Additional scales</source>
        <translation>Weitere Skalen</translation>
    </message>
    <message numerus="yes">
        <source>%1: yes in %2 % of %n entries</source>
        <translation><numerusform>%1: ja in %2 % von %n Eintrag</numerusform><numerusform>%1: ja in %2 % von %n Einträgen</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of 10 on average (%n entries)</source>
        <translation><numerusform>%1: im Schnitt %2 von 10 (%n Eintrag)</numerusform><numerusform>%1: im Schnitt %2 von 10 (%n Einträge)</numerusform></translation>
    </message>
    <message>
        <source>Possible connections</source>
        <translation>Mögliche Zusammenhänge</translation>
    </message>
    <message>
        <source>There is not enough data yet to compare days with each other.</source>
        <translation>Es gibt noch nicht genug Daten, um Tage miteinander zu vergleichen.</translation>
    </message>
    <message>
        <source>Days with high values (6 to 10) are compared with days with low values (0 to 3). Bold: clear difference of at least %1 percentage points that is unlikely to be chance. A connection does not prove a cause.</source>
        <translation>Tage mit hohen Werten (6 bis 10) werden mit Tagen mit niedrigen Werten (0 bis 3) verglichen. Fett: deutlicher Unterschied von mindestens %1 Prozentpunkten, der wahrscheinlich kein Zufall ist. Ein Zusammenhang beweist keine Ursache.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>There are no notes in this period.</source>
        <translation>In diesem Zeitraum gibt es keine Notizen.</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Created with Tovelin</source>
        <translation>Erstellt mit Tovelin</translation>
    </message>
</context>
</TS>
